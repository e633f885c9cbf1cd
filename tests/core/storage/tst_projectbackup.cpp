/*
 * Tests project backups and restores through the projectBackup functions. makeBackup packs a saved
 * project, folder or archive, into a zip under a backups folder; it can skip a project whose
 * content is unchanged and can prune older backups of that same project, and backupsOf lists them
 * newest first. restoreBackup turns a backup into a new project at a given marker, refusing to
 * write over an existing one and leaving nothing behind on failure. Each case gets a fresh
 * QTemporaryDir from init, and the helpers build a small project from a built-in template and call
 * makeBackup with the options under test.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/folderstore.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectbackup.h"
#include "core/storage/projectlock.h"
#include "core/storage/ziparchive.h"
#include "core/templates/templates.h"
#include "common/testhelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

namespace {

// Relative path -> content of every file under a folder, hidden ones included.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Keys are paths relative to folder, so two project trees can be compared directly as maps.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

QByteArray zipOf(const ZipEntries &entries)
{
    // A failed build gives empty bytes, which a caller would then write as an empty file.
    const ZipWriteResult built = buildZipArchive(entries);
    return built.ok ? built.bytes : QByteArray();
}

} // namespace

class tst_ProjectBackup : public QObject
{
    Q_OBJECT

private:
    // Recreated in init and dropped in cleanup, so each case starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A small "Short Story" project saved in the given form.
    void makeProject(const QString &marker, bool zip)
    {
        // Reset before building so that the template and the zip setting start from defaults.
        settings().reset();
        Project project;
        const QList<ProjectTemplate> templates = projectTemplates::builtinTemplates();
        projectTemplates::loadDefaultDatas(project, projectTemplates::findTemplate(templates, QStringLiteral("Short Story")),
                                           QStringLiteral("#ffffff"), QStringLiteral("#000000"));
        // The first top-level item gets a known text, which the backup checks read back.
        project.mdlOutline()->rootItem()->child(0)->setData(Enums::Outline::text, QStringLiteral("It was a dark night."));
        // The stored zip preference is set to match the form saved below.
        settings().setSaveToZip(zip);
        project.setPath(marker);
        QVERIFY(saveProject(project, zip).ok);
    }

    projectBackup::BackupResult backup(const QString &marker, int keep = 0, bool onlyIfChanged = false)
    {
        // keep and onlyIfChanged are passed through as given, and every backup goes to the backups
        // folder under the test folder.
        projectBackup::BackupOptions options;
        options.folder = path(QStringLiteral("backups"));
        options.keep = keep;
        options.onlyIfChanged = onlyIfChanged;
        return projectBackup::makeBackup(marker, options);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    // A folder project's backup holds only project members: the writer's own file, the .git folder
    // and the lock held during the backup are all left out.
    void aBackupIsTheProjectAsAnArchiveWithoutForeignFiles()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        makeProject(marker, false);
        writeFile(path(QStringLiteral("Novel/notes of mine.txt")), "not the project's");
        writeFile(path(QStringLiteral("Novel/.git/config")), "[core]");
        ProjectLock lock;
        // The lock is held so that its file exists beside the marker while the backup runs.
        QVERIFY(lock.acquire(marker).ok);

        const auto made = backup(marker);
        QVERIFY2(made.ok, qPrintable(made.error));
        // The backup file's path starts with the backups folder and the project name plus an
        // underscore, and ends in .zip.
        QVERIFY(made.path.startsWith(path(QStringLiteral("backups/Novel_"))));
        QVERIFY(made.path.endsWith(QLatin1String(".zip")));
        const ZipReadResult archive = readZipArchive(readFile(made.path));
        QVERIFY(archive.ok);
        QStringList names;
        for (const auto &entry : archive.entries)
            names.append(entry.first);
        QVERIFY(names.contains(QStringLiteral("PELLUCIDAN")));
        QVERIFY(names.contains(QStringLiteral("outline/00-Scene_1.md")));
        for (const QString &name : std::as_const(names))
            QVERIFY2(!name.contains(u"notes of mine") && !name.contains(u".git") && !name.contains(u"lock"), qPrintable(name));

        // The backup opens as a project of its own, holding the same outline.
        settings().reset();
        Project copy;
        const ProjectLoadResult loaded = loadProject(copy, made.path);
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        QVERIFY(loaded.zip);
        // Ten top-level items, as in the project built from the template, with the first one's
        // text intact.
        QCOMPARE(copy.mdlOutline()->rootItem()->childCount(), 10);
        QCOMPARE(copy.mdlOutline()->rootItem()->child(0)->text(), QStringLiteral("It was a dark night."));
    }

    // An archive project is already a zip, so its backup is a byte-for-byte copy of the marker
    // file.
    void anArchiveProjectIsBackedUpAsItIs()
    {
        const QString marker = path(QStringLiteral("Story.plq"));
        makeProject(marker, true);
        const auto made = backup(marker);
        QVERIFY2(made.ok, qPrintable(made.error));
        QCOMPARE(readFile(made.path), readFile(marker));
    }

    // With onlyIfChanged, a second backup of identical content makes no new file and returns the
    // earlier backup's path with unchanged set.
    void onlyAChangedProjectGetsANewBackup()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        makeProject(marker, false);
        const auto first = backup(marker, 10, true);
        QVERIFY(first.ok && !first.unchanged);
        const auto same = backup(marker, 10, true);
        QVERIFY(same.ok);
        QVERIFY(same.unchanged);
        QCOMPARE(same.path, first.path);
        // Someone else's project of the same name, elsewhere, does not count as this one's backup.
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
        const QString other = path(QStringLiteral("elsewhere/Novel.plq"));
        makeProject(other, false);
        // The other project of the same name gets its own first backup, so a matching name alone
        // does not make a backup this project's.
        QVERIFY(!backup(other, 10, true).unchanged);

        // Appending to one scene file changes the project's content.
        writeFile(path(QStringLiteral("Novel/outline/00-Scene_1.md")),
                  readFile(path(QStringLiteral("Novel/outline/00-Scene_1.md"))) + "More.");
        const auto changed = backup(marker, 10, true);
        QVERIFY(changed.ok && !changed.unchanged);
        // Newest first, only this project's backups: the unchanged call added none.
        QCOMPARE(projectBackup::backupsOf(marker, path(QStringLiteral("backups"))),
                 QStringList({changed.path, first.path}));
        QCOMPARE(projectBackup::backupsOf(other, path(QStringLiteral("backups"))).size(), 1);
    }

    // keep 3 over five backups leaves the three newest of this project and deletes the two older
    // ones, while the other project's backup and an unrelated file in the backups tree stay.
    void onlyTheNewestBackupsOfTheProjectAreKept()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        makeProject(marker, false);
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
        const QString other = path(QStringLiteral("elsewhere/Novel.plq"));
        makeProject(other, false);
        QVERIFY(backup(other).ok);
        writeFile(path(QStringLiteral("backups/Novel/keep me.zip")), "the writer's own file");

        QStringList made;
        for (int i = 0; i < 5; ++i) {
            const auto result = backup(marker, 3);
            QVERIFY(result.ok);
            // prepend keeps made newest first, the order backupsOf returns.
            made.prepend(result.path);
        }
        QCOMPARE(projectBackup::backupsOf(marker, path(QStringLiteral("backups"))), made.mid(0, 3));
        for (const QString &gone : made.mid(3))
            QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(projectBackup::backupsOf(other, path(QStringLiteral("backups"))).size(), 1);
        QCOMPARE(readFile(path(QStringLiteral("backups/Novel/keep me.zip"))), QByteArray("the writer's own file"));
    }

    void aProjectNameCannotLeadOutOfTheBackupsFolder_data()
    {
        // Each row pairs a project name with the folder name sanitizedName must give for it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("an ordinary name") << "My Novel" << "My Novel";
        QTest::newRow("two dots") << ".." << "project";
        QTest::newRow("a hidden name") << ".secret" << "secret";
        // Per this row, ../../etc/passwd with its slashes turned into underscores reads
        // .._.._etc_passwd, and without its leading dots becomes _.._etc_passwd.
        QTest::newRow("a path") << "../../etc/passwd" << "_.._etc_passwd";
        QTest::newRow("a backslash path") << "..\\..\\x" << "_.._x";
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc") << "a_b_c";
        // An empty name, a name of blanks only and a name of dots only all fall back to project.
        QTest::newRow("empty") << "" << "project";
        QTest::newRow("blanks only") << "   " << "project";
        // A 300-character name is cut to 80 characters.
        QTest::newRow("very long") << QString(300, u'x') << QString(80, u'x');
    }

    void aProjectNameCannotLeadOutOfTheBackupsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QCOMPARE(projectBackup::sanitizedName(name), folder);
        const QString root = path(QStringLiteral("backups"));
        // The folder for a marker named name.plq must sit directly under root, exactly one level
        // deep, and must not be hidden.
        const QString target = projectBackup::backupFolderFor(m_dir->filePath(name + QStringLiteral(".plq")), root);
        QVERIFY2(target.startsWith(root + u'/'), qPrintable(target));
        QVERIFY2(!target.mid(root.size() + 1).contains(u'/'), qPrintable(target));
        QVERIFY(!target.mid(root.size() + 1).startsWith(u'.'));
    }

    // Restoring a folder project's backup writes a marker holding 1 and a folder named after the
    // new marker, with the same files as the original.
    void aRestoredBackupIsANewFolderProjectLikeTheOriginal()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        makeProject(marker, false);
        const auto made = backup(marker);
        QVERIFY(made.ok);
        const QString restoredMarker = path(QStringLiteral("Restored.plq"));
        const auto restored = projectBackup::restoreBackup(made.path, restoredMarker);
        QVERIFY2(restored.ok, qPrintable(restored.error));
        QCOMPARE(readFile(restoredMarker), QByteArray("1"));
        QCOMPARE(filesUnder(path(QStringLiteral("Restored"))), filesUnder(path(QStringLiteral("Novel"))));
    }

    void aRestoreOntoAFullDiskFailsAndLeavesNothing_data()
    {
        QTest::addColumn<bool>("zip");
        QTest::newRow("a folder project's backup") << false;
        QTest::newRow("an archive project's backup") << true;
    }
    // A restore onto a disk with no space left fails with a message and removes everything it
    // made.
    void aRestoreOntoAFullDiskFailsAndLeavesNothing()
    {
        QFETCH(bool, zip);
        const QString marker = path(QStringLiteral("Novel.plq"));
        makeProject(marker, zip);
        const auto made = backup(marker);
        QVERIFY(made.ok);
        testhelpers::SmallDisk disk;
        PELLUCIDAN_REQUIRE_SMALL_DISK(disk);
        QVERIFY(disk.fill());
        const auto restored = projectBackup::restoreBackup(made.path, disk.filePath(QStringLiteral("Restored.plq")));
        QVERIFY(!restored.ok);
        QVERIFY(!restored.error.isEmpty());
        // Only the filler that took up the space remains on the small disk.
        QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral(".filler")});
    }

    void aRestoreNeverWritesOverAProject_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::newRow("the marker exists") << "Novel.plq";
        QTest::newRow("the folder exists") << "Novel/notes.txt";
    }

    // A restore refuses when either the marker or the folder of its name already exists, and
    // leaves both untouched.
    void aRestoreNeverWritesOverAProject()
    {
        QFETCH(QString, existing);
        const QString source = path(QStringLiteral("source/Novel.plq"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("source"))));
        makeProject(source, false);
        const auto made = backup(source);
        QVERIFY(made.ok);
        writeFile(path(existing), "mine");
        // A snapshot of the folder, empty in the marker row, to prove the restore wrote nothing
        // into it.
        const QMap<QString, QByteArray> before = filesUnder(m_dir->path() + QStringLiteral("/Novel"));
        const auto restored = projectBackup::restoreBackup(made.path, path(QStringLiteral("Novel.plq")));
        QVERIFY(!restored.ok);
        QVERIFY(restored.error.contains(QStringLiteral("already exists")));
        QCOMPARE(readFile(path(existing)), QByteArray("mine"));
        QCOMPARE(filesUnder(m_dir->path() + QStringLiteral("/Novel")), before);
    }

    void aHostileArchiveIsNeverUnpackedOutsideTheProject_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("parent folder") << "../escaped.md";
        QTest::newRow("parent inside outline") << "outline/../../escaped.md";
        QTest::newRow("absolute") << "/tmp/escaped.md";
        QTest::newRow("a foreign entry") << "escaped.md";
    }

    // An archive with an entry outside the project folder or foreign to the project is not
    // unpacked; the restore keeps it whole as an archive project at the marker.
    void aHostileArchiveIsNeverUnpackedOutsideTheProject()
    {
        QFETCH(QString, entry);
        const QString hostile = path(QStringLiteral("in/hostile.zip"));
        // A valid marker entry plus the one bad entry of the row.
        writeFile(hostile, zipOf({{QStringLiteral("PELLUCIDAN"), "1"}, {entry, "boo"}}));
        QVERIFY(QDir().mkpath(path(QStringLiteral("out"))));
        const auto restored = projectBackup::restoreBackup(hostile, path(QStringLiteral("out/Novel.plq")));
        // Kept packed as an archive project: nothing but the marker was written.
        QVERIFY2(restored.ok, qPrintable(restored.error));
        QCOMPARE(filesUnder(path(QStringLiteral("out"))).keys(), QStringList{QStringLiteral("Novel.plq")});
        QCOMPARE(readFile(path(QStringLiteral("out/Novel.plq"))), readFile(hostile));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("escaped.md"))));
        // The /tmp check applies only in the absolute row, since such a file could exist for other
        // reasons.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/escaped.md")) || entry != u"/tmp/escaped.md");
    }

    // A file with a .zip name but no archive inside is refused and no marker is created; a marker
    // whose project folder is absent cannot be backed up.
    void somethingThatIsNoBackupIsRefused()
    {
        writeFile(path(QStringLiteral("notes.zip")), "just text");
        const auto restored = projectBackup::restoreBackup(path(QStringLiteral("notes.zip")), path(QStringLiteral("New.plq")));
        QVERIFY(!restored.ok);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("New.plq"))));
        // And a project whose folder has gone cannot be backed up.
        writeFile(path(QStringLiteral("Gone.plq")), "1");
        const auto made = backup(path(QStringLiteral("Gone.plq")));
        QVERIFY(!made.ok);
        QVERIFY(made.error.contains(QStringLiteral("missing")));
    }
};

QTEST_MAIN(tst_ProjectBackup)
#include "tst_projectbackup.moc"
