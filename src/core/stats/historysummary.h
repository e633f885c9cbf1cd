#pragma once

#include "core/stats/writinghistory.h"

#include <QDate>
#include <QList>
#include <QString>

// The spans the statistics offer: the last 30 days, the last year, or everything recorded.
enum class HistoryRange { Days30, Year, All };

// How many days one bar of the chart stands for.
enum class HistoryBucket { Day, Week, Month };

// One day of a range; days without an entry count as no writing at the last known total.
struct HistoryPoint
{
    QDate date;
    WritingDay day;
    bool recorded = false;
};

// Several days summed for a bar: words written and minutes added up, the total at its end.
struct HistoryBar
{
    QDate first;
    QDate last;
    qint64 written = 0;
    qint64 minutes = 0;
    int total = 0;
};

struct HistorySummary
{
    QList<HistoryPoint> points; // every day of the range, oldest first
    HistoryBucket bucket = HistoryBucket::Day;
    QList<HistoryBar> bars;     // the points grouped by bucket
    int goal = 0;
    // Days in a row reaching the goal (any writing when there is no goal). The current streak
    // ends today, or yesterday while today has not reached it yet.
    int currentStreak = 0;
    int longestStreak = 0;
    // Within the range:
    QDate bestDay;
    int bestWords = 0;
    int writingDays = 0; // days with words added
    qint64 written = 0;
    double averagePerWritingDay = 0;
};

namespace historySummary {

// The longest span a range may cover, so that a far-off date in a hand-edited file cannot make
// the chart allocate without bound (about 110 years).
constexpr int maxDays = 40'000;

QDate rangeStart(const WritingHistory &history, HistoryRange range, QDate today);
bool reachesGoal(const WritingDay &day, int goal);
HistorySummary summarise(const WritingHistory &history, HistoryRange range, QDate today);

// The recorded days of the range as comma-separated values, with a heading line.
QString toCsv(const HistorySummary &summary);

} // namespace historySummary
