/*
 * Tests plotModel: how plots and their steps get and reuse IDs, how characters attach to a plot
 * and feed its grouped menu, and how search reports hits in plot, character and step columns. Each
 * test builds its models on the stack, and the characterModel is handed to plotModel so character
 * IDs resolve to names.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/plotmodel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Enums;

class tst_plotModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldReusePlotAndStepIDs()
    {
        plotModel model;
        // Checks the model's consistency after every change made below.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < 4; ++i)
            model.addPlot();
        // The four plots hold IDs 0 to 3; removing row 2 frees ID 2.
        model.removePlot(model.index(2, 0));
        // The new plot reuses the free ID 2 (column 1 of the returned row) but is appended at row
        // 3, which leaves ID 3 at row 2.
        QCOMPARE(model.addPlot(QStringLiteral("Fifth"))[1]->text(), QStringLiteral("2"));
        QCOMPARE(model.getIndexFromID(3).row(), 2);
        QCOMPARE(model.getPlotNameByID(QStringLiteral("2")), QStringLiteral("Fifth"));
        // Names resolve by string or by int ID; an unknown ID gives a null string.
        QVERIFY(model.getPlotNameByID(9).isNull());

        const QModelIndex plot = model.index(0, 0);
        model.addSubPlot(plot);
        model.addSubPlot(plot);
        model.addSubPlot(plot);
        // Three steps take IDs 0 to 2. Passing {1} puts the new step at row 2, after row 1, with
        // the next ID, 3.
        const QModelIndex added = model.addSubPlot(plot, {1});
        QCOMPARE(added.row(), 2);
        QCOMPARE(model.stepsItem(plot)->child(2, PlotStep::ID)->text(), QStringLiteral("3"));
        model.removeSubPlot(plot, {0});
        // Removing step 0 frees its ID, and the next step takes it.
        QCOMPARE(model.addSubPlot(plot).siblingAtColumn(PlotStep::ID).data().toString(), QStringLiteral("0"));
        const auto steps = model.getSubPlotsByID(0);
        QVERIFY(steps);
        // 3 + 1 - 1 + 1 = 4 steps remain, and the first is named New step.
        QCOMPARE(steps->size(), 4);
        QCOMPARE(steps->first().name, QStringLiteral("New step"));
        QVERIFY(!model.getSubPlotsByID(42));
        QVERIFY(model.flags(added) & Qt::ItemIsDragEnabled);
        QCOMPARE(model.data(added.siblingAtColumn(PlotStep::meta), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Meta"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QString());
        // Removing the plots one by one passes each removal through the tester.
        while (model.rowCount() > 0)
            model.removePlot(model.index(0, 0));
    }

    void shouldListPlotCharactersOnce()
    {
        characterModel characters;
        characters.addCharacter(2, QStringLiteral("Main guy"));
        characters.addCharacter(0, QStringLiteral("Minor one"));
        plotModel model(&characters);
        QSignalSpy menu(&model, &plotModel::plotPersoMenuChanged);
        model.addPlot();
        const QModelIndex plot = model.index(0, 0);
        QVERIFY(model.addPlotPerso(plot, QStringLiteral("0")));
        // A second add of character 0 is refused, so the list keeps one row.
        QVERIFY(!model.addPlotPerso(plot, QStringLiteral("0")));
        QCOMPARE(model.charactersItem(plot)->rowCount(), 1);
        const auto groups = model.plotPersoMenu();
        // Main guy, added with 2, heads group 0, and Minor one, added with 0, heads group 2 with
        // ID 1. Group 1 is empty and disabled.
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[0].entries.first().name, QStringLiteral("Main guy"));
        QVERIFY(!groups[1].enabled());
        QCOMPARE(groups[2].entries.first().id, QStringLiteral("1"));
        // Renaming a character must signal a menu change.
        characters.character(0)->setName(QStringLiteral("Renamed"));
        QVERIFY(menu.count() >= 1);
        model.removePlotPerso(plot, 0);
        QCOMPARE(model.charactersItem(plot)->rowCount(), 0);
    }

    void shouldSearchPlotsCharactersAndSteps()
    {
        characterModel characters;
        characters.addCharacter(0, QStringLiteral("Ann"));
        characters.addCharacter(0, QStringLiteral("Bob"));
        characters.addCharacter(0, QStringLiteral("Anton"));
        plotModel model(&characters);
        model.addPlot(QStringLiteral("Heist"));
        const QModelIndex plot = model.index(0, 0);
        model.addPlotPerso(plot, QStringLiteral("1"));
        // Rows 0 to 3 hold Bob, an unknown 99, Anton and Ann.
        model.addPlotPerso(plot, QStringLiteral("99"));
        model.addPlotPerso(plot, QStringLiteral("2"));
        model.addPlotPerso(plot, QStringLiteral("0"));
        model.setData(plot.siblingAtColumn(Plot::summary), QStringLiteral("An ending"));
        const QModelIndex step = model.addSubPlot(plot);
        model.setData(step.siblingAtColumn(PlotStep::summary), QStringLiteral("Then an end"));
        model.setData(step.siblingAtColumn(PlotStep::meta), QStringLiteral("Climax"));

        const auto names = model.searchOccurrences(QRegularExpression(QStringLiteral("An")), {Plot::characters});
        QCOMPARE(names.size(), 2);
        // The hits are Anton and Ann, and the first number of each pair is their row, 2 and 3.
        QCOMPARE(names[0].pos.first(), (QPair<qsizetype, qsizetype>(2, 0)));
        QCOMPARE(names[1].pos.first(), (QPair<qsizetype, qsizetype>(3, 0)));

        // One hit comes from the plot's summary and one from its step's summary, which is reported
        // with step columns and a path through plot title, step name and column label.
        const auto summaries = model.searchOccurrences(QRegularExpression(QStringLiteral("end")), {Plot::summary});
        QCOMPARE(summaries.size(), 2);
        QCOMPARE(summaries[0].type, Model::Plot);
        QCOMPARE(summaries[1].type, Model::PlotStep);
        QCOMPARE(summaries[1].id, QStringLiteral("0"));
        QCOMPARE(summaries[1].column, int(PlotStep::summary));
        QCOMPARE(summaries[1].pos, (QList<QPair<qsizetype, qsizetype>>{{0, 0}, {8, 11}}));
        QCOMPARE(summaries[1].path, (QStringList{QStringLiteral("Plot"), QStringLiteral("Heist"),
                                                QStringLiteral("New step"), QStringLiteral("Summary")}));

        // A step column is asked for past PLOT_STEP_COLUMNS_OFFSET, but the result reports the
        // plain PlotStep column.
        const auto meta = model.searchOccurrences(QRegularExpression(QStringLiteral("Climax")),
                                                  {PLOT_STEP_COLUMNS_OFFSET + PlotStep::meta});
        QCOMPARE(meta.size(), 1);
        QCOMPARE(meta[0].column, int(PlotStep::meta));
        QCOMPARE(meta[0].type, Model::PlotStep);
        QCOMPARE(meta[0].path.last(), QStringLiteral("Meta"));
    }
};

QTEST_MAIN(tst_plotModel)
#include "tst_plotmodel.moc"
