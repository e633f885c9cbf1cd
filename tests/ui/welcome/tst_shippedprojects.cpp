/*
 * Tests how shipped projects are copied, reopened and recognised. copyShippedProject copies a
 * marker file, plus any folder of the same base name beside it, into a new folder under a target.
 * openShippedProject either reuses an earlier untouched copy or makes a fresh one.
 * isShippedProject tells whether a path lies inside shippedProjectsFolder. The helper contents
 * reduces a folder to comparable bytes, leaving out the record each copy keeps of its origin.
 * setReadOnly makes a shipped tree read-only, as installed data would be.
 */
#include "ui/welcome/shippedprojects.h"

#include "core/storage/projectlock.h"

#include "common/testhelpers.h"
#include "common/requirements.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
using testhelpers::writeFile;

// Relative path -> content of every file under the folder (a copy's record of its origin aside).
QMap<QString, QByteArray> contents(const QString &folder)
{
    // QMap equality ignores the order in which the iterator finds files, so a copy's map compares
    // directly with the shipped folder's map.
    QMap<QString, QByteArray> files;
    // QDir::Hidden is needed so dot files are listed, both the record file that gets skipped and
    // any other hidden file that must match.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only copies carry this record, so without the skip a copy could never equal its shipped
        // folder.
        if (QFileInfo(path).fileName() == u".shipped-copy.json")
            continue;
        QFile file(path);
        // A file that cannot be opened is left out of the map rather than failing the comparison.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Sets owner-only permissions on every entry below the folder, but not on the folder itself, which
// the iterator does not return.
void setReadOnly(const QString &folder, bool readOnly)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    // Directories keep ReadOwner and ExeOwner even when read-only, so they can still be listed and
    // entered, but nothing can be created or removed in them.
    const auto dirPermissions = readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto filePermissions = readOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner;
    // Directory permissions are applied only after the walk ends, once every file has been set.
    QStringList dirs;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isDir())
            dirs.append(entry.filePath());
        else
            QFile::setPermissions(entry.filePath(), filePermissions);
    }
    for (const QString &dir : std::as_const(dirs))
        QFile::setPermissions(dir, dirPermissions);
}
} // namespace

