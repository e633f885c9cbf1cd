#pragma once

#include "core/stats/writinghistory.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>

#include <functional>

// Follows one session of writing in a project and writes what it saw into the project's
// writing history: the words each text gained or lost since the last record, and the time
// spent editing. A save records; the window reports edits as they happen.
class WritingTracker
{
public:
    using Clock = std::function<QDateTime()>;
    // Pauses longer than this between two edits are not writing time.
    static constexpr qint64 maxPauseMs = 5 * 60 * 1000;

    // The local time; tests move it across days.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    // The same instant in UTC, which Qt reads without consulting the time zone (a file system
    // look-up on every call): for the keystroke path.
    QDateTime instant() const { return m_clock ? m_clock() : QDateTime::currentDateTimeUtc(); }

    WritingHistory &history() { return m_history; }
    const WritingHistory &history() const { return m_history; }

    // The project holds a history member: it is written back even when it holds nothing.
    bool isStored() const { return m_stored; }
    void setStored(bool stored) { m_stored = stored; }
    // A file of that name that is no history of ours: kept byte for byte, nothing recorded.
    const QByteArray &foreignContent() const { return m_foreign; }
    void setForeignContent(const QByteArray &content) { m_foreign = content; }

    // The words of each text (by ID) when the session starts; what changes from here is written.
    bool hasBaseline() const { return m_hasBaseline; }
    void setBaseline(int totalWords, const QHash<QString, int> &wordsPerText);

    // An edit just now. Cheap enough for every keystroke: a time is read and compared.
    void noteActivity();

    // Records today's figures from the project's current words (whole project and per text ID).
    // Before any baseline this only takes one. Returns true when the history changed.
    bool record(int totalWords, const QHash<QString, int> &wordsPerText);

private:
    void addInterval(const QDateTime &from, const QDateTime &to);

    Clock m_clock;
    WritingHistory m_history;
    bool m_stored = false;
    QByteArray m_foreign;

    bool m_hasBaseline = false;
    QHash<QString, int> m_baseline;
    int m_lastTotal = 0;

    // The current run of edits, and the writing time of this session per day not yet recorded
    // whole (milliseconds), with each day's minutes as the history had them before the session.
    QDateTime m_runStart;
    QDateTime m_lastEdit;
    QMap<QDate, qint64> m_sessionMs;
    QMap<QDate, int> m_minutesBefore;
};
