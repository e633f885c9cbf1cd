#pragma once

#include "core/storage/loadsave.h"

#include <QObject>

#include <memory>

class QThread;

// Writes a save snapshot on a worker thread, so the window keeps answering while the files go
// to disk. The outcome comes back through finished() on this object's thread, where the caller
// applies it to the project; wait() blocks until then (quitting, closing, a save that must
// finish before the next step).
class BackgroundSave : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundSave(QObject *parent = nullptr);
    ~BackgroundSave() override;

    bool isRunning() const { return m_running; }
    // Ignored (false) while another save is running.
    bool start(SaveSnapshot snapshot);
    // Returns once the running save, if any, has written its files and finished() was emitted.
    void wait();

Q_SIGNALS:
    void finished(const SaveSnapshot &snapshot, const SaveOutcome &outcome);

private:
    void deliver();

    std::unique_ptr<QThread> m_thread;
    SaveSnapshot m_snapshot;
    SaveOutcome m_outcome;
    bool m_running = false;
    quint64 m_generation = 0;
};
