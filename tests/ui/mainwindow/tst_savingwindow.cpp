/*
 * Drives saving in MainWindow against changes that other programs make to a text's file.
 * openProjectWithAText creates and saves a project with one text and returns that text's file, and
 * editedElsewhere rewrites the file with "theirs" in place of "first". The tests cover several
 * cases: the question asked when a save meets an outside change, and what each button leaves on
 * disk, in the window and in the dirty flag; an edit made while a save runs; closing during a
 * save; and the offer to load an outside change into a text with no edits of its own.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/projectwatcher.h"
#include "ui/mainwindow/mainwindow.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"
#include "common/windowtest.h"

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

namespace {
namespace O = Enums::Outline;
}

class tst_savingwindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;

    QString projectPath() const { return m_dir->filePath(u"Novel.plq"_qs); }

    // A project with one text, saved, open in the window; returns the text's file.
    QString openProjectWithAText(MainWindow &window, outlineItem *&scene)
    {
        // createFile opens the new project in the window, so the returned scene belongs to its
        // outline model.
        window.welcomePage()->createFile(projectPath(), true);
        auto owned = std::make_unique<outlineItem>(window.mdlOutline(), u"Scene"_qs, u"md"_qs);
        scene = window.mdlOutline()->appendItem(std::move(owned));
        scene->getUniqueID();
        scene->setData(O::text, u"first"_qs);
        if (!window.saveDatas())
            return {};
        // A 50 ms quiet interval lets the watcher report outside changes soon after a test writes
        // the file.
        window.projectWatcher()->setQuietInterval(50);
        // lastPath is relative to the project folder "Novel" beside the marker.
        return m_dir->filePath(u"Novel/"_qs + scene->lastPath());
    }

    // What another program does: the same file with its own words.
    static QByteArray editedElsewhere(const QString &file)
    {
        // The returned bytes let a test compare the file exactly, for example to prove that a
        // question left it untouched.
        QByteArray bytes = readFile(file);
        bytes.replace("first", "theirs");
        writeFile(file, bytes);
        return bytes;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        windowtest::start(m_dir, m_dialogs);
    }

    void cleanup() { windowtest::stop(m_dir, m_dialogs); }

    void savingAsksBeforeReplacingATextChangedElsewhere_data()
    {
        // -1 leaves choices unset, which the scripted box takes as closing it.
        QTest::addColumn<int>("choice"); // the button, in the order the question shows them
        QTest::addColumn<QString>("textOnDisk");
        QTest::addColumn<QString>("textInWindow");
        // A file matching "*.ours*" beside the text, holding the window's words.
        QTest::addColumn<bool>("copyBeside");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("keep the version on disk") << 0 << "theirs" << "theirs" << false << false;
        QTest::newRow("overwrite with mine") << 1 << "ours" << "ours" << false << false;
        // Keep both: the disk keeps theirs, the window takes theirs, and our words survive only in
        // the copy beside.
        QTest::newRow("keep both") << 2 << "theirs" << "theirs" << true << false;
        // Cancel writes nothing, and the window keeps its own words, so the project is still
        // dirty.
        QTest::newRow("cancel") << 3 << "theirs" << "ours" << false << true;
        QTest::newRow("closing the box") << -1 << "theirs" << "ours" << false << true;
    }

    void savingAsksBeforeReplacingATextChangedElsewhere()
    {
        QFETCH(int, choice);
        QFETCH(QString, textOnDisk);
        QFETCH(QString, textInWindow);
        QFETCH(bool, copyBeside);
        QFETCH(bool, dirty);
        MainWindow window;
        outlineItem *scene = nullptr;
        const QString file = openProjectWithAText(window, scene);
        QVERIFY(!file.isEmpty());

        // The file changes before our edit, so the save meets a file it did not write itself.
        editedElsewhere(file);
        scene->setData(O::text, u"ours"_qs);
        QVERIFY(window.projectDirty().value_or(false));
        if (choice >= 0)
            m_dialogs->choices = {choice};
        window.actSave->trigger();
        // The save runs on after trigger returns, so the question is polled for; the checks then
        // wait for the save to end.
        QTRY_COMPARE(m_dialogs->count(u"choose"_qs), 1);
        QTRY_VERIFY(!window.isSaving());
        const ScriptedDialogProvider::Call asked = m_dialogs->calls.constLast();
        // The question names the file relative to the project folder.
        QVERIFY2(asked.text.contains(QDir(m_dir->filePath(u"Novel"_qs)).relativeFilePath(file)), qPrintable(asked.text));

        QVERIFY2(readFile(file).contains(textOnDisk.toUtf8()), readFile(file).constData());
        QCOMPARE(scene->text(), textInWindow);
        QCOMPARE(window.projectDirty().value_or(false), dirty);
        // Copies are found by name pattern in the text's own folder.
        const QStringList copies = QDir(QFileInfo(file).absolutePath()).entryList({u"*.ours*"_qs});
        QCOMPARE(copies.size(), copyBeside ? 1 : 0);
        if (copyBeside)
            QVERIFY(readFile(QFileInfo(file).absolutePath() + u'/' + copies.first()).contains("ours"));
    }

    void anEditWhileTheFilesAreWrittenKeepsTheProjectDirty()
    {
        MainWindow window;
        outlineItem *scene = nullptr;
        const QString file = openProjectWithAText(window, scene);
        scene->setData(O::text, u"saved"_qs);
        // Made before trigger, so the end of this save is counted.
        QSignalSpy saved(&window, &MainWindow::projectSaved);
        window.actSave->trigger();
        // The save is still running when trigger returns, so the edit below falls between writing
        // and finishing.
        QVERIFY(window.isSaving());
        // This edit comes after the save took its text, so the file gets "saved" and the project
        // stays dirty.
        scene->setData(O::text, u"typed during the save"_qs);
        QTRY_COMPARE(saved.count(), 1);
        QVERIFY(readFile(file).contains("saved"));
        QCOMPARE(window.projectDirty(), std::optional<bool>(true));
        // Closing waits for nothing and saves the rest.
        settings().setValue(u"saveOnQuit"_qs, true);
        QVERIFY(window.closeProject());
        QVERIFY(readFile(file).contains("typed during the save"));
    }

    void closingWhileTheFilesAreWrittenWaitsForThem()
    {
        MainWindow window;
        outlineItem *scene = nullptr;
        const QString file = openProjectWithAText(window, scene);
        scene->setData(O::text, u"the last words"_qs);
        // saveOnQuit off: any unsaved change would raise a question, so zero questions proves the
        // running save finished before the close went on.
        settings().setValue(u"saveOnQuit"_qs, false);
        window.actSave->trigger();
        QVERIFY(window.isSaving());
        QVERIFY(window.closeProject()); // the running save ends and leaves nothing unsaved to ask about
        QCOMPARE(m_dialogs->count(u"question"_qs), 0);
        QVERIFY(readFile(file).contains("the last words"));
    }

    void aTextChangedElsewhereIsOfferedForLoadingWhenItHasNoEdits_data()
    {
        // Yes loads the file into the window; No keeps "first" in the window.
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("loaded") << QMessageBox::Yes;
        QTest::newRow("left as it is") << QMessageBox::No;
    }

    void aTextChangedElsewhereIsOfferedForLoadingWhenItHasNoEdits()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        MainWindow window;
        window.show();
        outlineItem *scene = nullptr;
        const QString file = openProjectWithAText(window, scene);
        QVERIFY(!file.isEmpty());

        // The answer to the load question, given before the file changes.
        m_dialogs->answers = {answer};
        const QByteArray theirs = editedElsewhere(file);
        // The watcher, on its 50 ms quiet interval, notices the write and asks once.
        QTRY_COMPARE(m_dialogs->count(u"question"_qs), 1);
        QCOMPARE(scene->text(), answer == QMessageBox::Yes ? u"theirs"_qs : u"first"_qs);
        // Either answer leaves the file exactly as the other program wrote it.
        QCOMPARE(readFile(file), theirs);

        // The same change is not offered twice; a save afterwards keeps the file as it is
        // (unless it was loaded, when it is the project's own text now).
        window.checkOutsideChanges();
        QCOMPARE(m_dialogs->count(u"question"_qs), 1);
        QVERIFY(window.saveDatas());
        QCOMPARE(m_dialogs->count(u"choose"_qs), 0);
        QVERIFY(readFile(file).contains("theirs"));
    }

    void aTextWithEditsIsNotOfferedForLoading()
    {
        MainWindow window;
        window.show();
        outlineItem *scene = nullptr;
        const QString file = openProjectWithAText(window, scene);
        // The window has its own edit before the file changes, so loading would lose it.
        scene->setData(O::text, u"ours"_qs);
        editedElsewhere(file);
        // Waiting for the watcher's signal (up to 5 s) means the change was seen before the test
        // checks that no question came.
        QSignalSpy looked(window.projectWatcher(), &ProjectWatcher::changed);
        QVERIFY(looked.wait(5000));
        QCOMPARE(m_dialogs->count(u"question"_qs), 0);
        QCOMPARE(scene->text(), u"ours"_qs);
    }
};

QTEST_MAIN(tst_savingwindow)
#include "tst_savingwindow.moc"
