/*
 * Tests how saves behave when another program changed a project's files after the last save. A
 * folder save records a FileStamp for each member it writes, in a hash the caller keeps. The next
 * saveProjectFolder call checks the files it would write, remove or rename against those stamps,
 * and refuses when one changed unless it is given OutsideChangePolicy::Overwrite. DurableBatch
 * stages writes as temporaries and then commits each as a whole-file replacement, reporting
 * failures per file. At the project level, saveProject passes the changed files to the question
 * callback set on the Project, and the OutsideChangeAnswer decides what reaches the disk, the
 * model and a side copy.
 */
#include "core/storage/durablebatch.h"
#include "core/storage/folderstore.h"
#include "core/storage/loadsave.h"
#include "core/storage/outsidechanges.h"
#include "sampleproject.h"
#include "common/testhelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using testhelpers::readFile;
using testhelpers::writeFile;

// Registered with the meta-type system so that QTest::addColumn and QFETCH can carry an
// OutsideChangeAnswer column in the data rows below.
Q_DECLARE_METATYPE(OutsideChangeAnswer)

namespace {

namespace O = Enums::Outline;

// Gives the file new bytes of the same size and puts its old modification time back, as a
// program writing within the same tick of a coarse clock would.
void rewriteKeepingSizeAndTime(const QString &path, const QByteArray &bytes)
{
    // The file is stat'ed before the write so that its old size and both of its timestamps can be
    // checked and restored afterwards.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    // Precondition: the new bytes must be exactly as long as the old file, otherwise the size
    // alone would show the change and the case would not test a check that sees only size and
    // time.
    QCOMPARE(qint64(bytes.size()), qint64(before.st_size));
    writeFile(path, bytes);
    // utimensat takes the access time first and the modification time second; putting both back
    // leaves size and mtime as they were, so only the content differs.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The sample project, saved at path: the state another program then changes.
bool saveSample(Project &project, const QString &path, bool zip)
{
    // Fills the project with the shared sample content before setting the path, because
    // saveProject writes to the path set on the project.
    storagetest::buildSampleProject(project);
    project.setPath(path);
    return saveProject(project, zip).ok;
}

// Lists one folder's entries without descending into subfolders, sorted by name so results compare
// with literal lists. Hidden entries are included so that leftover dot-named temporaries show up.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class tst_outsidechanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the settings and saves made here stay
    // out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // --- the folder writer ---------------------------------------------------------------

    void shouldRefuseToReplaceAFileChangedByAnotherProgram_data()
    {
        // Each row names the outside change made to member a before the second save, and what that
        // save would then do to a.
        QTest::addColumn<QString>("how");
        QTest::newRow("a longer text") << "longer";
        QTest::newRow("same size and time") << "same size and time";
        // In this row the next member list drops a, so the save would delete a file that was
        // edited elsewhere.
        QTest::newRow("a file the save would remove") << "removed";
        // In this row a is renamed to outline/2-A.md, so the save would move the changed file away
        // before writing.
        QTest::newRow("a file the save moves before writing") << "moved";
    }

    void shouldRefuseToReplaceAFileChangedByAnotherProgram()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        // cache and stamps carry state from one save to the next. The same stamps hash must be
        // passed to each call for the writer to know what it last wrote.
        QHash<QString, QByteArray> cache;
        QHash<QString, FileStamp> stamps;
        const QString a = QStringLiteral("outline/0-A.md");
        const QString b = QStringLiteral("outline/1-B.md");
        QVERIFY(saveProjectFolder(folder, {{a, "alpha"}, {b, "beta"}}, {}, cache, ClashPolicy::Refuse, {}, &stamps)
                    .problems.isEmpty());
        // One stamp for each member written: two members, two stamps.
        QCOMPARE(stamps.size(), 2);

        // The default next state is our edit to a with b unchanged; the branches below replace it
        // for the removed and moved rows.
        QList<ProjectMember> next = {{a, "ALPHA"}, {b, "beta"}};
        QList<MemberRename> renames;
        if (how == u"longer") {
            writeFile(folder + "/" + a, "alpha, then more from elsewhere");
        } else if (how == u"same size and time") {
            // ALPHa has the same five bytes as alpha and the helper restores the old times, so
            // only the content betrays the edit.
            rewriteKeepingSizeAndTime(folder + "/" + a, "ALPHa");
        } else if (how == u"removed") {
            writeFile(folder + "/" + a, "alpha, edited elsewhere");
            next = {{b, "beta"}};
        } else {
            writeFile(folder + "/" + a, "alpha, edited elsewhere");
            next = {{b, "beta"}, {QStringLiteral("outline/2-A.md"), "ALPHA"}};
            renames = {{a, QStringLiteral("outline/2-A.md")}};
        }
        // The outside version of a, kept to prove that the refused save left it untouched.
        const QByteArray theirs = readFile(folder + "/" + a);

        // No outside-change policy is passed here, and the writer must stop because of a's change.
        const FolderSaveResult refused = saveProjectFolder(folder, next, renames, cache, ClashPolicy::Refuse, {}, &stamps);
        QVERIFY(refused.refused);
        // Only a is reported, because b's bytes still match what was stamped.
        QCOMPARE(refused.changedOnDisk, QStringList{a});
        QCOMPARE(readFile(folder + "/" + a), theirs);
        // Nothing was written, removed or renamed: the outline still holds exactly the first
        // save's two files, with no 2-A.md.
        QCOMPARE(entriesOf(folder + "/outline"), (QStringList{QStringLiteral("0-A.md"), QStringLiteral("1-B.md")}));

        // The same call with OutsideChangePolicy::Overwrite writes, removes or renames despite the
        // outside change.
        const FolderSaveResult forced = saveProjectFolder(folder, next, renames, cache, ClashPolicy::Refuse, {}, &stamps,
                                                          OutsideChangePolicy::Overwrite);
        QVERIFY2(forced.problems.isEmpty(), qPrintable(forced.problems.join(u'\n')));
        for (const ProjectMember &member : std::as_const(next))
            QCOMPARE(readFile(folder + "/" + member.path), member.content);
        // Stamps follow the members. In the removed row next has one member, so one stamp is left;
        // the other rows keep two.
        QCOMPARE(stamps.size(), next.size());
        // Once written again, the next save finds nothing changed.
        QVERIFY(!saveProjectFolder(folder, next, {}, cache, ClashPolicy::Refuse, {}, &stamps).refused);
    }

