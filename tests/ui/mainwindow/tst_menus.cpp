/*
 * Drives a real MainWindow on a new project in a temporary folder and checks how its menus and
 * actions behave: which are enabled on each tab, where edit, organize and format commands go, how
 * view, dictionary and spellcheck choices reach the settings, and how the navigation history steps
 * back and forward. The stub widgets implement OutlineCommands and FormatCommands and record each
 * command they receive as a string, so a test can compare that list with the actions it triggered.
 * Before each test, init() isolates and resets the user settings and registers two fake spell back
 * ends: one installed with two dictionaries, one not installed. cleanup() removes the back ends,
 * then the dialog provider, then the folder.
 */
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "core/spelling/spellbackend.h"
#include "core/spelling/spellchecker.h"
#include "ui/common/formatcommands.h"
#include "ui/common/outlinecommands.h"
#include "ui/mainwindow/collapsibledockwidgets.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/views/charactertreeview.h"
#include "ui/mainwindow/verticalbutton.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QJsonObject>
#include <QJsonValue>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// An outline view as the window sees it: it records the commands it receives.
class StubOutlineView : public QWidget, public OutlineCommands
{
public:
    // The line edit sits inside the view's layout, so focus can fall on a child rather than on the
    // view itself; the edit and organize test expects such a view to still become the command
    // target.
    explicit StubOutlineView(QWidget *parent) : QWidget(parent)
    {
        inner = new QLineEdit(this);
        new QVBoxLayout(this);
        layout()->addWidget(inner);
    }
    // The child that takes focus in the tests; the view owns it through Qt parenting.
    QLineEdit *inner = nullptr;
    // Command names in the order they arrived, compared against an expected list.
    QStringList calls;
    void copy() override { calls << u"copy"_qs; }
    void cut() override { calls << u"cut"_qs; }
    void paste() override { calls << u"paste"_qs; }
    void rename() override { calls << u"rename"_qs; }
    void deleteItems() override { calls << u"delete"_qs; }
    void moveUp() override { calls << u"moveUp"_qs; }
    void moveDown() override { calls << u"moveDown"_qs; }
    void splitDialog() override { calls << u"splitDialog"_qs; }
    void merge() override { calls << u"merge"_qs; }
    void splitCursor() override { calls << u"splitCursor"_qs; }
};

class StubMarkdownEditor : public QPlainTextEdit, public FormatCommands
{
public:
    using QPlainTextEdit::QPlainTextEdit;
    QStringList calls;
    void titleSetext(int level) override { calls << u"setext %1"_qs.arg(level); }
    void titleATX(int level) override { calls << u"atx %1"_qs.arg(level); }
    void bold() override { calls << u"bold"_qs; }
    void italic() override { calls << u"italic"_qs; }
    void strike() override { calls << u"strike"_qs; }
    void verbatim() override { calls << u"verbatim"_qs; }
    void superscript() override { calls << u"superscript"_qs; }
    void subscript() override { calls << u"subscript"_qs; }
    void commentLine() override { calls << u"commentLine"_qs; }
    void unorderedList() override { calls << u"unorderedList"_qs; }
    void orderedList() override { calls << u"orderedList"_qs; }
    void blockquote() override { calls << u"blockquote"_qs; }
    void comment() override { calls << u"comment"_qs; }
    void clearFormat() override { calls << u"clearFormat"_qs; }
};

