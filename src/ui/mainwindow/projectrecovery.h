#pragma once

#include <QObject>
#include <QStringList>

class ConflictsBar;
class MainWindow;
class QWidget;
struct ConflictCopy;

// The window's side of crash recovery and of sync services' conflict copies: it offers what an
// earlier journal holds when a project opens (the session keeps the open project's own), and
// shows the conflict copies in a bar with a merge view for each text.
class ProjectRecovery : public QObject
{
    Q_OBJECT

public:
    explicit ProjectRecovery(MainWindow *window);

    ConflictsBar *conflictsBar() const { return m_bar; }
    // Puts the conflicts bar at the top of the project page.
    void attachToPage(QWidget *page);

    // A project was opened: earlier journals are offered (once the window is back in its event
    // loop) and the conflict copies are counted.
    void projectOpened();
    void projectClosing();

    // Asks whether to recover what earlier journals hold (Recover, Discard, Later).
    void offerRecovery();
    void refreshConflicts();
    // Goes through the conflict copies one by one until the writer puts one off.
    void reviewConflicts();
    // Settles one copy as the writer answers; false when the writer puts it off.
    bool reviewConflict(const ConflictCopy &copy);

Q_SIGNALS:
    // The journals of the opened project were looked at (and offered when they hold anything).
    void journalsChecked();

private:
    void projectSaved();

    MainWindow *m_window = nullptr;
    ConflictsBar *m_bar = nullptr;
    QString m_project;
    QStringList m_recoveredJournals; // removed once a save holds what they held
};
