/*
 * Keeps a per-session journal of edited texts. record() gathers the latest text of each id and
 * field on the caller's thread, and a single-shot timer or an explicit flush() hands the batch to
 * the worker thread through queued calls on m_context. JournalWriter turns each batch into full or
 * range records, appends them with fdatasync and reports back through written() or writeFailed().
 * Both sides key a field by id and field joined with the same separator, and the writer remembers
 * each key's last text so it can encode ranges and rebuild the file in compact(). Calls posted to
 * the worker run in posting order, so start(), batches, stop() and discard() reach the disk in
 * call order.
 */
#include "core/storage/recoveryjournal.h"

#include "core/storage/folderstore.h"
#include "core/storage/journalfile.h"

#include "core/app/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcJournal, "pellucidan.storage.recoveryjournal")

namespace {

// A text shorter than this is always written whole: a range would save nothing.
constexpr qsizetype smallText = 2048;
// The file is rewritten with one record per field once it passes this size and holds four
// times what its fields need.
constexpr qint64 compactAt = 4 * 1024 * 1024;

// Length of the common start and of the common end (not overlapping the start) of two texts,
// compared a block at a time with memcmp: a long text is compared at every batch, so this keeps
// the worker's share of typing small.
qsizetype commonPrefix(const QString &a, const QString &b)
{
    constexpr qsizetype block = 2048;
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype at = 0;
    // Whole blocks are compared first, then the character loop finishes the remaining part or the
    // block holding the first difference: texts differing at index 5000 pass two blocks (4096) and
    // then step one by one to 5000.
    while (at + block <= shorter && std::memcmp(a.constData() + at, b.constData() + at, block * sizeof(QChar)) == 0)
        at += block;
    while (at < shorter && a.at(at) == b.at(at))
        ++at;
    return at;
}

qsizetype commonSuffix(const QString &a, const QString &b, qsizetype prefix)
{
    constexpr qsizetype block = 2048;
    // The limit keeps the suffix out of the prefix of either text. For "abab" against "ab" the
    // prefix is 2 and the limit 0, so the suffix is 0 rather than 2.
    const qsizetype limit = std::min(a.size(), b.size()) - prefix;
    const QChar *endA = a.constData() + a.size();
    const QChar *endB = b.constData() + b.size();
    qsizetype length = 0;
    while (length + block <= limit
           && std::memcmp(endA - length - block, endB - length - block, block * sizeof(QChar)) == 0)
        length += block;
    while (length < limit && *(endA - length - 1) == *(endB - length - 1))
        ++length;
    return length;
}

QString systemError()
{
    // Reads errno as it stands, so it is called straight after the failing call, before anything
    // else can change it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

// One field's latest text as handed from the caller's thread to the writer, with the time in
// milliseconds since the epoch at which record() last saw it.
struct JournalChange
{
    QString id;
    QString field;
    QString text;
    qint64 time = 0;
};

// The file side of the journal, used on the worker thread only.
class JournalWriter
{
public:
    ~JournalWriter() { closeFile(); }

    // The file is not opened here but on the first append(), and m_texts starts empty, so the
    // first record of every field is a full one.
    void begin(const QString &path, const QString &canonicalMarker)
    {
        closeFile();
        m_path = path;
        m_marker = canonicalMarker;
        m_texts.clear();
        m_order.clear();
        m_size = 0;
        m_rewrite = false;
    }

    // With m_path empty, append() accepts and drops batches until the next begin().
    void end()
    {
        closeFile();
        m_path.clear();
        m_texts.clear();
        m_order.clear();
    }

    // Appends the changes and makes them durable; false with *error on failure (the next batch
    // then rewrites the whole file, so a torn tail never hides later records).
    bool append(const QList<JournalChange> &changes, QString *error)
    {
        if (m_path.isEmpty())
            return true;
        QByteArray records;
        for (const JournalChange &change : changes)
            records += encode(change);
        // encode() has already stored this batch as each field's last state, so a compaction here
        // writes the batch too. Both conditions must hold: with one field of 100,000 characters
        // stateBytes() is 200,064, so the rewrite waits until the file would pass 4 MiB rather
        // than 800,256 bytes.
        if (m_rewrite || (m_size + records.size() > compactAt && m_size + records.size() > 4 * stateBytes()))
            return compact(error);
        if (!openFile(error))
            return false;
        if (!writeAllBytes(m_fd, records) || ::fdatasync(m_fd) != 0) {
            *error = QStringLiteral("Cannot write the journal %1: %2").arg(m_path, systemError());
            // Cutting the file back to its last good size drops a partly written batch. If that
            // fails, the next append() goes through compact().
            if (::ftruncate(m_fd, m_size) != 0)
                m_rewrite = true;
            closeFile();
            return false;
        }
        m_size += records.size();
        return true;
    }

    // m_path is kept, so a later append() creates the same path anew with a header and, since
    // m_texts is cleared, full records. The directory sync makes the removal itself durable.
    void discard()
    {
        closeFile();
        m_texts.clear();
        m_order.clear();
        m_size = 0;
        m_rewrite = false;
        if (!m_path.isEmpty() && QFile::remove(m_path))
            syncDirectory(QFileInfo(m_path).absolutePath());
    }

private:
    struct State
    {
        JournalChange last;
    };

    // The same key form RecoveryJournal::record() builds.
    static QString keyOf(const QString &id, const QString &field) { return id + QLatin1Char('\x1f') + field; }

    // Estimates a compacted file: two bytes per UTF-16 unit of each last text plus a flat 64 per
    // field.
    qint64 stateBytes() const
    {
        qint64 bytes = 0;
        for (const State &state : m_texts)
            bytes += state.last.text.size() * 2 + 64;
        return bytes;
    }

    // A full record for a new or short text, otherwise the one changed stretch of it.
    QByteArray encode(const JournalChange &change)
    {
        const QString key = keyOf(change.id, change.field);
        auto known = m_texts.find(key);
        QByteArray record;
        // A new field or a text under smallText is always a full record, unless it equals the last
        // text, which writes nothing.
        if (known == m_texts.end() || change.text.size() < smallText) {
            if (known != m_texts.end() && known->last.text == change.text)
                return {}; // written back unchanged (a lost focus, a reformatted view)
            record = journalFile::fullRecord(change.id, change.field, change.text, change.time);
        } else {
            // A long text is read once: its common start tells an unchanged text too.
            const QString &old = known->last.text;
            const qsizetype prefix = commonPrefix(old, change.text);
            if (prefix == old.size() && prefix == change.text.size())
                return {};
            const qsizetype suffix = commonSuffix(old, change.text, prefix);
            // Old text of 3000 units with 5 units typed at index 100: prefix 100, suffix 2900,
            // inserted 5. The range record then holds old length 3000, start 100, 0 removed and
            // the 5 new units.
            const QString inserted = change.text.mid(prefix, change.text.size() - prefix - suffix);
            if (inserted.size() * 2 > change.text.size())
                record = journalFile::fullRecord(change.id, change.field, change.text, change.time);
            else
                record = journalFile::rangeRecord(change.id, change.field, change.time, old.size(), prefix,
                                                  old.size() - prefix - suffix, inserted);
        }
        // The state is updated for ranges too, so the next range is taken against this text.
        // m_order keeps each key's first appearance for compact().
        if (known == m_texts.end()) {
            m_order.append(key);
            known = m_texts.insert(key, State());
        }
        known->last = change;
        return record;
    }

    bool openFile(QString *error)
    {
        if (m_fd >= 0)
            return true;
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            *error = QStringLiteral("Cannot open the journal %1: %2").arg(m_path, systemError());
            return false;
        }
        // An empty file is a new one and gets the magic and header first, and the directory sync
        // makes its entry durable. A file that already holds bytes is continued at its current
        // size.
        const off_t size = ::lseek(m_fd, 0, SEEK_END);
        if (size == 0) {
            const QByteArray head = journalFile::magic()
                + journalFile::headerRecord(m_marker, QDateTime::currentMSecsSinceEpoch());
            if (!writeAllBytes(m_fd, head) || ::fdatasync(m_fd) != 0) {
                *error = QStringLiteral("Cannot write the journal %1: %2").arg(m_path, systemError());
                closeFile();
                // Removing the half-written file lets the next attempt start again with a header.
                QFile::remove(m_path);
                return false;
            }
            syncDirectory(QFileInfo(m_path).absolutePath());
            m_size = head.size();
        } else {
            m_size = size;
        }
        return true;
    }

    // Writes the last state of every field to a new file and puts it in place of the old one.
    bool compact(QString *error)
    {
        closeFile();
        QByteArray bytes = journalFile::magic() + journalFile::headerRecord(m_marker, QDateTime::currentMSecsSinceEpoch());
        for (const QString &key : std::as_const(m_order)) {
            const JournalChange &last = m_texts.value(key).last;
            bytes += journalFile::fullRecord(last.id, last.field, last.text, last.time);
        }
        const QString temporary = m_path + QStringLiteral(".tmp");
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // Writing a temporary file and renaming it over the journal leaves the old file or the
        // complete new one after a crash, never a mix.
        const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || !writeAllBytes(fd, bytes) || ::fdatasync(fd) != 0) {
            *error = QStringLiteral("Cannot write the journal %1: %2").arg(temporary, systemError());
            if (fd >= 0)
                ::close(fd);
            QFile::remove(temporary);
            // m_rewrite stays set, so every later append() retries the compaction.
            m_rewrite = true;
            return false;
        }
        ::close(fd);
        if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()) != 0) {
            *error = QStringLiteral("Cannot replace the journal %1: %2").arg(m_path, systemError());
            QFile::remove(temporary);
            m_rewrite = true;
            return false;
        }
        syncDirectory(QFileInfo(m_path).absolutePath());
        m_rewrite = false;
        m_size = bytes.size();
        qCDebug(lcJournal).noquote() << "Compacted the journal" << m_path << "to" << m_size << "bytes";
        return true;
    }

    void closeFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    QString m_path;
    QString m_marker;
    // -1 while closed. openFile() opens it lazily and closeFile() closes it after failures and in
    // compact().
    int m_fd = -1;
    // The file's size as this writer knows it: the compaction test uses it, and a failed append()
    // truncates back to it.
    qint64 m_size = 0;
    bool m_rewrite = false;
    // Last change handed to encode() for each key, the base of range records and the content of
    // compact().
    QHash<QString, State> m_texts;
    QStringList m_order;
};