    // Outside edits matter only for files the save would touch. b's text in the new member list
    // equals what was last saved, so the writer neither rewrites b nor refuses over its outside
    // edit.
    void shouldNotAskAboutFilesItLeavesAlone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        QHash<QString, QByteArray> cache;
        QHash<QString, FileStamp> stamps;
        const QString a = QStringLiteral("outline/0-A.md");
        const QString b = QStringLiteral("outline/1-B.md");
        // The result is ignored; this first save only sets up the files, the cache and the stamps.
        saveProjectFolder(folder, {{a, "alpha"}, {b, "beta"}}, {}, cache, ClashPolicy::Refuse, {}, &stamps);
        writeFile(folder + "/" + b, "beta, edited elsewhere");
        const FolderSaveResult saved = saveProjectFolder(folder, {{a, "ALPHA"}, {b, "beta"}}, {}, cache,
                                                         ClashPolicy::Refuse, {}, &stamps);
        QVERIFY(!saved.refused);
        QCOMPARE(readFile(folder + "/" + a), QByteArray("ALPHA"));
        // b keeps the outside text: the save did not write it and did not refuse because of it.
        QCOMPARE(readFile(folder + "/" + b), QByteArray("beta, edited elsewhere"));
    }

    // --- the batch of durable writes -----------------------------------------------------

    void shouldReplaceFilesWholeKeepingTheirPermissionsAndLeaveNoTemporary()
    {
        QTemporaryDir dir;
        // kept gets owner-only permissions, so the test can check that the replacement carries
        // them over.
        const QString kept = dir.filePath(QStringLiteral("kept.txt"));
        writeFile(kept, "old");
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkpath(blocked + "/inside")); // a folder in the way: the rename fails

        // stage writes each content to a temporary beside its target. commit then puts every
        // staged file in place and reports the outcome for each.
        DurableBatch batch;
        QString error;
        QVERIFY(batch.stage(kept, "new", &error));
        // Staging succeeds even for the blocked path; its failure shows only at commit.
        QVERIFY(batch.stage(blocked, "never", &error));
        QVERIFY(batch.stage(dir.filePath(QStringLiteral("fresh.txt")), "fresh", &error));
        // commit does not stop at the first failure: fresh.txt, staged after blocked, is still
        // written.
        const DurableBatch::Outcome outcome = batch.commit();

        QCOMPARE(outcome.committed.size(), 2);
        QCOMPARE(outcome.failed.size(), 1);
        // failed holds pairs of a path and a message, and the message names the path.
        QCOMPARE(outcome.failed.first().first, blocked);
        QVERIFY(outcome.failed.first().second.contains(blocked));
        QCOMPARE(readFile(kept), QByteArray("new"));
        // Only the owner's read and write bits are set, as before the replace; group and others
        // gain no read access.
        QCOMPARE(QFileInfo(kept).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFileInfo(blocked).isDir());
        // No temporary is left: only the two written files and the blocking folder remain.
        QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("blocked"), QStringLiteral("fresh.txt"), QStringLiteral("kept.txt")}));
        // Each committed entry carries a stamp that changedSince accepts for the file's current
        // bytes, so a later save sees no outside change.
        for (const DurableBatch::Committed &done : outcome.committed)
            QVERIFY(!changedSince(done.path, done.stamp, readFile(done.path)));
    }

    // A batch destroyed without a commit removes the temporaries made by its stage calls, and the
    // target file is never created.
    void abandonedBatchRemovesItsTemporaries()
    {
        QTemporaryDir dir;
        {
            DurableBatch batch;
            QString error;
            QVERIFY(batch.stage(dir.filePath(QStringLiteral("a.md")), "a", &error));
        }
        QVERIFY(entriesOf(dir.path()).isEmpty());
    }

    // A save deletes a leftover temporary only when it is old, follows the dot, member name, tag,
    // .tmp pattern, and belongs to a member being saved.
    void savesRemoveOnlyOldTemporariesOfMembers()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("P"));
        const QString outline = folder + QStringLiteral("/outline");
        const QStringList left = {QStringLiteral(".0-A.md.0123abcd.tmp"),       // an interrupted save's
                                  QStringLiteral(".0-A.md.89abcdef.tmp"),       // a save still running
                                  QStringLiteral(".notes.txt.0123abcd.tmp"),    // not a member's
                                  QStringLiteral(".0-A.md.tmp")};               // not our pattern
        for (const QString &name : left)
            writeFile(outline + u'/' + name, "x");
        // Entries 0, 2 and 3 are aged by an hour; entry 1 keeps its fresh time, as the temporary
        // of a save still running would.
        for (const QString &name : {left.at(0), left.at(2), left.at(3)}) {
            QFile file(outline + u'/' + name);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QHash<QString, QByteArray> cache;
        // Default policies, and a single member, outline/0-A.md.
        QVERIFY(!saveProjectFolder(folder, {{QStringLiteral("outline/0-A.md"), "a"}}, {}, cache).refused);
        QStringList remaining = entriesOf(outline);
        // Of the four leftovers, only the old temporary of member 0-A.md is gone.
        QStringList expected = {left.at(1), left.at(2), left.at(3), QStringLiteral("0-A.md")};
        // Both lists are sorted so the comparison does not depend on the order of the literal
        // list.
        remaining.sort();
        expected.sort();
        QCOMPARE(remaining, expected);
    }

    // --- the project save and the writer's answers ---------------------------------------

    void eachAnswerDoesWhatItSays_data()
    {
        // Cancel writes nothing. KeepDisk leaves the disk as it is and takes its text into the
        // model. Overwrite writes ours. SaveCopy keeps theirs on disk and in the model and writes
        // ours to a side file.
        QTest::addColumn<OutsideChangeAnswer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("textOnDisk");   // the changed item's file holds this text
        QTest::addColumn<QString>("textInModel");  // and its item this one
        QTest::addColumn<QString>("textInCopy");   // empty: no copy
        QTest::newRow("cancel saves nothing") << OutsideChangeAnswer::Cancel << false << "theirs" << "ours" << "";
        QTest::newRow("keep the disk version") << OutsideChangeAnswer::KeepDisk << true << "theirs" << "theirs" << "";
        QTest::newRow("overwrite") << OutsideChangeAnswer::Overwrite << true << "ours" << "ours" << "";
        QTest::newRow("save a copy of ours") << OutsideChangeAnswer::SaveCopy << true << "theirs" << "theirs" << "ours";
    }

    // A folder project with two scenes is saved and loaded again. Then the scene's file changes on
    // disk, both items change in the model, and the save must ask once about that one file.
    void eachAnswerDoesWhatItSays()
    {
        QFETCH(OutsideChangeAnswer, answer);
        QFETCH(bool, saved);
        QFETCH(QString, textOnDisk);
        QFETCH(QString, textInModel);
        QFETCH(QString, textInCopy);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("N.plq"));
        {
            Project project;
            // settings() is global, so it is reset before each load and save to keep earlier cases
            // from leaking into this one.
            settings().reset();
            outlineItem *chapter = storagetest::addItem(project.mdlOutline()->rootItem(), QStringLiteral("Chapter"), QStringLiteral("folder"));
            storagetest::addItem(chapter, QStringLiteral("Scene"), QStringLiteral("md"))->setData(O::text, QStringLiteral("first"));
            storagetest::addItem(chapter, QStringLiteral("Other"), QStringLiteral("md"))->setData(O::text, QStringLiteral("other"));
            project.setPath(path);
            // Closing the block drops this project, so the project under test is one freshly
            // loaded from disk.
            QVERIFY(saveProject(project, false).ok);
        }
        Project project;
        settings().reset();
        QVERIFY(loadProject(project, path).opened);
        outlineItem *scene = project.mdlOutline()->rootItem()->child(0)->child(0);
        outlineItem *other = project.mdlOutline()->rootItem()->child(0)->child(1);
        // The scene's file sits in the folder N beside the marker, at the item's last saved path.
        const QString file = dir.filePath(QStringLiteral("N/") + scene->lastPath());

        // Another program edits the scene; the writer edits it too, and another text.
        QByteArray disk = readFile(file);
        // Only the scene text is replaced, so the rest of the file stays as the save wrote it.
        disk.replace("first", "theirs");
        writeFile(file, disk);
        scene->setData(O::text, QStringLiteral("ours"));
        // other is edited only in the model; whether its edit reaches the disk shows whether the
        // save went ahead.
        other->setData(O::text, QStringLiteral("other, edited"));

        QStringList asked;
        // The callback receives the changed files' paths and its return value decides; asked
        // records every call.
        project.setOutsideChangeQuestion([&](const QStringList &files) {
            asked += files;
            return answer;
        });
        const ProjectSaveResult result = saveProject(project, false);
        // Only the scene's file is asked about, given as a full path.
        QCOMPARE(asked, QStringList{file});
        QCOMPARE(result.ok, saved);
        // changedOnDisk is reported whatever the answer, Cancel included.
        QCOMPARE(result.changedOnDisk, QStringList{file});

        Project reloaded;
        settings().reset();
        QVERIFY(loadProject(reloaded, path).opened);
        QCOMPARE(reloaded.mdlOutline()->rootItem()->child(0)->child(0)->text(), textOnDisk);
        // other's edit is on disk only when the save went ahead: Cancel writes nothing at all, not
        // even unrelated files.
        QCOMPARE(reloaded.mdlOutline()->rootItem()->child(0)->child(1)->text(), saved ? u"other, edited"_qs : u"other"_qs);
        // KeepDisk and SaveCopy load the disk text into the live item; Cancel and Overwrite leave
        // ours there.
        QCOMPARE(scene->text(), textInModel);
        if (textInCopy.isEmpty()) {
            QVERIFY(result.copies.isEmpty());
        } else {
            QCOMPARE(result.copies.size(), 1);
            // The copy is written into the same folder as the changed file.
            QCOMPARE(QFileInfo(result.copies.first()).absolutePath(), QFileInfo(file).absolutePath());
            QVERIFY(readFile(result.copies.first()).contains(textInCopy.toUtf8()));
            // The copy is no member: loading the project again does not take it for a text.
            QCOMPARE(reloaded.mdlOutline()->rootItem()->child(0)->childCount(), 2);
        }
        if (saved) // the disk and the project agree again: the next save asks nothing
            QVERIFY(saveProject(project, false).ok);
        // Exactly one question across both saves: after any answer that saves, the stamps match
        // the disk again.
        QCOMPARE(asked.size(), 1);
    }

    // Each row gives an answer, whether the save succeeds, the title the archive must then hold,
    // and whether a copy appears beside it.
    void anArchiveChangedElsewhereIsNeverReplacedSilently_data()
    {
        QTest::addColumn<OutsideChangeAnswer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("titleInArchive");
        QTest::addColumn<bool>("copyBeside");
        QTest::newRow("cancel") << OutsideChangeAnswer::Cancel << false << "Theirs" << false;
        QTest::newRow("keep the archive on disk") << OutsideChangeAnswer::KeepDisk << true << "Theirs" << false;
        QTest::newRow("overwrite") << OutsideChangeAnswer::Overwrite << true << "Ours" << false;
        QTest::newRow("save a copy of ours") << OutsideChangeAnswer::SaveCopy << true << "Theirs" << true;
    }

    void anArchiveChangedElsewhereIsNeverReplacedSilently()
    {
        QFETCH(OutsideChangeAnswer, answer);
        QFETCH(bool, saved);
        QFETCH(QString, titleInArchive);
        QFETCH(bool, copyBeside);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Z.plq"));
        // Loads the archive into a separate project and returns its first info value, or a text
        // that no title here uses when the file does not open.
        auto titleOf = [](const QString &archive) {
            Project project;
            settings().reset();
            return loadProject(project, archive).opened
                ? flatData::value(project.mdlFlatData(), flatData::infoRow, 0)
                : QStringLiteral("<not a project>");
        };
        {
            Project project;
            // A zip project, so the whole project is the single archive file at path.
            QVERIFY(saveSample(project, path, true));
        }
        Project project;
        settings().reset();
        QVERIFY(loadProject(project, path).opened);
        {
            // Another copy of the program (or a sync service) writes the archive meanwhile.
            Project other;
            settings().reset();
            QVERIFY(loadProject(other, path).opened);
            flatData::setValue(other.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("Theirs"));
            // This save goes through because other's own record matches the file; it changes the
            // archive after project has loaded it.
            QVERIFY(saveProject(other, true).ok);
        }
        flatData::setValue(project.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("Ours"));

        QStringList asked;
        project.setOutsideChangeQuestion([&](const QStringList &files) {
            asked += files;
            return answer;
        });
        const ProjectSaveResult result = saveProject(project, true);
        // For an archive project the question names the archive path itself, not a member inside
        // it.
        QCOMPARE(asked, QStringList{path});
        QCOMPARE(result.ok, saved);
        QCOMPARE(titleOf(path), titleInArchive);
        // KeepDisk and SaveCopy leave the archive unlike the open project, so the caller must load
        // it again; Cancel and Overwrite do not.
        QCOMPARE(result.reloadNeeded, answer == OutsideChangeAnswer::KeepDisk || answer == OutsideChangeAnswer::SaveCopy);
        // SaveCopy writes our version beside the archive as a second archive that opens as a
        // project with our title.
        QCOMPARE(result.copies.size(), copyBeside ? 1 : 0);
        if (copyBeside)
            QCOMPARE(titleOf(result.copies.first()), QStringLiteral("Ours"));
        // Without a question (the command line), the save refuses.
        if (!saved) {
            // Clearing the callback removes the only way to answer the question.
            project.setOutsideChangeQuestion({});
            QVERIFY(!saveProject(project, true).ok);
            QCOMPARE(titleOf(path), QStringLiteral("Theirs"));
        }
    }

    // KeepDisk on infos.txt, a file that is no outline text, still saves but reports reloadNeeded
    // and lists the file in keptOnDisk by its project-relative name; the disk bytes stay theirs.
    void keepingTheDiskVersionOfAFileThatIsNoTextAsksForANewLoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("N.plq"));
        Project project;
        QVERIFY(saveSample(project, path, false));
        const QString infos = dir.filePath(QStringLiteral("N/infos.txt"));
        // Appends a line on disk, while the model's first info row is set to a different value
        // below.
        writeFile(infos, readFile(infos) + "Series:         Theirs\n");
        const QByteArray theirs = readFile(infos);
        flatData::setValue(project.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("Ours"));

        project.setOutsideChangeQuestion([](const QStringList &) { return OutsideChangeAnswer::KeepDisk; });
        const ProjectSaveResult result = saveProject(project, false);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.reloadNeeded);
        // keptOnDisk holds the name relative to the project folder, while changedOnDisk in other
        // cases holds full paths.
        QCOMPARE(result.keptOnDisk, QStringList{QStringLiteral("infos.txt")});
        QCOMPARE(readFile(infos), theirs);
    }

    // With no question set, saveProject refuses on an outside change and reports the full path;
    // passing OutsideChangePolicy::Overwrite then replaces the file.
    void withoutAQuestionTheSaveRefuses()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("N.plq"));
        Project project;
        QVERIFY(saveSample(project, path, false));
        const QString summary = dir.filePath(QStringLiteral("N/summary.txt"));
        // The whole summary file is replaced with one line that differs from what the model holds.
        writeFile(summary, "Sentence:       Theirs\n");
        flatData::setValue(project.mdlFlatData(), flatData::summaryRow, 1, QStringLiteral("Ours"));
        const ProjectSaveResult refused = saveProject(project, false);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.changedOnDisk, QStringList{summary});
        QCOMPARE(readFile(summary), QByteArray("Sentence:       Theirs\n"));
        // ClashPolicy::Refuse is given only to reach the fourth argument, the outside-change
        // policy.
        QVERIFY(saveProject(project, false, ClashPolicy::Refuse, OutsideChangePolicy::Overwrite).ok);
        QVERIFY(readFile(summary).contains("Ours"));
    }
};

QTEST_MAIN(tst_outsidechanges)
#include "tst_outsidechanges.moc"
