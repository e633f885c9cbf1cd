/*
 * Tests the welcome page inside a MainWindow: the tree of template categories and demos, editing
 * template levels and their word totals, and creating projects from templates. Further tests cover
 * overwrite confirmation, save-as, the recent list, auto-loading, and opening demos through
 * writable copies. Each test builds its own MainWindow. init gives it a fresh temporary folder
 * that also serves as HOME, isolated settings, and a ScriptedDialogProvider. Tests load the
 * provider with file names and message-box answers before the action that would show a dialog,
 * then read back the recorded calls. Helpers drive the tree by item text and emit itemClicked in
 * place of mouse clicks.
 */
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/templates/templates.h"
#include "ui/mainwindow/mainwindow.h"
#include "core/storage/loadsave.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/shippedprojects.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

class tst_Welcome : public QObject
{
    Q_OBJECT

private:
    // Recreated for every test and exported as HOME, so project files, settings and demo copies
    // all land inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Tests set fileNames and answers on it before an action, and later inspect calls and count.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;

    // Linear search over the page's templates by exact name; returns -1 when no template has that
    // name.
    static int templateIndex(const welcome &page, const QString &name)
    {
        for (int i = 0; i < page.templates().size(); ++i)
            if (page.templates().at(i).name == name)
                return i;
        return -1;
    }
    // Searches every level of the tree for an exact text match and returns the first hit, or null
    // when none matches.
    static QTreeWidgetItem *treeItem(const welcome &page, const QString &text)
    {
        const auto items = page.tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    // Emits the tree's itemClicked for column 0, as a click would. The QVERIFY2 only returns from
    // this helper, so the calling test carries on after a missing item.
    static void click(welcome &page, const QString &text)
    {
        QTreeWidgetItem *item = treeItem(page, text);
        QVERIFY2(item, qPrintable(text));
        Q_EMIT page.tree->itemClicked(item, 0);
    }
    // Titles of the item's direct children, in model order.
    static QStringList childTitles(const outlineItem *item)
    {
        QStringList titles;
        for (const outlineItem *child : item->children())
            titles.append(child->title());
        return titles;
    }
    // Absolute path of a name inside this test's temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Relative path -> (content, modification time) of every file under the folder.
    static QMap<QString, QPair<QByteArray, QDateTime>> snapshot(const QString &folder)
    {
        // Modification times are kept alongside contents, so rewriting a file with identical bytes
        // still shows up as a difference.
        QMap<QString, QPair<QByteArray, QDateTime>> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile data(file);
            if (data.open(QIODevice::ReadOnly))
                files.insert(QDir(folder).relativeFilePath(file),
                             {data.readAll(), QFileInfo(file).lastModified()});
        }
        return files;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A fixed English locale makes word totals format with commas, as in "50,000", which the
        // expected strings depend on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Copies of demo projects go to the data folder under the home folder.
        qputenv("HOME", QFile::encodeName(m_dir->path()));
        // Keeps settings files inside the temporary folder so no test reads or changes the user's
        // own.
        testhelpers::isolateUserSettings(*m_dir);
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        // Clears values such as viewMode or saveOnQuit that an earlier test may have set.
        settings().reset();
    }

    void cleanup()
    {
        // The provider goes first, then the folder that HOME and the settings point into.
        m_dialogs.reset();
        m_dir.reset();
    }

