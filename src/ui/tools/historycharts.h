#pragma once

#include <QColor>

class QChart;
class QPalette;
struct HistorySummary;

// The two charts of the statistics window, drawn from a summary of the writing history in the
// colours of the window's palette.
namespace historyCharts {

struct Colors
{
    QColor background;
    QColor text;
    QColor grid;
    QColor reached; // bars of days that reached the goal
    QColor below;   // bars of the other days
    QColor goal;
    QColor total;
    bool dark = false;
};
Colors colorsFor(const QPalette &palette);

// Words written per bar: days that reached the goal in one colour, the others in another, and
// the daily goal as a dashed line (times seven when a bar is a week; none for months).
QChart *wordsChart(const HistorySummary &summary, const Colors &colors);
// The project's words at the end of each bar.
QChart *totalChart(const HistorySummary &summary, const Colors &colors);

// The goal a bar is measured against: the daily goal times the days it stands for, or 0.
int goalPerBar(const HistorySummary &summary);

} // namespace historyCharts
