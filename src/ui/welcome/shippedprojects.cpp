#include "ui/welcome/shippedprojects.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "core/storage/projectlock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcShipped, "pellucidan.welcome.shippedprojects")

namespace {
// The canonical form of a path that may not exist yet: its nearest existing ancestor resolved
// (links included), the rest appended.
QString resolved(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QStringList rest;
    while (!info.exists() && !info.isRoot()) {
        rest.prepend(info.fileName());
        info = QFileInfo(info.absolutePath());
    }
    QString base = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    for (const QString &part : std::as_const(rest))
        base += u'/' + part;
    return base;
}

bool copyFile(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("welcome", "Cannot read %1: %2").arg(from, source.errorString());
        return false;
    }
    const WriteResult written = writeFileAtomically(to, source.readAll());
    if (!written.ok)
        *error = written.error;
    return written.ok;
}

bool copyFolder(const QString &from, const QString &to, QString *error)
{
    if (!QDir().mkpath(to)) {
        *error = QCoreApplication::translate("welcome", "Cannot create the folder %1").arg(to);
        return false;
    }
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            if (!QDir().mkpath(target)) {
                *error = QCoreApplication::translate("welcome", "Cannot create the folder %1").arg(target);
                return false;
            }
        } else if (!QDir().mkpath(QFileInfo(target).absolutePath())
                   || !copyFile(entry.filePath(), target, error)) {
            if (error->isEmpty())
                *error = QCoreApplication::translate("welcome", "Cannot create the folder %1").arg(QFileInfo(target).absolutePath());
            return false;
        }
    }
    return true;
}

// Kept in the copy's own folder, beside (never inside) the project it holds.
const QString manifestName = QStringLiteral(".shipped-copy.json");

// A digest of a project as a copy holds it: the marker file and, for the folder form, every file
// of its folder, each with its path relative to the marker's folder. Equal digests mean equal
// projects, wherever they lie.
QByteArray projectDigest(const QString &markerPath)
{
    const QFileInfo marker(markerPath);
    if (!marker.isFile())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto add = [&hash](const QString &relative, const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        hash.addData(relative.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        return true;
    };
    if (!add(marker.fileName(), marker.filePath()))
        return {};
    const QDir base = marker.dir();
    const QString members = base.filePath(marker.completeBaseName());
    if (QFileInfo(members).isDir()) {
        QStringList files;
        QDirIterator it(members, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(base.relativeFilePath(it.next()));
        files.sort();
        for (const QString &relative : std::as_const(files))
            if (!add(relative, base.filePath(relative)))
                return {};
    }
    return hash.result().toHex();
}

struct Manifest
{
    QString source; // the shipped marker file the copy was made from
    QString marker; // the copy's marker file name
    QByteArray digest; // the project as copied
};

std::optional<Manifest> readManifest(const QString &copyFolder)
{
    QFile file(QDir(copyFolder).filePath(manifestName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    Manifest manifest{object.value(QStringLiteral("source")).toString(),
                      object.value(QStringLiteral("marker")).toString(),
                      object.value(QStringLiteral("digest")).toString().toLatin1()};
    if (manifest.marker.isEmpty() || manifest.digest.isEmpty() || manifest.marker.contains(u'/'))
        return std::nullopt;
    return manifest;
}

// A new folder named after the moment, so every opening starts from the shipped state and
// nothing the writer did to an earlier copy is touched.
QString freshFolder(const QString &root, QString *error)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    const QDir dir(root);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? stamp : stamp + QStringLiteral(" (%1)").arg(n);
        if (dir.exists(name))
            continue;
        if (dir.mkpath(name))
            return dir.filePath(name);
        break;
    }
    *error = QCoreApplication::translate("welcome", "Cannot create a folder in %1").arg(root);
    return QString();
}
} // namespace

QString shippedProjectsFolder()
{
    return appPath(QStringLiteral("sample-projects"));
}

bool isShippedProject(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString folder = resolved(shippedProjectsFolder());
    const QString target = resolved(path);
    return target == folder || target.startsWith(folder + u'/');
}

ShippedCopyResult copyShippedProject(const QString &markerPath, const QString &targetRoot)
{
    ShippedCopyResult result;
    const QFileInfo marker(markerPath);
    if (!marker.isFile()) {
        result.error = QCoreApplication::translate("welcome", "The file %1 does not exist.").arg(markerPath);
        return result;
    }
    const QString root = targetRoot.isEmpty() ? writablePath(QStringLiteral("demo-projects")) : targetRoot;
    const QString folder = freshFolder(root, &result.error);
    if (folder.isEmpty())
        return result;

    const QString copy = QDir(folder).filePath(marker.fileName());
    if (!copyFile(marker.filePath(), copy, &result.error))
        return result;
    // The folder form keeps its members in a folder named like the marker without ".plq".
    const QString name = marker.completeBaseName();
    const QFileInfo members(marker.dir().filePath(name));
    if (members.isDir() && !copyFolder(members.filePath(), QDir(folder).filePath(name), &result.error))
        return result;

    // Recorded last: a copy that failed half-way has no record and is never taken for untouched.
    const QJsonObject manifest{{QStringLiteral("source"), resolved(marker.filePath())},
                               {QStringLiteral("marker"), marker.fileName()},
                               {QStringLiteral("digest"), QString::fromLatin1(projectDigest(copy))}};
    const WriteResult recorded = writeFileAtomically(QDir(folder).filePath(manifestName),
                                                     QJsonDocument(manifest).toJson());
    if (!recorded.ok)
        qCWarning(lcShipped).noquote() << "Cannot record the origin of" << copy << ":" << recorded.error;

    qCInfo(lcShipped).noquote() << "Copied" << marker.filePath() << "to" << copy;
    result.ok = true;
    result.path = copy;
    return result;
}

ShippedCopyResult openShippedProject(const QString &markerPath, const QString &targetRoot)
{
    const QString root = targetRoot.isEmpty() ? writablePath(QStringLiteral("demo-projects")) : targetRoot;
    const QString source = resolved(markerPath);
    const QByteArray shippedDigest = projectDigest(markerPath);
    ShippedCopyResult reused;

    const QDir rootDir(root);
    const QStringList folders = rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : folders) {
        const QString folder = rootDir.filePath(name);
        const std::optional<Manifest> manifest = readManifest(folder);
        if (!manifest)
            continue; // not a copy we can vouch for: leave it alone
        const QString copy = QDir(folder).filePath(manifest->marker);
        if (ProjectLock::inspect(copy).inUse())
            continue; // open in another window of the program: neither reused nor removed
        const QByteArray digest = projectDigest(copy);
        if (digest.isEmpty() || digest != manifest->digest)
            continue; // the writer worked in it (or it is damaged): keep it
        if (!reused.ok && manifest->source == source && digest == shippedDigest) {
            reused.ok = true;
            reused.path = copy;
            continue;
        }
        // Never changed and not wanted now: it would only pile up.
        if (QDir(folder).removeRecursively())
            qCInfo(lcShipped).noquote() << "Removed the untouched copy" << folder;
        else
            qCWarning(lcShipped).noquote() << "Cannot remove the untouched copy" << folder;
    }
    if (reused.ok) {
        qCInfo(lcShipped).noquote() << "Reusing the untouched copy" << reused.path;
        return reused;
    }
    return copyShippedProject(markerPath, root);
}