RecoveryJournal::RecoveryJournal(QObject *parent)
    : QObject(parent), m_writer(std::make_unique<JournalWriter>()), m_thread(std::make_unique<QThread>()),
      m_context(new QObject), m_timer(new QTimer(this))
{
    m_thread->setObjectName(QStringLiteral("recovery journal"));
    // m_context has no parent so it can move to the worker, and it is deleted there when the
    // thread finishes. Every writer call is posted to it, so JournalWriter runs only on the
    // worker.
    m_context->moveToThread(m_thread.get());
    connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
    m_timer->setSingleShot(true);
    m_timer->setInterval(defaultDelay);
    // The timer lives on the caller's thread, so flush() runs there.
    connect(m_timer, &QTimer::timeout, this, &RecoveryJournal::flush);
}

RecoveryJournal::~RecoveryJournal()
{
    flush();
    m_thread->quit(); // after the calls already posted
    // Waiting here keeps m_writer alive until the last posted call has run, because members are
    // destroyed only after this body.
    m_thread->wait();
}

void RecoveryJournal::setDelay(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

void RecoveryJournal::start(const QString &markerPath, const QString &journalFolder)
{
    // stop() posts the old session's last batch and end() before begin() is posted, and the worker
    // runs them in that order.
    stop();
    const QString folder = journalFolder.isEmpty() ? journalFile::folder() : journalFolder;
    m_markerPath = markerPath;
    // A UTC time to the millisecond and the process id give each session a file name of its own.
    m_path = folder + QLatin1Char('/') + journalFile::baseName(markerPath) + QLatin1Char('-')
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz")) + QLatin1Char('-')
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".journal");
    const QString canonical = journalFile::canonicalMarker(markerPath);
    JournalWriter *writer = m_writer.get();
    QMetaObject::invokeMethod(m_context, [writer, path = m_path, canonical] { writer->begin(path, canonical); },
                              Qt::QueuedConnection);
}

