/*
 * Reads and writes the project's writing history as plain text. parse accepts only text that
 * starts with the heading. It skips each bad line with a warning and folds repeated dates together
 * by keeping the larger of each figure. serialise writes the heading line, a goal line when a goal
 * is set, and one line per day in ascending date order, because the map is keyed by date. setDay
 * and setDailyGoal clamp to the same ranges parse accepts, so whatever serialise writes parses
 * back. merge uses the same larger-of rule that parse uses for duplicates.
 */
#include "core/stats/writinghistory.h"

#include <algorithm>
#include <optional>

namespace {

// Matched as a prefix only, so any heading line that begins with these words is recognised,
// whatever follows them.
const QLatin1StringView heading("# Pellucidan writing history");
const QLatin1StringView headingLine(
    "# Pellucidan writing history: date, total words, written (added minus deleted), added, minutes");

// A line longer than this is no line we wrote: it is skipped without being split.
constexpr qsizetype maxLineLength = 200;

// The field is read as a 64-bit number before the range check, so a value such as 3000000000 fails
// the bound instead of wrapping into an int. Any stray character makes toLongLong fail, which
// gives nullopt.
std::optional<int> number(QStringView text, int lowest, int highest)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return int(value);
}

// Takes the maximum field by field. Merging a day of 100 total and 50 written with one of 90 and
// 80 gives 100 and 80, a mix that neither side recorded.
WritingDay larger(const WritingDay &a, const WritingDay &b)
{
    return {std::max(a.total, b.total), std::max(a.written, b.written), std::max(a.added, b.added),
            std::max(a.minutes, b.minutes)};
}

} // namespace

bool WritingHistory::isPlausibleDate(QDate date)
{
    // A valid date outside the years 1900 to 2200 is refused, by parse and setDay alike.
    return date.isValid() && date.year() >= 1900 && date.year() <= 2200;
}

bool WritingHistory::hasHeading(QStringView text)
{
    return text.startsWith(heading);
}

std::pair<WritingHistory, WritingHistory::ParseResult> WritingHistory::parse(QStringView text)
{
    WritingHistory history;
    ParseResult result;
    if (!hasHeading(text))
        return {history, result};
    result.recognised = true;
    int lineNumber = 0;
    // Splitting on '\n' alone is enough, because trimmed() below removes a '\r' left by CRLF line
    // ends.
    for (const QStringView line : text.split(u'\n')) {
        ++lineNumber;
        // The cap counts every line, blank and comment lines included. A huge file therefore costs
        // at most maxLines iterations before reading stops with one warning.
        if (lineNumber > maxLines) {
            result.warnings.append(QStringLiteral("more than %1 lines; the rest was not read").arg(maxLines));
            break;
        }
        const QStringView trimmed = line.trimmed();
        // Comment lines, the heading among them, are passed over wherever they appear.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        auto skip = [&](const char *why) {
            result.warnings.append(QStringLiteral("line %1 skipped (%2)").arg(lineNumber).arg(QLatin1StringView(why)));
        };
        // Checked before splitting, so an overlong line never builds its field list.
        if (trimmed.size() > maxLineLength) {
            skip("too long");
            continue;
        }
        const QList<QStringView> fields = trimmed.split(u' ', Qt::SkipEmptyParts);
        // Only exactly two fields make a goal line; "goal 500 x" falls through and is skipped. A
        // later goal line overwrites an earlier one.
        if (fields.size() == 2 && fields.at(0) == u"goal") {
            if (const auto goal = number(fields.at(1), 0, maxWords))
                history.m_dailyGoal = *goal;
            else
                skip("not a daily goal");
            continue;
        }
        // A later version may add figures after these five: they are left out, not refused.
        if (fields.size() < 5) {
            skip("not a date and four figures");
            continue;
        }
        const QDate date = QDate::fromString(fields.at(0).toString(), Qt::ISODate);
        if (!isPlausibleDate(date)) {
            skip("not a date");
            continue;
        }
        const auto total = number(fields.at(1), 0, maxWords);
        // Only written may be negative, down to -maxWords; the other figures start at zero.
        const auto written = number(fields.at(2), -maxWords, maxWords);
        const auto added = number(fields.at(3), 0, maxWords);
        const auto minutes = number(fields.at(4), 0, maxMinutes);
        if (!total || !written || !added || !minutes) {
            skip("a figure is not a number or out of range");
            continue;
        }
        const WritingDay day{*total, *written, *added, *minutes};
        const auto existing = history.m_days.constFind(date);
        // A date seen twice keeps the larger of each figure rather than the last line read.
        history.m_days.insert(date, existing == history.m_days.constEnd() ? day : larger(*existing, day));
    }
    return {history, result};
}

QString WritingHistory::serialise() const
{
    QString out = headingLine + QLatin1Char('\n');
    // A zero goal writes no line, and parse leaves the goal at zero when no goal line is present,
    // so both states read back the same.
    if (m_dailyGoal > 0)
        out += QStringLiteral("goal %1\n").arg(m_dailyGoal);
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
        const WritingDay &day = it.value();
        out += QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(it.key().toString(Qt::ISODate))
                   .arg(day.total)
                   .arg(day.written)
                   .arg(day.added)
                   .arg(day.minutes);
    }
    return out;
}

void WritingHistory::setDay(QDate date, const WritingDay &day)
{
    // An implausible date is dropped without a trace rather than clamped.
    if (!isPlausibleDate(date))
        return;
    m_days.insert(date, WritingDay{std::clamp(day.total, 0, maxWords), std::clamp(day.written, -maxWords, maxWords),
                                   std::clamp(day.added, 0, maxWords), std::clamp(day.minutes, 0, maxMinutes)});
}

void WritingHistory::setDailyGoal(int words)
{
    m_dailyGoal = std::clamp(words, 0, maxWords);
}

void WritingHistory::merge(const WritingHistory &other)
{
    for (auto it = other.m_days.cbegin(); it != other.m_days.cend(); ++it) {
        const auto mine = m_days.constFind(it.key());
        m_days.insert(it.key(), mine == m_days.constEnd() ? it.value() : larger(*mine, it.value()));
    }
    // The goal follows the same rule as the figures. A goal set on either side survives, and a
    // goal of 0 never replaces one.
    m_dailyGoal = std::max(m_dailyGoal, other.m_dailyGoal);
}
