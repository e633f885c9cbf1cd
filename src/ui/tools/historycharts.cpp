/*
 * Turns a HistorySummary into the statistics window's two charts, each returned as a new QChart
 * with no parent. colorsFor derives a colour set from a palette. Each chart builder passes that
 * set through style, a time axis from timeAxis and a value axis from valueAxis. wordsChart splits
 * every bar between a goal-reached set and a below set, measured by goalPerBar, and adds a dashed
 * goal line; totalChart plots the running total as one line.
 */
#include "ui/tools/historycharts.h"

#include "core/stats/historysummary.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPalette>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace historyCharts {

namespace {

QString tr(const char *text)
{
    // The StatisticsWindow context lets these strings share that window's translations.
    return QCoreApplication::translate("StatisticsWindow", text);
}

void style(QChart *chart, const Colors &colors)
{
    chart->setTheme(colors.dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(colors.background);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setLabelColor(colors.text);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setTitleBrush(colors.text);
}

void styleAxis(QAbstractAxis *axis, const Colors &colors)
{
    axis->setLabelsColor(colors.text);
    axis->setGridLineColor(colors.grid);
    axis->setLinePenColor(colors.grid);
    axis->setShadesVisible(false);
}

// Labels under the bars: one where a week (short spans) or a month (longer ones) starts, one per
// year for bars of a month. Labels must differ from each other, so a repeat carries its year.
QCategoryAxis *timeAxis(const HistorySummary &summary, const Colors &colors)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const qsizetype count = summary.bars.size();
    // Bar i sits at value i, so -0.5 to count-0.5 frames every bar; with no bars the range is -0.5
    // to 0.5.
    axis->setRange(-0.5, std::max<double>(count, 1) - 0.5);
    const QLocale locale;
    QStringList used;
    for (qsizetype i = 0; i < count; ++i) {
        const QDate date = summary.bars.at(i).first;
        QString label;
        switch (summary.bucket) {
        case HistoryBucket::Day:
            // Up to 62 daily bars get a label on each Monday; more bars get one on the first of
            // each month, with the year added in January.
            if (count <= 62 ? date.dayOfWeek() == 1 : date.day() == 1)
                label = count <= 62 ? locale.toString(date, QStringLiteral("d MMM"))
                                    : locale.toString(date, date.month() == 1 ? QStringLiteral("MMM yyyy")
                                                                                : QStringLiteral("MMM"));
            break;
        case HistoryBucket::Week:
            // A week is labelled by its last day, and only when that day falls in the first seven
            // days of January, April, July or October: an end month of 4 gives (4-1)%3 = 0 and a
            // label, while month 5 gives 1 and no label.
            if (date.addDays(6).day() <= 7 && (date.addDays(6).month() - 1) % 3 == 0)
                label = locale.toString(date.addDays(6), QStringLiteral("MMM yyyy"));
            break;
        case HistoryBucket::Month:
            if (date.month() == 1)
                label = QString::number(date.year());
            break;
        }
        if (label.isEmpty())
            continue;
        // On a clash the full date is tried once; if that is also taken, the bar goes without a
        // label.
        if (used.contains(label))
            label = locale.toString(date, QStringLiteral("d MMM yyyy"));
        if (used.contains(label))
            continue;
        used.append(label);
        axis->append(label, double(i));
    }
    styleAxis(axis, colors);
    axis->setGridLineVisible(false);
    return axis;
}

QValueAxis *valueAxis(double low, double high, const Colors &colors)
{
    auto *axis = new QValueAxis;
    // The axis is at least ten units tall, so an all-zero or flat series still gets a usable
    // scale; nice numbers then round both ends to tick steps.
    axis->setRange(low, std::max(high, low + 10));
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
    styleAxis(axis, colors);
    return axis;
}

} // namespace

Colors colorsFor(const QPalette &palette)
{
    Colors colors;
    colors.background = palette.color(QPalette::Base);
    colors.text = palette.color(QPalette::Text);
    // Lightness runs from 0 to 255, so a base colour below the middle counts as dark and selects
    // the dark theme and the lighter fixed colours.
    colors.dark = colors.background.lightness() < 128;
    colors.grid = palette.color(QPalette::Mid);
    colors.reached = colors.dark ? QColor(0x5f, 0xc2, 0x7e) : QColor(0x2e, 0x8b, 0x57);
    colors.below = palette.color(QPalette::Highlight);
    colors.goal = colors.dark ? QColor(0xf0, 0xb4, 0x29) : QColor(0xc0, 0x5a, 0x00);
    colors.total = palette.color(QPalette::Highlight);
    return colors;
}