void RecoveryJournal::stop()
{
    if (m_markerPath.isEmpty())
        return;
    flush();
    JournalWriter *writer = m_writer.get();
    QMetaObject::invokeMethod(m_context, [writer] { writer->end(); }, Qt::QueuedConnection);
    // With the marker cleared, record() ignores changes until the next start().
    m_markerPath.clear();
}

void RecoveryJournal::record(const QString &id, const QString &field, const QString &text)
{
    if (m_markerPath.isEmpty())
        return;
    // Only the latest text of a field is kept until the batch leaves. m_order lists fields in the
    // order they were first touched.
    const QString key = id + QLatin1Char('\x1f') + field;
    auto pending = m_pending.find(key);
    if (pending == m_pending.end()) {
        m_order.append(key);
        pending = m_pending.insert(key, Pending{id, field, QString(), 0});
    }
    pending->text = text; // shared, not copied
    pending->time = QDateTime::currentMSecsSinceEpoch();
    if (!m_timer->isActive())
        m_timer->start(); // not restarted: a steady stream of changes is written at this pace
}

void RecoveryJournal::flush()
{
    m_timer->stop();
    if (m_pending.isEmpty())
        return;
    QList<JournalChange> changes;
    changes.reserve(m_order.size());
    for (const QString &key : std::as_const(m_order)) {
        const Pending &pending = m_pending[key];
        changes.append({pending.id, pending.field, pending.text, pending.time});
    }
    // Cleared before posting, so changes recorded while the worker writes form the next batch.
    m_pending.clear();
    m_order.clear();
    JournalWriter *writer = m_writer.get();
    // The journal outlives every call it posts (its destructor waits for the worker), and a
    // reply posted back to it is dropped if it is gone by then.
    RecoveryJournal *journal = this;
    QMetaObject::invokeMethod(
        m_context,
        [writer, changes = std::move(changes), journal] {
            QString error;
            const bool ok = writer->append(changes, &error);
            if (!ok)
                qCWarning(lcJournal).noquote() << error;
            // The result is posted back so the signals are emitted on the journal's own thread.
            QMetaObject::invokeMethod(
                journal,
                [journal, ok, error] {
                    if (ok)
                        Q_EMIT journal->written();
                    else
                        Q_EMIT journal->writeFailed(error);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void RecoveryJournal::waitForWrites()
{
    flush();
    // The empty call returns only after every call posted to the worker before it has run.
    QMetaObject::invokeMethod(m_context, [] {}, Qt::BlockingQueuedConnection);
}

void RecoveryJournal::discard()
{
    // Pending changes are dropped unwritten. The writer's discard runs after any batch already
    // posted, so those batches go with the file.
    m_timer->stop();
    m_pending.clear();
    m_order.clear();
    JournalWriter *writer = m_writer.get();
    QMetaObject::invokeMethod(m_context, [writer] { writer->discard(); }, Qt::QueuedConnection);
}
