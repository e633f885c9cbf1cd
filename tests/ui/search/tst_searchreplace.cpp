/*
 * Drives a whole main window through project-wide and in-text search and replace, using real key
 * and mouse events. Before each test, init makes a fresh temporary directory, isolates the user
 * settings and creates a project that searchfixture::build fills; the returned IDs in m_ids let
 * the helpers reach the scene, the main editor and the search panel. The dock tests type into the
 * panel, tick matches in the preview dialog, and check the project's undo stack and every model
 * through snapshot. The find-bar tests open the scene's text and check its selection, its marks
 * and the text's own undo. The helpers dereference m_window, so they only work after init.
 */
#include "core/search/findoptions.h"
#include "core/search/replacepreviewmodel.h"
#include "ui/editors/findbar.h"
#include "ui/editors/mdeditview.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/maineditor/tabsplitter.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/search/replacepreviewdialog.h"
#include "ui/search/searchmenu.h"
#include "ui/search/searchpanel.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"
#include "core/search/searchfixture.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

#include <memory>

using namespace Enums;

namespace {

// Every value of every model, as text: equal snapshots mean every field holds the same bytes.
QStringList snapshot(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    // Walks each row and column depth first, appending each cell's EditRole text followed by its
    // children's. Two snapshots of the same tree are therefore equal only if every cell matches in
    // place and order.
    QStringList values;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            values.append(index.data(Qt::EditRole).toString());
            // Children are looked for under every column's index, not only column 0, so no nested
            // values are skipped.
            if (model->hasChildren(index))
                values.append(snapshot(model, index));
        }
    }
    return values;
}

// Joins the snapshots of all models in the order project.models() gives them, so one comparison
// covers the whole project.
QStringList snapshot(const Project &project)
{
    QStringList values;
    for (const QAbstractItemModel *model : project.models())
        values.append(snapshot(model));
    return values;
}

} // namespace

// Replacing in a window with a project: the search dock's "Replace all…" with its preview
// and undo, and the find bar of the main editor's texts.
class tst_SearchReplace : public QObject
{
    Q_OBJECT

private:
    // Holds the project file and the isolated settings for one test; cleanup releases it only
    // after the window.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Valid only for the project that init created in the current test.
    searchfixture::Ids m_ids;

    SearchPanel *panel() { return m_window->searchPanel(); }
    mainEditor *editor() { return m_window->projectPage()->editorTab->redacEditor; }
    // Looked up by ID on each call, so it always reads the model's current text rather than a
    // stale pointer.
    outlineItem *scene() { return m_window->project()->mdlOutline()->getItemByID(m_ids.scene); }

