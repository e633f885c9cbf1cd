/*
 * Unit tests for the writing history text format, the tracker that fills it and the summary that
 * charts it. Parsing and serialising must round-trip, and damaged lines are skipped with a warning
 * that gives the line number. Input without the heading is not read at all, and reading stops
 * after a line limit. Merging keeps the larger of each figure. The tracker counts minutes only
 * across short gaps and splits a session at midnight. The summary tests run over a fixture file
 * with a fixed today and check points, bars, the best day, streaks and CSV export.
 */
#include "core/stats/historysummary.h"
#include "core/stats/writinghistory.h"
#include "core/stats/writingtracker.h"
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QTest>

namespace {

// The heading that marks text as a history; parse tests prefix it so their lines are read.
const QString heading = QStringLiteral("# Pellucidan writing history: date, total words, written, added, minutes\n");

// Loads the fixture history from test data; any parse warnings are ignored here.
WritingHistory fixture()
{
    const QByteArray bytes = testhelpers::readFile(testpaths::testData(u"/history/writing-history.txt"));
    auto [history, parsed] = WritingHistory::parse(QString::fromUtf8(bytes));
    return history;
}

const QDate fixtureToday(2025, 3, 31);

// A moment on a given day of the fixture's month, from an "HH:mm" string.
QDateTime at(int day, const char *time)
{
    return QDateTime(QDate(2025, 3, day), QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm")));
}

} // namespace

class tst_WritingHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldReadBackWhatItWrites()
    {
        WritingHistory history;
        history.setDailyGoal(750);
        // Written may be negative, for a day when more was removed than written. Days are set out
        // of order to check that serialise writes them by date, after the goal line.
        history.setDay(QDate(2025, 1, 2), {1200, -40, 10, 15});
        history.setDay(QDate(2024, 12, 31), {1240, 1240, 1300, 60});
        const QString text = history.serialise();
        QVERIFY(text.startsWith(QLatin1String("# Pellucidan writing history")));
        QVERIFY2(text.contains(QLatin1String("goal 750\n2024-12-31 1240 1240 1300 60\n2025-01-02 1200 -40 10 15\n")),
                 qPrintable(text));
        const auto [again, parsed] = WritingHistory::parse(text);
        QVERIFY(parsed.recognised);
        QCOMPARE(parsed.warnings, QStringList());
        // Equality covers the goal as well as every day.
        QCOMPARE(again, history);
    }

