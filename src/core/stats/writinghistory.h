#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

// What one day of writing left: the project's size at its last save and the words that moved.
struct WritingDay
{
    int total = 0;   // words of the whole project at the day's last save
    int written = 0; // words added minus words deleted (negative after a day of cutting)
    int added = 0;   // words added alone
    int minutes = 0; // minutes of writing: time with edits, pauses over five minutes left out
    bool operator==(const WritingDay &other) const = default;
};

// The writing history of a project: one entry per local date, and the daily goal the writer set.
// It is stored as a small text member, one line per day in date order:
//
//   # Pellucidan writing history: date, total words, written, added, minutes
//   goal 500
//   2025-03-01 51234 812 900 47
class WritingHistory
{
public:
    // What a hand-edited or damaged file can make us hold at most.
    static constexpr int maxLines = 100'000;
    static constexpr int maxWords = 1'000'000'000;
    static constexpr int maxMinutes = 24 * 60;

    struct ParseResult
    {
        bool recognised = false; // false: the text is not a writing history at all
        QStringList warnings;    // one per line skipped ("line 4: …")
    };
    // Reads a stored history. Damaged lines and figures out of range are skipped with a warning,
    // and a repeated date keeps the larger figures. Nothing is read from a text that does not
    // start with the history's heading line (someone else's file of the same name).
    static std::pair<WritingHistory, ParseResult> parse(QStringView text);
    static bool hasHeading(QStringView text);
    QString serialise() const;

    const QMap<QDate, WritingDay> &days() const { return m_days; }
    bool contains(QDate date) const { return m_days.contains(date); }
    WritingDay day(QDate date) const { return m_days.value(date); }
    // Figures out of range are brought within it, so the stored file always reads back.
    void setDay(QDate date, const WritingDay &day);
    bool isEmpty() const { return m_days.isEmpty() && m_dailyGoal == 0; }

    // Words a day must reach to count in a streak; 0 when no goal is set.
    int dailyGoal() const { return m_dailyGoal; }
    void setDailyGoal(int words);

    // The history of the same project kept elsewhere (another machine, a conflicting copy):
    // every day keeps the larger of each figure, the goal the larger of the two.
    void merge(const WritingHistory &other);

    static bool isPlausibleDate(QDate date);

    bool operator==(const WritingHistory &other) const = default;

private:
    QMap<QDate, WritingDay> m_days;
    int m_dailyGoal = 0;
};