    // Clears the field by select-all and Delete, then types one key at a time, so the field
    // changes only through key events.
    static void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // The scene open in the main editor with the focus in its text.
    MDEditView *openScene()
    {
        // Returns null if the text cannot be opened or no editor is current; callers must QVERIFY
        // the result.
        if (!m_window->openText(m_ids.scene))
            return nullptr;
        editorWidget *shown = editor()->currentEditor();
        if (!shown)
            return nullptr;
        // The focus has to be in the text so the shortcuts the tests press (Ctrl+F, Ctrl+H,
        // Ctrl+Z) reach it.
        shown->txtRedacText->setFocus();
        return shown->txtRedacText;
    }

private Q_SLOTS:
    // Test mode makes QStandardPaths use test locations instead of the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        testhelpers::isolateUserSettings(*m_dir);
        // Clears in-memory settings so nothing carries over from the previous test.
        settings().reset();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1200, 800);
        m_window->welcomePage()->createFile(m_dir->filePath(u"Novel.plq"_qs), true);
        QVERIFY(m_window->projectPage()->project());
        m_ids = searchfixture::build(*m_window->project(), false);
        m_window->show();
        // Key events and focus checks only work once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        // The window is destroyed first, while the directory holding its project file still
        // exists.
        m_window.reset();
        m_dir.reset();
    }

    void shouldPreviewReplaceTheTickedMatchesAndUndoThemInOneStep()
    {
        // The scene in two panes: both must follow the replacement and its undo.
        QVERIFY(openScene());
        tabSplitter *top = editor()->topTabSplitter();
        // Splitting opens a second pane showing the same scene; both panes are checked after the
        // replace, the undo and the redo.
        QTest::mouseClick(top->btnSplit, Qt::LeftButton);
        QVERIFY(top->secondTab());
        auto *left = qobject_cast<editorWidget *>(top->tab->currentWidget());
        auto *right = qobject_cast<editorWidget *>(top->secondTab()->tab->currentWidget());
        QVERIFY(left && right && left != right);
        const QString original = scene()->text();
        QCOMPARE(right->txtRedacText->toPlainText(), original);
        // Taken before any search, so after the undo every field of every model can be compared
        // against it.
        const QStringList before = snapshot(*m_window->project());

        m_window->actSearch->trigger();
        // Focus moves through the event loop after the action, so the check is retried until it
        // holds.
        QTRY_VERIFY(panel()->searchTextInput->hasFocus());
        typeInto(panel()->searchTextInput, u"rain"_qs);
        typeInto(panel()->replaceTextInput, u"snow"_qs);
        QTest::mouseClick(panel()->btnReplaceAll, Qt::LeftButton);
        QTRY_VERIFY(panel()->previewDialog() && panel()->previewDialog()->isVisible());
        ReplacePreviewDialog *preview = panel()->previewDialog();
        // The fixture project holds seven matches of "rain", spread over several items; row 0 is
        // the scene's first one.
        QCOMPARE(preview->model()->rowCount(), 7);

        // Leave the first match of the scene out: select its row, Space unticks it.
        QTreeView *list = preview->lstMatches;
        list->setFocus();
        // Space toggles the tick of the current row, so the current index must be set on that row
        // first.
        list->setCurrentIndex(preview->model()->index(0, ReplacePreviewModel::PlaceColumn));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(preview->model()->chosenCount(), 6);
        // The summary counts ticked rows against all rows: 6 of 7 after one untick.
        QVERIFY(preview->lblSummary->text().contains(u"6 of 7"_qs));
        QTest::mouseClick(preview->btnReplace, Qt::LeftButton);
        // Once the replace is done the panel no longer exposes the dialog.
        QTRY_VERIFY(!panel()->previewDialog());

        // The unticked "The rain" is kept. "Rain" is not matched because the shared options start
        // case-sensitive.
        const QString replaced = u"The rain fell (slowly). Rain again.\nhotdogs and snow."_qs;
        QCOMPARE(scene()->text(), replaced);
        QCOMPARE(left->txtRedacText->toPlainText(), replaced);
        QCOMPARE(right->txtRedacText->toPlainText(), replaced);
        // A field of a character is replaced too, so the replacement reaches models other than the
        // outline.
        QCOMPARE(m_window->project()->mdlCharacter()->getCharacterByID(m_ids.ann)->data(Enums::Character::motivation).toString(),
                 u"To keep the snow out"_qs);
        // All six replacements, across every item they touch, form a single undo command.
        QCOMPARE(m_window->project()->undoStack()->count(), 1);

        // Edit › Undo restores every field, and both panes show it.
        QVERIFY(m_window->actUndo->isEnabled());
        // Checks that the undo the test triggers is the one in the Edit menu.
        QVERIFY(m_window->menuEdit->actions().contains(m_window->actUndo));
        m_window->actUndo->trigger();
        QCOMPARE(snapshot(*m_window->project()), before);
        QCOMPARE(scene()->text(), original);
        QCOMPARE(left->txtRedacText->toPlainText(), original);
        QCOMPARE(right->txtRedacText->toPlainText(), original);
        // Redo must also reach the panes, checked here on the second one.
        m_window->actRedo->trigger();
        QCOMPARE(right->txtRedacText->toPlainText(), replaced);
    }

    void shouldNotOpenAPreviewWithoutAMatchOrWithABadPattern()
    {
        m_window->actSearch->trigger();
        typeInto(panel()->searchTextInput, u"drought"_qs);
        QTest::mouseClick(panel()->btnReplaceAll, Qt::LeftButton);
        // A search with no match opens no preview and shows the no-results label instead.
        QVERIFY(!panel()->previewDialog());
        QVERIFY(panel()->lblNoResults->isVisible());
        // Turns on the Regex option, which makes "(rain" an unbalanced pattern.
        panel()->menu->optionAction(u"Regex"_qs)->trigger();
        typeInto(panel()->searchTextInput, u"(rain"_qs);
        QTest::mouseClick(panel()->btnReplaceAll, Qt::LeftButton);
        QVERIFY(!panel()->previewDialog());
        // Neither refused attempt leaves an entry in the project's history.
        QCOMPARE(m_window->project()->undoStack()->count(), 0);
    }

    void shouldFindAndReplaceInTheTextWithTheFindBar()
    {
        MDEditView *text = openScene();
        QVERIFY(text);
        QTRY_VERIFY(text->hasFocus());
        FindBar *bar = editor()->currentEditor()->findBar;
        // Recorded so the test can show that Ctrl+F in a text leaves the dock as it was.
        const bool dockWasVisible = m_window->dckSearch->isVisible();

        // Ctrl+F in a text opens the text's bar, not the project search.
        QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(bar->txtFind->hasFocus());
        QCOMPARE(m_window->dckSearch->isVisible(), dockWasVisible);
        QVERIFY(!panel()->searchTextInput->hasFocus());

        QTest::keyClicks(bar->txtFind, u"rain"_qs);
        // Matches are counted only in the open text, not in the project.
        QCOMPARE(bar->matches().size(), 2); // case-sensitive: not "Rain"
        QCOMPARE(text->textCursor().selectedText(), u"rain"_qs);
        // The first match is selected as the user types. "The " is four characters, so it starts
        // at offset 4.
        QCOMPARE(text->textCursor().selectionStart(), 4);
        // Counts the extra selections that cover "rain": every match is marked, not just the
        // current one.
        int marks = 0;
        for (const QTextEdit::ExtraSelection &s : text->extraSelections())
            marks += s.cursor.selectedText() == u"rain"_qs ? 1 : 0;
        QCOMPARE(marks, 2);

        QTest::keyClick(bar->txtFind, Qt::Key_F3);
        // In "The rain fell (slowly). Rain again.\nhotdogs and rain." the second lowercase "rain"
        // starts at 48.
        QCOMPARE(text->textCursor().selectionStart(), 48);
        QTest::keyClick(bar->txtFind, Qt::Key_F3);
        QCOMPARE(text->textCursor().selectionStart(), 4); // wraps around
        // Shift+F3 goes backwards and wraps from the first match to the last.
        QTest::keyClick(bar->txtFind, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(text->textCursor().selectionStart(), 48);
        QVERIFY(bar->lblCount->text().contains(u"2"_qs));

        // The options are the search panel's.
        QTest::mouseClick(bar->btnCase, Qt::LeftButton);
        QVERIFY(!panel()->menu->caseSensitive());
        QCOMPARE(bar->matches().size(), 3);
        // The link works both ways: the panel's action updates the bar's button and its matches.
        panel()->menu->optionAction(u"CS"_qs)->trigger();
        QVERIFY(bar->btnCase->isChecked());
        QCOMPARE(bar->matches().size(), 2);

        // Escape closes the bar, drops its marks and gives the text the focus back.
        QTest::keyClick(bar->txtFind, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QTRY_VERIFY(text->hasFocus());
        for (const QTextEdit::ExtraSelection &s : text->extraSelections())
            QVERIFY(s.cursor.selectedText() != u"rain"_qs);

        // Ctrl+H opens the replace row; Replace all is one undo step of the text.
        QTest::keyClick(text, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(bar->replaceRow->isVisible());
        QVERIFY(bar->txtReplace->hasFocus());
        QTest::keyClicks(bar->txtReplace, u"snow"_qs);
        QTest::mouseClick(bar->btnReplaceAll, Qt::LeftButton);
        // Only the two lowercase matches change, because the option is case-sensitive again.
        const QString replaced = u"The snow fell (slowly). Rain again.\nhotdogs and snow."_qs;
        QCOMPARE(text->toPlainText(), replaced);
        // The scene's stored text is updated later than the editor's, so the check is retried.
        QTRY_COMPARE(scene()->text(), replaced); // the editor writes it back as it writes typing
        // After the replace, nothing left in the text matches "rain".
        QVERIFY(bar->matches().isEmpty());
        text->setFocus();
        // A single Ctrl+Z undoes both replacements, showing they were one undo step of the text.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), u"The rain fell (slowly). Rain again.\nhotdogs and rain."_qs);
        QCOMPARE(m_window->project()->undoStack()->count(), 0); // typing stays out of the project's history

        // Outside a text Ctrl+Shift+F is the project search.
        QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(panel()->searchTextInput->hasFocus());
    }

    void shouldReplaceOneMatchAtATime()
    {
        MDEditView *text = openScene();
        QVERIFY(text);
        FindBar *bar = editor()->currentEditor()->findBar;
        // Ctrl+H opens the bar with the focus in the find field, which the typing below relies on.
        QTest::keyClick(text, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(bar->txtFind->hasFocus());
        QTest::keyClicks(bar->txtFind, u"rain"_qs);
        typeInto(bar->txtReplace, u"hail"_qs);
        // Only the match selected by typing, at offset 4, is replaced.
        QTest::keyClick(bar->txtReplace, Qt::Key_Return); // replaces the selected match, selects the next
        QCOMPARE(text->toPlainText(), u"The hail fell (slowly). Rain again.\nhotdogs and rain."_qs);
        QCOMPARE(text->textCursor().selectedText(), u"rain"_qs);
        // One match of "rain" remains, and it is now the selection.
        QCOMPARE(bar->matches().size(), 1);
    }
};

QTEST_MAIN(tst_SearchReplace)
#include "tst_searchreplace.moc"