// Spell back end with fixed answers. When it is not installed it reports neither dictionaries nor
// a default. createDictionary returns null, so no text is ever really checked.
class FakeBackend : public SpellBackend
{
public:
    FakeBackend(QString id, bool installed, QStringList dictionaries, QString requirement = QString())
        : m_id(std::move(id)), m_installed(installed), m_dictionaries(std::move(dictionaries)),
          m_requirement(std::move(requirement))
    {
    }
    QString libraryId() const override { return m_id; }
    QString requirement() const override { return m_requirement; }
    QString url() const override { return u"https://example.invalid/"_qs + m_id; }
    bool isInstalled() const override { return m_installed; }
    // The default is the first listed dictionary when installed; QStringList::value returns an
    // empty string when the list has nothing at index 0.
    QString defaultDictionary() const override { return m_installed ? m_dictionaries.value(0) : QString(); }
    QStringList dictionaries() const override { return m_installed ? m_dictionaries : QStringList(); }
    std::shared_ptr<BasicDictionary> createDictionary(const QString &) override { return nullptr; }

private:
    QString m_id;
    bool m_installed;
    QStringList m_dictionaries;
    QString m_requirement;
};

// Turns a menu's own entries into their texts, "&" mnemonics included, with "--" for each
// separator, so a whole menu layout can be checked in one QCOMPARE. An entry that opens a submenu
// adds only its own title.
QStringList texts(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions())
        result << (action->isSeparator() ? u"--"_qs : action->text());
    return result;
}

// The entry carrying the data anywhere below the menu, as a user reaches it through submenus.
QAction *viewEntry(const QMenu *menu, const QString &data)
{
    // Depth-first: a submenu is searched before the entries that follow it, and the first match
    // wins. Entries that open submenus are never compared themselves.
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            if (QAction *found = viewEntry(action->menu(), data))
                return found;
        } else if (action->data().toString() == data) {
            return action;
        }
    }
    return nullptr;
}
} // namespace

// Each test slot gets a new temporary folder, new settings and a new dialog provider from init().
class tst_Menus : public QObject
{
    Q_OBJECT

private:
    // Holds the project file and the isolated settings; replaced for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Created before any window of a test and destroyed in cleanup, after the test's local window
    // is gone.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;

    QString projectPath() const { return m_dir->filePath(u"Novel.plq"_qs); }
    // Creates the project through the welcome page, as a user would, and fails unless the window
    // then reports it as current. QCOMPARE returns only from this helper, so a caller keeps
    // running after a failure here.
    void openNewProject(MainWindow &window)
    {
        window.welcomePage()->createFile(projectPath(), true);
        QCOMPARE(window.currentProject(), projectPath());
    }
    // Saves the project with the given settings and opens it again.
    void reopenWith(MainWindow &window, const QJsonObject &values)
    {
        // The values go into settings before saveDatas, so the save carries them and loadProject
        // reads them back with the project.
        for (auto it = values.begin(); it != values.end(); ++it)
            settings().setValue(it.key(), it.value());
        QVERIFY(window.saveDatas());
        QVERIFY(window.closeProject());
        QVERIFY(window.loadProject(projectPath()));
    }
    static void clickRow(QAbstractItemView *view, const QString &text)
    {
        // Finds the first row anywhere in the tree whose display text matches exactly. scrollTo
        // comes first so the row's visual rectangle lies inside the viewport and the click lands
        // on the row.
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text,
                                                           1, Qt::MatchExactly | Qt::MatchRecursive);
        // The message names the missing text; without a match there is no row to click.
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        view->scrollTo(found.first());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
    }
    static QString currentText(const QAbstractItemView *view)
    {
        // Reads the first cell of the current row whatever column the current index is in, since
        // the name is in column 0.
        return view->currentIndex().siblingAtColumn(0).data().toString();
    }

