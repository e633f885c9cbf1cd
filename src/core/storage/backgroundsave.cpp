#include "core/storage/backgroundsave.h"

#include <QThread>

BackgroundSave::BackgroundSave(QObject *parent) : QObject(parent) {}

BackgroundSave::~BackgroundSave()
{
    // The files of a running save are written to the end: never a half-done save.
    if (m_thread)
        m_thread->wait();
}

bool BackgroundSave::start(SaveSnapshot snapshot)
{
    if (m_running)
        return false;
    if (m_thread)
        m_thread->wait();
    m_running = true;
    m_snapshot = std::move(snapshot);
    m_outcome = SaveOutcome();
    // The worker reads only the snapshot and writes only the outcome; both are left alone here
    // until the thread has finished.
    m_thread.reset(QThread::create([this] { m_outcome = writeSaveSnapshot(m_snapshot); }));
    // A finished signal still queued from an earlier save (delivered by wait()) is ignored.
    const quint64 generation = ++m_generation;
    connect(m_thread.get(), &QThread::finished, this, [this, generation] {
        if (generation == m_generation)
            deliver();
    });
    m_thread->start();
    return true;
}

void BackgroundSave::wait()
{
    if (!m_running)
        return;
    m_thread->wait();
    deliver();
}

void BackgroundSave::deliver()
{
    if (!m_running || !m_thread)
        return; // already delivered by wait()
    m_thread->wait(); // finished() comes just before the thread ends
    m_running = false;
    const SaveSnapshot snapshot = std::move(m_snapshot);
    const SaveOutcome outcome = std::move(m_outcome);
    m_snapshot = SaveSnapshot();
    m_outcome = SaveOutcome();
    Q_EMIT finished(snapshot, outcome);
}
