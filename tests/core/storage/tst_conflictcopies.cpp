// Conflict copies of sync services: recognised by name, never read as members, never touched
// by a save, and settled into the backups folder.
#include "core/storage/conflictcopies.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectformat.h"
#include "common/testhelpers.h"
#include "sampleproject.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

namespace {
namespace O = Enums::Outline;

// The copy a sync service makes of `member` (a relative path), in one of its naming styles.
QString copyName(const QString &member, const QString &style)
{
    // Splits the member into folder (with its slash), base and extension at the last dot:
    // "outline/0-Part_One/0-Opening.md" with "dated" gives "outline/0-Part_One/0-Opening" plus the
    // dated suffix plus ".md".
    const qsizetype slash = member.lastIndexOf(u'/');
    // With no slash, lastIndexOf gives -1, the folder is empty and mid(0) keeps the whole name.
    const QString folder = slash < 0 ? QString() : member.left(slash + 1);
    const QString name = member.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    // A name without a dot keeps no extension, and the suffix goes at the very end.
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    if (style == u"sync")
        return folder + base + u".sync-conflict-20261217-101010-ABCDEF1"_qs + extension;
    if (style == u"dated")
        return folder + base + u" (conflicted copy 2026-12-17)"_qs + extension;
    // Any style other than "sync" or "dated" gets the named form.
    return folder + base + u" (Anna's conflicted copy 2026-12-17 101010)"_qs + extension;
}

// Every file under `root`, by relative path.
QMap<QString, QByteArray> filesUnder(const QString &root)
{
    // Keyed by relative path like snapshot, but holding only bytes, because these tests compare
    // content and not inodes.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(QDir(root).relativeFilePath(file), readFile(file));
    }
    return files;
}

// The outline as (ID, title, text) lines, to compare two loads.
QStringList outlineSummary(const outlineItem *item)
{
    // Depth first, each item before its children, so two loads of the same tree and texts give
    // identical lists.
    QStringList lines;
    for (const outlineItem *child : item->children()) {
        lines.append(child->ID() + u'|' + child->title() + u'|' + child->text());
        lines += outlineSummary(child);
    }
    return lines;
}
} // namespace

class tst_ConflictCopies : public QObject
{
    Q_OBJECT

private:
    // init and cleanup run around every test function and every data row, so each row starts in a
    // new, empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString marker() const { return m_dir->filePath(QStringLiteral("Novel.plq")); }
    QString folder() const { return m_dir->filePath(QStringLiteral("Novel")); }