int goalPerBar(const HistorySummary &summary)
{
    switch (summary.bucket) {
    case HistoryBucket::Day:
        return summary.goal;
    case HistoryBucket::Week:
        // A week bar is measured against seven days of goal, so a daily goal of 500 gives 3500.
        // Month bars get 0, which removes both the goal line and the reached split.
        return summary.goal * 7;
    case HistoryBucket::Month:
        return 0;
    }
    return 0;
}

QChart *wordsChart(const HistorySummary &summary, const Colors &colors)
{
    auto *chart = new QChart;
    style(chart, colors);
    const int goal = goalPerBar(summary);
    auto *reached = new QBarSet(tr("Goal reached"));
    auto *below = new QBarSet(summary.goal > 0 ? tr("Below the goal") : tr("Words written"));
    reached->setColor(colors.reached);
    reached->setBorderColor(colors.reached);
    below->setColor(colors.below);
    below->setBorderColor(colors.below);
    double low = 0;
    // Starting the top 15% above the goal keeps the dashed line below the chart's edge even when
    // no bar reaches it.
    double high = goal * 1.15;
    for (const HistoryBar &bar : summary.bars) {
        const bool made = goal > 0 && bar.written >= goal;
        // Each bar goes into exactly one set with a zero in the other, so the stack shows one
        // coloured segment per bar.
        reached->append(made ? double(bar.written) : 0.0);
        below->append(made ? 0.0 : double(bar.written));
        // low follows negative values, so a bar that lost words extends the axis below zero.
        low = std::min(low, double(bar.written));
        high = std::max(high, double(bar.written));
    }
    auto *bars = new QStackedBarSeries;
    // Above 100 bars, each bar fills its whole slot.
    bars->setBarWidth(summary.bars.size() > 100 ? 1.0 : 0.75);
    // below is appended first, so its legend marker comes first and reached's comes last; the goal
    // <= 0 branch relies on that order.
    bars->append(below);
    bars->append(reached);
    chart->addSeries(bars);
    QCategoryAxis *x = timeAxis(summary, colors);
    QValueAxis *y = valueAxis(low, high * 1.05, colors);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    if (goal <= 0) {
        // Without a goal every bar is "below" it: one colour, one entry in the legend.
        chart->legend()->markers(bars).constFirst()->setVisible(true);
        chart->legend()->markers(bars).constLast()->setVisible(false);
        return chart;
    }
    auto *line = new QLineSeries;
    line->setName(summary.bucket == HistoryBucket::Week ? tr("Daily goal × 7") : tr("Daily goal"));
    QPen pen(colors.goal, 2, Qt::DashLine);
    line->setPen(pen);
    // The line runs from the left edge of the first slot to the right edge of the last.
    line->append(-0.5, goal);
    line->append(std::max<double>(summary.bars.size(), 1) - 0.5, goal);
    chart->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
    return chart;
}

QChart *totalChart(const HistorySummary &summary, const Colors &colors)
{
    auto *chart = new QChart;
    style(chart, colors);
    chart->legend()->setVisible(false);
    auto *line = new QLineSeries;
    line->setName(tr("Total words"));
    line->setPen(QPen(colors.total, 2));
    // low and high start from the first total rather than 0, so the axis choice below sees the
    // real spread.
    double low = summary.bars.isEmpty() ? 0 : summary.bars.constFirst().total;
    double high = low;
    for (qsizetype i = 0; i < summary.bars.size(); ++i) {
        const int total = summary.bars.at(i).total;
        line->append(double(i), total);
        low = std::min(low, double(total));
        high = std::max(high, double(total));
    }
    chart->addSeries(line);
    QCategoryAxis *x = timeAxis(summary, colors);
    // From zero when the project is small, else close around the figures so growth shows.
    QValueAxis *y = valueAxis(low < (high - low) * 2 ? 0 : low * 0.98, high * 1.02, colors);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    line->attachAxis(x);
    line->attachAxis(y);
    chart->setTitle(tr("Total words"));
    return chart;
}

} // namespace historyCharts
