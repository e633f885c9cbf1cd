#pragma once

#include "core/stats/historysummary.h"

#include <QWidget>

#include <functional>

class Project;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

// The writing history of the project: words written per day against the daily goal, the
// project's size over time, streaks, the best day, the average per writing day and the words
// per top-level item, over the last 30 days, the last year or everything recorded.
class StatisticsWindow : public QWidget
{
    Q_OBJECT
public:
    struct Source
    {
        // The open project, or null.
        std::function<Project *()> project;
        // Puts typing still waiting for its pause into the model, so today's figures include it.
        std::function<void()> commitPendingEdits;
    };

    explicit StatisticsWindow(Source source, QWidget *parent = nullptr);

    // Records the typing so far and draws everything again.
    void refresh();
    const HistorySummary &summary() const { return m_summary; }
    // Writes the days of the range shown to a CSV file chosen through the dialog provider.
    bool exportCsv();

    QComboBox *cmbRange = nullptr;
    QSpinBox *spnDailyGoal = nullptr;
    QPushButton *btnExport = nullptr;
    QLabel *lblToday = nullptr;
    QLabel *lblCurrentStreak = nullptr;
    QLabel *lblLongestStreak = nullptr;
    QLabel *lblBestDay = nullptr;
    QLabel *lblAverage = nullptr;
    QLabel *lblWords = nullptr;
    QChartView *chartWords = nullptr;
    QChartView *chartTotal = nullptr;
    QTableView *tblDays = nullptr;
    QTableView *tblFolders = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void setDailyGoal(int words);
    void fillFigures(Project *project);
    void fillTables(Project *project);

    Source m_source;
    HistorySummary m_summary;
    QStandardItemModel *m_days = nullptr;
    QStandardItemModel *m_folders = nullptr;
    bool m_refreshing = false;
};