    void shouldSkipADamagedLineWithAWarning_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("a month that does not exist") << "2025-13-01 10 10 10 1";
        QTest::newRow("letters for a figure") << "2025-03-02 10 ten 10 1";
        QTest::newRow("more minutes than a day has") << "2025-03-02 10 10 10 1441";
        QTest::newRow("a year far off") << "9999-03-02 10 10 10 1";
        QTest::newRow("a total over a billion") << "2025-03-02 1000000001 10 10 1";
        QTest::newRow("negative words added") << "2025-03-02 10 10 -5 1";
        QTest::newRow("too few figures") << "2025-03-02 10 10";
        QTest::newRow("a goal that is no number") << "goal many";
        QTest::newRow("a line of a thousand characters") << QString(1000, u'7');
    }

    void shouldSkipADamagedLineWithAWarning()
    {
        QFETCH(QString, line);
        const QString text = heading + QStringLiteral("2025-03-01 100 100 100 5\n") + line
            + QStringLiteral("\n2025-03-03 300 200 210 9\n");
        const auto [history, parsed] = WritingHistory::parse(text);
        QVERIFY(parsed.recognised);
        QCOMPARE(parsed.warnings.size(), 1);
        QVERIFY2(parsed.warnings.first().startsWith(QLatin1String("line 3 ")), qPrintable(parsed.warnings.first()));
        QCOMPARE(history.days().keys(), (QList<QDate>{QDate(2025, 3, 1), QDate(2025, 3, 3)}));
        QCOMPARE(history.day(QDate(2025, 3, 3)), (WritingDay{300, 200, 210, 9}));
        // A damaged goal line leaves the goal at 0, as no goal line is read.
        QCOMPARE(history.dailyGoal(), 0);
    }

    void shouldReadNothingFromAFileThatIsNoHistory()
    {
        // Without the heading even a well-formed day line is not read, and recognised is false.
        const auto [history, parsed] = WritingHistory::parse(u"2025-03-01 100 100 100 5\nMy notes on history\n");
        QVERIFY(!parsed.recognised);
        QVERIFY(history.isEmpty());
    }

    void shouldStopReadingAfterTheLineLimit()
    {
        QString text = heading;
        // maxLines + 5 blank lines push the only day past the limit, so it is never read and a
        // single "not read" warning is raised.
        for (int i = 0; i < WritingHistory::maxLines + 5; ++i)
            text += QLatin1Char('\n');
        text += QStringLiteral("2025-03-01 100 100 100 5\n");
        const auto [history, parsed] = WritingHistory::parse(text);
        QVERIFY(history.days().isEmpty());
        QCOMPARE(parsed.warnings.size(), 1);
        QVERIFY(parsed.warnings.first().contains(QLatin1String("not read")));
    }

    // On a shared date each figure is compared on its own. Here has a total of 1200 and 10
    // minutes, and there has 250 written and 260 added, giving {1200, 250, 260, 10}. The goal
    // likewise keeps 500 over 400.
    void shouldKeepTheLargerFigureOfEachDayWhenMerging()
    {
        WritingHistory here;
        here.setDailyGoal(500);
        here.setDay(QDate(2025, 3, 1), {1000, 300, 350, 20});
        here.setDay(QDate(2025, 3, 2), {1200, 200, 200, 10});
        WritingHistory there;
        there.setDailyGoal(400);
        there.setDay(QDate(2025, 3, 2), {1100, 250, 260, 5});
        there.setDay(QDate(2025, 3, 3), {1400, 200, 210, 12});

        WritingHistory merged = here;
        merged.merge(there);
        QCOMPARE(merged.days().size(), 3);
        QCOMPARE(merged.day(QDate(2025, 3, 1)), here.day(QDate(2025, 3, 1)));
        QCOMPARE(merged.day(QDate(2025, 3, 2)), (WritingDay{1200, 250, 260, 10}));
        QCOMPARE(merged.day(QDate(2025, 3, 3)), there.day(QDate(2025, 3, 3)));
        QCOMPARE(merged.dailyGoal(), 500);
        // Either way round, and again: the same history.
        WritingHistory other = there;
        // Merging gives the same history in either order, and merging again changes nothing.
        other.merge(here);
        QCOMPARE(other, merged);
        merged.merge(there);
        QCOMPARE(other, merged);
        // A repeated date inside one file is read the same way.
        const auto [read, parsed] = WritingHistory::parse(
            QString(heading + QStringLiteral("2025-03-02 1200 200 200 10\n2025-03-02 1100 250 260 5\n")));
        QCOMPARE(read.day(QDate(2025, 3, 2)), (WritingDay{1200, 250, 260, 10}));
    }

    void shouldCountWritingTimeWithoutLongPauses()
    {
        WritingTracker tracker;
        QDateTime now = at(10, "10:00");
        tracker.setClock([&now] { return now; });
        // Starts from a baseline of zero words and no texts.
        tracker.setBaseline(0, {});
        for (const char *time : {"10:00", "10:01", "10:03", "10:10", "10:12"}) {
            now = at(10, time);
            tracker.noteActivity();
        }
        // record returns true only when it stored something new.
        QVERIFY(tracker.record(0, {}));
        // 10:00 to 10:03, then the pause of seven minutes, then 10:10 to 10:12.
        QCOMPARE(tracker.history().day(QDate(2025, 3, 10)).minutes, 5);
        // A save without anything new changes nothing.
        QVERIFY(!tracker.record(0, {}));
    }

    void shouldStartANewDayWhenMidnightPassesDuringASession()
    {
        WritingTracker tracker;
        QDateTime now = at(10, "23:00");
        tracker.setClock([&now] { return now; });
        // Baseline: 100 words, all in text "1".
        tracker.setBaseline(100, {{QStringLiteral("1"), 100}});
        for (const char *time : {"23:50", "23:55"}) {
            now = at(10, time);
            tracker.noteActivity();
        }
        // The first record adds 150 - 100 = 50 words and the 5 minutes from 23:50 to 23:55 to the
        // first day.
        tracker.record(150, {{QStringLiteral("1"), 150}});
        for (const QDateTime &time : {at(10, "23:58"), at(11, "00:02"), at(11, "00:06")}) {
            now = time;
            tracker.noteActivity();
        }
        // The 3 minutes from 23:55 to 23:58 and the 2 minutes to midnight give the first day 10
        // minutes. The 6 minutes after midnight and the next 50 words go to the next day: text "1"
        // gains 30 and the new text "2" brings 20.
        tracker.record(200, {{QStringLiteral("1"), 180}, {QStringLiteral("2"), 20}});

        QCOMPARE(tracker.history().day(QDate(2025, 3, 10)), (WritingDay{150, 50, 50, 10}));
        QCOMPARE(tracker.history().day(QDate(2025, 3, 11)), (WritingDay{200, 50, 50, 6}));
    }

    void shouldSummariseTheFixtureOverEachRange_data()
    {
        QTest::addColumn<HistoryRange>("range");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QDate>("bestDay");
        QTest::addColumn<int>("bestWords");
        QTest::addColumn<int>("writingDays");
        QTest::addColumn<qint64>("written");
        // The 30-day and year ranges have one bar a day; All switches to weekly bars.
        QTest::newRow("the last 30 days, one bar a day")
            << HistoryRange::Days30 << 30 << 30 << QDate(2025, 3, 27) << 600 << 8 << qint64(3850);
        QTest::newRow("the last year, one bar a day")
            << HistoryRange::Year << 365 << 365 << QDate(2024, 9, 10) << 1500 << 14 << qint64(7650);
        // 416 days from the first entry: a bar per week, from the Monday of that week.
        QTest::newRow("everything, one bar a week")
            << HistoryRange::All << 416 << 61 << QDate(2024, 9, 10) << 1500 << 15 << qint64(8650);
    }

    void shouldSummariseTheFixtureOverEachRange()
    {
        QFETCH(HistoryRange, range);
        QFETCH(int, days);
        QFETCH(int, bars);
        QFETCH(QDate, bestDay);
        QFETCH(int, bestWords);
        QFETCH(int, writingDays);
        QFETCH(qint64, written);
        // Summaries are taken at the fixture's fixed today, so every expected figure holds
        // whenever the test runs.
        const HistorySummary summary = historySummary::summarise(fixture(), range, fixtureToday);
        QCOMPARE(summary.points.size(), days);
        // Points run one per day and end on today.
        QCOMPARE(summary.points.constLast().date, fixtureToday);
        QCOMPARE(summary.bars.size(), bars);
        QCOMPARE(summary.bucket, range == HistoryRange::All ? HistoryBucket::Week : HistoryBucket::Day);
        QCOMPARE(summary.bestDay, bestDay);
        QCOMPARE(summary.bestWords, bestWords);
        QCOMPARE(summary.writingDays, writingDays);
        QCOMPARE(summary.written, written);
        // The average divides by the days with writing only, not by every day in the range.
        QCOMPARE(summary.averagePerWritingDay, double(written) / writingDays);
        // The bars must together hold every word written in the range, whatever their bucket size.
        qint64 inBars = 0;
        for (const HistoryBar &bar : summary.bars)
            inBars += bar.written;
        QCOMPARE(inBars, written);
        // Five days reached 500 words up to yesterday; today has not yet, and does not break it.
        QCOMPARE(summary.goal, 500);
        QCOMPARE(summary.currentStreak, 5);
        QCOMPARE(summary.longestStreak, 5);
        // The last bar's total is the project total as of today's entry.
        QCOMPARE(summary.bars.constLast().total, 15950);
    }

    void shouldCarryTheTotalAcrossDaysWithoutWriting()
    {
        const HistorySummary summary = historySummary::summarise(fixture(), HistoryRange::Days30, fixtureToday);
        // A point's index is its distance in days from the range's first day. The point three days
        // on has no entry, so it carries the previous total with zero figures and recorded false.
        const HistoryPoint &quiet = summary.points.at(QDate(2025, 3, 2).daysTo(QDate(2025, 3, 5)));
        QCOMPARE(quiet.date, QDate(2025, 3, 5));
        QVERIFY(!quiet.recorded);
        QCOMPARE(quiet.day, (WritingDay{12600, 0, 0, 0}));
        // The year starts between two entries: its first day carries the one before.
        const HistorySummary year = historySummary::summarise(fixture(), HistoryRange::Year, QDate(2024, 4, 5).addDays(364));
        QCOMPARE(year.points.constFirst().day.total, 6200);
    }

    void shouldCountAnyWritingAsAStreakWithoutAGoal()
    {
        WritingHistory history = fixture();
        // With no goal any day with writing counts, so today's writing, below the 500 goal, now
        // extends both streaks from 5 to 6.
        history.setDailyGoal(0);
        const HistorySummary summary = historySummary::summarise(history, HistoryRange::Days30, fixtureToday);
        QCOMPARE(summary.currentStreak, 6);
        QCOMPARE(summary.longestStreak, 6);
    }

    void shouldExportTheRecordedDaysOfTheRangeAsCsv()
    {
        const HistorySummary summary = historySummary::summarise(fixture(), HistoryRange::Days30, fixtureToday);
        // Only recorded days become rows: the header plus the range's 8 writing days gives 9
        // lines.
        const QStringList lines = historySummary::toCsv(summary).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.first(), QStringLiteral("date,total,written,added,minutes"));
        QCOMPARE(lines.at(1), QStringLiteral("2025-03-02,12600,500,520,25"));
        QCOMPARE(lines.last(), QStringLiteral("2025-03-31,15950,50,60,5"));
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_WritingHistory)
#include "tst_writinghistory.moc"
