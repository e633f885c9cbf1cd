/*
 * Turns the per-day writing records into what the statistics view shows. summarise picks the
 * range's first day, walks each day up to today and fills one point per day, groups the points
 * into bars of days, weeks or months, and totals the best day, writing days and average. Streaks
 * are counted over all recorded days up to today, whatever the range. Days without an entry carry
 * the last recorded total forward with nothing written, and toCsv writes out only the days that
 * had an entry.
 */
#include "core/stats/historysummary.h"

#include <algorithm>

namespace historySummary {

namespace {

// The first day of the bar a date belongs to.
QDate bucketStart(QDate date, HistoryBucket bucket)
{
    switch (bucket) {
    case HistoryBucket::Day:
        return date;
    case HistoryBucket::Week:
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so weeks start on Monday; a Wednesday
        // moves back 2 days.
        return date.addDays(1 - date.dayOfWeek());
    case HistoryBucket::Month:
        return QDate(date.year(), date.month(), 1);
    }
    return date;
}

HistoryBucket bucketFor(HistoryRange range, qint64 days)
{
    // Only the whole history is grouped: it uses weeks beyond 366 days and months beyond 1830 days
    // (5 × 366).
    if (range != HistoryRange::All || days <= 366)
        return HistoryBucket::Day;
    return days <= 5 * 366 ? HistoryBucket::Week : HistoryBucket::Month;
}

void countStreaks(const WritingHistory &history, QDate today, int goal, HistorySummary &summary)
{
    const auto &days = history.days();
    int run = 0;
    QDate previous;
    // Days are visited in date order; entries after today are ignored.
    for (auto it = days.cbegin(); it != days.cend() && it.key() <= today; ++it) {
        if (!reachesGoal(it.value(), goal)) {
            run = 0;
            continue;
        }
        // A run grows only when the previous goal day is exactly the day before and no failed day
        // has reset it in between; any gap starts again at 1.
        run = previous.isValid() && previous.addDays(1) == it.key() && run > 0 ? run + 1 : 1;
        previous = it.key();
        summary.longestStreak = std::max(summary.longestStreak, run);
    }
    // Today still open does not break the streak that reached yesterday.
    QDate day = reachesGoal(history.day(today), goal) ? today : today.addDays(-1);
    while (history.contains(day) && reachesGoal(history.day(day), goal)) {
        ++summary.currentStreak;
        day = day.addDays(-1);
    }
}

} // namespace

bool reachesGoal(const WritingDay &day, int goal)
{
    // With no goal set, any written words count.
    return goal > 0 ? day.written >= goal : day.written > 0;
}

QDate rangeStart(const WritingHistory &history, HistoryRange range, QDate today)
{
    QDate start;
    switch (range) {
    case HistoryRange::Days30:
        // Today is included, so this covers 30 days, and the year case covers 365.
        start = today.addDays(-29);
        break;
    case HistoryRange::Year:
        start = today.addDays(-364);
        break;
    case HistoryRange::All:
        start = history.days().isEmpty() ? today : std::min(today, history.days().firstKey());
        break;
    }
    // Never more than maxDays days, however old the first entry.
    return std::max(start, today.addDays(-(maxDays - 1)));
}

HistorySummary summarise(const WritingHistory &history, HistoryRange range, QDate today)
{
    HistorySummary summary;
    summary.goal = history.dailyGoal();
    countStreaks(history, today, summary.goal, summary);
    const QDate start = rangeStart(history, range, today);
    summary.bucket = bucketFor(range, start.daysTo(today) + 1);

    // The total before the range is the last one recorded before it.
    const auto &days = history.days();
    int total = 0;
    auto it = days.lowerBound(start);
    // lowerBound gives the first entry on or after start; the one before it holds the total at the
    // range's start, or 0 when there is none.
    if (it != days.cbegin())
        total = std::prev(it).value().total;
    summary.points.reserve(start.daysTo(today) + 1);
    for (QDate date = start; date <= today; date = date.addDays(1)) {
        HistoryPoint point{date, WritingDay{total, 0, 0, 0}, false};
        if (it != days.cend() && it.key() == date) {
            point.day = it.value();
            point.recorded = true;
            total = point.day.total;
            ++it;
        }
        summary.points.append(point);

        const WritingDay &day = point.day;
        // Strictly greater, so the earliest of several equal best days stays.
        if (point.recorded && (!summary.bestDay.isValid() || day.written > summary.bestWords)) {
            summary.bestDay = date;
            summary.bestWords = day.written;
        }
        // Writing days are those with words added, and only their written words enter the average.
        if (day.added > 0) {
            ++summary.writingDays;
            summary.written += day.written;
        }
        const QDate first = bucketStart(date, summary.bucket);
        // Dates ascend, so a new bucket start always begins a new bar.
        if (summary.bars.isEmpty() || summary.bars.constLast().first != first)
            summary.bars.append(HistoryBar{first, date, 0, 0, 0});
        HistoryBar &bar = summary.bars.last();
        bar.last = date;
        bar.written += day.written;
        bar.minutes += day.minutes;
        // A bar's total is that of its last day.
        bar.total = day.total;
    }
    if (summary.writingDays > 0)
        summary.averagePerWritingDay = double(summary.written) / summary.writingDays;
    return summary;
}

QString toCsv(const HistorySummary &summary)
{
    QString out = QStringLiteral("date,total,written,added,minutes\n");
    for (const HistoryPoint &point : summary.points) {
        if (!point.recorded)
            continue;
        out += QStringList{point.date.toString(Qt::ISODate), QString::number(point.day.total),
                           QString::number(point.day.written), QString::number(point.day.added),
                           QString::number(point.day.minutes)}
                   .join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}

} // namespace historySummary
