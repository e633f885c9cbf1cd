/*
 * Assembles the writing statistics window: a range and daily-goal row, six headline figures, two
 * charts and two tables. refresh redraws all of them from the project that the Source callback
 * returns. It commits pending edits, records the history and summarises it for the chosen range
 * into m_summary, then rebuilds the charts, figures and tables from that one summary. m_refreshing
 * breaks the cycle in which refresh sets the goal box and its valueChanged calls setDailyGoal.
 * Activation, palette changes, range changes and goal edits all lead to refresh, and exportCsv
 * writes the current summary to a file.
 */
#include "ui/tools/statisticswindow.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/stats/projectcounts.h"
#include "core/stats/projecthistory.h"
#include "ui/tools/historycharts.h"
#include "ui/common/dialogprovider.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

QLabel *figure(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    // Figures are bold, 35% larger than the base font and selectable, so a value can be copied.
    font.setPointSizeF(font.pointSizeF() * 1.35);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // The placeholder-text role gives captions the palette's dimmed colour.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QTableView *table(QStandardItemModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setAlternatingRowColors(true);
    return view;
}

QStandardItem *numberItem(qint64 value)
{
    // The shown text follows the locale's digit grouping, and the raw number is kept beside it
    // under Qt::UserRole.
    auto *item = new QStandardItem(QLocale().toString(value));
    item->setData(value, Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void replaceChart(QChartView *view, QChart *chart)
{
    // The view gives up its old chart without deleting it.
    const std::unique_ptr<QChart> previous(view->chart());
    // The previous chart is deleted only when the function returns, after the view already shows
    // the new one.
    view->setChart(chart);
}

} // namespace

StatisticsWindow::StatisticsWindow(Source source, QWidget *parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source))
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Writing Statistics"));
    setWindowIcon(QIcon(appPath(QStringLiteral("icons/Pellucidan/icon-64px.png"))));
    resize(1040, 780);

    auto *layout = new QVBoxLayout(this);
    auto *controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Show:"), this));
    cmbRange = new QComboBox(this);
    // Each entry carries its HistoryRange as an int, which refresh reads back.
    cmbRange->addItem(tr("Last 30 days"), int(HistoryRange::Days30));
    cmbRange->addItem(tr("Last year"), int(HistoryRange::Year));
    cmbRange->addItem(tr("All"), int(HistoryRange::All));
    controls->addWidget(cmbRange);
    controls->addSpacing(16);
    controls->addWidget(new QLabel(tr("Daily goal:"), this));
    spnDailyGoal = new QSpinBox(this);
    spnDailyGoal->setRange(0, 100000);
    spnDailyGoal->setSingleStep(50);
    // At its minimum of 0 the box shows "None" instead of a number.
    spnDailyGoal->setSpecialValueText(tr("None"));
    spnDailyGoal->setSuffix(tr(" words"));
    spnDailyGoal->setToolTip(tr("Words to write each day; days that reach it make a streak"));
    controls->addWidget(spnDailyGoal);
    controls->addStretch(1);
    btnExport = new QPushButton(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export CSV…"), this);
    btnExport->setToolTip(tr("Write the days shown to a file of comma-separated values"));
    controls->addWidget(btnExport);
    layout->addLayout(controls);

    auto *figures = new QGridLayout;
    lblToday = figure(this);
    lblCurrentStreak = figure(this);
    lblLongestStreak = figure(this);
    lblBestDay = figure(this);
    lblAverage = figure(this);
    lblWords = figure(this);
    const QList<std::pair<QString, QLabel *>> cells = {
        {tr("Today"), lblToday},
        {tr("Current streak"), lblCurrentStreak},
        {tr("Longest streak"), lblLongestStreak},
        {tr("Best day"), lblBestDay},
        {tr("Average per writing day"), lblAverage},
        {tr("Words in the project"), lblWords},
    };
    // Captions sit in row 0 above their figures in row 1, in six equally stretched columns.
    for (int i = 0; i < cells.size(); ++i) {
        figures->addWidget(caption(cells.at(i).first, this), 0, i);
        figures->addWidget(cells.at(i).second, 1, i);
        figures->setColumnStretch(i, 1);
    }
    layout->addLayout(figures);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    chartWords = new QChartView(splitter);
    chartWords->setRenderHint(QPainter::Antialiasing);
    chartWords->setMinimumHeight(180);
    chartTotal = new QChartView(splitter);
    chartTotal->setRenderHint(QPainter::Antialiasing);
    chartTotal->setMinimumHeight(120);
    auto *tables = new QSplitter(Qt::Horizontal, splitter);
    m_days = new QStandardItemModel(this);
    m_folders = new QStandardItemModel(this);
    tblDays = table(m_days, tables);
    tblFolders = table(m_folders, tables);
    tables->setStretchFactor(0, 3);
    tables->setStretchFactor(1, 2);
    // The words chart, the total chart and the tables share the height 5:3:3.
    splitter->setStretchFactor(0, 5);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 3);
    layout->addWidget(splitter, 1);

    // The connections come after the combo is filled, so adding its first item does not trigger an
    // early refresh.
    connect(cmbRange, &QComboBox::currentIndexChanged, this, &StatisticsWindow::refresh);
    connect(spnDailyGoal, &QSpinBox::valueChanged, this, &StatisticsWindow::setDailyGoal);
    connect(btnExport, &QPushButton::clicked, this, &StatisticsWindow::exportCsv);
    // The first refresh fills everything. Its setValue on the goal box reaches setDailyGoal, which
    // returns because m_refreshing is set.
    refresh();
}

