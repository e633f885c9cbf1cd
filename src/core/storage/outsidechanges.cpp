#include "core/storage/outsidechanges.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/storage/projectformat.h"
#include "core/storage/projectreader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOutsideChanges, "pellucidan.storage.outsidechanges")

namespace {

outlineItem *itemWithLastPath(outlineItem *item, const QString &path)
{
    if (item->lastPath() == path)
        return item;
    for (outlineItem *child : item->children()) {
        if (outlineItem *found = itemWithLastPath(child, path))
            return found;
    }
    return nullptr;
}

} // namespace

QStringList reloadOutlineItemsFromDisk(Project &project, const QString &folder, const QStringList &memberPaths)
{
    namespace O = Enums::Outline;
    QStringList notReloaded;
    for (const QString &path : memberPaths) {
        if (!projectFormat::isOutlineMemberPath(path)) {
            notReloaded.append(path);
            continue;
        }
        QFile file(folder + QLatin1Char('/') + path);
        if (!file.open(QIODevice::ReadOnly)) {
            notReloaded.append(path);
            continue;
        }
        // The file alone, read by the project reader into a scratch project.
        Project scratch;
        const ProjectReadResult read = readProjectMembers(scratch, {{path, file.readAll()}}, true);
        // A folder item's last path is its folder, not its folder.txt.
        const QString itemPath = path.endsWith(QLatin1String("/folder.txt")) ? path.chopped(11) : path;
        outlineItem *fresh = read.ok ? itemWithLastPath(scratch.mdlOutline()->rootItem(), itemPath) : nullptr;
        outlineItem *live = fresh ? project.mdlOutline()->getItemByID(fresh->ID()) : nullptr;
        if (!live || live == project.mdlOutline()->rootItem()) {
            qCWarning(lcOutsideChanges).noquote() << "Cannot take in the changed file" << path;
            notReloaded.append(path);
            continue;
        }
        for (int column = 0; column < O::count; ++column) {
            // Counts follow the text; revisions live in their own member.
            if (column == O::ID || column == O::revisions || column == O::wordCount || column == O::charCount
                || column == O::goalPercentage)
                continue;
            if (live->data(column) != fresh->data(column))
                live->setData(column, fresh->data(column));
        }
        qCInfo(lcOutsideChanges).noquote() << "Took in the version on disk of" << path;
    }
    return notReloaded;
}

QString copyBesideName(const QString &fullPath)
{
    const QFileInfo info(fullPath);
    const QString parent = info.absolutePath();
    // Under characters/ every ".txt" is a member, under outline/ every ".md": pick the other.
    const QString extension = QFileInfo(parent).fileName() == u"characters" ? QStringLiteral(".md") : QStringLiteral(".txt");
    for (int n = 1;; ++n) {
        const QString candidate = parent + QLatin1Char('/') + info.fileName()
            + (n == 1 ? QStringLiteral(".ours") : QStringLiteral(".ours-%1").arg(n)) + extension;
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}