    void saveSample()
    {
        Project project;
        storagetest::buildSampleProject(project);
        project.setPath(marker());
        QVERIFY(saveProject(project, false).ok);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    void shouldRecogniseTheNamesSyncServicesGiveTheirCopies_data()
    {
        // An empty original marks a name that must not be taken for a copy.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("original");
        QTest::newRow("a sync-conflict copy of a text") << "1-Scene-4.sync-conflict-20261217-101010-ABCDEF1.md" << "1-Scene-4.md";
        QTest::newRow("a conflicted copy of a text") << "0-Opening (conflicted copy 2026-12-17).md" << "0-Opening.md";
        QTest::newRow("a named conflicted copy with a time") << "infos (Anna's conflicted copy 2026-12-17 101010).txt" << "infos.txt";
        QTest::newRow("a conflicted copy named in capitals") << "0-Opening (Conflicted Copy 2026-12-17).md" << "0-Opening.md";
        QTest::newRow("a sync-conflict copy of a file without extension") << "PELLUCIDAN.sync-conflict-20261217-101010-ABCDEF1" << "PELLUCIDAN";
        QTest::newRow("a text of ours") << "1-Scene-4.md" << "";
        QTest::newRow("a title with brackets, slugged") << "0-Opening_-conflicted_copy-.md" << "";
        QTest::newRow("a copy of our own, kept beside a file") << "0-Scene.md.ours.txt" << "";
        QTest::newRow("a sync-conflict name without its date") << "1-Scene.sync-conflict-ABCDEF1.md" << "";
    }

    void shouldRecogniseTheNamesSyncServicesGiveTheirCopies()
    {
        QFETCH(QString, name);
        QFETCH(QString, original);
        QCOMPARE(projectFormat::conflictCopyOriginal(name), original);
        // Under outline/, only .md names that are not copies count as members: "1-Scene-4.md"
        // does, its sync-conflict copy does not, and "0-Scene.md.ours.txt" does not because it
        // ends in .txt.
        QCOMPARE(projectFormat::isMemberPath(u"outline/"_qs + name), name.endsWith(u".md"_qs) && original.isEmpty());
    }

    // GIVEN a copy beside a member WHEN the project is read, changed and saved THEN the copy is
    // not read, is listed with its member, and every file but the changed text is byte for byte
    // what it was.
    void shouldNeverReadNorTouchACopyOnSave_data()
    {
        // A member ending in "/" names a folder; the test replaces it with the last file listed
        // under that folder.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("style");
        QTest::newRow("sync-conflict copy of a text") << "outline/1-Part_Two/0-Scene-4.md" << "sync";
        QTest::newRow("conflicted copy of a text") << "outline/0-Part_One/0-Opening.md" << "dated";
        QTest::newRow("named conflicted copy of infos.txt") << "infos.txt" << "named";
        QTest::newRow("sync-conflict copy of a folder's file") << "outline/1-Part_Two/folder.txt" << "sync";
        QTest::newRow("conflicted copy of a character") << "characters/" << "dated";
        QTest::newRow("named conflicted copy of plots.xml") << "plots.xml" << "named";
        QTest::newRow("sync-conflict copy of the text being changed") << "outline/2--pilogue-_after.md" << "sync";
    }

    void shouldNeverReadNorTouchACopyOnSave()
    {
        QFETCH(QString, member);
        QFETCH(QString, style);
        saveSample();
        QStringList expected;
        {
            Project clean;
            const ProjectLoadResult loaded = loadProject(clean, marker());
            QVERIFY(loaded.opened);
            expected = outlineSummary(clean.mdlOutline()->rootItem());
            // The match overwrites member on each hit, so the last listed file under the folder is
            // the one used.
            if (member.endsWith(u'/')) {
                for (const QString &path : loaded.memberFiles) {
                    if (path.startsWith(member))
                        member = path;
                }
            }
        }
        // The member must exist as a file before its copy can be made from it.
        QVERIFY(QFileInfo(folder() + u'/' + member).isFile());
        const QString copy = copyName(member, style);
        // What the other machine wrote: the same item, other words.
        writeFile(folder() + u'/' + copy, readFile(folder() + u'/' + member) + "\nTheir words.\n");
        // This snapshot includes the copy, so the comparison after saving also checks that the
        // copy survives byte for byte.
        const QMap<QString, QByteArray> before = filesUnder(folder());

        // Exactly one copy is found, paired with its member, and its size equals the file's length
        // in bytes.
        const QList<ConflictCopy> found = conflictCopies::find(marker());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().member, member);
        QCOMPARE(found.first().copy, copy);
        QCOMPARE(found.first().size, before.value(copy).size());

        Project project;
        project.setPath(marker());
        const ProjectLoadResult loaded = loadProject(project, marker());
        QVERIFY(loaded.opened);
        // The copy beside the member causes no error and no warning.
        QVERIFY2(loaded.errors.isEmpty() && loaded.warnings.isEmpty(), qPrintable((loaded.errors + loaded.warnings).join(u'\n')));
        QVERIFY(!loaded.memberFiles.contains(copy));
        // The outline equals the clean load taken before the copy existed, so nothing was read
        // from the copy.
        QCOMPARE(outlineSummary(project.mdlOutline()->rootItem()), expected);

        // A top-level text: no folder above it counts its words.
        project.mdlOutline()->getItemByID(u"10"_qs)->setData(O::text, u"The end, changed."_qs);
        const ProjectSaveResult saved = saveProject(project, false);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QMap<QString, QByteArray> after = filesUnder(folder());
        after.remove(u"writing-history.txt"_qs); // the save records the day's words
        // Same keys: the save neither removed the copy nor added any file.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // Only the epilogue's file may change; in the row where the copy belongs to that very
            // file, the copy must still keep its old bytes.
            if (it.key() == u"outline/2--pilogue-_after.md")
                QVERIFY(after.value(it.key()).contains("The end, changed."));
            else
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }

