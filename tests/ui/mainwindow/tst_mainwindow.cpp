/*
 * Runs MainWindow end to end against a scripted dialog provider and checks the results through
 * recorded dialog calls, the projectSaved and projectModified signals, the status label and
 * QSettings. The tests cover closing and quitting with and without saveOnQuit, a failed save, the
 * idle autosave timer, dirty tracking after reopening, tab history, the enabling of actions and
 * menus, styling, and the panel and dock state written back on close. windowtest::start gives each
 * test a fresh folder and dialog script, and cleanup tears them down. Projects are created and
 * saved through the welcome page before a test changes them.
 */
#include "core/app/functions.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/collapsibledockwidgets.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/verticalbutton.h"
#include "ui/style/aboutdialog.h"
#include "ui/style/helplabel.h"
#include "ui/style/statuslabel.h"
#include "ui/style/style.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"
#include "common/windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QDockWidget>
#include <QLineEdit>
#include <QTextEdit>
#include <QMenu>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Registers the build-mode enum as a metatype so it can serve as a QTest data column and be read
// with QFETCH.
Q_DECLARE_METATYPE(MainWindow::ProjectPageBuild)

class tst_MainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;

    // Path of "<name>.plq" in the per-test folder; the default gives Novel.plq, whose base name
    // "Novel" appears in the window title and the close question.
    QString projectPath(const QString &name = u"Novel"_qs) const
    {
        return m_dir->filePath(name + u".plq"_qs);
    }
    // A new empty project, saved once, opened in the window.
    static void createProject(MainWindow &window, const QString &path)
    {
        window.welcomePage()->createFile(path, true);
        QCOMPARE(window.currentProject(), path);
        QVERIFY(window.saveDatas());
    }
    // Row 1, column 1 of the flat model is where typing into summaryEditors.first() lands, as the
    // saveOnQuit test shows after reloading.
    static QString summaryCell(const Project *project)
    {
        return project->mdlFlatData()->index(1, 1).data().toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode keeps standard paths out of the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Fills both m_dir and m_dialogs, so tests may use them from the first line.
        windowtest::start(m_dir, m_dialogs);
    }

    void cleanup() { windowtest::stop(m_dir, m_dialogs); }

    void closingAnUnchangedProjectAsksNothing_data()
    {
        QTest::addColumn<bool>("saveOnQuit");
        QTest::newRow("with save on quit") << true;
        QTest::newRow("without save on quit") << false;
    }

    // Both rows must ask nothing: saveOnQuit only matters when there is something to decide, and
    // here the freshly loaded project is clean.
    void closingAnUnchangedProjectAsksNothing()
    {
        QFETCH(bool, saveOnQuit);
        MainWindow window;
        createProject(window, projectPath());
        window.closeProject();
        QVERIFY(window.loadProject(projectPath()));
        // Set after loading, so the value read at close time is the one the row gives.
        settings().setValue(u"saveOnQuit"_qs, saveOnQuit);
        QCOMPARE(window.windowTitle(), u"Novel - Pellucidan"_qs);
        QCOMPARE(window.projectDirty(), std::optional<bool>(false));

        QVERIFY(window.closeProject());
        QCOMPARE(m_dialogs->count(u"question"_qs), 0);
        QVERIFY(window.currentProject().isEmpty());
        // With no project open, projectDirty is an empty optional rather than false.
        QVERIFY(!window.projectDirty().has_value());
        QCOMPARE(window.windowTitle(), u"Pellucidan"_qs);
        QVERIFY(window.actOpen->isEnabled());
        QVERIFY(window.menuRecents()->menuAction()->isEnabled());
        QVERIFY(window.menuNavigate->menuAction()->isEnabled());
        QVERIFY(!window.menuHelp->menuAction()->isEnabled());
        QVERIFY(!window.actSave->isEnabled());
        // An explicit close clears lastProject, unlike closing the window in the next test.
        QCOMPARE(QSettings(u"pellucidan"_qs, u"pellucidan"_qs).value(u"lastProject"_qs).toString(), QString());
    }

    void quittingWithSaveOnQuitSavesTheChange()
    {
        {
            MainWindow window;
            createProject(window, projectPath());
            settings().setValue(u"saveOnQuit"_qs, true);
            auto *situation = window.projectPage()->txtSummarySituation;
            QTest::keyClicks(window.projectPage()->summaryEditors.first(), u"A lighthouse keeper"_qs);
            QCOMPARE(window.projectDirty(), std::optional<bool>(true));
            QVERIFY(situation->isEnabled());
            QSignalSpy saved(&window, &MainWindow::projectSaved);
            // With saveOnQuit on, close() saves without a question and emits projectSaved exactly
            // once.
            QVERIFY(window.close());
            QCOMPARE(saved.count(), 1);
            QCOMPARE(m_dialogs->count(u"question"_qs), 0);
            QCOMPARE(window.statusLabel()->text(), u"Project Novel.plq saved."_qs);
        }
        // Closing the window keeps lastProject, so auto-load brings the same project back.
        QSettings app(u"pellucidan"_qs, u"pellucidan"_qs);
        QCOMPARE(app.value(u"lastProject"_qs).toString(), projectPath());
        app.setValue(u"autoLoad"_qs, true);
        MainWindow again;
        // Calling pageShown directly runs the welcome page's auto-load without showing the window.
        again.welcomePage()->pageShown();
        QCOMPARE(again.currentProject(), projectPath());
        QCOMPARE(summaryCell(again.project()), u"A lighthouse keeper"_qs);
        QCOMPARE(again.windowTitle(), u"Novel - Pellucidan"_qs);
    }

    void quittingWithSaveOnQuitSavesEvenWithoutChanges()
    {
        MainWindow window;
        createProject(window, projectPath());
        settings().setValue(u"saveOnQuit"_qs, true);
        QSignalSpy saved(&window, &MainWindow::projectSaved);
        // saveOnQuit saves even a clean project, so projectSaved fires once here too.
        QVERIFY(window.close());
        QCOMPARE(saved.count(), 1);
    }

    void cancellingTheQuestionKeepsTheWindowAndProject()
    {
        MainWindow window;
        createProject(window, projectPath());
        settings().setValue(u"saveOnQuit"_qs, false);
        // Writing to the model directly marks the project dirty just as typing does.
        window.mdlFlatData()->setData(window.mdlFlatData()->index(1, 1), u"Changed"_qs);
        m_dialogs->answers = {QMessageBox::Cancel};
        QVERIFY(!window.close());
        QCOMPARE(m_dialogs->count(u"question"_qs), 1);
        QCOMPARE(m_dialogs->calls.first().title, u"Save project?"_qs);
        // The question names the project by its quoted base name, without the .plq suffix.
        QVERIFY(m_dialogs->calls.first().text.contains(u"\"Novel\""_qs));
        QCOMPARE(window.currentProject(), projectPath());
        QCOMPARE(window.projectDirty(), std::optional<bool>(true));

        m_dialogs->answers = {QMessageBox::Discard};
        QVERIFY(window.closeProject());
        QVERIFY(window.currentProject().isEmpty());
    }

    // The question is rich text: a project's name is shown as written, never read as markup.
    void theCloseQuestionShowsAMarkupLikeNameAsText()
    {
        MainWindow window;
        // With this name the question must show "&lt;b&gt;Novel &amp; Co", the escaped form,
        // rather than bold text.
        createProject(window, m_dir->filePath(u"<b>Novel & Co.plq"_qs));
        settings().setValue(u"saveOnQuit"_qs, false);
        window.mdlFlatData()->setData(window.mdlFlatData()->index(1, 1), u"Changed"_qs);
        m_dialogs->answers = {QMessageBox::Cancel};
        QVERIFY(!window.close());
        QVERIFY2(m_dialogs->calls.first().text.contains(u"\"&lt;b&gt;Novel &amp; Co\""_qs),
                 qPrintable(m_dialogs->calls.first().text));
        m_dialogs->answers = {QMessageBox::Discard};
        QVERIFY(window.closeProject());
    }

    void aFailedSaveKeepsTheDirtyFlagAndWarns()
    {
        MainWindow window;
        const QString folder = m_dir->filePath(u"place"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/Novel.plq"_qs;
        createProject(window, path);
        window.mdlFlatData()->setData(window.mdlFlatData()->index(1, 1), u"Unsaved words"_qs);
        QCOMPARE(window.projectDirty(), std::optional<bool>(true));

        // The project's folder turns into a plain file: nothing can be written any more.
        QVERIFY(QDir(folder).removeRecursively());
        // A plain file with the folder's name stops the folder from being created again, so writes
        // under it fail.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QSignalSpy saved(&window, &MainWindow::projectSaved);
        // A failed save returns false, emits no projectSaved, leaves the project dirty and open,
        // and posts a warning in the status label.
        QVERIFY(!window.saveDatas());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(window.projectDirty(), std::optional<bool>(true));
        QCOMPARE(window.currentProject(), path);
        QCOMPARE(window.windowTitle(), u"Novel - Pellucidan"_qs);
        QCOMPARE(window.statusLabel()->text(), u"WARNING: Project Novel.plq not saved."_qs);

        // With save on quit, a failed save must not throw the changes away silently.
        settings().setValue(u"saveOnQuit"_qs, true);
        // With saveOnQuit on, a failed save falls back to asking; Cancel keeps the window open.
        m_dialogs->answers = {QMessageBox::Cancel};
        QVERIFY(!window.close());
        QCOMPARE(m_dialogs->count(u"question"_qs), 1);
        // Choosing Save in the question while saving still fails keeps the project open too.
        m_dialogs->answers = {QMessageBox::Save};
        // Save is chosen but still fails, so closeProject returns false and the project stays
        // current.
        QVERIFY(!window.closeProject());
        QCOMPARE(window.currentProject(), path);
        m_dialogs->answers = {QMessageBox::Discard};
        QVERIFY(window.close());
    }

    void theIdleTimerRestartsOnEachChange()
    {
        MainWindow window;
        createProject(window, projectPath());
        // The settings are changed and the project reloaded so the window reads them at load time;
        // a delay of 2 seconds gives a 2000 ms single-shot timer that waits for the first change.
        settings().setValue(u"autoSaveNoChanges"_qs, true);
        settings().setValue(u"autoSaveNoChangesDelay"_qs, 2);
        QVERIFY(window.saveDatas());
        window.closeProject();
        QVERIFY(window.loadProject(projectPath()));
        QTimer *idle = window.saveTimerNoChanges();
        QVERIFY(idle->isSingleShot());
        QCOMPARE(idle->interval(), 2000);
        QVERIFY(!idle->isActive());

        QSignalSpy saved(&window, &MainWindow::projectSaved);
        QStandardItemModel *flat = window.mdlFlatData();
        flat->setData(flat->index(1, 1), u"Typing"_qs);
        QVERIFY(idle->isActive());
        // Each change comes once half the quiet spell has passed, and starts it again: the time
        // left goes back up. A busy machine has a whole second before the timer could fire.
        for (int i = 0; i < 3; ++i) {
            // Each wait ends once under 1000 ms is left, over half of the 2000 ms spell. A change
            // then restarts the timer, so the time left goes back up, for example from 950 to
            // about 2000, with no save so far.
            QTRY_VERIFY_WITH_TIMEOUT(idle->remainingTime() < 1000, 5000);
            const int left = idle->remainingTime();
            flat->setData(flat->index(1, 1), QString(u"Typing "_qs + QString::number(i)));
            QVERIFY(idle->isActive());
            QVERIFY2(idle->remainingTime() > left, qPrintable(QString::number(idle->remainingTime())));
            QCOMPARE(saved.count(), 0);
        }
        // After the last change the timer fires once, saves, stops and leaves the project clean.
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 5000);
        QVERIFY(!idle->isActive());
        QCOMPARE(window.projectDirty(), std::optional<bool>(false));
    }

    void eachModelChangeMarksTheProjectDirtyOnceAfterReopening()
    {
        MainWindow window;
        // Two projects are created and closed before the first is reopened. One keystroke must
        // then give exactly one projectModified.
        createProject(window, projectPath(u"First"_qs));
        window.closeProject();
        createProject(window, projectPath(u"Second"_qs));
        window.closeProject();
        QVERIFY(window.loadProject(projectPath(u"First"_qs)));

        QSignalSpy modified(&window, &MainWindow::projectModified);
        QTest::keyClicks(window.projectPage()->txtSummarySituation, u"W"_qs);
        QCOMPARE(modified.count(), 1);
        // txtSummarySituation writes to column 0 of row 1, beside the summary cell.
        QCOMPARE(window.mdlFlatData()->index(1, 0).data().toString(), u"W"_qs);

        QSignalSpy saved(&window, &MainWindow::projectSaved);
        window.actSave->trigger(); // the files are written off the window's thread
        // Polled because the save finishes off the window's thread; the signal's first argument is
        // the saved project's path.
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), projectPath(u"First"_qs));
    }

    void backAndForwardFollowTabChanges()
    {
        MainWindow window;
        createProject(window, projectPath());
        QVERIFY(!window.actBack->isEnabled());
        QVERIFY(!window.actForward->isEnabled());
        window.tabMain->setCurrentIndex(MainWindow::TabInfos);
        window.tabMain->setCurrentIndex(MainWindow::TabSummary);
        window.tabMain->setCurrentIndex(MainWindow::TabInfos);
        QVERIFY(window.actBack->isEnabled());
        // Back and Forward move through the history without adding entries, so the count is the
        // same after both.
        const int entries = window.history().count();
        window.actBack->trigger();
        QCOMPARE(window.tabMain->currentIndex(), int(MainWindow::TabSummary));
        QVERIFY(window.actForward->isEnabled());
        window.actForward->trigger();
        QCOMPARE(window.tabMain->currentIndex(), int(MainWindow::TabInfos));
        QCOMPARE(window.history().count(), entries);
    }

    void aMissingProjectFileIsReportedAndNothingOpens()
    {
        MainWindow window;
        const QString missing = m_dir->filePath(u"gone.plq"_qs);
        QVERIFY(!window.loadProject(missing));
        // A missing file is reported in the status label and the window stays on the welcome page
        // with Open enabled.
        QCOMPARE(window.statusLabel()->text(),
                 u"The file %1 does not exist. Has it been moved or deleted?"_qs.arg(missing));
        QVERIFY(window.currentProject().isEmpty());
        QVERIFY(window.actOpen->isEnabled());
    }

    // The tabs are built with the window, or once it is on screen when it starts on the welcome
    // page (before that when a project is opened at once): the actions, the navigation list and
    // the tabs come out the same.
    void projectActionsFollowTheProjectState_data()
    {
        QTest::addColumn<MainWindow::ProjectPageBuild>("build");
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("tabs built with the window") << MainWindow::ProjectPageBuild::Now << false;
        QTest::newRow("tabs built once the window is shown") << MainWindow::ProjectPageBuild::AfterShow << true;
        QTest::newRow("a project opened before the tabs were built")
            << MainWindow::ProjectPageBuild::AfterShow << false;
    }

    void projectActionsFollowTheProjectState()
    {
        QFETCH(MainWindow::ProjectPageBuild, build);
        QFETCH(bool, shownFirst);
        // With AfterShow and shownFirst, the page is built only once the window is exposed, and it
        // stays hidden behind the welcome page. The third row opens a project before the page
        // exists.
        MainWindow window(nullptr, build);
        if (shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(window.projectPage());
            QVERIFY(!window.projectPage()->isVisible());
        }
        // Until a project is open, these actions and menus are disabled and only Quit stays
        // usable.
        for (QAction *action : {window.actSave, window.actSaveAs, window.actCloseProject,
                                window.actImport, window.actCompile, window.actSettings})
            QVERIFY(!action->isEnabled());
        for (QMenu *menu : {window.menuEdit, window.menuView, window.menuOrganize,
                            window.menuNavigate, window.menuTools, window.menuHelp})
            QVERIFY(!menu->menuAction()->isEnabled());
        QVERIFY(window.actQuit->isEnabled());
        createProject(window, projectPath());
        QCOMPARE(window.lstTabs->count(), MainWindow::TabDebug); // every tab but Debug
        // Navigation rows line up with tab indices: row TabPlots has the same text as tab
        // TabPlots, and selecting row TabWorld selects tab TabWorld.
        QCOMPARE(window.lstTabs->item(MainWindow::TabPlots)->text(), window.tabMain->tabText(MainWindow::TabPlots));
        window.lstTabs->setCurrentRow(MainWindow::TabWorld);
        QCOMPARE(window.tabMain->currentIndex(), int(MainWindow::TabWorld));
        QVERIFY(!window.actOpen->isEnabled());
        QVERIFY(window.actSave->isEnabled());
        QVERIFY(window.menuHelp->menuAction()->isEnabled());
        window.tabMain->setCurrentIndex(MainWindow::TabOutline);
        // Cut and the Organize menu depend on the current tab: off on Outline, on on Redac.
        QVERIFY(!window.actCut->isEnabled());
        QVERIFY(!window.menuOrganize->menuAction()->isEnabled());
        window.tabMain->setCurrentIndex(MainWindow::TabRedac);
        QVERIFY(window.actCut->isEnabled());
        QVERIFY(window.menuOrganize->menuAction()->isEnabled());
    }

    void helpAboutShowsTheAboutBoxCentredOnTheWindow()
    {
        MainWindow window;
        window.setGeometry(100, 80, 1000, 700);
        window.show();
        createProject(window, projectPath());
        QVERIFY(window.findChildren<aboutDialog *>().isEmpty());
        window.actAbout->trigger();
        const auto boxes = window.findChildren<aboutDialog *>();
        QCOMPARE(boxes.size(), 1);
        aboutDialog *about = boxes.first();
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        // Window frames may shift it by a few pixels.
        const QPoint offset = about->geometry().center() - window.geometry().center();
        // A Manhattan distance of up to 8 pixels between the two centres is accepted.
        QVERIFY2(offset.manhattanLength() <= 8, qPrintable(u"%1,%2"_qs.arg(offset.x()).arg(offset.y())));
        // Closed, the box goes away rather than piling up one per opening.
        QPointer<aboutDialog> guard(about);
        about->close();
        // Polled, because the dialog may be deleted only once control returns to the event loop.
        QTRY_VERIFY(guard.isNull());
    }

    void theWindowUsesTheSharedStatusLineHelpTextsAndStyles()
    {
        MainWindow window;
        QVERIFY(qobject_cast<statusLabel *>(window.statusLabel()));
        QCOMPARE(window.statusLabel()->objectName(), u"statusLabel"_qs);
        QVERIFY(window.statusLabel()->autoFillBackground());
        // The status label starts hidden; the help labels appear once actShowHelp is checked.
        QVERIFY(window.statusLabel()->isHidden());
        const auto helps = window.projectPage()->findChildren<helpLabel *>();
        QVERIFY(!helps.isEmpty());
        window.actShowHelp->setChecked(true);
        for (helpLabel *help : helps)
            QVERIFY(!help->isHidden());
        QCOMPARE(window.styleSheet(), style::mainWindowSS());
        QCOMPARE(window.lstTabs->styleSheet(), style::navigationListSS());
        // The dock toolbar's style sheet only has to start with the shared toolbar style, so more
        // rules may follow it.
        QVERIFY(window.dockToolbar()->styleSheet().startsWith(style::toolBarSS()));
        for (QDockWidget *dock : {window.dckNavigation, window.dckCheatSheet, window.dckSearch})
            QCOMPARE(dock->styleSheet(), style::dockSS());
    }

    void theDockToolbarIsANarrowStripOfUprightButtons()
    {
        MainWindow window;
        window.resize(1100, 800);
        window.show();
        createProject(window, projectPath());
        window.tabMain->setCurrentIndex(MainWindow::TabRedac);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto buttons = window.dockToolbar()->findChildren<verticalButton *>();
        QVERIFY(!buttons.isEmpty());
        // Hidden buttons are skipped; each visible one must be taller than it is wide, as text set
        // upright needs.
        for (verticalButton *button : buttons) {
            if (!button->isVisible())
                continue;
            QVERIFY2(button->width() < button->height(), qPrintable(button->text()));
        }
        // The buttons still start below the top of the window's edge.
        QVERIFY(buttons.first()->y() >= 40);
        // Together with the offset of at least 40 pixels from the top, the toolbar must stay under
        // 60 pixels wide.
        QVERIFY(window.dockToolbar()->width() < 60);
    }

    void everyNavigationIconFillsItsPlace()
    {
        useIconTheme();
        MainWindow window;
        // Hidden rows are skipped; each visible icon must offer a picture at the list's full icon
        // size.
        for (int row = 0; row < window.lstTabs->count(); ++row) {
            const QListWidgetItem *item = window.lstTabs->item(row);
            if (item->isHidden())
                continue;
            // A theme that only has small pictures of a name leaves a speck in the list.
            QCOMPARE(item->icon().actualSize(window.lstTabs->iconSize()), window.lstTabs->iconSize());
        }
    }

    void panelAndSplitterStatesAreReadAndWrittenBack()
    {
        {
            QSettings app(u"pellucidan"_qs, u"pellucidan"_qs);
            // Four flags are stored for each key before the window reads them.
            app.setValue(u"metadataState"_qs, QVariantList{u"false"_qs, u"true"_qs, u"false"_qs, u"true"_qs});
            app.setValue(u"revisionsState"_qs, QVariantList{u"true"_qs, u"false"_qs, u"true"_qs, u"true"_qs});
        }
        {
            MainWindow window;
            createProject(window, projectPath());
            QVERIFY(window.close());
        }
        QSettings app(u"pellucidan"_qs, u"pellucidan"_qs);
        const auto flags = [&app](const QString &key) {
            QList<bool> result;
            for (const QVariant &entry : app.value(key).toList())
                result << entry.toBool();
            return result;
        };
        // The panel's four groups, then the revisions options as the panel holds them.
        QCOMPARE(flags(u"metadataState"_qs), (QList<bool>{false, true, false, true, true, false, true, true}));
        QCOMPARE(flags(u"revisionsState"_qs), (QList<bool>{true, false, true, true}));
    }

    void quittingFromTheWelcomePageKeepsTheDockMapOfTheLastProject()
    {
        {
            MainWindow window;
            window.show();
            createProject(window, projectPath());
            window.dckSearch->show();
            // Closing the project hides the search dock, yet quitting afterwards writes the dock
            // map the last project had, so dckSearch is still recorded as shown.
            window.closeProject();
            QVERIFY(!window.dckSearch->isVisible());
            QVERIFY(window.close());
        }
        const QVariantMap docks =
            QSettings(u"pellucidan"_qs, u"pellucidan"_qs).value(u"docks"_qs).toMap();
        QCOMPARE(docks.value(u"dckSearch"_qs).toBool(), true);
        QCOMPARE(docks.value(u"dckNavigation"_qs).toBool(), true);
        QCOMPARE(docks.value(u"dckCheatSheet"_qs).toBool(), false);
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
