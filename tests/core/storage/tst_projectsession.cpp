/*
 * Exercises ProjectSession on a real temporary folder. It covers background saves and what edits
 * made during them do to the dirty flag, the recovery journal and the files. It also covers a Save
 * As that meets a foreign file while a save runs, closing during a save, and outside changes met
 * during a save or while text is still being typed. Every test opens its own saved copy of the
 * sample project through openSample, which installs a ScriptedQuestions so each question the
 * session asks gets a scripted answer and leaves an entry in `asked`. Results are checked on the
 * session, on the journal file, or on a Project loaded anew from disk.
 */
#include "core/models/textdocument.h"
#include "core/models/textdocumentregistry.h"
#include "core/storage/projectlock.h"
#include "core/storage/journalfile.h"
#include "core/storage/projectsession.h"
#include "core/storage/recoveryjournal.h"
#include "sampleproject.h"
#include "common/testhelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using testhelpers::readFile;
using testhelpers::writeFile;

namespace {
namespace O = Enums::Outline;

// Answers the session's questions from a script and records what was asked.
class ScriptedQuestions : public SessionQuestions
{
public:
    // Returned by moveFilesAside; false refuses to move the files in the way, which the Save As
    // test expects to make saveAs fail and keep the old path.
    bool moveAside = false;
    // Cancel by default; the typing test answers Cancel and expects the save that asked to fail
    // and leave the project dirty.
    OutsideChangeAnswer onChanged = OutsideChangeAnswer::Cancel;
    // True by default: texts changed by another program are reloaded when asked, which the
    // outside-change tests rely on.
    bool reload = true;
    // Cancel by default; no test here changes it.
    ProjectInUseAnswer inUse = ProjectInUseAnswer::Cancel;
    // One entry per question: a kind prefix such as "aside:" followed by the files joined with
    // commas, or "in use" alone; tests count entries with QStringList::filter on the prefix.
    QStringList asked;
    std::function<void()> whileAsking; // runs inside a question, as an event loop would

    // Each answer records the question before running the hook, so the entry is in `asked` even
    // when the hook edits text, and then returns the scripted value.
    bool moveFilesAside(const QStringList &files) override
    {
        asked << QStringLiteral("aside:") + files.join(',');
        run();
        return moveAside;
    }
    OutsideChangeAnswer filesChangedOnDisk(const QStringList &files) override
    {
        asked << QStringLiteral("changed:") + files.join(',');
        run();
        return onChanged;
    }
    bool reloadChangedTexts(const QStringList &files) override
    {
        asked << QStringLiteral("reload:") + files.join(',');
        run();
        return reload;
    }
    // Neither the path nor the lock status is recorded, and the hook does not run for this
    // question.
    ProjectInUseAnswer projectInUse(const QString &, const ProjectLockStatus &) override
    {
        asked << QStringLiteral("in use");
        return inUse;
    }

private:
    // std::exchange clears the hook before calling it, so it runs once, at the first question that
    // reaches run(), and a question asked from inside the hook cannot start it again.
    void run()
    {
        if (whileAsking)
            std::exchange(whileAsking, nullptr)();
    }
};

// Goes through session.project() on each call, so it finds items in whatever project the session
// holds at that moment.
outlineItem *item(ProjectSession &session, const QString &id)
{
    return session.project()->mdlOutline()->getItemByID(id);
}

// The text the journal file holds for an item, or a null string.
QString journalled(const QString &path, const QString &id)
{
    QString text;
    // Reads the whole file again on each call; when several records match, the last one read wins,
    // and records of other fields are skipped.
    for (const journalFile::Entry &entry : journalFile::read(path).entries) {
        if (entry.id == id && entry.field == u"text")
            text = entry.text;
    }
    return text;
}

// The model index of an item's text column, which the document registry takes to hand out the
// shared TextDocument.
QModelIndex textCell(ProjectSession &session, const QString &id)
{
    outlineModel *model = session.project()->mdlOutline();
    return model->indexFromItem(item(session, id), O::text);
}

} // namespace

