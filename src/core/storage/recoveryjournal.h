#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QThread;
class QTimer;
class JournalWriter;

// Keeps what was typed since the last save in a journal file of the project (see journalFile),
// so a crash loses nothing. record() only notes the new text: a timer gathers the changes of a
// short while and a worker thread appends them (as changed ranges once a text is in the
// journal), makes them durable with fdatasync and compacts the file when it grows. Nothing on
// the caller's thread waits for the disk.
class RecoveryJournal : public QObject
{
    Q_OBJECT

public:
    // Changes reach the disk at most this long after record() (plus the write itself).
    static constexpr int defaultDelay = 1000;

    explicit RecoveryJournal(QObject *parent = nullptr);
    // Writes what is pending and waits for the worker.
    ~RecoveryJournal() override;

    // Begins a journal of this project in `journalFolder` (default: journalFile::folder()), in a
    // file of its own; nothing is written before the first change. An open journal is closed
    // (and kept) first.
    void start(const QString &markerPath, const QString &journalFolder = QString());
    // Stops journalling; the file is kept (it holds what a later open offers to recover).
    void stop();
    bool isActive() const { return !m_markerPath.isEmpty(); }
    // The journal file of this session (it exists once something was written).
    QString path() const { return m_path; }

    void setDelay(int milliseconds);

    // The new text of an item's field (a field of journalFile::fields()).
    void record(const QString &id, const QString &field, const QString &text);
    // Hands the pending changes to the worker now.
    void flush();
    // Blocks until everything handed to the worker is on disk (closing, tests).
    void waitForWrites();
    // Removes the journal file: after a successful save, or when the writer threw the changes
    // away. Later changes start a new journal in the same file.
    void discard();

Q_SIGNALS:
    // A batch of changes is durable in the file.
    void written();
    void writeFailed(const QString &error);

private:
    struct Pending
    {
        QString id;
        QString field;
        QString text;
        qint64 time = 0;
    };

    // The writer is used on the worker thread only, through m_context which lives there.
    std::unique_ptr<JournalWriter> m_writer;
    std::unique_ptr<QThread> m_thread;
    QObject *m_context = nullptr;
    QTimer *m_timer = nullptr;
    QString m_markerPath;
    QString m_path;
    QHash<QString, Pending> m_pending;
    QList<QString> m_order; // keys of m_pending in the order of their first change
};
