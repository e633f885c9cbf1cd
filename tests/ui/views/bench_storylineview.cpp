// The storyline of a 2,000-text outline with ten plots and ten characters must draw in 0.5 s.
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "ui/views/storylineview.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTest>

using namespace Enums;

// The whole project is built inside the one benchmark slot, so setup stays out of the timed block.
class bench_storylineView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void refreshTwoThousandTexts()
    {
        settings().reset();
        Project project;
        QStringList plots, characters;
        for (int i = 0; i < 10; ++i) {
            // Element 1 of the row addPlot returns is kept as the plot's ID for references;
            // characters cycle through importance 0, 1 and 2.
            plots.append(project.mdlPlots()->addPlot(u"Plot %1"_qs.arg(i))[1]->text());
            characters.append(project.mdlCharacter()->addCharacter(i % 3, u"Person %1"_qs.arg(i))->ID());
        }
        outlineModel &outline = *project.mdlOutline();
        // 10 parts times 10 chapters times 20 scenes gives 2,000 texts, plus 110 folders.
        for (int part = 0; part < 10; ++part) {
            outlineItem *partItem = outline.appendItem(std::make_unique<outlineItem>(nullptr, u"Part"_qs));
            partItem->setData(Outline::notes, references::plotReference(plots.at(part)));
            for (int chapter = 0; chapter < 10; ++chapter) {
                outlineItem *chapterItem = outline.appendItem(std::make_unique<outlineItem>(nullptr, u"Chapter"_qs),
                                                              outline.indexFromItem(partItem));
                chapterItem->setData(Outline::POV, characters.at(chapter));
                for (int scene = 0; scene < 20; ++scene) {
                    auto text = std::make_unique<outlineItem>(nullptr, u"Scene"_qs, u"md"_qs);
                    text->setData(Outline::POV, characters.at(scene % 10));
                    // Modulo 7 and 9 make the referenced character and plot vary in patterns
                    // unlike the POV, which uses modulo 10.
                    const QString notes = u"Met "_qs + references::characterReference(characters.at(scene % 7))
                                          + u" about "_qs + references::plotReference(plots.at(scene % 9));
                    text->setData(Outline::notes, notes);
                    outline.appendItem(std::move(text), outline.indexFromItem(chapterItem));
                }
            }
        }
        storylineView chart;
        chart.setModels(&project);
        // Checked before the first show, so every timed refresh runs with this option on.
        chart.actCharacters->setChecked(true);
        chart.resize(1200, 400);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // Only the refresh and a forced repaint are timed; building the model and the first show
        // are not.
        QBENCHMARK {
            chart.refresh();
            chart.view->viewport()->repaint();
        }
        // More than 2,000 scene items proves the timed refresh really drew the outline.
        QVERIFY(chart.scene()->items().size() > 2000);
    }
};

QTEST_MAIN(bench_storylineView)
#include "bench_storylineview.moc"
