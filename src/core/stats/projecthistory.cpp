/*
 * Connects a project's writing tracker to the history member of the project file. read loads the
 * member's bytes, start takes the word baseline, record updates the history from the outline's
 * current counts, and member gives the bytes to save. Bytes that are not a readable history are
 * kept as foreign content, which stops recording, and are handed back unchanged for saving.
 * Warnings from reading are both logged and returned.
 */
#include "core/stats/projecthistory.h"

#include "core/storage/projectformat.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/stats/projectcounts.h"

#include <QLoggingCategory>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(lcProjectHistory, "pellucidan.stats.projecthistory")

namespace projectHistory {

QString memberName()
{
    return QString(projectFormat::historyMember); // the format table holds every member name
}

QStringList read(Project &project, const QByteArray &bytes)
{
    WritingTracker &tracker = project.writingTracker();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    QStringList warnings;
    // An empty member still marks the history as stored, so member writes it back on save.
    if (bytes.trimmed().isEmpty()) {
        tracker.setStored(true);
    } else if (decoder.hasError() || !WritingHistory::hasHeading(text)) {
        tracker.setForeignContent(bytes);
        warnings.append(QStringLiteral("%1 is not a writing history; it is kept as it is and no history is recorded")
                            .arg(memberName()));
    } else {
        auto [history, parsed] = WritingHistory::parse(text);
        tracker.history() = std::move(history);
        tracker.setStored(true);
        for (const QString &warning : std::as_const(parsed.warnings))
            warnings.append(memberName() + QStringLiteral(": ") + warning);
    }
    for (const QString &warning : std::as_const(warnings))
        qCWarning(lcProjectHistory).noquote() << warning;
    return warnings;
}

void start(Project &project)
{
    WritingTracker &tracker = project.writingTracker();
    // The baseline is taken once; later calls keep the first one.
    if (tracker.hasBaseline())
        return;
    const outlineItem *root = project.mdlOutline()->rootItem();
    tracker.setBaseline(root ? root->wordCount() : 0, projectCounts::wordsPerText(root));
}

bool record(Project &project)
{
    WritingTracker &tracker = project.writingTracker();
    // No recording while foreign content is kept, so the kept bytes are never replaced.
    if (!tracker.foreignContent().isEmpty())
        return false;
    const outlineItem *root = project.mdlOutline()->rootItem();
    return tracker.record(root ? root->wordCount() : 0, projectCounts::wordsPerText(root));
}

std::optional<QByteArray> member(const Project &project)
{
    const WritingTracker &tracker = project.writingTracker();
    if (!tracker.foreignContent().isEmpty())
        return tracker.foreignContent();
    // Nothing to write when the history is empty and none was read from the file.
    if (tracker.history().isEmpty() && !tracker.isStored())
        return std::nullopt;
    return tracker.history().serialise().toUtf8();
}

} // namespace projectHistory
