// The Tools menu's windows: a new one each time the tool is chosen, centred over the window,
// the latest one remembered so that quitting closes it.
#include "ui/mainwindow/mainwindow.h"
#include "core/storage/projectsession.h"

#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/stats/projecthistory.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/tools/frequencyanalyzer.h"
#include "ui/tools/statisticswindow.h"
#include "ui/tools/targetsdialog.h"

#include <QAction>

void MainWindow::connectTools()
{
    connect(actToolFrequency, &QAction::triggered, this, &MainWindow::showFrequencyAnalyzer);
    connect(actToolTargets, &QAction::triggered, this, &MainWindow::showTargets);
    connect(actToolStatistics, &QAction::triggered, this, &MainWindow::showStatistics);
}

void MainWindow::showFrequencyAnalyzer()
{
    // The count copies the texts with the typing that waits for its pause.
    auto *window = new frequencyAnalyzer([this]() -> outlineModel * {
        m_session->commitPendingEdits();
        return project()->mdlOutline();
    }, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    centerChildWindow(window);
    window->show();
    m_frequencyAnalyzer = window;
}

void MainWindow::showTargets()
{
    TargetsDialog::Source source;
    source.root = [this]() -> const outlineItem * {
        return m_projectOpen ? project()->mdlOutline()->rootItem() : nullptr;
    };
    source.sessionStart = [this] { return m_sessionStartWordCount; };
    source.setSessionStart = [this](int count) { m_sessionStartWordCount = count; };
    auto *window = new TargetsDialog(std::move(source), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    centerChildWindow(window);
    window->show();
    m_targets = window;
}

void MainWindow::showStatistics()
{
    StatisticsWindow::Source source;
    source.project = [this]() -> Project * { return m_projectOpen ? project() : nullptr; };
    source.commitPendingEdits = [this] { m_session->commitPendingEdits(); };
    auto *window = new StatisticsWindow(std::move(source), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    centerChildWindow(window);
    window->show();
    m_statistics = window;
}

void MainWindow::startWritingHistory()
{
    Project *project = this->project();
    projectHistory::start(*project);
    // A change reaches the models at each pause in typing: storing its time is all it costs.
    m_projectConnections.append(
        connect(project, &Project::modified, this, [project] { project->writingTracker().noteActivity(); }));
}

void MainWindow::closeToolWindows()
{
    if (m_frequencyAnalyzer)
        m_frequencyAnalyzer->close();
    if (m_targets)
        m_targets->close();
    if (m_statistics)
        m_statistics->close();
}