    // Settling a copy moves it (same bytes) into the backups folder, whatever the answer.
    void shouldSettleATextCopyAndKeepItInTheBackups_data()
    {
        // The resolution is carried as an int and cast back when resolve is called.
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QString>("ourText");
        QTest::addColumn<bool>("newText");
        // The expected text is that of item 4: keep ours leaves "Fourth.", take theirs puts in the
        // other words, and theirs-as-new leaves item 4 alone and adds a sibling.
        QTest::newRow("keep ours") << int(conflictCopies::Resolution::KeepOurs) << "Fourth." << false;
        QTest::newRow("take theirs") << int(conflictCopies::Resolution::TakeTheirs) << "Fourth on the laptop." << false;
        QTest::newRow("take theirs as a new text") << int(conflictCopies::Resolution::TheirsAsNew) << "Fourth." << true;
    }

    void shouldSettleATextCopyAndKeepItInTheBackups()
    {
        QFETCH(int, resolution);
        QFETCH(QString, ourText);
        QFETCH(bool, newText);
        saveSample();
        const QString member = u"outline/1-Part_Two/0-Scene-4.md"_qs;
        QByteArray theirs = readFile(folder() + u'/' + member);
        // Their version differs from the member only in the text, so the test can tell which one
        // ended up in item 4.
        theirs.replace("Fourth.", "Fourth on the laptop.");
        const QString copy = copyName(member, u"sync"_qs);
        writeFile(folder() + u'/' + copy, theirs);
        Project project;
        project.setPath(marker());
        QVERIFY(loadProject(project, marker()).opened);
        // Item 3 is Part Two, the parent of item 4; its child count shows whether a new text was
        // added.
        const int siblings = project.mdlOutline()->getItemByID(u"3"_qs)->childCount();

        const QString backups = m_dir->filePath(u"backups"_qs);
        // find returns the single copy written above, and resolve settles it against the loaded
        // project.
        const auto result = conflictCopies::resolve(project, marker(), conflictCopies::find(marker()).first(),
                                                    conflictCopies::Resolution(resolution), backups);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(project.mdlOutline()->getItemByID(u"4"_qs)->text(), ourText);
        QCOMPARE(project.mdlOutline()->getItemByID(u"3"_qs)->childCount(), siblings + (newText ? 1 : 0));
        if (newText) {
            const outlineItem *added = project.mdlOutline()->getItemByID(result.newID);
            QVERIFY(added);
            // The new text sits right after item 4, one row below it.
            QCOMPARE(added->row(), project.mdlOutline()->getItemByID(u"4"_qs)->row() + 1);
            QCOMPARE(added->text(), u"Fourth on the laptop."_qs);
        }
        // Whatever the answer, the copy has left the project folder.
        QVERIFY(!QFileInfo::exists(folder() + u'/' + copy));
        // Settled copies go under backups/conflicts/, and their bytes are unchanged.
        QVERIFY(result.movedTo.startsWith(backups + u"/conflicts/"_qs));
        QCOMPARE(readFile(result.movedTo), theirs);
        // Once settled, find no longer reports a copy for this project.
        QVERIFY(conflictCopies::find(marker()).isEmpty());
    }
};

QTEST_MAIN(tst_ConflictCopies)
#include "tst_conflictcopies.moc"