class tst_projectsession : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run; each test's project gets a fresh marker name from m_count, so
    // tests never reuse another's files.
    QTemporaryDir m_dir;
    // Bumped by openSample before naming a project; the Save As test reads it afterwards so its
    // copy shares the number, for example P3.plq and Copy3.plq.
    int m_count = 0;

    // A saved sample project opened in `session`; returns its marker path.
    QString openSample(ProjectSession &session, ScriptedQuestions &questions)
    {
        // Installed before begin and save, so any question those calls ask is answered from the
        // script.
        session.setQuestions(&questions);
        const QString path = m_dir.filePath(QStringLiteral("P%1.plq").arg(++m_count));
        // Builds into the session's own project before begin ties it to the marker path; the save
        // that follows leaves every test with a project already on disk and not dirty.
        storagetest::buildSampleProject(*session.project());
        session.begin(path);
        // qFatal stops the whole run, since no test here can check anything without a saved
        // sample.
        if (!session.save())
            qFatal("the sample project could not be saved");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so anything kept in standard folders
        // stays out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    // An edit while a save writes keeps the project dirty; a second save asked for meanwhile runs
    // once the first is over and leaves it clean, with the edit on disk.
    void shouldFinishASaveWithTheEditsMadeDuringIt_data()
    {
        QTest::addColumn<bool>("saveAgain");
        QTest::newRow("a second save asked for meanwhile: clean, the edit on disk") << true;
        QTest::newRow("no second save: still dirty") << false;
    }
    void shouldFinishASaveWithTheEditsMadeDuringIt()
    {
        QFETCH(bool, saveAgain);
        ProjectSession session;
        ScriptedQuestions questions;
        openSample(session, questions);
        QSignalSpy finished(&session, &ProjectSession::saveFinished);
        item(session, QStringLiteral("2"))->setData(O::text, QStringLiteral("first change"));
        // Item 2 was edited before this call, so the first save takes it; isSaving is already true
        // on return, so the save goes on past this line.
        session.saveInBackground();
        QVERIFY(session.isSaving());
        // This edit comes after the first save began, and the rows expect it to keep the project
        // dirty unless a second save follows.
        item(session, QStringLiteral("4"))->setData(O::text, QStringLiteral("second change"));
        if (saveAgain)
            session.saveInBackground(); // deferred: one save at a time
        // Two saveFinished signals when a second save was asked for, one otherwise; 20 s allows
        // for slow disks.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), saveAgain ? 2 : 1, 20000);
        QTRY_VERIFY(!session.isSaving());
        // The first save must report success in its signal's second argument.
        QVERIFY(finished.first().at(1).toBool());
        // dirty() is optional; it must hold false after the second save, and true when only the
        // first ran, because item 4 changed after that save began.
        QCOMPARE(session.dirty(), std::optional<bool>(!saveAgain));
        Project reread;
        // Loading the marker into a new Project shows what is really on disk: item 4's new text is
        // there only when the second save ran.
        QVERIFY(loadProject(reread, session.path()).opened);
        QCOMPARE(reread.mdlOutline()->getItemByID(QStringLiteral("4"))->data(O::text).toString() == u"second change",
                 saveAgain);
    }

    void shouldKeepAnEditInTheJournalUntilASaveHoldsIt_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a save that wrote it") << "save" << false;
        QTest::newRow("an edit while the save wrote its files") << "edit during save" << true;
        QTest::newRow("closing once the writer has chosen") << "close" << false;
    }

    void shouldKeepAnEditInTheJournalUntilASaveHoldsIt()
    {
        QFETCH(QString, then);
        QFETCH(bool, kept);
        ProjectSession session;
        ScriptedQuestions questions;
        const QString marker = openSample(session, questions);
        RecoveryJournal *journal = session.journal();
        // Edits item 2 and then waits up to 10 s for the journal to hold it, with no save asked
        // for.
        item(session, QStringLiteral("2"))->setData(O::text, QStringLiteral("the storm"));
        // Written by itself, outside the project's folder (sync services copy that one).
        QTRY_COMPARE_WITH_TIMEOUT(journalled(journal->path(), QStringLiteral("2")), QStringLiteral("the storm"), 10000);
        QVERIFY2(!journal->path().startsWith(QFileInfo(marker).absolutePath()), qPrintable(journal->path()));

        // Three endings: a plain save, a background save with item 4 edited after it began, and a
        // close; only the second must leave the journal in place.
        if (then == u"save") {
            QVERIFY(session.save());
        } else if (then == u"edit during save") {
            QSignalSpy finished(&session, &ProjectSession::saveFinished);
            session.saveInBackground();
            // Typed after the save started, so the save does not cover it and the journal must
            // keep it.
            item(session, QStringLiteral("4"))->setData(O::text, QStringLiteral("typed meanwhile"));
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        } else {
            session.close();
        }
        // Waits for queued journal writes or removals to finish, so the existence check below sees
        // their result.
        journal->waitForWrites();
        QCOMPARE(QFileInfo::exists(journal->path()), kept);
        if (kept)
            QTRY_COMPARE_WITH_TIMEOUT(journalled(journal->path(), QStringLiteral("4")), QStringLiteral("typed meanwhile"), 10000);
    }

    // An auto-save started while the Save As dialog was open must not let files of the old
    // folder's cache count as ours in the new one: a foreign file there is asked about, and our
    // version wins when the writer says so.
    void shouldAskAboutFilesInTheWayOfASaveAsDuringASave_data()
    {
        QTest::addColumn<bool>("moveAside");
        QTest::newRow("moved aside: ours is written") << true;
        QTest::newRow("refused: nothing is written, the project stays") << false;
    }
    void shouldAskAboutFilesInTheWayOfASaveAsDuringASave()
    {
        QFETCH(bool, moveAside);
        ProjectSession session;
        ScriptedQuestions questions;
        const QString oldPath = openSample(session, questions);
        // openSample has already bumped m_count, so the copy takes the same number as the project;
        // projectFolderForMarker gives the folder its files would go in.
        const QString target = m_dir.filePath(QStringLiteral("Copy%1.plq").arg(m_count));
        const QString targetFolder = projectFolderForMarker(target);
        // A file of someone else's where our infos go, with bytes of another project.
        const QString oldInfos = readFile(projectFolderForMarker(oldPath) + QStringLiteral("/infos.txt"));
        // A foreign infos.txt sits where the copy's own infos.txt will be written.
        writeFile(targetFolder + QStringLiteral("/infos.txt"), "Title: not ours\n");
        questions.moveAside = moveAside;

        item(session, QStringLiteral("2"))->setData(O::text, QStringLiteral("changed before save as"));
        // saveAs is called while this save still writes.
        session.saveInBackground();
        QVERIFY(session.isSaving());
        const bool saved = session.saveAs(target);
        QCOMPARE(saved, moveAside);
        // Exactly one question about the foreign file, whichever answer is scripted.
        QCOMPARE(questions.asked.filter(QStringLiteral("aside:")).size(), 1);
        if (moveAside) {
            // Moved aside: the session now points at the copy, our infos.txt holds the sample's
            // title, the foreign bytes sit in infos.txt.old, and the copy's lock is ours.
            QCOMPARE(session.path(), target);
            QCOMPARE(readFile(targetFolder + QStringLiteral("/infos.txt")).contains("The Lighthouse"), true);
            QCOMPARE(readFile(targetFolder + QStringLiteral("/infos.txt.old")), QByteArray("Title: not ours\n"));
            QVERIFY(ProjectLock::inspect(target).state == ProjectLockState::Ours);
        } else {
            // Refused: the session keeps the old marker and the foreign file is left as it was.
            QCOMPARE(session.path(), oldPath);
            QCOMPARE(readFile(targetFolder + QStringLiteral("/infos.txt")), QByteArray("Title: not ours\n"));
            // The old folder still saves incrementally: its cache came back.
            QVERIFY(session.project()->saveCache().contains(QStringLiteral("infos.txt")));
            // A later save to the old folder still succeeds.
            QVERIFY(session.save());
        }
        Q_UNUSED(oldInfos)
    }

    void shouldWaitForARunningSaveWhenClosing()
    {
        ProjectSession session;
        ScriptedQuestions questions;
        const QString path = openSample(session, questions);
        item(session, QStringLiteral("2"))->setData(O::text, QStringLiteral("written while closing"));
        // A save is still running when close is called.
        session.saveInBackground();
        QVERIFY(session.isSaving());
        // isSaving is false right after close returns, so close does not leave the save running
        // behind it.
        session.close();
        QVERIFY(!session.isSaving());
        QVERIFY(!session.isOpen());
        // With no project open, dirty() holds no value at all.
        QVERIFY(!session.dirty().has_value());
        // Closing releases the lock on the marker.
        QVERIFY(ProjectLock::inspect(path).state == ProjectLockState::Free);
        Project reread;
        // The edit made before the save is on disk after the close.
        QVERIFY(loadProject(reread, path).opened);
        QCOMPARE(reread.mdlOutline()->getItemByID(QStringLiteral("2"))->data(O::text).toString(),
                 QStringLiteral("written while closing"));
    }

    void shouldLookAtOutsideChangesOnceItsOwnSaveIsOver()
    {
        ProjectSession session;
        ScriptedQuestions questions;
        const QString path = openSample(session, questions);
        // Item 10's file on disk: its last saved path, relative to the project folder.
        const QString file = projectFolderForMarker(path) + QLatin1Char('/') + item(session, QStringLiteral("10"))->lastPath();
        QSignalSpy finished(&session, &ProjectSession::saveFinished);
        QSignalSpy reloaded(&session, &ProjectSession::textsReloaded);
        item(session, QStringLiteral("2"))->setData(O::text, QStringLiteral("ours"));
        // Our save writes item 2 while item 10's file is changed behind it.
        session.saveInBackground();
        QByteArray theirs = readFile(file);
        theirs.replace("The end.", "Their ending.");
        writeFile(file, theirs);
        session.checkOutsideChanges(); // deferred: our save is writing
        QVERIFY(questions.asked.isEmpty());
        // One textsReloaded once the save is over and the check has run, with the default reload
        // answer; item 10 then holds the other program's text.
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 20000);
        QCOMPARE(item(session, QStringLiteral("10"))->data(O::text).toString(), QStringLiteral("Their ending."));
    }

    // Words typed in an open text just before another program changed it are not lost: the text
    // is not offered for reloading, and the next save asks before overwriting theirs.
    void shouldNotReloadATextWithTypingStillPending()
    {
        ProjectSession session;
        ScriptedQuestions questions;
        const QString path = openSample(session, questions);
        // The TextDocument the registry shares for item 10's text; typing into it below stays
        // pending, as hasPendingEdits confirms.
        TextDocument *text = session.project()->documents()->documentFor(textCell(session, QStringLiteral("10")));
        QVERIFY(text);
        QTextCursor cursor(text->document());
        cursor.movePosition(QTextCursor::End);
        // Appended after "The end.", leaving edits pending in the document.
        cursor.insertText(QStringLiteral(" And one more line."));
        QVERIFY(text->hasPendingEdits());

        const QString file = projectFolderForMarker(path) + QLatin1Char('/') + item(session, QStringLiteral("10"))->lastPath();
        QByteArray theirs = readFile(file);
        theirs.replace("The end.", "Their ending.");
        writeFile(file, theirs);
        // Item 10's file is changed on disk while the typing is pending.
        session.checkOutsideChanges();
        QVERIFY2(questions.asked.filter(QStringLiteral("reload:")).isEmpty(), qPrintable(questions.asked.join('|')));
        // Both the model's item 10 and the document hold the typed words, not the other program's
        // text.
        QCOMPARE(item(session, QStringLiteral("10"))->data(O::text).toString(), QStringLiteral("The end. And one more line."));
        QCOMPARE(text->document()->toPlainText(), QStringLiteral("The end. And one more line."));

        questions.onChanged = OutsideChangeAnswer::Cancel;
        // The next save finds the outside change and asks; Cancel makes it fail, the other
        // program's text stays in the file, and the project stays dirty.
        QVERIFY(!session.save());
        QCOMPARE(questions.asked.filter(QStringLiteral("changed:")).size(), 1);
        QVERIFY(readFile(file).contains("Their ending."));
        QCOMPARE(session.dirty(), std::optional<bool>(true));
    }

    // Typing that comes in while the reload question is open (its dialog runs an event loop)
    // keeps that text out of the reload.
    void shouldKeepTypingThatArrivesWhileTheReloadQuestionIsOpen()
    {
        ProjectSession session;
        ScriptedQuestions questions;
        const QString path = openSample(session, questions);
        TextDocument *text = session.project()->documents()->documentFor(textCell(session, QStringLiteral("10")));
        const QString file = projectFolderForMarker(path) + QLatin1Char('/') + item(session, QStringLiteral("10"))->lastPath();
        QByteArray theirs = readFile(file);
        theirs.replace("The end.", "Their ending.");
        writeFile(file, theirs);
        // The hook types "!" at the end of item 10 at the first question asked, from inside that
        // question as a dialog's event loop would allow.
        questions.whileAsking = [text] {
            QTextCursor cursor(text->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral("!"));
        };
        session.checkOutsideChanges();
        // The reload question is asked once, yet item 10 keeps "The end.!" rather than the other
        // program's text.
        QCOMPARE(questions.asked.filter(QStringLiteral("reload:")).size(), 1);
        QCOMPARE(item(session, QStringLiteral("10"))->data(O::text).toString(), QStringLiteral("The end.!"));
    }

    void shouldFollowTheModelInASharedDocument_data()
    {
        QTest::addColumn<QString>("typed");     // appended in the document, not yet written back
        QTest::addColumn<QString>("fromModel"); // what the model gets meanwhile
        QTest::addColumn<QString>("expected");  // the document afterwards
        QTest::newRow("no typing: the model's text") << "" << "The end, changed." << "The end, changed.";
        // Traced: with " More." typed, the document reads "The end. More."; the model's "THE end."
        // changes only the start, so both survive. With "!" typed, the model's "The end?" changes
        // the same place, and the document keeps "The end.!".
        QTest::newRow("typing at the end, change at the start: both")
            << " More." << "THE end." << "THE end. More.";
        QTest::newRow("typing and change at the same place: the typing stays")
            << "!" << "The end?" << "The end.!";
    }
    void shouldFollowTheModelInASharedDocument()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fromModel);
        QFETCH(QString, expected);
        ProjectSession session;
        ScriptedQuestions questions;
        openSample(session, questions);
        TextDocument *text = session.project()->documents()->documentFor(textCell(session, QStringLiteral("10")));
        // An empty typed value leaves the document untouched, so the first row has no pending
        // edits.
        if (!typed.isEmpty()) {
            QTextCursor cursor(text->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(typed);
        }
        // The model changes item 10 while the document may still hold uncommitted typing.
        item(session, QStringLiteral("10"))->setData(O::text, fromModel);
        QCOMPARE(text->document()->toPlainText(), expected);
        // Undo stays with the document; the model gets the document's text at the next commit.
        text->commit();
        // After commit, the model's text is the merged document text.
        QCOMPARE(item(session, QStringLiteral("10"))->data(O::text).toString(), expected);
    }
};

QTEST_MAIN(tst_projectsession)
#include "tst_projectsession.moc"