void StatisticsWindow::changeEvent(QEvent *event)
{
    // The base handler runs first. A palette change redraws because the chart colours are taken
    // from palette().
    QWidget::changeEvent(event);
    // Coming back to the window after writing shows the new figures.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
    else if (event->type() == QEvent::PaletteChange)
        refresh();
}

void StatisticsWindow::setDailyGoal(int words)
{
    Project *project = m_source.project ? m_source.project() : nullptr;
    // Returns when the value came from refresh itself, when there is no project or when the goal
    // is unchanged, so only a user edit reaches the history.
    if (m_refreshing || !project || project->writingTracker().history().dailyGoal() == words)
        return;
    project->writingTracker().history().setDailyGoal(words);
    // The goal is stored with the history: the project has a change to save.
    Q_EMIT project->modified();
    // Redraws at once, so bar colours, the goal line and the streaks follow the new goal.
    refresh();
}

void StatisticsWindow::refresh()
{
    // A nested call returns at once, for example from the goal box's valueChanged during the
    // setValue below.
    if (m_refreshing)
        return;
    m_refreshing = true;
    Project *project = m_source.project ? m_source.project() : nullptr;
    if (project) {
        // Pending edits go in before record, so the history includes the latest typing.
        if (m_source.commitPendingEdits)
            m_source.commitPendingEdits();
        projectHistory::record(*project);
        const WritingTracker &tracker = project->writingTracker();
        const auto range = HistoryRange(cmbRange->currentData().toInt());
        m_summary = historySummary::summarise(tracker.history(), range, tracker.now().date());
        // Shows the stored goal; setDailyGoal ignores the resulting valueChanged while
        // m_refreshing is true.
        spnDailyGoal->setValue(tracker.history().dailyGoal());
    } else {
        m_summary = HistorySummary();
    }
    // With no project the summary is empty and the whole window is disabled, but the charts and
    // tables are still rebuilt from that empty summary.
    setEnabled(project != nullptr);
    const historyCharts::Colors colors = historyCharts::colorsFor(palette());
    replaceChart(chartWords, historyCharts::wordsChart(m_summary, colors));
    replaceChart(chartTotal, historyCharts::totalChart(m_summary, colors));
    fillFigures(project);
    fillTables(project);
    m_refreshing = false;
}

