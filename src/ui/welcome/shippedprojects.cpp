#include "ui/welcome/shippedprojects.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShipped, "pellucidan.welcome.shippedprojects")

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("welcome", text);
}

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
        *error = tr("Cannot read %1: %2").arg(from, source.errorString());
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
        *error = tr("Cannot create the folder %1").arg(to);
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
                *error = tr("Cannot create the folder %1").arg(target);
                return false;
            }
        } else if (!QDir().mkpath(QFileInfo(target).absolutePath())
                   || !copyFile(entry.filePath(), target, error)) {
            if (error->isEmpty())
                *error = tr("Cannot create the folder %1").arg(QFileInfo(target).absolutePath());
            return false;
        }
    }
    return true;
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
    *error = tr("Cannot create a folder in %1").arg(root);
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
        result.error = tr("The file %1 does not exist.").arg(markerPath);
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

    qCInfo(lcShipped).noquote() << "Copied" << marker.filePath() << "to" << copy;
    result.ok = true;
    result.path = copy;
    return result;
}