class tst_ShippedProjects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's test mode points standard locations at test folders instead of the user's real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The shipped tree is read-only while copying, so the copy must not need write access to its
    // source. Other/unrelated.txt shows that only the marker and its same-named folder are taken.
    void aFolderProjectIsCopiedWholeIntoAFreshWritableFolder()
    {
        QTemporaryDir shipped;
        QTemporaryDir target;
        writeFile(shipped.filePath(u"Demo.plq"_qs), "1");
        writeFile(shipped.filePath(u"Demo/settings.txt"_qs), "{}\n");
        writeFile(shipped.filePath(u"Demo/outline/0-Part/0-Scene.md"_qs), "title: Scene\n\nWords.\n");
        writeFile(shipped.filePath(u"Other/unrelated.txt"_qs), "not part of the demo");
        setReadOnly(shipped.path(), true);

        const ShippedCopyResult first = copyShippedProject(shipped.filePath(u"Demo.plq"_qs), target.path());
        const ShippedCopyResult second = copyShippedProject(shipped.filePath(u"Demo.plq"_qs), target.path());
        // Permissions are restored before any check, because a failing QVERIFY returns at once and
        // would leave a tree the temporary directory cannot delete.
        setReadOnly(shipped.path(), false);

        QVERIFY2(first.ok, qPrintable(first.error));
        QVERIFY2(second.ok, qPrintable(second.error));
        QCOMPARE(QFileInfo(first.path).fileName(), u"Demo.plq"_qs);
        QVERIFY(first.path.startsWith(target.path() + u'/'));
        // Each opening starts again from the shipped state, next to earlier copies.
        QVERIFY(QFileInfo(first.path).absolutePath() != QFileInfo(second.path).absolutePath());

        const QString copyFolder = QFileInfo(first.path).absolutePath();
        // The expected copy is Demo.plq with "1" plus everything under Demo/, which is the whole
        // shipped folder minus the unrelated file.
        QMap<QString, QByteArray> expected = contents(shipped.path());
        expected.remove(u"Other/unrelated.txt"_qs);
        QCOMPARE(contents(copyFolder), expected);
        // Each copied entry must be owner-writable even though every source entry was read-only,
        // so source permissions are not carried over.
        QDirIterator it(copyFolder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(QFile::permissions(path) & QFile::WriteOwner, qPrintable(path));
        }
    }

    // There is no Demo-style folder beside this marker, so the file alone makes up the project and
    // the copy holds only that file.
    void anArchiveProjectIsItsFileAlone()
    {
        QTemporaryDir shipped;
        QTemporaryDir target;
        writeFile(shipped.filePath(u"Zipped.plq"_qs), QByteArrayLiteral("PK\x03\x04 archive bytes"));
        const ShippedCopyResult copy = copyShippedProject(shipped.filePath(u"Zipped.plq"_qs), target.path());
        QVERIFY2(copy.ok, qPrintable(copy.error));
        QCOMPARE(contents(QFileInfo(copy.path).absolutePath()), contents(shipped.path()));
    }

    // The source path does not exist. The error must name the file, the path must be empty, and
    // the target must stay empty, with not even a half-made copy folder left behind.
    void aMissingProjectIsAnErrorAndCopiesNothing()
    {
        QTemporaryDir target;
        const ShippedCopyResult copy = copyShippedProject(target.filePath(u"Gone.plq"_qs), target.path());
        QVERIFY(!copy.ok);
        QVERIFY(copy.error.contains(u"Gone.plq"_qs));
        QVERIFY(copy.path.isEmpty());
        QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Each row gives a change made between two openings, whether the second opening must return
    // the first path, and whether the first copy must survive.
    void reopeningADemoReusesOnlyAnUntouchedCopy_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reused");
        QTest::addColumn<bool>("firstKept");
        // An empty change string skips every branch below, so nothing is touched.
        QTest::newRow("nothing changed: the same copy again") << QString() << true << true;
        QTest::newRow("the writer changed a text: a fresh copy, the changed one kept")
            << u"copy text"_qs << false << true;
        QTest::newRow("the writer added a file: a fresh copy, the changed one kept")
            << u"copy new file"_qs << false << true;
        QTest::newRow("the shipped demo was updated: a fresh copy, the stale one removed")
            << u"shipped text"_qs << false << false;
        QTest::newRow("a copy without its record is never touched")
            << u"record gone"_qs << false << true;
        QTest::newRow("an untouched copy open in another program: a fresh copy, the open one kept")
            << u"copy in use"_qs << false << true;
    }

    void reopeningADemoReusesOnlyAnUntouchedCopy()
    {
        QFETCH(QString, change);
        QFETCH(bool, reused);
        QFETCH(bool, firstKept);
        QTemporaryDir shipped;
        QTemporaryDir target;
        const QString demo = shipped.filePath(u"Demo.plq"_qs);
        writeFile(demo, "1");
        writeFile(shipped.filePath(u"Demo/outline/0-Scene.md"_qs), "title: Scene\n\nWords.\n");

        // openShippedProject is used here because reuse decisions belong to it, not to
        // copyShippedProject.
        const ShippedCopyResult first = openShippedProject(demo, target.path());
        QVERIFY2(first.ok, qPrintable(first.error));
        const QString firstFolder = QFileInfo(first.path).absolutePath();
        if (change == u"copy text")
            writeFile(firstFolder + u"/Demo/outline/0-Scene.md"_qs, "title: Scene\n\nMy own words.\n");
        else if (change == u"copy new file")
            writeFile(firstFolder + u"/Demo/outline/1-Mine.md"_qs, "title: Mine\n\n");
        else if (change == u"shipped text")
            writeFile(shipped.filePath(u"Demo/outline/0-Scene.md"_qs), "title: Scene\n\nNew edition.\n");
        else if (change == u"record gone")
            QVERIFY(QFile::remove(firstFolder + u"/.shipped-copy.json"_qs));
        else if (change == u"copy in use")
            writeFile(ProjectLock::lockPathFor(first.path),
                      ProjectLock::serialize({u"elsewhere.invalid"_qs, 4242, QDateTime::currentDateTimeUtc(),
                                              u"0.16.1"_qs, {}, -1, {}}));

        const ShippedCopyResult second = openShippedProject(demo, target.path());
        QVERIFY2(second.ok, qPrintable(second.error));
        // Each copy is one subfolder of the target, so counting subfolders counts copies.
        const int copies = int(QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        // Expected copies: reused gives 1; not reused with the first removed (a stale shipped
        // edition) also gives 1; not reused with the first kept gives 2.
        QCOMPARE(copies, reused || !firstKept ? 1 : 2);
        if (reused)
            QCOMPARE(second.path, first.path);
        if (firstKept && !reused) {
            QVERIFY(second.path != first.path);
            QVERIFY(QFileInfo::exists(first.path));
        }
        // Whatever happened, the project opened now is the shipped one as it is today.
        if (change != u"copy text" && change != u"copy new file")
            QCOMPARE(contents(QFileInfo(second.path).absolutePath()), contents(shipped.path()));
    }

    // One is edited after opening, Two is left untouched, then Three is opened. Opening Three must
    // remove Two's copy but keep One's edited copy.
    void openingAnotherDemoRemovesUntouchedCopiesOnly()
    {
        QTemporaryDir shipped;
        QTemporaryDir target;
        writeFile(shipped.filePath(u"One.plq"_qs), "1");
        writeFile(shipped.filePath(u"Two.plq"_qs), "2");
        writeFile(shipped.filePath(u"Three.plq"_qs), "3");
        const ShippedCopyResult one = openShippedProject(shipped.filePath(u"One.plq"_qs), target.path());
        QVERIFY(one.ok);
        writeFile(one.path, "1, with the writer's changes");
        const ShippedCopyResult two = openShippedProject(shipped.filePath(u"Two.plq"_qs), target.path());
        QVERIFY(two.ok);
        const ShippedCopyResult three = openShippedProject(shipped.filePath(u"Three.plq"_qs), target.path());
        QVERIFY(three.ok);

        QCOMPARE(testhelpers::readFile(one.path), QByteArray("1, with the writer's changes"));
        QVERIFY(!QFileInfo::exists(two.path) || two.path == three.path);
        QCOMPARE(testhelpers::readFile(three.path), QByteArray("3"));
        // Two folders remain, One's edited copy and Three's copy.
        QCOMPARE(QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    }

    void shippedPathsAreRecognised_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shipped");
        const QString folder = shippedProjectsFolder();
        QTest::newRow("the shipped folder itself") << folder << true;
        QTest::newRow("a marker file in it") << folder + u"/Some demo.plq"_qs << true;
        QTest::newRow("a member deep in a project folder") << folder + u"/Some demo/outline/0-a.md"_qs << true;
        // The path resolves outside the shipped folder despite starting with it, so the check must
        // work on the cleaned path.
        QTest::newRow("a path that climbs back out") << folder + u"/../elsewhere.plq"_qs << false;
        // A shared string prefix is not enough; the match must end at a directory boundary.
        QTest::newRow("a sibling whose name starts alike") << folder + u"-old/Some demo.plq"_qs << false;
        QTest::newRow("a project of the writer's") << QDir::tempPath() + u"/Mine.plq"_qs << false;
        QTest::newRow("no path at all") << QString() << false;
    }

    void shippedPathsAreRecognised()
    {
        QFETCH(QString, path);
        QFETCH(bool, shipped);
        QCOMPARE(isShippedProject(path), shipped);
    }

    // A path through a symbolic link to the shipped folder must still count as shipped, so the
    // check has to see through links.
    void aLinkToTheShippedFolderIsStillTheShippedFolder()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(u"link"_qs);
        // Without a shipped folder or the ability to make links, the test ends early through
        // SKIP_OR_FAIL_UNDER_CI.
        if (!QFileInfo(shippedProjectsFolder()).isDir())
            SKIP_OR_FAIL_UNDER_CI("No shipped projects folder in this build");
        if (!QFile::link(shippedProjectsFolder(), link))
            SKIP_OR_FAIL_UNDER_CI("Cannot create a symbolic link here");
        QVERIFY(isShippedProject(link + u"/Some demo.plq"_qs));
    }
};

QTEST_MAIN(tst_ShippedProjects)
#include "tst_shippedprojects.moc"