private Q_SLOTS:
    // Test mode makes QStandardPaths return test locations, so the user's real data is left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // A new folder for each test keeps project files and settings from carrying over between
        // tests.
        m_dir = std::make_unique<QTemporaryDir>();
        testhelpers::isolateUserSettings(*m_dir);
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        // settings() is shared between tests; the reset clears values a previous test left behind.
        settings().reset();
        // Menus are checked against back ends whose dictionaries the test knows.
        Spellchecker::clearImplementations();
        Spellchecker::registerImplementation(
            std::make_unique<FakeBackend>(u"fake"_qs, true, QStringList{u"en_US"_qs, u"fr_FR"_qs}));
        // The uninstalled back end carries a requirement string that is appended to its id, e.g.
        // "other" + " >= 2", in the dictionary menu and in the install hint.
        Spellchecker::registerImplementation(
            std::make_unique<FakeBackend>(u"other"_qs, false, QStringList{}, u" >= 2"_qs));
    }

    void cleanup()
    {
        // Removes the fakes so the next test starts with only what its own init registers.
        Spellchecker::clearImplementations();
        m_dialogs.reset();
        m_dir.reset();
    }

    // Two ways a project can be reopened; the test expects both to land on the editor tab.
    void organizeIsEnabledRightAfterOpeningOnTheEditorTab_data()
    {
        QTest::addColumn<QJsonObject>("values");
        QTest::newRow("a project last left on the Editor tab")
            << QJsonObject{{u"lastTab"_qs, 6}, {u"viewMode"_qs, u"fiction"_qs}};
        QTest::newRow("a project in simple mode")
            << QJsonObject{{u"lastTab"_qs, 0}, {u"viewMode"_qs, u"simple"_qs}};
    }

    void organizeIsEnabledRightAfterOpeningOnTheEditorTab()
    {
        QFETCH(QJsonObject, values);
        MainWindow window;
        openNewProject(window);
        reopenWith(window, values);
        // Right after reopening, the window must already be on the editor tab with Organize and
        // the edit actions enabled, before the user switches tabs.
        QCOMPARE(window.tabMain->currentIndex(), int(MainWindow::TabRedac));
        QVERIFY(window.menuOrganize->menuAction()->isEnabled());
        for (QAction *action : {window.actCut, window.actCopy, window.actPaste, window.actDelete, window.actRename})
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        // Leaving the editor tab disables Organize and Paste again, so their enabled state follows
        // the current tab.
        window.tabMain->setCurrentIndex(MainWindow::TabOutline);
        QVERIFY(!window.menuOrganize->menuAction()->isEnabled());
        QVERIFY(!window.actPaste->isEnabled());
    }

    void simpleModeHidesTheNavigationUntilFictionModeComesBack()
    {
        MainWindow window;
        window.show();
        openNewProject(window);
        // In fiction mode both the navigation dock and its button in the dock toolbar start
        // visible.
        QVERIFY(window.dckNavigation->isVisible());
        verticalButton *button = window.dockToolbar()->buttonForDock(window.dckNavigation);
        QVERIFY(button && button->isVisible());

        // Simple mode stores "simple", switches to the editor tab and hides the dock at once; the
        // button hides later, so it is polled with QTRY.
        window.actModeSimple->trigger();
        QVERIFY(window.actModeSimple->isChecked());
        QCOMPARE(settings().value(u"viewMode"_qs).toString(), u"simple"_qs);
        QCOMPARE(window.tabMain->currentIndex(), int(MainWindow::TabRedac));
        QVERIFY(!window.dckNavigation->isVisible());
        QTRY_VERIFY(!button->isVisible());

        // Fiction mode stores its name and brings back both the dock and the button.
        window.actModeFiction->trigger();
        QCOMPARE(settings().value(u"viewMode"_qs).toString(), u"fiction"_qs);
        QVERIFY(window.dckNavigation->isVisible());
        QTRY_VERIFY(button->isVisible());
    }

    void editAndOrganizeActOnTheLastFocusedOutlineView()
    {
        MainWindow window;
        window.show();
        // setFocus changes QApplication::focusWidget only inside an active window, so the test
        // waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        openNewProject(window);
        window.tabMain->setCurrentIndex(MainWindow::TabRedac);
        QWidget *tab = window.tabMain->currentWidget();
        // Two outline views and one plain widget on the editor tab; focus on the line edit belongs
        // to no outline view.
        auto *first = new StubOutlineView(tab);
        auto *second = new StubOutlineView(tab);
        auto *elsewhere = new QLineEdit(tab);
        for (QWidget *widget : {static_cast<QWidget *>(first), static_cast<QWidget *>(second), static_cast<QWidget *>(elsewhere)})
            widget->show();
        // The actions and the expected names line up one to one: triggering these ten in this
        // order must record exactly that list.
        const QList<QAction *> actions{window.actCut, window.actCopy, window.actPaste, window.actDelete,
                                       window.actRename, window.actMoveUp, window.actMoveDown,
                                       window.actMerge, window.actSplitDialog, window.actSplitCursor};
        const QStringList expected{u"cut"_qs, u"copy"_qs, u"paste"_qs, u"delete"_qs, u"rename"_qs,
                                   u"moveUp"_qs, u"moveDown"_qs, u"merge"_qs, u"splitDialog"_qs, u"splitCursor"_qs};

        // Until one of them holds the focus, the commands never reach them (the project tree,
        // itself an outline view, may be the target by then).
        elsewhere->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
        OutlineCommands *target = window.lastFocusedOutlineView();
        QVERIFY(!target || target == dynamic_cast<OutlineCommands *>(window.projectPage()->treeRedacOutline));
        QVERIFY(first->calls.isEmpty() && second->calls.isEmpty());

        // Focus inside a view makes that view the target; focus elsewhere keeps it.
        first->inner->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first->inner);
        elsewhere->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
        // All ten actions reach the first view even though focus has already moved to the line
        // edit.
        for (QAction *action : actions)
            action->trigger();
        QCOMPARE(first->calls, expected);
        QVERIFY(second->calls.isEmpty());

        // Focusing the second view moves the target there; the first keeps only its earlier ten
        // calls.
        second->inner->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), second->inner);
        window.actMoveDown->trigger();
        QCOMPARE(second->calls, QStringList{u"moveDown"_qs});
        QCOMPARE(first->calls.size(), expected.size());
    }

    void formatActsOnlyOnTheFocusedMarkdownEditor()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        openNewProject(window);
        window.tabMain->setCurrentIndex(MainWindow::TabRedac);
        auto *editor = new StubMarkdownEditor(window.tabMain->currentWidget());
        auto *plain = new QLineEdit(window.tabMain->currentWidget());
        editor->show();
        plain->show();

        // Format actions go to the editor only while it is QApplication::focusWidget.
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        // actHeaderAtx counts from zero: index 2 gives level 3, as the recorded "atx 3" shows.
        window.actHeaderAtx[2]->trigger();
        window.actHeaderSetextL2->trigger();
        window.actFormatBold->trigger();
        window.actFormatCommentBlock->trigger();
        QCOMPARE(editor->calls, (QStringList{u"atx 3"_qs, u"setext 2"_qs, u"bold"_qs, u"comment"_qs}));

        // Another widget took the focus: no Markdown editor is current any more.
        plain->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), plain);
        window.actFormatItalic->trigger();
        // Still four calls: with the line edit focused, italic reached no editor.
        QCOMPARE(editor->calls.size(), 4);
    }

    void theFormatMenuListsItsEntriesInOrder()
    {
        MainWindow window;
        // Exact labels with "&" mnemonics and separator positions; a change to any label or to the
        // order makes this fail.
        QCOMPARE(texts(window.mnuFormat),
                 (QStringList{u"&Header"_qs, u"--"_qs, u"&Bold"_qs, u"&Italic"_qs, u"&Strike"_qs, u"&Verbatim"_qs,
                              u"Su&perscript"_qs, u"Subsc&ript"_qs, u"&Comment line(s)"_qs, u"--"_qs,
                              u"&Unordered list"_qs, u"&Ordered list"_qs, u"B&lockquote"_qs, u"Co&mment block"_qs,
                              u"--"_qs, u"Clear &formats"_qs}));
        QCOMPARE(texts(window.menuHeader),
                 (QStringList{u"&Level 1 (setext)"_qs, u"Level &2"_qs, u"--"_qs, u"Level &1 (atx)"_qs,
                              u"L&evel 2"_qs, u"Level &3"_qs, u"Level &4"_qs, u"Level &5"_qs, u"Level &6"_qs}));
        // The sixth ATX action, index 5, has the shortcut Ctrl+6.
        QCOMPARE(window.actHeaderAtx[5]->shortcut(), QKeySequence(u"Ctrl+6"_qs));
        QCOMPARE(window.actFormatSuperscript->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    }

    void theViewMenuStoresTheChosenEntryAndRefreshesThatKindOnly()
    {
        MainWindow window;
        openNewProject(window);
        // The signal's argument names the kind of view whose settings changed.
        QSignalSpy refreshed(&window, &MainWindow::viewSettingsChanged);
        // Entry data reads "kind,setting,value": triggering "Cork,Corner,Label" must store Label
        // under viewSetting("Cork", "Corner") and emit once with "Cork".
        QAction *corner = viewEntry(window.menuView, u"Cork,Corner,Label"_qs);
        QVERIFY(corner);
        corner->trigger();
        QCOMPARE(settings().viewSetting(u"Cork"_qs, u"Corner"_qs), u"Label"_qs);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.first().first().toString(), u"Cork"_qs);

        // Rebuilt (as every project open does), the menu checks the stored choice.
        window.generateViewMenu();
        QVERIFY(viewEntry(window.menuView, u"Cork,Corner,Label"_qs)->isChecked());
        QVERIFY(!viewEntry(window.menuView, u"Cork,Corner,Nothing"_qs)->isChecked());
        // After the rebuild, the mode submenu is still the first entry of the View menu.
        QCOMPARE(window.menuView->actions().first()->menu(), window.menuMode);
    }

    // Stored values have the form "backend:dictionary". When nothing is stored, or the stored
    // dictionary is not in the back end's list, the checked entry is the default en_US.
    void theDictionaryMenuListsTheBackEndsAndStoresTheChoice_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("no dictionary chosen yet: the default") << QJsonValue() << u"en_US"_qs;
        // de_DE is not among the fake back end's dictionaries, so the default replaces it.
        QTest::newRow("a dictionary no longer installed: the default") << QJsonValue(u"fake:de_DE"_qs) << u"en_US"_qs;
        QTest::newRow("an installed dictionary stays") << QJsonValue(u"fake:fr_FR"_qs) << u"fr_FR"_qs;
    }

    void theDictionaryMenuListsTheBackEndsAndStoresTheChoice()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(QString, checked);
        MainWindow window;
        openNewProject(window);
        // Reopening rebuilds the menu with the stored value already in settings.
        reopenWith(window, {{u"dict"_qs, stored}});
        QVERIFY(window.menuDict);
        // The dictionary submenu is the last entry of Tools.
        QCOMPARE(window.menuTools->actions().last()->menu(), window.menuDict);
        // An installed back end lists its name and then its dictionaries; an uninstalled one shows
        // id + requirement + " is not installed". Here each group ends with a separator.
        QCOMPARE(texts(window.menuDict), (QStringList{u"fake"_qs, u"en_US"_qs, u"fr_FR"_qs, u"--"_qs,
                                                      u"other >= 2 is not installed"_qs, u"--"_qs}));
        QStringList checkedEntries;
        for (QAction *action : window.menuDict->actions())
            if (action->isChecked())
                checkedEntries << action->text();
        QCOMPARE(checkedEntries, QStringList{checked});
        // The fallback is written back: with nothing stored, "dict" reads "fake:en_US" afterwards.
        QCOMPARE(settings().value(u"dict"_qs).toString(), u"fake:"_qs + checked);

        QSignalSpy changed(&window, &MainWindow::dictionaryChanged);
        // Index 2 is fr_FR: 0 is the "fake" header and 1 is en_US.
        QAction *french = window.menuDict->actions().at(2);
        french->trigger();
        QCOMPARE(settings().value(u"dict"_qs).toString(), u"fake:fr_FR"_qs);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), u"fake:fr_FR"_qs);
    }

    void withoutABackEndTheToolsMenuOffersTheInstallHints()
    {
        // Leaves only the uninstalled back end in place of the two from init.
        Spellchecker::clearImplementations();
        Spellchecker::registerImplementation(std::make_unique<FakeBackend>(u"other"_qs, false, QStringList{}, u" >= 2"_qs));
        MainWindow window;
        openNewProject(window);
        // With no installed back end there is no dictionary menu and spellcheck is hidden; the
        // last Tools entry is a hint made from the id and the requirement, shown with an icon.
        QVERIFY(!window.menuDict);
        QVERIFY(!window.actSpellcheck->isVisible());
        QAction *hint = window.menuTools->actions().last();
        QCOMPARE(hint->text(), u"Install other >= 2 to use spellcheck"_qs);
        QVERIFY(!hint->icon().isNull());
    }

    void spellcheckFollowsTheProjectAndIsStored()
    {
        MainWindow window;
        openNewProject(window);
        // Spellcheck on is saved with the project and must show as checked after reopening.
        reopenWith(window, {{u"spellcheck"_qs, true}});
        QVERIFY(window.actSpellcheck->isChecked());
        QSignalSpy switched(&window, &MainWindow::spellcheckChanged);
        // Triggering a checked action unchecks it, so false is stored and emitted exactly once.
        window.actSpellcheck->trigger();
        QCOMPARE(settings().value(u"spellcheck"_qs).toBool(), false);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toBool(), false);
    }

    void backTwiceAfterSelectingThreeCharactersShowsTheFirst()
    {
        MainWindow window;
        // A large window keeps all three names on screen for clicking.
        window.resize(1100, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        openNewProject(window);
        for (const QString &name : {u"Ann"_qs, u"Bob"_qs, u"Cid"_qs})
            window.mdlCharacter()->addCharacter(0, name);
        window.tabMain->setCurrentIndex(MainWindow::TabPersos);
        QAbstractItemView *list = window.projectPage()->lstCharacters;
        clickRow(list, u"Ann"_qs);
        QCOMPARE(currentText(list), u"Ann"_qs);
        QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
        clickRow(list, u"Bob"_qs);
        clickRow(list, u"Cid"_qs);
        // History size after three choices; stepping back must not change it.
        const int entries = window.history().count();

        // Two steps back from Cid pass Bob and reach Ann, both as current and as selected row.
        window.actBack->trigger();
        window.actBack->trigger();
        QCOMPARE(currentText(list), u"Ann"_qs);
        QCOMPARE(list->selectionModel()->selectedIndexes().value(0).data().toString(), u"Ann"_qs);
        QCOMPARE(window.history().count(), entries);
        // One step forward from Ann reaches Bob.
        window.actForward->trigger();
        QCOMPARE(currentText(list), u"Bob"_qs);

        // A new choice drops what lay ahead.
        clickRow(list, u"Cid"_qs);
        QVERIFY(!window.actForward->isEnabled());
    }

    void theFirstClickInTheProjectTreeSelectsTheItem()
    {
        MainWindow window;
        window.resize(1100, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        openNewProject(window);
        // An item with no parent, of type "md", appended at the root of the outline.
        auto item = std::make_unique<outlineItem>(nullptr, u"Opening"_qs, u"md"_qs);
        outlineItem *added = window.mdlOutline()->appendItem(std::move(item));
        window.tabMain->setCurrentIndex(MainWindow::TabRedac);
        QAbstractItemView *tree = window.projectPage()->treeRedacOutline;
        // One click must make the row both current and selected.
        clickRow(tree, u"Opening"_qs);
        QCOMPARE(currentText(tree), u"Opening"_qs);
        QVERIFY(tree->selectionModel()->isSelected(tree->currentIndex()));
        // The entry at the history's current position holds "redac" and the item's ID.
        const QStringList last = window.history().entries().value(window.history().position()).toStringList();
        QCOMPARE(last, (QStringList{u"redac"_qs, added->ID()}));
    }
};

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
