// pellucidan-cli stats: the project's counts and its writing history.
#include "cli/command.h"
#include "cli/projectio.h"

#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/stats/historysummary.h"
#include "core/stats/projectcounts.h"
#include "core/storage/loadsave.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace {

// Default window for --days. runStats accepts 1 to historySummary::maxDays and lists the days from
// today back to today minus (days − 1), so 30 means today and the 29 days before it.
constexpr int defaultDays = 30;

// Builds one JSON counts object. The same keys serve the whole project (the root) and each
// top-level item.
QJsonObject countsObject(const OutlineCounts &counts)
{
    QJsonObject object{{QStringLiteral("words"), counts.words},
                       {QStringLiteral("characters"), counts.characters},
                       {QStringLiteral("texts"), counts.texts},
                       {QStringLiteral("folders"), counts.folders}};
    // Only a null title drops the key. An empty but non-null title is still written as "".
    if (!counts.title.isNull())
        object.insert(QStringLiteral("title"), counts.title);
    return object;
}

// Pads with spaces, on the left by default so numbers line up at the right. Longer text is never
// cut here; callers trim titles themselves.
QString padded(const QString &text, int width, bool right = true)
{
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

void printText(const ProjectCounts &counts, const QList<std::pair<QDate, WritingDay>> &days,
               const HistorySummary &summary)
{
    QTextStream out(stdout);
    out << "Words: " << counts.whole.words << "  Characters: " << counts.whole.characters
        << "  Texts: " << counts.whole.texts << "  Folders: " << counts.whole.folders << '\n';
    if (!counts.topLevel.isEmpty()) {
        // The title column is at least 5 and at most 40 wide, since each title is measured capped
        // at 40, matching left(40) below. For example, titles of 12 and 55 characters give width
        // 40, and the 55-character title prints as its first 40.
        int width = 5;
        for (const OutlineCounts &part : counts.topLevel)
            width = std::max(width, int(std::min<qsizetype>(part.title.size(), 40)));
        out << '\n' << padded(QStringLiteral("Top level"), width, false) << "  " << padded(QStringLiteral("Words"), 9)
            << "  " << padded(QStringLiteral("Characters"), 10) << "  " << padded(QStringLiteral("Texts"), 6) << '\n';
        for (const OutlineCounts &part : counts.topLevel) {
            out << padded(part.title.left(40), width, false) << "  " << padded(QString::number(part.words), 9) << "  "
                << padded(QString::number(part.characters), 10) << "  " << padded(QString::number(part.texts), 6)
                << '\n';
        }
    }
    out << '\n';
    // The goal is shown only when positive. Streaks are always printed, even with no days in the
    // window.
    if (summary.goal > 0)
        out << "Daily goal: " << summary.goal << "  ";
    out << "Current streak: " << summary.currentStreak << "  Longest streak: " << summary.longestStreak << '\n';
    if (days.isEmpty()) {
        out << "No writing recorded in these days.\n";
        return;
    }
    out << '\n' << "Date        " << padded(QStringLiteral("Total"), 9) << "  " << padded(QStringLiteral("Written"), 8)
        << "  " << padded(QStringLiteral("Minutes"), 7) << '\n';
    for (const auto &[date, day] : days) {
        out << date.toString(Qt::ISODate) << "  " << padded(QString::number(day.total), 9) << "  "
            << padded(QString::number(day.written), 8) << "  " << padded(QString::number(day.minutes), 7) << '\n';
    }
}

// Handles `stats`. It loads the project without taking its lock or saving anything, counts the
// outline, summarises the writing history, and prints text or indented JSON. It returns 0, or the
// usage or error status.
int runStats(const QStringList &arguments)
{
    quietLogging();
    QString path;
    bool json = false;
    int dayCount = defaultDays;
    // Flags may come before or after the path. Any other argument goes to takeProjectPath, which
    // returns a status when the command must stop.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--json") {
            json = true;
        } else if (argument == u"--days") {
            if (++i >= arguments.size())
                return cliUsage(QStringLiteral("--days needs a number of days"));
            bool ok = false;
            dayCount = arguments.at(i).toInt(&ok);
            // toInt rejects text such as "7d". The range keeps the window within what
            // historySummary allows.
            if (!ok || dayCount < 1 || dayCount > historySummary::maxDays)
                return cliUsage(QStringLiteral("--days takes a whole number from 1 to %1").arg(historySummary::maxDays));
        } else if (const std::optional<int> status = takeProjectPath(argument, path)) {
            return *status;
        }
    }
    if (const std::optional<int> status = requireProjectFile(QStringLiteral("stats"), path))
        return *status;

    settings().reset();
    Project project;
    const ProjectLoadResult loaded = loadProject(project, path);
    // A project that did not open stops the command. One that opened with warnings goes on, each
    // warning printed with status 0 so nothing exits.
    if (!loaded.opened)
        return cliError(loaded.message);
    for (const QString &warning : loaded.warnings)
        cliError(QStringLiteral("warning: %1").arg(warning), 0);

    const ProjectCounts counts = projectCounts::count(project.mdlOutline()->rootItem());
    const WritingHistory &history = project.writingTracker().history();
    const QDate today = project.writingTracker().now().date();
    // Streaks come from the whole history; --days only limits which days are listed.
    const HistorySummary summary = historySummary::summarise(history, HistoryRange::All, today);
    QList<std::pair<QDate, WritingDay>> days;
    const QDate first = today.addDays(-(dayCount - 1));
    // lowerBound finds the first recorded day on or after `first`. Keys ascend, so the loop stops
    // at the first day after today and leaves later entries out. Days without a record are absent,
    // not zero rows.
    for (auto it = history.days().lowerBound(first); it != history.days().cend() && it.key() <= today; ++it)
        days.append({it.key(), it.value()});

    if (!json) {
        printText(counts, days, summary);
        return 0;
    }
    // Extra keys go into the whole-project object itself, so the totals stay at the JSON root.
    QJsonObject root = countsObject(counts.whole);
    QJsonArray parts;
    for (const OutlineCounts &part : counts.topLevel)
        parts.append(countsObject(part));
    root.insert(QStringLiteral("topLevel"), parts);
    root.insert(QStringLiteral("dailyGoal"), summary.goal);
    root.insert(QStringLiteral("currentStreak"), summary.currentStreak);
    root.insert(QStringLiteral("longestStreak"), summary.longestStreak);
    QJsonArray dayArray;
    for (const auto &[date, day] : std::as_const(days)) {
        dayArray.append(QJsonObject{{QStringLiteral("date"), date.toString(Qt::ISODate)},
                                    {QStringLiteral("total"), day.total},
                                    {QStringLiteral("written"), day.written},
                                    {QStringLiteral("added"), day.added},
                                    {QStringLiteral("minutes"), day.minutes}});
    }
    root.insert(QStringLiteral("days"), dayArray);
    // QFile wraps the stdout stream directly, so the UTF-8 JSON bytes are written as they are.
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return cliError(QStringLiteral("cannot write to standard output"));
    out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return 0;
}

const CliCommandRegistration statsCommand({QStringLiteral("stats"), QStringLiteral("stats PATH.plq [--json] [--days N]"),
                                           runStats,
    QStringLiteral("Prints the project's words, characters, texts and folders, the same per item at\n"
                   "the top of the outline, the writing streaks and the writing history of the last\n"
                   "N days (default 30): date, total words, words written and minutes of writing.\n"
                   "--json prints the same as JSON (\"words\", \"texts\", \"folders\", \"days\", …).")});

} // namespace