void StatisticsWindow::fillFigures(Project *project)
{
    const QLocale locale;
    // Plain English plurals: no English translation is loaded to choose "%n day(s)" forms.
    auto days = [&](int count) { return count == 1 ? tr("1 day") : tr("%1 days").arg(locale.toString(count)); };
    auto words = [&](qint64 count) { return tr("%1 words").arg(locale.toString(count)); };
    // Today's figures come from the summary's last point, or from a default day when the range
    // holds no points.
    const WritingDay today = m_summary.points.isEmpty() ? WritingDay() : m_summary.points.constLast().day;
    // With a goal the text reads like "250 of 500"; without one it is the word count alone.
    lblToday->setText(m_summary.goal > 0 ? tr("%1 of %2").arg(locale.toString(today.written), locale.toString(m_summary.goal))
                                         : words(today.written));
    lblToday->setToolTip(today.minutes == 1 ? tr("1 minute of writing today")
                                            : tr("%1 minutes of writing today").arg(today.minutes));
    lblCurrentStreak->setText(days(m_summary.currentStreak));
    lblLongestStreak->setText(days(m_summary.longestStreak));
    // A dash is shown when there is no valid best day or that day added no words.
    lblBestDay->setText(m_summary.bestDay.isValid() && m_summary.bestWords > 0 ? words(m_summary.bestWords) : tr("—"));
    lblBestDay->setToolTip(m_summary.bestDay.isValid() ? locale.toString(m_summary.bestDay, QLocale::LongFormat) : QString());
    // qRound64 rounds the mean to whole words, so 412.6 gives 413.
    lblAverage->setText(m_summary.writingDays > 0 ? words(qRound64(m_summary.averagePerWritingDay)) : tr("—"));
    lblAverage->setToolTip(tr("Over the days with words added: %1").arg(m_summary.writingDays));
    const outlineItem *root = project ? project->mdlOutline()->rootItem() : nullptr;
    lblWords->setText(words(projectCounts::count(root).whole.words));
}

void StatisticsWindow::fillTables(Project *project)
{
    const QLocale locale;
    // clear removes the headers along with the rows, so the headers are set again each time.
    m_days->clear();
    m_days->setHorizontalHeaderLabels({tr("Date"), tr("Total"), tr("Written"), tr("Added"), tr("Minutes")});
    // Walking backwards lists the newest day first, and points without a record are skipped.
    for (auto it = m_summary.points.crbegin(); it != m_summary.points.crend(); ++it) {
        if (!it->recorded)
            continue;
        auto *date = new QStandardItem(locale.toString(it->date, QLocale::ShortFormat));
        date->setData(it->date, Qt::UserRole);
        m_days->appendRow({date, numberItem(it->day.total), numberItem(it->day.written), numberItem(it->day.added),
                           numberItem(it->day.minutes)});
    }
    tblDays->resizeColumnsToContents();

    m_folders->clear();
    m_folders->setHorizontalHeaderLabels({tr("Top level"), tr("Words"), tr("Texts")});
    const outlineItem *root = project ? project->mdlOutline()->rootItem() : nullptr;
    // One row per top-level outline item, in the order projectCounts returns them.
    for (const OutlineCounts &part : projectCounts::count(root).topLevel)
        m_folders->appendRow({new QStandardItem(part.title), numberItem(part.words), numberItem(part.texts)});
    tblFolders->resizeColumnsToContents();
}

bool StatisticsWindow::exportCsv()
{
    Project *project = m_source.project ? m_source.project() : nullptr;
    if (!project)
        return false;
    const QFileInfo marker(project->path());
    // The proposed name sits next to the project file: story.ext gives story-writing-history.csv
    // in the same folder, and completeBaseName drops only the last suffix.
    const QString start = marker.absolutePath() + QLatin1Char('/') + marker.completeBaseName()
        + tr("-writing-history") + QStringLiteral(".csv");
    const QString path = dialogProvider().getSaveFileName(this, tr("Export the writing history"), start,
                                                          tr("Comma-separated values (*.csv)"));
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return false;
    // Writes the summary from the last refresh, which holds the range and goal currently shown,
    // encoded as UTF-8.
    const WriteResult written = writeFileAtomically(path, historySummary::toCsv(m_summary).toUtf8());
    // A failed write is reported in a dialog with the writer's error text, and the function
    // returns false.
    if (!written.ok) {
        dialogProvider().critical(this, tr("Export the writing history"),
                                  tr("The history could not be written: %1").arg(written.error));
        return false;
    }
    return true;
}
