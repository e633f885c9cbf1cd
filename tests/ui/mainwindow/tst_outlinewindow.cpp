/*
 * Works a real MainWindow's editor, outline and characters tabs through clicks and keys, as a user
 * would, on a project stripped of its template items. Each test builds its own outline with add(),
 * shows a tab, and judges commands and their undo by comparing the XML that saveToXML produces
 * before and after. ScriptedDialogProvider gives the answers to delete questions, and its recorded
 * calls show how many dialogs appeared. init() creates, fills and shows the window before each
 * test; cleanup() destroys the window before the dialog provider and the folder that holds the
 * project file.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/editors/mdeditview.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/characterstab.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/mainwindow/tabs/outlinetab.h"
#include "ui/metadata/metadataview.h"
#include "ui/views/charactertreeview.h"
#include "ui/views/outlineview.h"
#include "ui/views/treeview.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QUndoStack>

using namespace Enums;

namespace {

// Counts the paintings of a widget, to see that a change of settings reaches it.
class PaintCounter : public QObject
{
public:
    int count = 0;
    // Counts paint events on the watched widget and returns false so painting still goes ahead.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Depth-first search through the submenus for the first leaf entry whose data matches.
QAction *viewEntry(const QMenu *menu, const QString &data)
{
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

// Looks only at the menu's own entries, by exact text with any mnemonics; submenus are not
// searched.
QAction *entryNamed(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class tst_OutlineWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    // One window per test, created and shown in init.
    std::unique_ptr<MainWindow> m_window;

    QString projectPath() const { return m_dir->filePath(u"Novel.plq"_qs); }
    Project *project() const { return m_window->project(); }
    outlineModel *model() const { return project()->mdlOutline(); }
    EditorTab *editorTab() const { return m_window->projectPage()->editorTab; }
    treeView *tree() const { return editorTab()->treeRedacOutline; }
    mainEditor *editor() const { return editorTab()->redacEditor; }

    // A null text makes a folder with no text; any other text makes an "md" item holding it.
    // Without a parent the item goes at the root.
    outlineItem *add(const QString &title, const QString &text, outlineItem *parent = nullptr)
    {
        auto item = std::make_unique<outlineItem>(nullptr, title, text.isNull() ? u"folder"_qs : u"md"_qs);
        if (!text.isNull())
            item->setData(Outline::text, text);
        return model()->appendItem(std::move(item), parent ? model()->indexFromItem(parent) : QModelIndex());
    }
    // Clicks rely on the views' visual rectangles, so the tab is polled until it is visible.
    void showTab(QWidget *tab)
    {
        m_window->tabMain->setCurrentWidget(tab);
        QTRY_VERIFY(tab->isVisible());
    }
    // Scrolls the item's row into view and clicks its centre; Ctrl as modifier adds the row to the
    // selection.
    void click(QAbstractItemView *view, const outlineItem *item, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex index = model()->indexFromItem(item);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
    }
    // Titles of the open editor tabs in order, each read from that tab's current index.
    QStringList tabTitles() const
    {
        QStringList titles;
        for (editorWidget *tab : editor()->allTabs())
            titles << tab->currentIndex().data().toString();
        return titles;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        testhelpers::isolateUserSettings(*m_dir);
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        settings().reset();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1400, 900);
        // Creating the file opens it; the comparison makes every test stop here if it did not.
        m_window->welcomePage()->createFile(projectPath(), true);
        QCOMPARE(m_window->currentProject(), projectPath());
        // A project of our own making: the template's items are not needed.
        model()->removeRows(0, model()->rowCount());
        m_window->show();
        // Clicks need an exposed window whose viewports have their real sizes.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    // Ctrl+M and Ctrl+Z in the project tree; Ctrl+Z in a text undoes the typing, not the outline.
    void ctrlZUndoesAMergeInTheTreeButTypingInAText()
    {
        // A folder holding two texts; after the merge it must hold one child.
        outlineItem *part = add(u"Part"_qs, QString());
        outlineItem *a = add(u"Arrival"_qs, u"The bells.\n"_qs, part);
        outlineItem *b = add(u"Bells"_qs, u"They rang."_qs, part);
        b->setData(Outline::summarySentence, u"Loud"_qs);
        // Empties the undo stack so it holds only this test's commands.
        project()->undoStack()->clear();
        showTab(editorTab());
        tree()->expandAll();
        // The whole model as XML, so undo can be checked byte for byte.
        const QByteArray before = model()->saveToXML().data;

        click(tree(), a);
        // Ctrl-click adds Bells to the selection, so Ctrl+M merges both items.
        click(tree(), b, Qt::ControlModifier);
        tree()->setFocus();
        QTest::keyClick(tree(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(part->childCount(), 1);
        // Bells is gone and its text follows Arrival's after a blank line.
        QCOMPARE(a->text(), u"The bells.\n\nThey rang."_qs);
        const QByteArray merged = model()->saveToXML().data;
        QVERIFY(m_window->actUndo->isEnabled());

        // Ctrl+Z restores the exact XML from before the merge; Ctrl+Shift+Z brings back the merged
        // state.
        QTest::keyClick(tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model()->saveToXML().data, before);
        QTest::keyClick(tree(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(model()->saveToXML().data, merged);

        // In the merged text, Ctrl+Z takes back the typing and leaves the outline alone.
        click(tree(), model()->rootItem()->child(0)->child(0));
        MDEditView *text = editor()->currentEditor()->txtRedacText;
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, u" Again"_qs);
        const QString typed = text->toPlainText();
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        // The text got shorter, so the typing was undone.
        QVERIFY(text->toPlainText().size() < typed.size());
        QCOMPARE(part->childCount(), 1);
        // Index 1 is the redone merge: undoing the typing left the project's stack as it was.
        QCOMPARE(project()->undoStack()->index(), 1);
    }

    void theEditMenuUndoesEachOutlineCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("delete") << u"delete"_qs;
        QTest::newRow("move up") << u"moveUp"_qs;
        QTest::newRow("rename in place") << u"rename"_qs;
        QTest::newRow("set status from the context menu") << u"status"_qs;
    }

    void theEditMenuUndoesEachOutlineCommand()
    {
        QFETCH(QString, command);
        // With the warning off, Delete removes the item without a question.
        settings().setValue(u"dontShowDeleteWarning"_qs, true);
        add(u"Arrival"_qs, u"One"_qs);
        outlineItem *b = add(u"Bells"_qs, u"Two"_qs);
        project()->undoStack()->clear();
        showTab(editorTab());
        const QByteArray before = model()->saveToXML().data;
        click(tree(), b);
        tree()->setFocus();
        if (command == u"delete") {
            QTest::keyClick(tree(), Qt::Key_Delete);
        } else if (command == u"moveUp") {
            // Ctrl+Shift+Up moves Bells above Arrival.
            QTest::keyClick(tree(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (command == u"rename") {
            QTest::keyClick(tree(), Qt::Key_F2);
            // After F2 the focus is in the inline editor rather than the tree.
            QWidget *field = QApplication::focusWidget();
            QVERIFY(field && field != tree());
            // Selects the whole title, then types over it.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, u"Bell tower"_qs);
            QTest::keyClick(field, Qt::Key_Return);
            QTRY_COMPARE(b->title(), u"Bell tower"_qs); // the delegate commits from the event loop
        } else {
            const QRect row = tree()->visualRect(model()->indexFromItem(b));
            QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, row.center());
            // lastMenu returns the context menu that the right click just opened.
            QMenu *menu = tree()->lastMenu();
            QVERIFY(menu);
            QMenu *status = entryNamed(menu, u"Set Status"_qs)->menu();
            // Triggering the third status entry sets the status to "2".
            status->actions().at(2)->trigger();
            // Closes the popup so it does not stay open after the test.
            menu->close();
            QCOMPARE(b->status(), u"2"_qs);
        }
        // Each command must change the model, and a single Undo from the Edit menu must restore it
        // byte for byte.
        QVERIFY(model()->saveToXML().data != before);
        m_window->actUndo->trigger();
        QCOMPARE(model()->saveToXML().data, before);
    }

    // A reference followed from the notes opens its text beside the one being written.
    void followingAReferenceOpensItInANewTab()
    {
        // Arrival's notes hold a reference to Bells.
        outlineItem *a = add(u"Arrival"_qs, u"Being written"_qs);
        outlineItem *b = add(u"Bells"_qs, u"Referenced"_qs);
        a->setData(Outline::notes, QString(u"See "_qs + references::textReference(b->ID())));
        showTab(editorTab());
        click(tree(), a);
        // Clicking Arrival opens it in the only tab.
        QCOMPARE(tabTitles(), QStringList{u"Arrival"_qs});
        // The panel's button in the dock toolbar shows it.
        editorTab()->redacMetadata->setMinimumWidth(300); // room for the reference on one line
        editorTab()->redacMetadata->show();
        MDEditCompleter *notes = editorTab()->redacMetadata->txtNotes;
        QTRY_VERIFY(notes->isVisible() && notes->viewport()->width() > 200);
        // "See " is four characters, so position 6 is two characters into the reference and the
        // click lands on it.
        QTextCursor inside(notes->document());
        inside.setPosition(6);
        QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->cursorRect(inside).center());
        QTRY_COMPARE(tabTitles(), (QStringList{u"Arrival"_qs, u"Bells"_qs}));
        // Bells' tab becomes current, and Arrival's text is left as it was.
        QCOMPARE(editor()->currentEditor()->currentIndex(), model()->indexFromItem(b));
        QCOMPARE(a->text(), u"Being written"_qs);
    }

    void theOutlineTabOpensEveryChosenItemInATabOfItsOwn()
    {
        outlineItem *a = add(u"Arrival"_qs, u"One"_qs);
        outlineItem *b = add(u"Bells"_qs, u"Two"_qs);
        outlineItem *c = add(u"Cold"_qs, u"Three"_qs);
        showTab(editorTab());
        // Cold is open in the editor before the switch to the outline tab.
        click(tree(), c);
        OutlineTab *outline = m_window->projectPage()->outlineTab;
        showTab(outline);
        outlineView *table = outline->treeOutlineOutline;
        click(table, a);
        click(table, b, Qt::ControlModifier);
        const QRect row = table->visualRect(model()->indexFromItem(b));
        QTest::mouseClick(table->viewport(), Qt::RightButton, {}, row.center());
        // The label carries the number of selected items, two here.
        QAction *open = entryNamed(table->lastMenu(), u"Open 2 items in new tabs"_qs);
        QVERIFY(open);
        open->trigger();
        QTRY_VERIFY(editorTab()->isVisible());
        // The text being written keeps its tab; each chosen item gets one of its own.
        QCOMPARE(tabTitles(), (QStringList{u"Cold"_qs, u"Arrival"_qs, u"Bells"_qs}));
    }

    // The outline table shows every item unfolded; one not shown yet unfolds them when it first
    // shows (measuring every row of a long book for its columns takes a while).
    void theOutlineTableUnfoldsItsItemsWhenFirstShown()
    {
        outlineItem *part = add(u"Part"_qs, QString());
        add(u"Arrival"_qs, u"One"_qs, part);
        showTab(editorTab());
        OutlineTab *outline = m_window->projectPage()->outlineTab;
        // Binding without showing leaves the folder folded; the table unfolds only when it first
        // shows.
        outline->bind(project());
        const QModelIndex index = model()->indexFromItem(part);
        QVERIFY(!outline->treeOutlineOutline->isExpanded(index));
        showTab(outline);
        QVERIFY(outline->treeOutlineOutline->isExpanded(index));
    }

    void theViewMenusOutlineEntriesRepaintTheEditorsOutlineViews()
    {
        outlineItem *part = add(u"Part"_qs, QString());
        add(u"Arrival"_qs, u"One"_qs, part);
        showTab(editorTab());
        click(tree(), part);
        // Shows the folder's contents as an outline table inside the editor.
        editor()->setFolderView(u"outline"_qs);
        QAbstractItemView *table = editor()->currentEditor()->outlineRedac;
        QTRY_VERIFY(table->isVisible());
        PaintCounter paints;
        table->viewport()->installEventFilter(&paints);
        QTRY_VERIFY(paints.count > 0);
        // Lets pending paints finish before the reset, so only paints after the menu trigger are
        // counted.
        QCoreApplication::processEvents();
        paints.count = 0;
        // An Outline view setting from the View menu must reach the table inside the editor.
        viewEntry(m_window->menuView, u"Outline,Text,POV"_qs)->trigger();
        QTRY_VERIFY(paints.count > 0);
    }

    void theTreesRemoveButtonOffersToStopAsking()
    {
        add(u"Arrival"_qs, u"One"_qs);
        outlineItem *b = add(u"Bells"_qs, u"Two"_qs);
        showTab(editorTab());
        click(tree(), b);
        // Answers Yes to the question and ticks its checkbox.
        m_dialogs->answers = {QMessageBox::Yes};
        m_dialogs->checkBoxes = {true};
        QTest::mouseClick(editorTab()->btnRedacRemoveItem, Qt::LeftButton);
        QCOMPARE(model()->rowCount(), 1);
        // The ticked box is stored as dontShowDeleteWarning.
        QVERIFY(settings().value(u"dontShowDeleteWarning"_qs).toBool());
        click(tree(), model()->rootItem()->child(0));
        QTest::mouseClick(editorTab()->btnRedacRemoveItem, Qt::LeftButton);
        QCOMPARE(model()->rowCount(), 0);
        // Only the first removal asked a question.
        QCOMPARE(m_dialogs->calls.size(), 1);
    }

    // A deleted character leaves its plots after the question says so; its ID is never given
    // again, so references to it stay broken rather than naming a newcomer, across a reopening too.
    void aDeletedCharactersIDIsNeverGivenAgain()
    {
        characterModel *characters = project()->mdlCharacter();
        // Removes every existing character so the test knows the full list.
        while (characters->count() > 0)
            characters->removeCharacter(characters->ID(0));
        ::Character *anna = characters->addCharacter(2, u"Anna"_qs);
        ::Character *bo = characters->addCharacter(1, u"Bo"_qs);
        // Bo's ID is kept to check later that it is never handed out again.
        const QString boID = bo->ID();
        // addPlot returns a row of items, and the text of the second one is the new plot's ID.
        const QString plotID = project()->mdlPlots()->addPlot(u"Revenge"_qs)[1]->text();
        const QModelIndex plot = project()->mdlPlots()->getIndexFromID(plotID);
        // Both characters are in the plot before the deletion.
        QVERIFY(project()->mdlPlots()->addPlotPerso(plot, anna->ID()));
        QVERIFY(project()->mdlPlots()->addPlotPerso(plot, boID));
        const QString reference = references::characterReference(boID);

        CharactersTab *tab = m_window->projectPage()->charactersTab;
        showTab(tab);
        QTreeWidgetItem *entry = tab->lstCharacters->getItemByID(boID);
        QVERIFY(entry);
        QTest::mouseClick(tab->lstCharacters->viewport(), Qt::LeftButton, {},
                          tab->lstCharacters->visualItemRect(entry).center());
        m_dialogs->answers = {QMessageBox::Yes};
        QTest::mouseClick(tab->btnRmPerso, Qt::LeftButton);
        // The question names the plot that the character is in.
        QVERIFY(m_dialogs->calls.last().text.contains(u"Revenge"_qs));
        QVERIFY(!characters->getCharacterByID(boID));
        // Only Anna is left among the plot's characters.
        QCOMPARE(project()->mdlPlots()->charactersItem(plot)->rowCount(), 1);

        // The newcomer must not get Bo's ID, so the old reference stays unknown.
        QTest::mouseClick(tab->btnAddPerso, Qt::LeftButton);
        QCOMPARE(characters->count(), 2);
        QVERIFY(!characters->getCharacterByID(boID));
        QVERIFY(references::tooltip(*project(), reference).contains(u"Unknown reference"_qs));

        // The highest ID ever used goes with the project.
        const QString newest = characters->ID(1);
        // Removed before saving, so only the stored highest ID can keep this ID from being given
        // out again.
        characters->removeCharacter(newest);
        QVERIFY(m_window->saveDatas());
        QVERIFY(m_window->closeProject());
        QVERIFY(m_window->loadProject(projectPath()));
        ::Character *later = project()->mdlCharacter()->addCharacter();
        // The next ID is one past the removed one, e.g. 4 if the newest was 3.
        QCOMPARE(later->ID().toInt(), newest.toInt() + 1);
    }
};

QTEST_MAIN(tst_OutlineWindow)
#include "tst_outlinewindow.moc"
