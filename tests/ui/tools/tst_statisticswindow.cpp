/*
 * Checks StatisticsWindow on a Project whose history is read from a test data file and whose
 * tracker clock is pinned to fixedNow, so streaks and dates stay stable. barValues sums the
 * stacked sets at each bar index to get each day as drawn. goalLine takes the first line series as
 * the goal line. Tests change the range, the daily goal and the export path through the widgets,
 * and compare the results with the window's summary() and with fixed figures from the data file.
 */
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/stats/projecthistory.h"
#include "ui/tools/statisticswindow.h"
#include "common/scripteddialogprovider.h"
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With 31 March as today, the last bar is that day and bars - 5 is 27 March.
const QDateTime fixedNow(QDate(2025, 3, 31), QTime(18, 0));

// The words of each bar as the chart draws them: the two stacked sets added up.
QList<double> barValues(QChartView *view)
{
    QList<double> values;
    for (QAbstractSeries *series : view->chart()->series()) {
        auto *bars = qobject_cast<QAbstractBarSeries *>(series);
        if (!bars)
            continue;
        for (QBarSet *set : bars->barSets()) {
            // Sets may differ in length, so the list grows to the longest set before any index is
            // added to.
            values.resize(std::max<qsizetype>(values.size(), set->count()));
            for (int i = 0; i < set->count(); ++i)
                values[i] += set->at(i);
        }
    }
    return values;
}

// Returns null when no line series exists, which is how the goal test checks that a goal of 0
// draws no line.
QLineSeries *goalLine(QChartView *view)
{
    for (QAbstractSeries *series : view->chart()->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            return line;
    }
    return nullptr;
}

} // namespace

// The statistics window shows the history of the project it is given, over the range chosen.
class tst_StatisticsWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Project> m_project;
    std::unique_ptr<StatisticsWindow> m_window;

private Q_SLOTS:
    // Keeps QStandardPaths away from the user's real folders for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // read must report no problems, an empty list, before start is called. The window asks the
    // lambda for the project, so it always gets m_project's current value.
    void init()
    {
        m_project = std::make_unique<Project>();
        m_project->writingTracker().setClock([] { return fixedNow; });
        const QByteArray bytes = testhelpers::readFile(testpaths::testData(u"/history/writing-history.txt"));
        QCOMPARE(projectHistory::read(*m_project, bytes), QStringList());
        projectHistory::start(*m_project);
        StatisticsWindow::Source source;
        source.project = [this] { return m_project.get(); };
        m_window = std::make_unique<StatisticsWindow>(std::move(source));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_project.reset();
    }

    // Row 0 of the range box is 30 days and row 1 is the year, reached with Down as a user would.
    // The table has fewer rows than the chart has bars: 8 against 30, and 14 against 365.
    void shouldDrawADayPerBarForThirtyDaysAndAYear_data()
    {
        QTest::addColumn<int>("downPresses");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("tableRows");
        QTest::newRow("the last 30 days") << 0 << 30 << 8;
        QTest::newRow("the last year") << 1 << 365 << 14;
    }

    void shouldDrawADayPerBarForThirtyDaysAndAYear()
    {
        QFETCH(int, downPresses);
        QFETCH(int, bars);
        QFETCH(int, tableRows);
        m_window->cmbRange->setFocus();
        for (int i = 0; i < downPresses; ++i)
            QTest::keyClick(m_window->cmbRange, Qt::Key_Down);

        const QList<double> values = barValues(m_window->chartWords);
        QCOMPARE(values.size(), bars);
        // Oldest first, today last: the chart and the summary agree bar for bar.
        const HistorySummary &summary = m_window->summary();
        for (int i = 0; i < bars; ++i)
            QCOMPARE(values.at(i), double(summary.points.at(i).day.written));
        QCOMPARE(values.last(), 50.0);
        QCOMPARE(values.at(bars - 5), 600.0); // 27 March
        QLineSeries *goal = goalLine(m_window->chartWords);
        QVERIFY(goal);
        QCOMPARE(goal->at(0).y(), 500.0);
        QCOMPARE(m_window->tblDays->model()->rowCount(), tableRows);
        // Column 2 of table row 0 holds, as its UserRole value, the same 50 words as the last bar.
        QCOMPARE(m_window->tblDays->model()->index(0, 2).data(Qt::UserRole).toInt(), 50);
        QCOMPARE(m_window->lblCurrentStreak->text(), QStringLiteral("5 days"));
    }

    // Raising the goal from 500 to 600 shortens the current streak from 5 to 4 days, and a goal of
    // 0 lengthens it to 6. Each change must reach the project's history, emit modified and redraw
    // the goal line.
    void shouldStoreTheDailyGoalTypedAndRedrawTheStreaks()
    {
        QSignalSpy modified(m_project.get(), &Project::modified);
        QSpinBox *goal = m_window->spnDailyGoal;
        goal->setFocus();
        goal->selectAll();
        QTest::keyClicks(goal, QStringLiteral("600"));
        QTest::keyClick(goal, Qt::Key_Return);
        QCOMPARE(m_project->writingTracker().history().dailyGoal(), 600);
        QVERIFY(modified.count() >= 1);
        QCOMPARE(goalLine(m_window->chartWords)->at(0).y(), 600.0);
        QCOMPARE(m_window->lblCurrentStreak->text(), QStringLiteral("4 days"));

        // No goal: any writing keeps a streak, and no goal line is drawn.
        goal->selectAll();
        QTest::keyClick(goal, Qt::Key_Delete);
        QTest::keyClicks(goal, QStringLiteral("0"));
        QTest::keyClick(goal, Qt::Key_Return);
        QCOMPARE(m_project->writingTracker().history().dailyGoal(), 0);
        QVERIFY(!goalLine(m_window->chartWords));
        QCOMPARE(m_window->lblCurrentStreak->text(), QStringLiteral("6 days"));
    }

    // ScriptedDialogProvider answers the file dialog. With no fileNames queued, the first click is
    // recorded as one cancelled call. The written file must equal historySummary::toCsv of the
    // summary the window shows. A missing folder makes exportCsv return false, and the last dialog
    // shown must be of kind "critical".
    void shouldExportTheTableAsCsvOnlyWhereTheWriterChose()
    {
        ScriptedDialogProvider dialogs;
        QTest::mouseClick(m_window->btnExport, Qt::LeftButton); // cancelled: nothing written
        QCOMPARE(dialogs.calls.size(), 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.csv"));
        dialogs.fileNames = {path};
        QTest::mouseClick(m_window->btnExport, Qt::LeftButton);
        QCOMPARE(QString::fromUtf8(testhelpers::readFile(path)), historySummary::toCsv(m_window->summary()));

        // A folder that does not exist: the writer is told, nothing is left behind.
        dialogs.fileNames = {dir.filePath(QStringLiteral("missing/history.csv"))};
        QVERIFY(!m_window->exportCsv());
        QCOMPARE(dialogs.calls.constLast().kind, QStringLiteral("critical"));
    }
};

QTEST_MAIN(tst_StatisticsWindow)
#include "tst_statisticswindow.moc"
