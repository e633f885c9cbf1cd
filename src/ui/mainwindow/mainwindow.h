#pragma once

#include <QMainWindow>

// The one top-level window of the program; it owns the open project.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The system's cursor flash time at start-up; editors that change it restore this value.
    void setDefaultCursorFlashTime(int msecs) { m_defaultCursorFlashTime = msecs; }
    int defaultCursorFlashTime() const { return m_defaultCursorFlashTime; }

    // A project named on the command line, opened instead of the last one when the
    // welcome page is first shown.
    void setProjectToOpen(const QString &path) { m_projectToOpen = path; }
    QString projectToOpen() const { return m_projectToOpen; }

private:
    int m_defaultCursorFlashTime = 1000;
    QString m_projectToOpen;
};

// The one main window, found among the top-level widgets by its object name and cached;
// null before it exists.
MainWindow *mainWindow();
