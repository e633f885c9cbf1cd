/*
 * Exercises the folder form of the project store: saveProjectFolder writes a list of members
 * (relative path plus bytes) under a folder, applies a list of old-to-new renames, and updates a
 * cache that maps each relative path to the bytes last written there. Each test seeds a throw-away
 * folder and the cache by hand, saves, then checks the disk. A kept inode means a file was moved
 * or left alone, and snapshotOf compares whole trees. In the returned FolderSaveResult, refused
 * marks a save that changed nothing, while unsavedFiles and problems list failures on single
 * files. Reading is checked through readProjectFolder and through prefetchProjectFolder followed
 * by takeProjectFolder.
 */
#include "core/storage/folderstore.h"

#include "common/testhelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Short aliases for the shared helpers. The tests rely on put creating missing parent folders, as
// with folder + "/.git/HEAD", whose folder nothing else makes.
const auto put = testhelpers::writeFile;
const auto get = testhelpers::readFile;

// A new inode means the file was written again (every write replaces the file).
quint64 inode(const QString &path)
{
    // A path that stat cannot reach gives 0, so comparing two missing files would pass; each
    // comparison below is on a file the test expects to exist.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// Every file under `folder`, hidden ones included, with its bytes.
QMap<QString, QByteArray> snapshotOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and System let dot entries such as .git or the staging folder show up, while
    // NoDotAndDotDot keeps . and .. out of the map.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders are recorded as "<dir>", so a folder left behind or removed also changes the
        // snapshot. Keys are relative to the folder, and QMap keeps them sorted, so two snapshots
        // of the same tree compare equal.
        files.insert(QDir(folder).relativeFilePath(path), QFileInfo(path).isDir() ? QByteArray("<dir>") : get(path));
    }
    return files;
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name without the suffix.
class tst_folderstore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so nothing a case writes there reaches
    // the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void folderIsTheMarkerWithoutItsExtension()
    {
        // The project folder sits beside the marker and takes the marker's base name: /a/Novel.plq
        // gives /a/Novel.
        QCOMPARE(projectFolderForMarker(QStringLiteral("/a/Novel.plq")), QStringLiteral("/a/Novel"));
    }

    void writesOnlyWhatChanged()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        QHash<QString, QByteArray> cache;
        QList<ProjectMember> members = {{QStringLiteral("infos.txt"), "a"}, {QStringLiteral("outline/0-A.md"), "b"}};
        // A first save into an empty cache writes both members, reports no unsaved file and fills
        // the cache with the two byte arrays.
        QVERIFY(saveProjectFolder(folder, members, {}, cache).unsavedFiles.isEmpty());
        const quint64 infos = inode(folder + "/infos.txt");
        const quint64 text = inode(folder + "/outline/0-A.md");
        // Now only the second member's bytes differ from the cache, so only its inode is expected
        // to change.
        members[1].content = "changed";
        saveProjectFolder(folder, members, {}, cache);
        QCOMPARE(inode(folder + "/infos.txt"), infos);
        QVERIFY(inode(folder + "/outline/0-A.md") != text);
        QCOMPARE(get(folder + "/outline/0-A.md"), QByteArray("changed"));
        // The cache holds the new bytes, which are what the next save will compare against.
        QCOMPARE(cache.value(QStringLiteral("outline/0-A.md")), QByteArray("changed"));
    }

    void fileRemovedBehindOurBackIsWrittenAgain()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        QHash<QString, QByteArray> cache;
        const QList<ProjectMember> members = {{QStringLiteral("outline/0-A.md"), "a"}};
        saveProjectFolder(folder, members, {}, cache);
        // The cache still says the file is current; removing the folder checks that the save looks
        // at the disk as well and does not trust the cache alone.
        QVERIFY(QDir(folder).removeRecursively());
        saveProjectFolder(folder, members, {}, cache);
        QCOMPARE(get(folder + "/outline/0-A.md"), QByteArray("a"));
    }

    void swappedSiblingsWithTheSameSlugKeepTheirFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(folder + "/outline/0-Scene-.md", "ID: 4\n");
        put(folder + "/outline/1-Scene-.md", "ID: 9\n");
        // The cache matches the disk, so the only work left is exchanging the two names.
        QHash<QString, QByteArray> cache = {{QStringLiteral("outline/0-Scene-.md"), "ID: 4\n"},
                                            {QStringLiteral("outline/1-Scene-.md"), "ID: 9\n"}};
        // Item 9 moved to row 0 and item 4 to row 1: the same two names, exchanged.
        const QList<MemberRename> renames = {{QStringLiteral("outline/1-Scene-.md"), QStringLiteral("outline/0-Scene-.md")},
                                             {QStringLiteral("outline/0-Scene-.md"), QStringLiteral("outline/1-Scene-.md")}};
        // After the renames each path already holds the bytes listed for it, so no member needs to
        // be written.
        const QList<ProjectMember> members = {{QStringLiteral("outline/0-Scene-.md"), "ID: 9\n"},
                                              {QStringLiteral("outline/1-Scene-.md"), "ID: 4\n"}};
        // Inode of item 9's file before the swap; it must turn up again under row 0.
        const quint64 nine = inode(folder + "/outline/1-Scene-.md");
        const FolderSaveResult result = saveProjectFolder(folder, members, renames, cache);
        QVERIFY(result.problems.isEmpty());
        QCOMPARE(get(folder + "/outline/0-Scene-.md"), QByteArray("ID: 9\n"));
        QCOMPARE(get(folder + "/outline/1-Scene-.md"), QByteArray("ID: 4\n"));
        // Moved, not rewritten, and nothing left aside.
        QCOMPARE(inode(folder + "/outline/0-Scene-.md"), nine);
        // Counting hidden entries as well catches a dot-named temporary that a plain listing would
        // miss.
        QCOMPARE(QDir(folder + "/outline").entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void renamedFolderCarriesItsChildren()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(folder + "/outline/0-Old/folder.txt", "F");
        put(folder + "/outline/0-Old/0-Text.md", "T");
        QHash<QString, QByteArray> cache = {{QStringLiteral("outline/0-Old/folder.txt"), "F"},
                                            {QStringLiteral("outline/0-Old/0-Text.md"), "T"}};
        // The folder itself is renamed, and the child's rename gives its old path under the old
        // folder name. The save has to carry out both in one pass and keep the child's inode.
        const QList<MemberRename> renames = {{QStringLiteral("outline/0-Old"), QStringLiteral("outline/0-New")},
                                             {QStringLiteral("outline/0-Old/0-Text.md"), QStringLiteral("outline/0-New/0-Renamed.md")}};
        // folder.txt has no rename of its own: it only travels with its folder and keeps its bytes
        // "F".
        const QList<ProjectMember> members = {{QStringLiteral("outline/0-New/folder.txt"), "F"},
                                              {QStringLiteral("outline/0-New/0-Renamed.md"), "T"}};
        const quint64 text = inode(folder + "/outline/0-Old/0-Text.md");
        saveProjectFolder(folder, members, renames, cache);
        QVERIFY(!QFileInfo::exists(folder + "/outline/0-Old"));
        QCOMPARE(inode(folder + "/outline/0-New/0-Renamed.md"), text);
        // Two entries: the cache is rekeyed to the new paths, and the old keys are removed rather
        // than kept beside them.
        QCOMPARE(cache.size(), 2);
    }

    void removesStaleMembersAndEmptyFolders()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(folder + "/outline/0-Gone/folder.txt", "F");
        put(folder + "/outline/0-Gone/0-T.md", "T");
        put(folder + "/revisions.xml", "R");
        QHash<QString, QByteArray> cache = {{QStringLiteral("outline/0-Gone/folder.txt"), "F"},
                                            {QStringLiteral("outline/0-Gone/0-T.md"), "T"},
                                            {QStringLiteral("revisions.xml"), "R"}};
        // The new list holds only infos.txt, so all three cached paths are stale. Being in the
        // cache is what lets the save delete them; compare the next case, where an uncached file
        // survives.
        saveProjectFolder(folder, {{QStringLiteral("infos.txt"), ""}}, {}, cache);
        // The whole 0-Gone folder goes once its two cached files are removed, even though only
        // files were named.
        QVERIFY(!QFileInfo::exists(folder + "/outline/0-Gone"));
        QVERIFY(!QFileInfo::exists(folder + "/revisions.xml"));
        // Stale keys leave the cache along with their files.
        QCOMPARE(cache.keys(), QStringList{QStringLiteral("infos.txt")});
    }

    // With an empty cache no file on disk counts as the save's own, so even 3-Stale.md, named like
    // a member, must stay.
    void freshSaveKeepsEveryFileItDidNotWrite()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(folder + "/.git/HEAD", "ref");
        put(folder + "/notes.odt", "mine");
        put(folder + "/outline/.hidden", "dot");
        put(folder + "/outline/3-Stale.md", "old project");
        put(folder + "/infos.txt", "same");
        // infos.txt already holds "same"; the test expects the save to leave it in place, with the
        // same inode, even with no cache entry for it.
        const quint64 infos = inode(folder + "/infos.txt");
        QHash<QString, QByteArray> cache;
        saveProjectFolder(folder, {{QStringLiteral("infos.txt"), "same"}, {QStringLiteral("outline/0-A.md"), "A"}}, {}, cache);
        QCOMPARE(get(folder + "/.git/HEAD"), QByteArray("ref"));
        QCOMPARE(get(folder + "/notes.odt"), QByteArray("mine"));
        QCOMPARE(get(folder + "/outline/.hidden"), QByteArray("dot"));
        QCOMPARE(get(folder + "/outline/3-Stale.md"), QByteArray("old project"));
        QCOMPARE(inode(folder + "/infos.txt"), infos);
        QCOMPARE(get(folder + "/outline/0-A.md"), QByteArray("A"));
    }

    void readSkipsDotEntriesAndForeignFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(folder + "/.git/config", "x");
        put(folder + "/notes.odt", "x");
        put(folder + "/outline/.swap", "x");
        put(folder + "/outline/.d/0-A.md", "x");
        put(folder + "/outline/0-A.md", "a");
        put(folder + "/characters/0-Ann.txt", "c");
        put(folder + "/settings.txt", "{}");
        // Only entries without a leading dot are read, at any depth. outline/.d/0-A.md is skipped
        // because its folder is dotted, and notes.odt is left out, while settings.txt and the
        // characters and outline files are kept.
        const FolderReadResult read = readProjectFolder(folder);
        QStringList keys = read.files.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"characters/0-Ann.txt", "outline/0-A.md", "settings.txt"}));
    }

    // GIVEN a folder read ahead on another thread WHEN the opening asks for it THEN it gets those
    // files and their stamps once; asking for another folder, or again, reads from the disk.
    void aFolderReadAheadIsTakenOnceAndOnlyForItself()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("P"));
        const QString second = dir.filePath(QStringLiteral("Q"));
        put(first + "/outline/0-A.md", "a");
        put(second + "/outline/0-B.md", "b");
        prefetchProjectFolder(first);
        const FolderReadResult taken = takeProjectFolder(first);
        QCOMPARE(taken.files.value(QStringLiteral("outline/0-A.md")), QByteArray("a"));
        QVERIFY(taken.stamps.value(QStringLiteral("outline/0-A.md")).isValid());
        // Rewriting the file after the first take shows that the next take reads the disk: the
        // read-ahead was used up by that take.
        put(first + "/outline/0-A.md", "changed");
        QCOMPARE(takeProjectFolder(first).files.value(QStringLiteral("outline/0-A.md")), QByteArray("changed"));
        // A read-ahead of first is pending while second is taken; second must get only its own
        // file. The final take of first must not return the old "a", whether it uses the pending
        // read or the disk.
        prefetchProjectFolder(first);
        const FolderReadResult other = takeProjectFolder(second);
        QCOMPARE(other.files.keys(), QStringList{QStringLiteral("outline/0-B.md")});
        QCOMPARE(takeProjectFolder(first).files.value(QStringLiteral("outline/0-A.md")), QByteArray("changed"));
    }

    // Failures that stop the superuser too: a file standing where a folder must be made, and a
    // folder standing where our stale file was.
    void failedMovesAndRemovalsFailTheSave()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(folder + "/outline/0-A.md", "A");
        // outline/sub is a cached file, yet the new list wants it both as a member ("kept") and as
        // the folder the move of 0-A.md needs.
        put(folder + "/outline/sub", "a file of ours where the move needs a folder");
        // 0-Gone.md is cached but absent from the new list, so the save tries to remove it and
        // finds a folder with someone else's file in it.
        put(folder + "/outline/0-Gone.md/inside.txt", "someone's folder where our file was");
        QHash<QString, QByteArray> cache = {{QStringLiteral("outline/0-A.md"), "A"},
                                            {QStringLiteral("outline/sub"), "a file of ours where the move needs a folder"},
                                            {QStringLiteral("outline/0-Gone.md"), "gone"}};
        const FolderSaveResult result = saveProjectFolder(
            folder, {{QStringLiteral("outline/sub/0-A.md"), "A"}, {QStringLiteral("outline/sub"), "kept"}},
            {{QStringLiteral("outline/0-A.md"), QStringLiteral("outline/sub/0-A.md")}}, cache);
        // These failures are reported per file in unsavedFiles; the save as a whole is not
        // refused.
        QVERIFY(!result.refused);
        QVERIFY2(result.unsavedFiles.contains(folder + "/outline/0-A.md"), qPrintable(result.unsavedFiles.join(',')));
        QVERIFY2(result.unsavedFiles.contains(folder + "/outline/0-Gone.md"), qPrintable(result.unsavedFiles.join(',')));
        // The folder standing where the stale file was keeps its contents, and the failed move
        // leaves 0-A.md where it was.
        QCOMPARE(get(folder + "/outline/0-Gone.md/inside.txt"), QByteArray("someone's folder where our file was"));
        QCOMPARE(get(folder + "/outline/0-A.md"), QByteArray("A"));
    }

    void nothingOutsideTheFolderIsTouched_data()
    {
        QTest::addColumn<QString>("memberPath");
        QTest::addColumn<QString>("renameFrom");
        // characters/../../victim.txt climbs from characters to P and then to the temporary root,
        // which is exactly where victim.txt was put.
        QTest::newRow("a member path climbing out") << "characters/../../victim.txt" << "";
        QTest::newRow("an absolute member path") << "/tmp/victim.txt" << "";
        // Here the member path stays inside; the rename source "../victim.txt" is what points
        // outside, and the test caches it so the save would count it as its own.
        QTest::newRow("a rename from outside") << "outline/0-A.md" << "../victim.txt";
    }
    void nothingOutsideTheFolderIsTouched()
    {
        QFETCH(QString, memberPath);
        QFETCH(QString, renameFrom);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(dir.filePath(QStringLiteral("victim.txt")), "victim");
        QHash<QString, QByteArray> cache = {{QStringLiteral("infos.txt"), ""}};
        if (!renameFrom.isEmpty())
            cache.insert(renameFrom, "victim");
        QList<MemberRename> renames;
        if (!renameFrom.isEmpty())
            renames.append({renameFrom, memberPath});
        const FolderSaveResult result = saveProjectFolder(folder, {{memberPath, "evil"}}, renames, cache);
        // One path outside the folder refuses the whole save, so even the in-folder target
        // outline/0-A.md must not be created.
        QVERIFY(result.refused);
        QCOMPARE(get(dir.filePath(QStringLiteral("victim.txt"))), QByteArray("victim"));
        QVERIFY(!QFileInfo::exists(folder + "/outline/0-A.md"));
    }

    void linkInsideTheFolderLeadsNowhere()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        QDir().mkpath(folder);
        QDir().mkpath(dir.filePath(QStringLiteral("elsewhere")));
        // outline inside the project is a symbolic link to a folder outside it; writing a member
        // through that link must be refused, so elsewhere stays empty.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), folder + "/outline"));
        QHash<QString, QByteArray> cache;
        const FolderSaveResult result = saveProjectFolder(folder, {{QStringLiteral("outline/0-A.md"), "A"}}, {}, cache);
        QVERIFY(result.refused);
        QVERIFY(QDir(dir.filePath(QStringLiteral("elsewhere"))).isEmpty());
    }

    // A disk that fills up in the middle of a save: renames, other members, stale removals and
    // foreign files all stay as they were, no temporary is left, and the next save succeeds.
    void aMemberThatCannotBeWrittenChangesNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        put(folder + "/infos.txt", "old infos");
        put(folder + "/outline/0-A.md", "old A");
        put(folder + "/outline/0-B.md", "B");
        put(folder + "/characters/0-Gone.txt", "a character being deleted");
        put(folder + "/notes-of-mine.txt", "foreign");
        QHash<QString, QByteArray> cache = {{QStringLiteral("infos.txt"), "old infos"},
                                            {QStringLiteral("outline/0-A.md"), "old A"},
                                            {QStringLiteral("outline/0-B.md"), "B"},
                                            {QStringLiteral("characters/0-Gone.txt"), "a character being deleted"}};
        const QHash<QString, QByteArray> cacheBefore = cache;
        const QMap<QString, QByteArray> before = snapshotOf(folder);
        // 0-A.md comes last in the list, after members the save could write. The test therefore
        // shows that earlier members are not left written when a later one fails.
        const QList<ProjectMember> members = {{QStringLiteral("infos.txt"), "new infos"},
                                              {QStringLiteral("outline/1-B.md"), "B"},
                                              {QStringLiteral("outline/0-A.md"), QByteArray(3 * 1024 * 1024, 'x')}};
        const QList<MemberRename> renames = {{QStringLiteral("outline/0-B.md"), QStringLiteral("outline/1-B.md")}};
        FolderSaveResult result;
        {
            // The limit lives only for the inner block, so the second save below runs without it.
            // The 3 MiB body of 0-A.md is larger than the 1 MiB passed here.
            const testhelpers::FileSizeLimit fullDisk(1024 * 1024);
            result = saveProjectFolder(folder, members, renames, cache);
        }
        QVERIFY(result.refused);
        QVERIFY2(result.unsavedFiles.contains(folder + "/outline/0-A.md"), qPrintable(result.unsavedFiles.join(',')));
        QVERIFY(!result.problems.isEmpty());
        // The tree, hidden entries included, and the cache must both equal their state before the
        // save, so no temporary and no partial rename remain.
        QCOMPARE(snapshotOf(folder), before);
        QCOMPARE(cache, cacheBefore);

        // The same members, renames and untouched cache are saved again; success shows the refused
        // save left nothing in the way.
        result = saveProjectFolder(folder, members, renames, cache);
        QVERIFY2(!result.refused && result.unsavedFiles.isEmpty(), qPrintable(result.problems.join('\n')));
        QCOMPARE(get(folder + "/outline/0-A.md").size(), 3 * 1024 * 1024);
        QCOMPARE(get(folder + "/outline/1-B.md"), QByteArray("B"));
        QVERIFY(!QFileInfo::exists(folder + "/outline/0-B.md"));
        QVERIFY(!QFileInfo::exists(folder + "/characters/0-Gone.txt"));
        QCOMPARE(get(folder + "/notes-of-mine.txt"), QByteArray("foreign"));
        // .pellucidan-save is where the save stages its temporaries, and it must be gone after a
        // save that succeeds.
        QVERIFY(!QFileInfo::exists(folder + "/.pellucidan-save"));
    }

    // Temporaries of a save that was killed are cleared by the next one; a link in their place
    // is never followed.
    void stagingFolderLeftOversAndLinks()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        // A temporary inside the staging folder, as a save stopped midway would leave it.
        put(folder + "/.pellucidan-save/.0-A.md.0123abcd.tmp", "half");
        QHash<QString, QByteArray> cache;
        // The save succeeds and clears the staging folder along with the leftover.
        QVERIFY(!saveProjectFolder(folder, {{QStringLiteral("outline/0-A.md"), "A"}}, {}, cache).refused);
        QVERIFY(!QFileInfo::exists(folder + "/.pellucidan-save"));

        QDir().mkpath(dir.filePath(QStringLiteral("elsewhere")));
        // Now the staging path is a link to a folder outside. The save must refuse instead of
        // staging through it, so elsewhere stays empty and 0-A.md keeps "A".
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), folder + "/.pellucidan-save"));
        QVERIFY(saveProjectFolder(folder, {{QStringLiteral("outline/0-A.md"), "changed"}}, {}, cache).refused);
        QVERIFY(QDir(dir.filePath(QStringLiteral("elsewhere"))).isEmpty());
        QCOMPARE(get(folder + "/outline/0-A.md"), QByteArray("A"));
    }
};

// Runs the cases without a GUI application, since only files are involved.
QTEST_GUILESS_MAIN(tst_folderstore)
#include "tst_folderstore.moc"
