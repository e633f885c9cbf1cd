// Crash recovery and conflict copies in the window: words typed into a window that then died,
// the answers to the recovery question, the conflicts bar and the merge view.
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/conflictcopies.h"
#include "core/storage/journalfile.h"
#include "core/storage/journalrecovery.h"
#include "core/storage/projectbackup.h"
#include "core/storage/projectsession.h"
#include "core/storage/projectwatcher.h"
#include "core/storage/recoveryjournal.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/editors/mdeditview.h"
#include "ui/mainwindow/conflictsbar.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/projectrecovery.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"
#include "common/windowtest.h"

#include <QApplication>
#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

namespace {
namespace O = Enums::Outline;

} // namespace

class tst_recoverywindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    QString m_sceneID;

    QString marker() const { return m_dir->filePath(u"Novel.plq"_qs); }
    QString folder() const { return m_dir->filePath(u"Novel"_qs); }

    // A saved project with one text "first", auto-save off; the window closes it again.
    QString createProject()
    {
        MainWindow window;
        window.welcomePage()->createFile(marker(), true);
        auto owned = std::make_unique<outlineItem>(window.mdlOutline(), u"Scene"_qs, u"md"_qs);
        outlineItem *scene = window.mdlOutline()->appendItem(std::move(owned));
        scene->getUniqueID();
        scene->setData(O::text, u"first"_qs);
        settings().setValue(u"autoSave"_qs, false);
        settings().setValue(u"autoSaveNoChanges"_qs, false);
        if (!window.saveDatas())
            return {};
        m_sceneID = scene->ID();
        const QString file = folder() + u'/' + scene->lastPath();
        window.closeProject();
        return file;
    }

    outlineItem *scene(MainWindow &window) const { return window.mdlOutline()->getItemByID(m_sceneID); }

    // A journal a crashed window left, its changes `age` ms after the project's files, holding
    // the scene's text `text` and then `more` (the bytes that follow, damaged or not).
    QString writeJournal(const QString &text, qint64 age = 1000, const QByteArray &more = {})
    {
        const qint64 time = journalRecovery::newestProjectFileTime(marker()) + age;
        const QString file = journalFile::folder() + u'/' + journalFile::baseName(marker()) + u"-crashed.journal"_qs;
        writeFile(file, journalFile::magic() + journalFile::headerRecord(journalFile::canonicalMarker(marker()), time)
                            + journalFile::fullRecord(m_sceneID, u"text"_qs, text, time) + more);
        return file;
    }

    static QString journalHolding(const QString &markerPath, const QString &id, const QString &words)
    {
        for (const QString &file : journalFile::filesOf(markerPath)) {
            for (const journalFile::Entry &entry : journalFile::read(file).entries) {
                if (entry.id == id && entry.field == u"text" && entry.text.contains(words))
                    return file;
            }
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The data folder (journals, backups) of this process and of the programs it starts.
        qputenv("HOME", QFile::encodeName(m_dir->filePath(u"home"_qs)));
        windowtest::start(m_dir, m_dialogs);
    }

    void cleanup() { windowtest::stop(m_dir, m_dialogs); }

    // GIVEN a window with auto-save off WHEN words typed into a text reach the journal and the
    // window then dies without closing (it is left as it is) THEN opening the project again from
    // its files offers the words and recovers them.
    void shouldOfferAndRecoverWordsTypedIntoAWindowThatDied()
    {
        const QString file = createProject();
        QVERIFY(!file.isEmpty());
        auto crashed = std::make_unique<MainWindow>();
        crashed->show();
        QVERIFY(crashed->loadProject(marker()));
        QVERIFY(crashed->openText(m_sceneID));
        MDEditView *editor = nullptr;
        QTRY_VERIFY((editor = crashed->projectPage()->redacEditor->currentEditor()
                                  ? crashed->projectPage()->redacEditor->currentEditor()->txtRedacText
                                  : nullptr)
                    && editor->isVisible());
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, u" lighthouse keeper"_qs);
        // On disk within the journal's two seconds (a loaded machine gets more, never a fixed wait).
        QTRY_VERIFY_WITH_TIMEOUT(!journalHolding(marker(), m_sceneID, u"lighthouse keeper"_qs).isEmpty(), 10000);
        QVERIFY(!readFile(file).contains("lighthouse")); // never saved

        MainWindow window;
        m_dialogs->choices = {0}; // Recover
        QVERIFY(window.loadProject(marker()));
        QCOMPARE(scene(window)->text(), u"first"_qs); // nothing applied before the answer
        QTRY_COMPARE(m_dialogs->views.size(), 1);
        QVERIFY2(m_dialogs->views.first().contains(u"lighthouse keeper"_qs), qPrintable(m_dialogs->views.first()));
        QCOMPARE(scene(window)->text(), u"first lighthouse keeper"_qs);
        QCOMPARE(window.projectDirty(), std::optional<bool>(true));
        QVERIFY(window.saveDatas());
        QVERIFY(readFile(file).contains("first lighthouse keeper"));
        // The dead window's journal went with the save that holds its words; so did ours.
        QTRY_VERIFY(journalFile::filesOf(marker()).isEmpty());
    }

    void shouldFollowTheAnswerToTheRecoveryQuestion_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("held"); // the journal is kept for the next open
        QTest::newRow("recover") << 0 << "first, and the storm" << false;
        QTest::newRow("discard") << 1 << "first" << false;
        QTest::newRow("later") << 2 << "first" << true;
        QTest::newRow("the box closed") << -1 << "first" << true;
    }

    void shouldFollowTheAnswerToTheRecoveryQuestion()
    {
        QFETCH(int, choice);
        QFETCH(QString, text);
        QFETCH(bool, held);
        QVERIFY(!createProject().isEmpty());
        const QString journal = writeJournal(u"first, and the storm"_qs);
        MainWindow window;
        if (choice >= 0)
            m_dialogs->choices = {choice};
        QVERIFY(window.loadProject(marker()));
        QTRY_COMPARE(m_dialogs->count(u"choose"_qs), 1);
        QCOMPARE(m_dialogs->calls.constLast().title, u"Recover unsaved changes"_qs);
        QCOMPARE(m_dialogs->viewAnswers.constFirst(), QStringList({u"Recover"_qs, u"Discard"_qs, u"Later"_qs}));
        QCOMPARE(scene(window)->text(), text);
        QCOMPARE(QFileInfo::exists(journalFile::heldName(journal)), held);
        if (choice == 1)
            QVERIFY(journalFile::filesOf(marker()).isEmpty());
        QVERIFY(window.closeProject());

        // Reopened: a held journal is asked about again, a spent one is not.
        m_dialogs->choices = {1};
        QVERIFY(window.loadProject(marker()));
        QTRY_COMPARE(m_dialogs->count(u"choose"_qs), held ? 2 : 1);
        QCOMPARE(scene(window)->text(), text);
        QVERIFY(window.closeProject());
        QTRY_VERIFY(journalFile::filesOf(marker()).isEmpty());
    }

    void shouldOfferOnlyAJournalNewerThanTheFilesAndReadItUpToTheDamage_data()
    {
        QTest::addColumn<qint64>("age"); // of the journal's changes against the files, in ms
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("logged");
        QTest::newRow("a journal older than the project's files is ignored")
            << qint64(-60000) << false << "older than the project's files";
        QTest::newRow("a damaged journal offers what comes before the damage")
            << qint64(1000) << true << "is damaged at byte";
    }

    void shouldOfferOnlyAJournalNewerThanTheFilesAndReadItUpToTheDamage()
    {
        QFETCH(qint64, age);
        QFETCH(bool, damaged);
        QFETCH(QString, logged);
        QVERIFY(!createProject().isEmpty());
        QByteArray more;
        if (damaged) {
            const qint64 time = journalRecovery::newestProjectFileTime(marker()) + age + 10;
            more = journalFile::fullRecord(m_sceneID, u"text"_qs, u"first, and the storm rose"_qs, time);
            more[more.size() - 3] = char(more.at(more.size() - 3) ^ 0x20); // its checksum no longer fits
        }
        writeJournal(u"first, and the storm"_qs, age, more);
        QTest::ignoreMessage(damaged ? QtWarningMsg : QtInfoMsg, QRegularExpression(QRegularExpression::escape(logged)));
        MainWindow window;
        m_dialogs->choices = {0}; // Recover
        QSignalSpy checked(window.projectRecovery(), &ProjectRecovery::journalsChecked);
        QVERIFY(window.loadProject(marker()));
        QVERIFY(checked.wait());
        QCOMPARE(m_dialogs->count(u"choose"_qs), damaged ? 1 : 0);
        QCOMPARE(scene(window)->text(), damaged ? u"first, and the storm"_qs : u"first"_qs);
        if (damaged)
            QVERIFY2(m_dialogs->calls.constLast().text.contains(u"damaged"_qs), qPrintable(m_dialogs->calls.constLast().text));
    }

    void shouldShowTheConflictsBarOnOpeningAndWhenACopyAppears()
    {
        const QString file = createProject();
        const QString copy = file.chopped(3) + u" (conflicted copy 2026-12-17).md"_qs;
        writeFile(copy, readFile(file));
        MainWindow window;
        QVERIFY(window.loadProject(marker()));
        ConflictsBar *bar = window.projectRecovery()->conflictsBar();
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->count(), 1);
        QVERIFY(bar->message->text().contains(u'1'));

        window.projectWatcher()->setQuietInterval(50);
        writeFile(folder() + u"/infos (Anna's conflicted copy 2026-12-17 101010).txt"_qs, "Title: Theirs\n");
        QTRY_COMPARE(bar->count(), 2);
        QVERIFY(!bar->isHidden());
        QCOMPARE(scene(window)->text(), u"first"_qs); // never read
    }

    void shouldSettleACopyAsTheMergeViewIsAnswered_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("newText");
        QTest::addColumn<bool>("settled");
        QTest::newRow("keep ours") << 0 << "first" << false << true;
        QTest::newRow("take theirs") << 1 << "their words" << false << true;
        QTest::newRow("take theirs as a new text") << 2 << "first" << true << true;
        QTest::newRow("later") << 3 << "first" << false << false;
    }

    void shouldSettleACopyAsTheMergeViewIsAnswered()
    {
        QFETCH(int, choice);
        QFETCH(QString, text);
        QFETCH(bool, newText);
        QFETCH(bool, settled);
        const QString file = createProject();
        QByteArray theirs = readFile(file);
        theirs.replace("first", "their words");
        const QString copy = file.chopped(3) + u".sync-conflict-20261217-101010-ABCDEF1.md"_qs;
        writeFile(copy, theirs);
        MainWindow window;
        window.show();
        QVERIFY(window.loadProject(marker()));
        const int rows = window.mdlOutline()->rowCount();
        ConflictsBar *bar = window.projectRecovery()->conflictsBar();
        m_dialogs->choices = {choice};
        QTest::mouseClick(bar->btnReview, Qt::LeftButton);
        QTRY_COMPARE(m_dialogs->views.size(), 1);
        QVERIFY2(m_dialogs->views.first().contains(u"first"_qs) && m_dialogs->views.first().contains(u"their words"_qs),
                 qPrintable(m_dialogs->views.first()));

        QCOMPARE(scene(window)->text(), text);
        QCOMPARE(window.mdlOutline()->rowCount(), rows + (newText ? 1 : 0));
        if (newText)
            QCOMPARE(window.mdlOutline()->rootItem()->children().constLast()->text(), u"their words"_qs);
        QCOMPARE(QFileInfo::exists(copy), !settled);
        QCOMPARE(bar->count(), settled ? 0 : 1);
        // A settled copy is in the backups, byte for byte, never deleted.
        QStringList kept;
        QDirIterator it(projectBackup::backupFolderFor(marker()) + u"/conflicts"_qs, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            kept.append(it.next());
        QCOMPARE(kept.size(), settled ? 1 : 0);
        if (settled)
            QCOMPARE(readFile(kept.first()), theirs);
        QCOMPARE(window.projectDirty().value_or(false), choice == 1 || choice == 2);
    }
};

QTEST_MAIN(tst_recoverywindow)
#include "tst_recoverywindow.moc"
