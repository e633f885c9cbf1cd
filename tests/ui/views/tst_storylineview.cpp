/*
 * Checks storylineView, which draws the outline as storylineRect columns and the tracked plots and
 * characters as storylineLine tracks, with a storylineCircle wherever a text refers to a track.
 * init() builds one character, one plot and three top-level folders, sets points of view and notes
 * through the model, shows the chart and clicks its refresh button. Tests find scene items by type
 * and reference string with itemsOf(), lineOf(), rectOf() and circlesOf(). Several tests change
 * the model and wait with QTRY for the chart's own redraw instead of clicking refresh.
 * RecordingHost, made current, records which text a double click opens.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "ui/common/referencetargethost.h"
#include "ui/views/storylineitems.h"
#include "ui/views/storylineview.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSlider>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Enums;

namespace {
// Reports the test's project as the reference project, accepts every show request, and records in
// order each ID passed to openText().
class RecordingHost : public ReferenceTargetHost
{
public:
    Project *project = nullptr;
    QStringList opened;
    Project *referenceProject() const override { return project; }
    bool showCharacter(const QString &) override { return true; }
    bool showPlot(const QString &) override { return true; }
    bool showWorldElement(const QString &) override { return true; }
    bool openText(const QString &id) override
    {
        opened.append(id);
        return true;
    }
};
}

class tst_storylineView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> project;
    std::unique_ptr<storylineView> chart;
    ::Character *anna = nullptr;
    // The plot's ID, read from the second cell of the row addPlot() returns.
    QString plotID;
    outlineItem *act = nullptr;
    outlineItem *povText = nullptr;
    outlineItem *plainText = nullptr;
    outlineItem *empty = nullptr;
    outlineItem *plotFolder = nullptr;
    outlineItem *mentioned = nullptr;

    outlineModel &model() { return *project->mdlOutline(); }

    outlineItem *add(const QString &title, const QString &type, outlineItem *parent = nullptr)
    {
        return model().appendItem(std::make_unique<outlineItem>(nullptr, title, type),
                                  parent ? model().indexFromItem(parent) : QModelIndex());
    }
    void set(outlineItem *item, int column, const QString &value)
    {
        model().setData(model().indexFromItem(item, column), value);
    }

    // Keeps only the scene items whose type() equals T::Type, which is what makes the static_cast
    // valid.
    template<typename T>
    QList<T *> itemsOf() const
    {
        QList<T *> result;
        for (QGraphicsItem *item : chart->scene()->items())
            if (item->type() == T::Type)
                result.append(static_cast<T *>(item));
        return result;
    }
    // The first line whose reference matches, or null when that plot or character is not drawn.
    storylineLine *lineOf(const QString &ref) const
    {
        for (storylineLine *line : itemsOf<storylineLine>())
            if (line->reference() == ref)
                return line;
        return nullptr;
    }
    // Finds a text's or folder's column by the text reference built from its ID; null if it is not
    // drawn.
    storylineRect *rectOf(const outlineItem *item) const
    {
        for (storylineRect *rect : itemsOf<storylineRect>())
            if (rect->reference() == references::textReference(item->ID()))
                return rect;
        return nullptr;
    }
    // The circles of a line, by the reference each opens, with their fill.
    QMap<QString, bool> circlesOf(const QString &ref) const
    {
        // Circles are keyed by reference, so two circles opening the same reference would leave
        // one entry; a missing line gives an empty map.
        QMap<QString, bool> result;
        if (storylineLine *line = lineOf(ref))
            for (QGraphicsItem *child : line->childItems())
                if (child->type() == storylineCircle::Type) {
                    auto *circle = static_cast<storylineCircle *>(child);
                    result.insert(circle->reference(), circle->isImportant());
                }
        return result;
    }
    // Redraws through the refresh button, the same way a user would.
    void redraw() { QTest::mouseClick(chart->btnRefresh, Qt::LeftButton); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        settings().reset();
        project = std::make_unique<Project>();
        // Anna gets importance 2.
        anna = project->mdlCharacter()->addCharacter(2, u"Anna"_qs);
        plotID = project->mdlPlots()->addPlot(u"Revenge"_qs)[1]->text();
        act = add(u"Act"_qs, u"folder"_qs);
        povText = add(u"Arrival"_qs, u"md"_qs, act);
        plainText = add(u"Kiln"_qs, u"md"_qs, act);
        empty = add(u"Empty"_qs, u"folder"_qs);
        plotFolder = add(u"Debts"_qs, u"folder"_qs);
        mentioned = add(u"Payment"_qs, u"md"_qs, plotFolder);
        set(act, Outline::POV, anna->ID());
        set(povText, Outline::POV, anna->ID());
        set(plotFolder, Outline::notes, u"Here: "_qs + references::plotReference(plotID));
        chart = std::make_unique<storylineView>();
        chart->setModels(project.get());
        chart->resize(900, 300);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        // The first draw; tests that change what is tracked click refresh again themselves.
        redraw();
    }

    void cleanup()
    {
        chart.reset();
        project.reset();
    }

    void withNothingTrackedOnlyTheOutlineIsDrawn()
    {
        // With plots unchecked and characters not yet checked, no track is drawn at all.
        chart->actPlots->setChecked(false);
        redraw();
        QVERIFY(itemsOf<storylineLine>().isEmpty());
        QVERIFY(itemsOf<storylineCircle>().isEmpty());
        // The band and one column per folder or text.
        QCOMPARE(itemsOf<storylineRect>().size(), 1 + 6);
    }

    void aFolderWithoutChildrenIsOneColumnWide()
    {
        // At the default size each column is 20 wide: the empty folder takes one, Act with its two
        // texts takes 40.
        QCOMPARE(rectOf(empty)->rect().width(), 20.0);
        QCOMPARE(rectOf(act)->rect().width(), 40.0);
        QCOMPARE(rectOf(povText)->pos().y(), 12.0); // one level below its folder
    }

    void aTextsOwnPointOfViewIsBlackAndItsFoldersIsWhite()
    {
        chart->actCharacters->setChecked(true);
        redraw();
        const QMap<QString, bool> circles = circlesOf(references::characterReference(anna->ID()));
        QCOMPARE(circles.size(), 2);
        // Arrival has Anna as its own point of view, so its circle is filled.
        QCOMPARE(circles.value(references::textReference(povText->ID()), false), true);
        // The second text appears through its folder's point of view.
        QVERIFY(circles.contains(references::textReference(act->ID())));
        QCOMPARE(circles.value(references::textReference(act->ID())), false);
    }

    void aPlotNamedInTheParentFoldersNotesMarksTheText()
    {
        const QMap<QString, bool> circles = circlesOf(references::plotReference(plotID));
        // Only the folder whose notes name the plot is marked, not its child text Payment.
        QCOMPARE(circles.keys(), QStringList{references::textReference(plotFolder->ID())});
    }

    void theSliderRedrawsHalfASecondAfterTheLastMove()
    {
        // The width has not changed yet right after the move; it becomes 50 only once the delayed
        // redraw has run.
        chart->sldTxtSize->setValue(50);
        QCOMPARE(rectOf(empty)->rect().width(), 20.0);
        QTRY_COMPARE(rectOf(empty)->rect().width(), 50.0);
    }

    void theSixteenthPlotTakesTheFirstColourAgain()
    {
        // Fifteen more plots make sixteen; colours repeat after fifteen, so the sixteenth shares
        // the first plot's colour and that colour is counted twice.
        for (int i = 0; i < 15; ++i)
            project->mdlPlots()->addPlot(u"Plot %1"_qs.arg(i));
        redraw();
        QList<QColor> colours;
        for (storylineLine *line : itemsOf<storylineLine>())
            colours.append(line->pen().color());
        QCOMPARE(colours.size(), 16);
        QCOMPARE(storylineView::plotColor(15), storylineView::plotColor(0));
        QCOMPARE(colours.count(storylineView::plotColor(0)), 2);
    }

    void aHiddenChartWaitsUntilItIsShown()
    {
        // While hidden, refresh() leaves the old scene in place; the pending redraw happens once
        // the chart is shown again.
        chart->hide();
        set(mentioned, Outline::notes, references::plotReference(plotID));
        set(plotFolder, Outline::notes, QString());
        chart->refresh();
        // Still the old chart: the folder's mention.
        QVERIFY(circlesOf(references::plotReference(plotID)).contains(references::textReference(plotFolder->ID())));
        chart->show();
        QTRY_VERIFY(circlesOf(references::plotReference(plotID)).contains(references::textReference(mentioned->ID())));
    }

    void notesChangesAndCharacterChangesRedraw()
    {
        set(plainText, Outline::notes, references::plotReference(plotID));
        // No refresh click here: the notes change alone must bring the redraw.
        QTRY_VERIFY(circlesOf(references::plotReference(plotID)).contains(references::textReference(plainText->ID())));
    }

    void theChartFollowsCharactersTextsAndPointsOfView_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("a tracked character is deleted") << 0;
        QTest::newRow("a text is added") << 1;
        QTest::newRow("a text moves before its sibling") << 2;
        QTest::newRow("a text is given a point of view") << 3;
    }

    void theChartFollowsCharactersTextsAndPointsOfView()
    {
        QFETCH(int, change);
        chart->actCharacters->setChecked(true);
        redraw();
        const QString annaRef = references::characterReference(anna->ID());
        QVERIFY(lineOf(annaRef));
        switch (change) {
        case 0:
            project->mdlCharacter()->removeCharacter(anna->ID());
            QTRY_VERIFY(!lineOf(annaRef));
            break;
        case 1: {
            outlineItem *added = add(u"Later"_qs, u"md"_qs, empty);
            QTRY_VERIFY(rectOf(added));
            break;
        }
        case 2: {
            const qreal before = rectOf(plainText)->pos().x();
            const QModelIndex folder = model().indexFromItem(act);
            // Moving row 1 to row 0 inside Act puts Kiln before Arrival, so its column's x must
            // decrease.
            QVERIFY(model().moveRows(folder, 1, 1, folder, 0));
            QTRY_VERIFY(rectOf(plainText) && rectOf(plainText)->pos().x() < before);
            break;
        }
        case 3:
            // Kiln has no point of view of its own, so it has no filled circle on Anna's line
            // until one is set.
            QVERIFY(!circlesOf(annaRef).value(references::textReference(plainText->ID()), false));
            set(plainText, Outline::POV, anna->ID());
            QTRY_VERIFY(circlesOf(annaRef).value(references::textReference(plainText->ID()), false));
            break;
        }
    }

    void aCircleGrowsUnderThePointerAndOpensItsTextOnDoubleClick()
    {
        RecordingHost host;
        host.project = project.get();
        // The double click resolves its target through the current host, so this one must be set
        // before it.
        ReferenceTargetHost::setCurrent(&host);
        chart->actCharacters->setChecked(true);
        redraw();
        storylineCircle *circle = nullptr;
        for (storylineCircle *c : itemsOf<storylineCircle>())
            if (c->reference() == references::textReference(povText->ID()))
                circle = c;
        QVERIFY(circle);
        // Maps the circle's centre from item to scene to viewport coordinates so the pointer lands
        // on it.
        const QPoint at = chart->view->mapFromScene(circle->mapToScene(circle->rect().center()));
        QTest::mouseMove(chart->view->viewport(), at);
        // Under the pointer the circle grows to 20 wide.
        QTRY_COMPARE(circle->rect().width(), 20.0);
        QTest::mouseDClick(chart->view->viewport(), Qt::LeftButton, {}, at);
        // The host is unset before the comparison so a failed check cannot leave a pointer to this
        // local object behind.
        ReferenceTargetHost::setCurrent(nullptr);
        QCOMPARE(host.opened, QStringList{povText->ID()});
    }
};

QTEST_MAIN(tst_storylineView)
#include "tst_storylineview.moc"
