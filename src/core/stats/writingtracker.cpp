/*
 * Turns edits and saves into figures in the tracker's history. noteActivity groups edits into runs
 * that end at a pause longer than maxPauseMs. addInterval credits each finished run to local dates
 * in m_sessionMs. record closes the current run, compares per-text word counts with the baseline
 * to get the added and deleted words, and moves the baseline forward. It then writes minutes and
 * word figures into the history. Minutes are rebuilt from each day's figure before the session
 * plus the session's whole time, so repeated records do not count the same time twice.
 */
#include "core/stats/writingtracker.h"

#include <algorithm>

namespace {

// Clamps the 64-bit sums that record builds before narrowing to int, so adding to a day already
// near maxWords saturates instead of overflowing.
int bounded(qint64 value, int lowest)
{
    return int(std::clamp<qint64>(value, lowest, WritingHistory::maxWords));
}

} // namespace

void WritingTracker::setBaseline(int totalWords, const QHash<QString, int> &wordsPerText)
{
    m_baseline = wordsPerText;
    m_lastTotal = totalWords;
    m_hasBaseline = true;
}

void WritingTracker::noteActivity()
{
    const QDateTime time = instant();
    // Within the pause limit the run is only extended. A clock that went backwards fails
    // m_lastEdit <= time and starts a new run instead of giving a negative span.
    if (m_lastEdit.isValid() && m_lastEdit <= time && m_lastEdit.msecsTo(time) <= maxPauseMs) {
        m_lastEdit = time;
        return;
    }
    // The run that ended at the last edit is credited; the pause after it is not.
    if (m_runStart.isValid())
        addInterval(m_runStart, m_lastEdit);
    m_runStart = time;
    m_lastEdit = time;
}

// Counts the run of edits from `from` to `to` as writing time, cut at each local midnight so
// that every day gets its own part.
void WritingTracker::addInterval(const QDateTime &from, const QDateTime &to)
{
    QDateTime start = from.toLocalTime();
    const QDateTime stop = to.toLocalTime();
    while (start < stop) {
        // Example: a run from 23:50 to 00:20 gives 10 minutes to the first date and 20 to the
        // next.
        const QDateTime midnight(start.date().addDays(1), QTime(0, 0));
        // When the next midnight is not a valid time, the rest of the run stays on the current
        // date.
        const QDateTime end = midnight.isValid() && midnight < stop ? midnight : stop;
        if (end <= start)
            break;
        m_sessionMs[start.date()] += start.msecsTo(end);
        start = end;
    }
}

bool WritingTracker::record(int totalWords, const QHash<QString, int> &wordsPerText)
{
    const QDate today = now().date();
    if (m_runStart.isValid()) {
        addInterval(m_runStart, m_lastEdit);
        // Moving the run start up to the last edit keeps the time just credited from being counted
        // again by the next addInterval.
        m_runStart = m_lastEdit; // the run goes on from here
    }
    // A text that grew counts as added, one that shrank (or went) as deleted: moving words
    // between texts counts both ways, which keeps "written" right and "added" generous.
    qint64 added = 0;
    qint64 deleted = 0;
    if (m_hasBaseline) {
        for (auto it = wordsPerText.cbegin(); it != wordsPerText.cend(); ++it) {
            // A text missing from the baseline counts from 0, so all of a new text's words are
            // added.
            const qint64 delta = qint64(it.value()) - m_baseline.value(it.key(), 0);
            if (delta > 0)
                added += delta;
            else
                deleted -= delta;
        }
        // A text gone since the baseline counts all of its words as deleted.
        for (auto it = m_baseline.cbegin(); it != m_baseline.cend(); ++it) {
            if (!wordsPerText.contains(it.key()))
                deleted += it.value();
        }
    }
    // The previous total is kept before setBaseline overwrites it. A day first created below for
    // an earlier date gets the total as it stood before this record.
    const int totalBefore = m_lastTotal;
    setBaseline(totalWords, wordsPerText);

    bool changed = false;
    for (auto it = m_sessionMs.cbegin(); it != m_sessionMs.cend(); ++it) {
        const QDate date = it.key();
        WritingDay day = m_history.day(date);
        if (!m_minutesBefore.contains(date))
            m_minutesBefore.insert(date, day.minutes);
        // Example: 30 minutes held before the session and 1,250,000 ms this session give 30 + 20 =
        // 50. The integer division drops the partial minute, and the result is capped at 1440.
        const int minutes = int(std::min<qint64>(m_minutesBefore.value(date) + it.value() / 60'000,
                                                 WritingHistory::maxMinutes));
        // Minutes only grow, so a larger figure already in the history, from a merge for instance,
        // is kept.
        if (minutes <= day.minutes)
            continue;
        if (!m_history.contains(date))
            day.total = date == today ? totalWords : totalBefore;
        day.minutes = minutes;
        m_history.setDay(date, day);
        changed = true;
    }
    // A record with no word change still refreshes today's total when today already has an entry.
    if (added != 0 || deleted != 0 || m_history.contains(today)) {
        WritingDay day = m_history.day(today);
        const WritingDay before = day;
        day.added = bounded(day.added + added, 0);
        day.written = bounded(day.written + added - deleted, -WritingHistory::maxWords);
        day.total = totalWords;
        // A new entry for today is written even when its figures equal the default zeros.
        if (!m_history.contains(today) || day != before) {
            m_history.setDay(today, day);
            changed = true;
        }
    }
    return changed;
}
