/*
 * Tests the search dock inside a full main window. init isolates user settings in a temporary
 * folder, creates a project file through the welcome page and fills it with the search fixture,
 * keeping its ids. It then shows the window and triggers the search action, waiting for the search
 * field to take focus. The helpers type and press Return as a user does, toggle options by
 * clicking in the open menu, and click a result by its "title - path" text. cleanup destroys the
 * window before the dialog provider and the folder.
 */
#include "core/search/searchoptions.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/metadata/lineeditview.h"
#include "ui/metadata/metadataview.h"
#include "ui/metadata/propertiesview.h"
#include "ui/mainwindow/tabs/plotstab.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/editors/mdeditview.h"
#include "ui/search/searchmenu.h"
#include "ui/search/searchpanel.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"
#include "core/search/searchfixture.h"

#include <QAction>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Enums;

// The search dock in a window with a project: typing, options, results and where a result
// leads.
class tst_SearchPanel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Exists from before the window is built until after it is gone.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    // Ids of items made by the fixture, used to open a text and to recognise its result.
    searchfixture::Ids m_ids;

    SearchPanel *panel() { return m_window->searchPanel(); }

    // Types the text into the search field and presses Return, as the writer does.
    void searchFor(const QString &text)
    {
        // Selecting all and pressing Delete empties the field, so each search starts from nothing
        // before the new text is typed and Return runs it.
        panel()->searchTextInput->selectAll();
        QTest::keyClick(panel()->searchTextInput, Qt::Key_Delete);
        QTest::keyClicks(panel()->searchTextInput, text);
        QTest::keyClick(panel()->searchTextInput, Qt::Key_Return);
    }

    // Toggles a menu entry with a click in the open menu; the menu must stay open.
    void clickMenuEntry(QAction *action)
    {
        // Opens the menu under the options button, clicks the action's own rectangle, checks that
        // the menu stayed open, then hides it for the next step.
        searchMenu *menu = panel()->menu;
        menu->popup(panel()->btnOptions->mapToGlobal(QPoint(0, panel()->btnOptions->height())));
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QVERIFY2(menu->isVisible(), "the menu stays open after a toggle");
        menu->hide();
    }

    // Returns the row clicked, or -1 when no result's "title - path" matches. Rows of the list and
    // entries of results() share indices.
    int clickResult(const QString &titleAndPath)
    {
        for (int row = 0; row < panel()->result->count(); ++row) {
            const searchResultModel &found = panel()->results().at(row);
            if (found.title + u" - " + found.pathText() == titleAndPath) {
                QListWidget *list = panel()->result;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
                return row;
            }
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Settings are isolated before they are reset and before the window reads them.
        testhelpers::isolateUserSettings(*m_dir);
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        settings().reset();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1200, 800);
        m_window->welcomePage()->createFile(m_dir->filePath(u"Novel.plq"_qs), true);
        QVERIFY(m_window->projectPage()->project());
        m_ids = searchfixture::build(*m_window->project(), false);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->actSearch->trigger();
        // Waits until the search field has focus, since the tests type into it straight away.
        QTRY_VERIFY(panel()->searchTextInput->hasFocus());
    }

    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    // Lowercase "harbour" first finds nothing, because the case option starts on. Turning it off
    // and pressing Return again finds the title "Harbour".
    void shouldFollowTheCaseOption()
    {
        searchFor(u"harbour"_qs);
        QCOMPARE(panel()->result->count(), 0);
        QVERIFY(panel()->lblNoResults->isVisible());

        clickMenuEntry(panel()->menu->optionAction(u"CS"_qs));
        QVERIFY(!panel()->menu->caseSensitive());
        QTest::keyClick(panel()->searchTextInput, Qt::Key_Return);
        // The scene's title "Harbour" in the outline.
        QCOMPARE(panel()->result->count(), 1);
        QVERIFY(!panel()->lblNoResults->isVisible());
        QCOMPARE(panel()->results().first().pathText(), u"Outline > Part One > Harbour > Title"_qs);
    }

    // As plain text "rain(" is valid, so the colour stays normal. With Regex on, the unclosed
    // bracket turns the field red, and Backspace removing it restores the colour.
    void shouldTurnTheInputRedForAnInvalidPattern()
    {
        const QColor normal = panel()->searchTextInput->palette().color(QPalette::Text);
        searchFor(u"rain("_qs);
        QCOMPARE(panel()->searchTextInput->palette().color(QPalette::Text), normal);
        QCOMPARE(panel()->result->count(), 0);

        clickMenuEntry(panel()->menu->optionAction(u"Regex"_qs));
        QCOMPARE(panel()->searchTextInput->palette().color(QPalette::Text), QColor(Qt::red));
        QTest::keyClick(panel()->searchTextInput, Qt::Key_Return);
        QVERIFY(panel()->lblNoResults->isVisible());

        QTest::keyClick(panel()->searchTextInput, Qt::Key_Backspace);
        QCOMPARE(panel()->searchTextInput->palette().color(QPalette::Text), normal);
    }

    // Turning off every filter in the search order leaves nothing to search in.
    void shouldFindNothingWithEveryFilterOff()
    {
        for (Model::Type type : SearchOptions::searchOrder())
            clickMenuEntry(panel()->menu->filterAction(type));
        searchFor(u"rain"_qs);
        QCOMPARE(panel()->result->count(), 0);
        QVERIFY(panel()->lblNoResults->isVisible());
    }

    // With no current row, F3 goes to row 0 and opens that result in the editor with "rain"
    // selected from offset 4. From the last row F3 wraps to 0, and Shift+F3 from 0 wraps to the
    // last row.
    void shouldStepThroughTheResultsAndWrapAround()
    {
        searchFor(u"rain"_qs);
        const int count = panel()->result->count();
        QVERIFY2(count >= 3, qPrintable(QString::number(count)));
        QTest::keyClick(panel()->searchTextInput, Qt::Key_F3);
        QCOMPARE(panel()->result->currentRow(), 0);
        // The first result is in the scene's text: it opens with the match selected.
        QTRY_COMPARE(m_window->tabMain->currentIndex(), int(MainWindow::TabRedac));
        editorWidget *shown = m_window->projectPage()->editorTab->redacEditor->currentEditor();
        QVERIFY(shown);
        MDEditView *text = shown->txtRedacText;
        QCOMPARE(text->textCursor().selectedText(), u"rain"_qs);
        QCOMPARE(text->textCursor().selectionStart(), 4);

        panel()->result->setCurrentRow(count - 1);
        QTest::keyClick(panel()->searchTextInput, Qt::Key_F3);
        QCOMPARE(panel()->result->currentRow(), 0);
        QTest::keyClick(panel()->searchTextInput, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(panel()->result->currentRow(), count - 1);
    }

    void shouldSelectTheStepRowAndTheMatchInItsSummary()
    {
        searchFor(u"rain"_qs);
        // A result in a plot step's summary switches to the plots tab, selects that step (row 1),
        // and focuses its summary with the match selected.
        QVERIFY(clickResult(u"New step - Plot > Storm > New step > Summary"_qs) >= 0);
        QTRY_COMPARE(m_window->tabMain->currentIndex(), int(MainWindow::TabPlots));
        PlotsTab *plots = m_window->projectPage()->plotsTab;
        QCOMPARE(plots->lstSubPlots->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(plots->lstSubPlots->selectionModel()->selectedRows().first().row(), 1);
        QCOMPARE(plots->txtSubPlotSummary->toPlainText(), u"then the rain stops"_qs);
        QCOMPARE(plots->txtSubPlotSummary->textCursor().selectedText(), u"rain"_qs);
        QVERIFY(plots->txtSubPlotSummary->hasFocus());
    }

    void shouldShowThePointOfViewOnSteelBlueUntilFocusMovesOn()
    {
        searchFor(u"Ann"_qs);
        // A POV result shows the metadata panel with the POV label on steel blue. The colour goes
        // once focus moves to another field.
        QVERIFY(clickResult(u"Harbour - Outline > Part One > Harbour > POV"_qs) >= 0);
        metadataView *metadata = m_window->projectPage()->editorTab->redacMetadata;
        QTRY_VERIFY(metadata->isVisible());
        QLabel *pov = metadata->properties->lblPOV;
        QCOMPARE(pov->styleSheet(), u"background-color: steelblue"_qs);
        metadata->properties->txtTitle->setFocus();
        QTRY_VERIFY(pov->styleSheet().isEmpty());
    }

    // Words typed into the open editor just before are found, so the search reads the editor's
    // current text.
    void shouldFindWordsTypedJustBefore()
    {
        QVERIFY(m_window->openText(m_ids.second));
        editorWidget *shown = m_window->projectPage()->editorTab->redacEditor->currentEditor();
        QVERIFY(shown);
        MDEditView *text = shown->txtRedacText;
        QTRY_VERIFY(text->isVisible());
        text->setFocus();
        QTest::keyClicks(text, u"zebra"_qs);
        m_window->actSearch->trigger();
        searchFor(u"zebra"_qs);
        QCOMPARE(panel()->result->count(), 1);
        QCOMPARE(panel()->results().first().id, m_ids.second);
    }

    // The tooltip escapes the writer's markup and the path's ">" as entities, bolds the match, and
    // starts with "#" and the row number.
    void shouldShowTheWritersMarkupAsTextInTheTooltip()
    {
        outlineItem *second = m_window->project()->mdlOutline()->getItemByID(m_ids.second);
        second->setData(Outline::notes, u"a <i>storm</i> & more"_qs);
        searchFor(u"storm"_qs);
        int row = -1;
        for (int i = 0; i < panel()->results().size(); ++i) {
            if (panel()->results().at(i).id == m_ids.second)
                row = i;
        }
        QVERIFY(row >= 0);
        QCOMPARE(panel()->resultTooltip(row),
                 u"<p>#%1 - Outline &gt; Second &gt; Notes</p><p>a &lt;i&gt;<b>storm</b>&lt;/i&gt; &amp; more</p>"_qs.arg(row));
    }

    // Closing the project empties both the list and results().
    void shouldForgetResultsWhenTheProjectCloses()
    {
        searchFor(u"rain"_qs);
        QVERIFY(panel()->result->count() > 0);
        QVERIFY(m_window->closeProject());
        QCOMPARE(panel()->result->count(), 0);
        QVERIFY(panel()->results().isEmpty());
    }
};

QTEST_MAIN(tst_SearchPanel)
#include "tst_searchpanel.moc"