    // The three top-level items are category headers and cannot be selected. No template is chosen
    // at start, so currentTemplate is -1 and adding a level stays disabled.
    void theTreeListsCategoriesTemplatesAndDemos()
    {
        MainWindow window;
        welcome &page = *window.welcomePage();
        QCOMPARE(page.tree->topLevelItemCount(), 3);
        QCOMPARE(page.tree->topLevelItem(0)->text(0), u"Fiction"_qs);
        QCOMPARE(page.tree->topLevelItem(1)->text(0), u"Non-fiction"_qs);
        QCOMPARE(page.tree->topLevelItem(2)->text(0), u"Demo projects"_qs);
        QCOMPARE(page.tree->topLevelItem(0)->childCount(), 5);
        QVERIFY(!(page.tree->topLevelItem(0)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(page.currentTemplate(), -1);
        QVERIFY(!page.btnAddLevel->isEnabled());
    }

    // row is the level whose spin box gets count; -1 leaves the template as shipped.
    void totalsFollowTheLevels_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("total");
        // The novel is 20 chapters × 5 scenes × 500 words = 50,000 words; at 250 words a page that
        // is 200 pages. Thirty chapters give 30 × 5 × 500 = 75,000 words, or 300 pages.
        QTest::newRow("a novel as shipped") << u"Novel"_qs << -1 << 0
                                           << u"<b>Total:</b> 50,000 words (~ 200 pages)"_qs;
        QTest::newRow("a novel of thirty chapters") << u"Novel"_qs << 0 << 30
                                                   << u"<b>Total:</b> 75,000 words (~ 300 pages)"_qs;
        QTest::newRow("a trilogy") << u"Trilogy"_qs << -1 << 0
                                   << u"<b>Total:</b> 225,000 words (~ 900 pages)"_qs;
        // Setting level 1 of the short story to 0 zeroes the product, so words and pages both come
        // out as 0.
        QTest::newRow("a count of zero") << u"Short Story"_qs << 1 << 0
                                         << u"<b>Total:</b> 0 words (~ 0 pages)"_qs;
        // Three sections of 1,000 words give 3,000 words, which is 12 pages at 250 words a page.
        QTest::newRow("a research paper") << u"Research paper"_qs << -1 << 0
                                          << u"<b>Total:</b> 3,000 words (~ 12 pages)"_qs;
    }

    void totalsFollowTheLevels()
    {
        QFETCH(QString, templateName);
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(QString, total);
        MainWindow window;
        welcome &page = *window.welcomePage();
        click(page, templateName);
        if (row >= 0) {
            // Each level row has a spin box named spinLevel followed by its index.
            auto *spin = page.findChild<QSpinBox *>(u"spinLevel"_qs + QString::number(row));
            QVERIFY(spin);
            spin->setValue(count);
        }
        QCOMPARE(page.lblTotal->text(), total);
        QVERIFY(!page.lblTotal->isHidden());
    }

    // The Novel starts with three levels (chapters, scenes, word goal). Adding a level inserts
    // "Text" × 10 at index 2, just before the goal, which moves to index 3. The goal button stays
    // disabled because the template already has a goal.
    void addLevelGoesBeforeTheWordGoal()
    {
        MainWindow window;
        welcome &page = *window.welcomePage();
        click(page, u"Novel"_qs);
        QVERIFY(!page.btnAddWC->isEnabled());
        page.btnAddLevel->click();
        const auto &levels = page.templates().at(page.currentTemplate()).levels;
        QCOMPARE(levels.size(), 4);
        QCOMPARE(levels.at(2).name, u"Text"_qs);
        QCOMPARE(levels.at(2).count, 10);
        QVERIFY(levels.at(3).wordGoal);

        // Empty fiction has no levels, so no total is shown. Its first added level is named
        // "Something", after which a word goal can be added and the total appears.
        click(page, u"Empty fiction"_qs);
        QVERIFY(page.lblTotal->isHidden());
        page.btnAddLevel->click();
        QCOMPARE(page.templates().at(page.currentTemplate()).levels.last().name, u"Something"_qs);
        QVERIFY(page.btnAddWC->isEnabled());
        page.btnAddWC->click();
        QVERIFY(page.templates().at(page.currentTemplate()).levels.last().wordGoal);
        QVERIFY(!page.lblTotal->isHidden());

        // The edits stay with the template for the rest of the run.
        click(page, u"Novel"_qs);
        // Returning to the Novel shows its four levels, so edits are stored in page.templates()
        // rather than rebuilt on each click.
        QCOMPARE(page.templates().at(page.currentTemplate()).levels.size(), 4);
    }

    // Renames level 1 (scenes) to Beat before creating. The dialog answer "Book" lacks the suffix,
    // so .plq is appended.
    void creatingANovelBuildsChaptersOfScenes()
    {
        MainWindow window;
        welcome &page = *window.welcomePage();
        click(page, u"Novel"_qs);
        auto *name = page.findChild<QLineEdit *>(u"txtLevel1"_qs);
        QVERIFY(name);
        name->selectAll();
        QTest::keyClicks(name, u"Beat"_qs);
        m_dialogs->fileNames = {path(u"Book"_qs)};
        page.btnCreate->click();

        QCOMPARE(window.currentProject(), path(u"Book.plq"_qs));
        QCOMPARE(window.windowTitle(), u"Book - Pellucidan"_qs);
        const outlineItem *root = window.mdlOutline()->rootItem();
        // Twenty chapter folders, each with five text scenes whose goal of 500 comes from the
        // template's word-goal level.
        QCOMPARE(root->childCount(), 20);
        QCOMPARE(root->child(19)->title(), u"Chapter 20"_qs);
        QVERIFY(root->child(0)->isFolder());
        QCOMPARE(childTitles(root->child(0)),
                 (QStringList{u"Beat 1"_qs, u"Beat 2"_qs, u"Beat 3"_qs, u"Beat 4"_qs, u"Beat 5"_qs}));
        const outlineItem *scene = root->child(0)->child(0);
        QVERIFY(scene->isText());
        QCOMPARE(scene->data(Enums::Outline::setGoal).toInt(), 500);
        QCOMPARE(settings().value(u"viewMode"_qs).toString(), u"fiction"_qs);
        // Nothing is written until the project is saved.
        QVERIFY(!QFile::exists(path(u"Book.plq"_qs)));
        // The project enters recentFiles at creation, even though its file does not exist yet.
        QCOMPARE(QSettings(u"pellucidan"_qs, u"pellucidan"_qs).value(u"recentFiles"_qs).toStringList(),
                 QStringList{path(u"Book.plq"_qs)});
    }

    void aResearchPaperIsThreeSectionsInSimpleMode()
    {
        MainWindow window;
        welcome &page = *window.welcomePage();
        click(page, u"Research paper"_qs);
        // Passing a path to createFile skips the file dialog entirely.
        page.createFile(path(u"Paper.plq"_qs));
        const outlineItem *root = window.mdlOutline()->rootItem();
        QCOMPARE(childTitles(root), (QStringList{u"Section 1"_qs, u"Section 2"_qs, u"Section 3"_qs}));
        QVERIFY(root->child(0)->isText());
        QCOMPARE(root->child(2)->data(Enums::Outline::setGoal).toInt(), 1000);
        QCOMPARE(settings().value(u"viewMode"_qs).toString(), u"simple"_qs);
        // A non-fiction template switches the view mode to simple, and the matching action is
        // checked.
        QVERIFY(window.actModeSimple->isChecked());
    }

    void aShortStoryWithoutItsWordGoalHasNoGoals()
    {
        MainWindow window;
        welcome &page = *window.welcomePage();
        click(page, u"Short Story"_qs);
        // btnDeleteLevel1 removes the short story's word-goal level, leaving ten text items with a
        // goal of 0.
        auto *remove = page.findChild<QToolButton *>(u"btnDeleteLevel1"_qs);
        QVERIFY(remove);
        remove->click();
        page.createFile(path(u"Story"_qs));
        QCOMPARE(window.currentProject(), path(u"Story.plq"_qs));
        const outlineItem *root = window.mdlOutline()->rootItem();
        QCOMPARE(root->childCount(), 10);
        QVERIFY(root->child(9)->isText());
        QCOMPARE(root->child(9)->data(Enums::Outline::setGoal).toInt(), 0);
    }

    // Calling createFile with no template selected gives the default models: six labels, five
    // statuses and two flat-data rows.
    void creatingWithoutATemplateGivesTheDefaultData()
    {
        MainWindow window;
        window.welcomePage()->createFile(path(u"Empty.plq"_qs));
        QCOMPARE(window.mdlOutline()->rootItem()->childCount(), 0);
        QCOMPARE(window.mdlLabels()->rowCount(), 6);
        QCOMPARE(window.mdlLabels()->index(1, 0).data().toString(), u"Idea"_qs);
        QCOMPARE(window.mdlStatus()->rowCount(), 5);
        QCOMPARE(window.mdlStatus()->index(4, 0).data().toString(), u"Final"_qs);
        QCOMPARE(window.mdlFlatData()->rowCount(), 2);
        QCOMPARE(window.mdlFlatData()->index(1, 4).data().toString(), QString());
        QVERIFY(window.actModeFiction->isChecked());
    }

    // A project file already exists at the chosen path. The first attempt answers Cancel, so
    // exactly one warning with the expected text appears and nothing opens. The second answers Ok
    // and the project opens over the old file.
    void overwritingAnExistingProjectNeedsConfirmation()
    {
        const QString existing = path(u"Old.plq"_qs);
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1");
        file.close();

        MainWindow window;
        m_dialogs->fileNames = {existing};
        m_dialogs->answers = {QMessageBox::Cancel};
        window.welcomePage()->createFile();
        QCOMPARE(m_dialogs->count(u"warning"_qs), 1);
        QCOMPARE(m_dialogs->calls.last().title, u"Warning"_qs);
        QCOMPARE(m_dialogs->calls.last().text, u"Overwrite existing project %1 ?"_qs.arg(existing));
        QVERIFY(window.currentProject().isEmpty());

        m_dialogs->fileNames = {existing};
        m_dialogs->answers = {QMessageBox::Ok};
        window.welcomePage()->createFile();
        QCOMPARE(window.currentProject(), existing);
    }

    // Save-as adds .plq to the chosen name, writes the file, and updates the window title,
    // lastProject and lastAccessedDirectory.
    void saveAsAppendsTheSuffixAndRetitles()
    {
        MainWindow window;
        window.welcomePage()->createFile(path(u"First.plq"_qs));
        m_dialogs->fileNames = {path(u"Renamed"_qs)};
        window.actSaveAs->trigger();
        QCOMPARE(window.currentProject(), path(u"Renamed.plq"_qs));
        QVERIFY(QFile::exists(path(u"Renamed.plq"_qs)));
        QCOMPARE(window.windowTitle(), u"Renamed - Pellucidan"_qs);
        QSettings app(u"pellucidan"_qs, u"pellucidan"_qs);
        QCOMPARE(app.value(u"lastProject"_qs).toString(), path(u"Renamed.plq"_qs));
        QCOMPARE(app.value(u"lastAccessedDirectory"_qs).toString(), m_dir->path());
    }

    // Eleven appends push p0 out, leaving p10 down to p1. Re-adding p5 moves it to the front
    // without duplicating it, so the size stays 10.
    void theRecentListKeepsTenAndHidesMissingFiles()
    {
        for (int i = 0; i < 11; ++i)
            welcome::appendToRecentFiles(path(u"p%1.plq"_qs.arg(i)));
        welcome::appendToRecentFiles(path(u"p5.plq"_qs));
        const QStringList recent =
            QSettings(u"pellucidan"_qs, u"pellucidan"_qs).value(u"recentFiles"_qs).toStringList();
        QCOMPARE(recent.size(), 10);
        QCOMPARE(recent.first(), path(u"p5.plq"_qs));
        QVERIFY(!recent.contains(path(u"p0.plq"_qs)));
        QCOMPARE(recent.count(path(u"p5.plq"_qs)), 1);

        // Only p7 exists on disk, so it is the only recent entry the menu shows. Its text is the
        // file name, its data the full path, and the welcome button shares the same menu.
        QFile file(path(u"p7.plq"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        MainWindow window;
        const QList<QAction *> entries = window.menuRecents()->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), u"p7.plq"_qs);
        QCOMPARE(entries.first()->data().toString(), path(u"p7.plq"_qs));
        QCOMPARE(window.welcomePage()->btnRecent->menu(), window.menuRecents());
    }

    // Both projects are saved so that they exist and their recent entries are shown.
    void choosingARecentProjectOpensItAndMovesItFirst()
    {
        MainWindow window;
        window.welcomePage()->createFile(path(u"A.plq"_qs));
        QVERIFY(window.saveDatas());
        window.closeProject();
        window.welcomePage()->createFile(path(u"B.plq"_qs));
        QVERIFY(window.saveDatas());
        window.closeProject();

        QAction *entryA = nullptr;
        for (QAction *action : window.menuRecents()->actions())
            if (action->data().toString() == path(u"A.plq"_qs))
                entryA = action;
        QVERIFY(entryA);
        // Triggering the entry opens A and moves it back to the front of recentFiles.
        entryA->trigger();
        QCOMPARE(window.currentProject(), path(u"A.plq"_qs));
        QCOMPARE(QSettings(u"pellucidan"_qs, u"pellucidan"_qs).value(u"recentFiles"_qs).toStringList().first(),
                 path(u"A.plq"_qs));
    }

    // The first window saves Last, closes it, then saves Other and closes the window with Other
    // still open.
    void theCommandLineProjectWinsOverAutoLoad()
    {
        {
            MainWindow window;
            window.welcomePage()->createFile(path(u"Last.plq"_qs));
            QVERIFY(window.saveDatas());
            window.closeProject();
            window.welcomePage()->createFile(path(u"Other.plq"_qs));
            QVERIFY(window.saveDatas());
            QVERIFY(window.close());
        }
        QSettings app(u"pellucidan"_qs, u"pellucidan"_qs);
        app.setValue(u"autoLoad"_qs, true);
        {
            MainWindow window;
            QVERIFY(window.welcomePage()->chkLoadLastProject->isChecked());
            // The project given before the page is shown must win over auto-loading, and
            // projectToOpen is consumed once it has been used.
            window.setProjectToOpen(path(u"Last.plq"_qs));
            window.welcomePage()->pageShown();
            QCOMPARE(window.currentProject(), path(u"Last.plq"_qs));
            QVERIFY(window.projectToOpen().isEmpty());
            // An explicit close clears lastProject: coming back to the page opens nothing.
            window.closeProject();
            window.welcomePage()->pageShown();
            QVERIFY(window.currentProject().isEmpty());
        }
        MainWindow window;
        window.welcomePage()->chkLoadLastProject->setChecked(false);
        // Unchecking the box writes autoLoad back to the application settings at once.
        QCOMPARE(app.value(u"autoLoad"_qs).toBool(), false);
    }

    // Clicking the first demo opens it, relabels the create button as "Open …", and fills the
    // outline and character models.
    void aDemoProjectOpensFromTheTree()
    {
        MainWindow window;
        welcome &page = *window.welcomePage();
        QTreeWidgetItem *demos = page.tree->topLevelItem(2);
        QVERIFY2(demos->childCount() > 0, "No demo project in this build's data folder");
        Q_EMIT page.tree->itemClicked(demos->child(0), 0);
        QVERIFY(!window.currentProject().isEmpty());
        QVERIFY(page.btnCreate->text().startsWith(u"Open "_qs));
        QVERIFY(window.mdlOutline()->rootItem()->childCount() > 0);
        QVERIFY(window.mdlCharacter()->rowCount() > 0);
        // Demo projects stay out of the recent list.
        QVERIFY(!QSettings(u"pellucidan"_qs, u"pellucidan"_qs).contains(u"recentFiles"_qs));
    }

    void aDemoIsEditedAndSavedInACopyWhileTheShippedFilesStayAsTheyWere()
    {
        // The snapshot includes modification times, so even a rewrite of unchanged bytes in the
        // shipped folder would fail the comparison below.
        const auto before = snapshot(shippedProjectsFolder());
        QString copy;
        {
            MainWindow window;
            welcome &page = *window.welcomePage();
            QTreeWidgetItem *demos = page.tree->topLevelItem(2);
            QVERIFY2(demos->childCount() > 0, "No demo project in this build's data folder");
            Q_EMIT page.tree->itemClicked(demos->child(0), 0);
            copy = window.currentProject();
            QVERIFY(!copy.isEmpty());
            QVERIFY2(!isShippedProject(copy), qPrintable(copy));
            QVERIFY2(copy.startsWith(m_dir->path() + u'/'), qPrintable(copy));
            // The copy keeps the shipped file name, taken from the item's UserRole data, while the
            // title uses the item's visible text.
            QCOMPARE(QFileInfo(copy).fileName(), demos->child(0)->data(0, Qt::UserRole).toString());
            QCOMPARE(window.windowTitle(), demos->child(0)->text(0) + u" - Pellucidan"_qs);

            // With saveOnQuit on, closing the window saves the edit into the copy, and the dirty
            // flag goes from true to false.
            settings().setValue(u"saveOnQuit"_qs, true);
            QStandardItemModel *flat = window.mdlFlatData();
            flat->setData(flat->index(1, 0), u"What if the glass could sing?"_qs);
            QCOMPARE(window.projectDirty(), std::optional<bool>(true));
            QVERIFY(window.close());
            QCOMPARE(window.projectDirty(), std::optional<bool>(false));
        }
        QCOMPARE(snapshot(shippedProjectsFolder()), before);

        // The change went to the copy, which reopens as an ordinary project.
        settings().reset();
        // A separate Project, loaded straight from the copy's path, shows the edit was written to
        // disk.
        Project project;
        const ProjectLoadResult loaded = loadProject(project, copy);
        QVERIFY(loaded.opened);
        QCOMPARE(project.mdlFlatData()->index(1, 0).data().toString(), u"What if the glass could sing?"_qs);
    }

    void reopeningAnUntouchedDemoUsesTheSameCopy()
    {
        MainWindow window;
        QTreeWidgetItem *demos = window.welcomePage()->tree->topLevelItem(2);
        QVERIFY2(demos->childCount() > 0, "No demo project in this build's data folder");
        // Rebuilds the shipped path from the folder and the item's file name; loadProject on it
        // must open a copy instead.
        const QString shipped = QDir(shippedProjectsFolder()).filePath(demos->child(0)->data(0, Qt::UserRole).toString());
        // With saveOnQuit off, closing leaves the untouched copy exactly as it was copied, so the
        // next load can reuse it.
        settings().setValue(u"saveOnQuit"_qs, false);
        QVERIFY(window.loadProject(shipped));
        const QString first = window.currentProject();
        QVERIFY(!isShippedProject(first));
        QVERIFY(window.closeProject());
        QVERIFY(window.loadProject(shipped));
        QCOMPARE(window.currentProject(), first);

        // Once the writer worked in it, the copy is theirs: the next opening starts afresh.
        QStandardItemModel *flat = window.mdlFlatData();
        flat->setData(flat->index(1, 0), u"What if the glass could sing?"_qs);
        // Saving the edit makes the copy the writer's own, so the next load creates a new copy
        // folder and keeps this one.
        QVERIFY(window.saveDatas());
        QVERIFY(window.closeProject());
        QVERIFY(window.loadProject(shipped));
        const QString second = window.currentProject();
        QVERIFY(!isShippedProject(second));
        QVERIFY(QFileInfo(first).absolutePath() != QFileInfo(second).absolutePath());
        QVERIFY(QFileInfo::exists(first));
        // The copy folders sit side by side, so their parent holds exactly the edited copy and the
        // fresh one.
        const QStringList copies = QDir(QFileInfo(first).absolutePath() + u"/.."_qs)
                                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(copies.size(), 2);
    }
};

QTEST_MAIN(tst_Welcome)
#include "tst_welcome.moc"
