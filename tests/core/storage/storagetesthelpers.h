/*
 * Gives the storage tests ways to look at a project folder on disk and to copy one. snapshot keys
 * each file by its path relative to the root, so snapshots of two different folders can still be
 * compared; changedFiles compares two snapshots by inode only, diffText by content only; copyTree
 * copies a single file or a whole folder tree.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

// Shared by the storage tests: snapshots of a folder (content and inode per file, so a test can
// tell which files a save wrote again) and copying fixture projects into a temporary folder.
namespace storagetest {

// The inode tells a file that was replaced under the same name apart from one left in place, even
// when their bytes are equal.
struct FileState
{
    QByteArray content;
    quint64 inode = 0;
};

inline QMap<QString, FileState> snapshot(const QString &root)
{
    QMap<QString, FileState> result;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out of the snapshot, so it never counts as changed.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        struct stat info;
        ::stat(QFile::encodeName(path).constData(), &info);
        result.insert(QDir(root).relativeFilePath(path), FileState{file.readAll(), quint64(info.st_ino)});
    }
    return result;
}

// Files written again (new inode), added, or removed between two snapshots.
inline QStringList changedFiles(const QMap<QString, FileState> &before, const QMap<QString, FileState> &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // For example, "a.md" rewritten into a new file shows up as "a.md", while "b.md" present
        // only in before shows up as "-b.md".
        if (!before.contains(it.key()) || before.value(it.key()).inode != it.value().inode)
            changed.append(it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changed.append(QStringLiteral("-") + it.key());
    }
    // The two loops append separately, so the sort merges removed and changed names into one
    // ordered list.
    changed.sort();
    return changed;
}

// Returns an empty string when both snapshots hold the same paths with the same bytes; inodes are
// ignored, and the text is meant to be shown when a comparison fails.
inline QString diffText(const QMap<QString, FileState> &a, const QMap<QString, FileState> &b)
{
    QString out;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!b.contains(it.key()))
            out += QStringLiteral("only in first: %1\n").arg(it.key());
        else if (b.value(it.key()).content != it.value().content)
            out += QStringLiteral("differs: %1\n--- first\n%2\n--- second\n%3\n")
                       .arg(it.key(), QString::fromUtf8(it.value().content), QString::fromUtf8(b.value(it.key()).content));
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()))
            out += QStringLiteral("only in second: %1\n").arg(it.key());
    }
    return out;
}

// Recurses through folders; QFile::copy does not overwrite an existing file, and the first failure
// returns false and leaves the copy made so far.
inline bool copyTree(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (info.isDir()) {
        // mkpath also creates any missing parent folders of the target.
        QDir().mkpath(to);
        const QStringList entries = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            if (!copyTree(from + QLatin1Char('/') + entry, to + QLatin1Char('/') + entry))
                return false;
        }
        return true;
    }
    return QFile::copy(from, to);
}

} // namespace storagetest
