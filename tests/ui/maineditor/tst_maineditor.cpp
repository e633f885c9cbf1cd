/*
 * Drives the main editor through an Editor tab whose project tree is clicked as a writer would,
 * plus a full main window for the quit-and-reopen case. Each test builds a `Fixture`: items and
 * any stored settings come first, then `open()` binds the tab so the tree and the editor see them,
 * and `select` clicks an item's row. The tests cover: how tree clicks map to tabs; the cursor kept
 * per text; the handover to and from full screen; splitting and the target pane; folder views;
 * word counts and goals; the metadata panel with several items; moved or deleted items; and the
 * fallback for malformed stored tabs.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditview.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/fullscreen/fullscreeneditor.h"
#include "ui/maineditor/tabsplitter.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/metadata/lineeditview.h"
#include "ui/metadata/propertiesview.h"
#include "ui/metadata/metadataview.h"
#include "ui/views/corkview.h"
#include "ui/views/outlineview.h"
#include "ui/views/treeview.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"

#include "common/testhelpers.h"

#include <QJsonArray>
#include <QLabel>
#include <QMimeData>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The Editor tab on its own: the project tree drives the main editor.
struct Fixture
{
    // `project` is declared before `tab`, so `tab` is destroyed first, and the destructor unbinds
    // it before either goes.
    Project project;
    EditorTab tab;
    QList<outlineItem *> items; // items[n] is the n-th item added, counted from 1
    Fixture()
    {
        // Each test starts from default settings. A test that stores a value must do so after
        // construction and before `open()`.
        settings().reset();
        tab.resize(1200, 700);
        // The null placeholder at index 0 lets `items[n]` be the n-th item added.
        items << nullptr;
    }
    void open()
    {
        // Binding reads the project and the stored settings, so items and settings must be in
        // place before this call.
        tab.bind(&project);
        tab.show();
        tab.treeRedacOutline->expandAll();
    }
    ~Fixture() { tab.unbind(); }
    outlineModel *model() { return project.mdlOutline(); }
    mainEditor *editor() { return tab.redacEditor; }
    outlineItem *add(const QString &title, bool folder = false, outlineItem *parent = nullptr)
    {
        outlineItem *item = model()->appendItem(
            std::make_unique<outlineItem>(nullptr, title, folder ? u"folder"_s : u"md"_s),
            parent ? model()->indexFromItem(parent) : QModelIndex());
        items << item;
        return item;
    }
    QModelIndex index(outlineItem *item) { return model()->indexFromItem(item); }
    // The tree is expanded and scrolled first because a hidden row has an empty `visualRect`, and
    // the click would land on nothing.
    void select(outlineItem *item, Qt::KeyboardModifiers modifiers = {})
    {
        treeView *tree = tab.treeRedacOutline;
        tree->expandAll();
        tree->scrollTo(index(item));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualRect(index(item)).center());
    }
    QStringList tabTitles(QTabWidget *tabs)
    {
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        return titles;
    }
};

// Turns the IDs of a pane's open tabs into strings. A stored value that is not a string reads as
// an empty string.
QStringList tabIDs(const tabSplitter *pane)
{
    QStringList ids;
    for (const QJsonValue &id : pane->tabOpenIndexes())
        ids << id.toString();
    return ids;
}

} // namespace

class tst_MainEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Words typed just before F11 (no pause yet) are in the full-screen editor, and nothing
    // written back later from the main editor replaces what is typed there.
    void typingJustBeforeFullScreenIsCarriedIntoIt()
    {
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        a->setData(Enums::Outline::text, u"The bells"_s);
        f.open();
        f.select(a);
        editorWidget *shown = f.editor()->currentEditor();
        QVERIFY(shown);
        MDEditView *text = shown->txtRedacText;
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        // Keys typed with no pause afterwards, so the full-screen editor must take the text from
        // the widget rather than from the item.
        QTest::keyClicks(text, u" rang"_s);
        f.editor()->showFullScreen();
        fullScreenEditor *full = f.editor()->fullScreen();
        QVERIFY(full);
        QCOMPARE(full->editor->toPlainText(), u"The bells rang"_s);
        // The writer goes on where the cursor stood, and comes back where it stands then.
        QCOMPARE(full->editor->textCursor().position(), 14);
        full->editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(full->editor, u" twice"_s);
        // QTRY waits for the full-screen text to be written to the item.
        QTRY_COMPARE(a->data(Enums::Outline::text).toString(), u"The bells rang twice"_s);
        // One step left from the end (20) leaves the cursor at 19, which the main editor must take
        // over on leaving full screen.
        full->editor->moveCursor(QTextCursor::Left);
        full->leaveFullscreen();
        QCOMPARE(a->data(Enums::Outline::text).toString(), u"The bells rang twice"_s);
        QCOMPARE(text->toPlainText(), u"The bells rang twice"_s);
        QCOMPARE(text->textCursor().position(), 19);
    }

    void returningToATextFindsTheCursorWhereItWas()
    {
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        outlineItem *b = f.add(u"Bells"_s);
        a->setData(Enums::Outline::text, u"line\n"_s.repeated(400));
        b->setData(Enums::Outline::text, u"Short."_s);
        f.open();
        f.select(a);
        MDEditView *text = f.editor()->currentEditor()->txtRedacText;
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(1500);
        text->setTextCursor(cursor);
        text->ensureCursorVisible();
        const int scroll = text->verticalScrollBar()->value();
        QVERIFY(scroll > 0);
        f.select(b);
        // A plain click reuses the same editor widget, so `text` now shows Bells with its cursor
        // at the start.
        QCOMPARE(text->textCursor().position(), 0);
        f.select(a);
        QCOMPARE(text->textCursor().position(), 1500);
        QCOMPARE(text->verticalScrollBar()->value(), scroll);
        // A text shortened meanwhile keeps the cursor inside it.
        f.select(b);
        a->setData(Enums::Outline::text, u"gone"_s);
        f.select(a);
        // "gone" has 4 characters, so the remembered 1500 is clamped to the end.
        QCOMPARE(text->textCursor().position(), 4);
    }

    void selectingInTheTreeReusesTheTabCtrlOpensAnotherAndShownItemsOnlySwitch()
    {
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        outlineItem *b = f.add(u"Bells"_s);
        outlineItem *c = f.add(u"Cold"_s);
        f.open();
        QTabWidget *tabs = f.editor()->currentTabWidget();
        QCOMPARE(tabs->count(), 0);

        // A plain click replaces the single tab's item. Ctrl+click adds a tab and makes it
        // current, hence index 1.
        f.select(a);
        QCOMPARE(f.tabTitles(tabs), QStringList{u"Arrival"_s});
        f.select(b);
        QCOMPARE(f.tabTitles(tabs), QStringList{u"Bells"_s});
        f.select(c, Qt::ControlModifier);
        QCOMPARE(f.tabTitles(tabs), (QStringList{u"Bells"_s, u"Cold"_s}));
        QCOMPARE(tabs->currentIndex(), 1);

        // Bells is already shown: its tab comes forward, nothing is rebound.
        editorWidget *bells = f.editor()->allTabs().first();
        f.select(b);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(f.tabTitles(tabs), (QStringList{u"Bells"_s, u"Cold"_s}));
        QCOMPARE(f.editor()->currentEditor(), bells);
        // And switching tabs selects the tab's item in the tree.
        tabs->setCurrentIndex(1);
        QCOMPARE(f.tab.treeRedacOutline->currentIndex(), f.index(c));
    }

    void theTreeKeepsASelectionOfSeveralItems_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("selected");
        // Ctrl+click adds only Cold, shift+click takes the whole range, and two Shift+Down presses
        // from Arrival extend the selection to Cold.
        QTest::newRow("ctrl+click") << u"ctrl"_s << QStringList{u"Arrival"_s, u"Cold"_s};
        QTest::newRow("shift+click") << u"shift"_s << QStringList{u"Arrival"_s, u"Bells"_s, u"Cold"_s};
        QTest::newRow("shift+down twice") << u"keys"_s << QStringList{u"Arrival"_s, u"Bells"_s, u"Cold"_s};
    }

    void theTreeKeepsASelectionOfSeveralItems()
    {
        QFETCH(QString, gesture);
        QFETCH(QStringList, selected);
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        f.add(u"Bells"_s);
        outlineItem *c = f.add(u"Cold"_s);
        f.open();
        treeView *tree = f.tab.treeRedacOutline;
        f.select(a);
        if (gesture == u"keys") {
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
        } else {
            f.select(c, gesture == u"ctrl" ? Qt::ControlModifier : Qt::ShiftModifier);
        }
        QStringList titles;
        for (const QModelIndex &index : tree->getSelection())
            titles << index.data().toString();
        // Sorting makes the check independent of the order in which the selection was built.
        titles.sort();
        QCOMPARE(titles, selected);
        // In every gesture the current index ends on the last item reached, Cold.
        QCOMPARE(tree->currentIndex(), f.index(c));
        // The metadata panel shows them all: titles that differ read "Various".
        lineEditView *title = f.tab.redacMetadata->properties->txtTitle;
        QCOMPARE(title->text(), QString());
        QCOMPARE(title->placeholderText(), u"Various"_s);
    }

    void theCardsAndTheOutlineOfAFolderFeedTheMetadataPanel_data()
    {
        QTest::addColumn<QString>("folderView");
        QTest::newRow("index cards") << u"cork"_s;
        QTest::newRow("outline table") << u"outline"_s;
    }

    void theCardsAndTheOutlineOfAFolderFeedTheMetadataPanel()
    {
        QFETCH(QString, folderView);
        Fixture f;
        outlineItem *folder = f.add(u"Part"_s, true);
        outlineItem *x = f.add(u"Xylophone"_s, false, folder);
        outlineItem *y = f.add(u"Yarrow"_s, false, folder);
        f.open();
        f.select(folder);
        f.editor()->setFolderView(folderView);
        editorWidget *shown = f.editor()->currentEditor();
        // The cork and outline views have different types, so both are cast to their common
        // item-view base for the clicks below.
        QAbstractItemView *view = folderView == u"cork" ? static_cast<QAbstractItemView *>(shown->corkRedac)
                                                        : static_cast<QAbstractItemView *>(shown->outlineRedac);
        // QTRY waits for the editor's stack to bring the chosen view forward.
        QTRY_VERIFY(view->isVisible());
        lineEditView *title = f.tab.redacMetadata->properties->txtTitle;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(f.index(x)).center());
        QCOMPARE(title->text(), u"Xylophone"_s);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(f.index(y)).center());
        QCOMPARE(title->text(), QString());
        QCOMPARE(title->placeholderText(), u"Various"_s);
        // With two items selected, the notes field is disabled rather than showing one item's
        // notes.
        QVERIFY(!f.tab.redacMetadata->txtNotes->isEnabled());
    }

    void splitButtonCyclesSideBySideStackedAndNone()
    {
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        f.open();
        f.select(a);
        tabSplitter *top = f.editor()->topTabSplitter();
        // The tooltip names what the next click does. Each click cycles: state 0 to 1 (side by
        // side, horizontal splitter), 1 to 2 (stacked, vertical), and 2 back to 0.
        QCOMPARE(top->btnSplit->toolTip(), u"Split vertically"_s);

        QTest::mouseClick(top->btnSplit, Qt::LeftButton);
        QCOMPARE(top->splitState(), 1);
        QCOMPARE(top->splitter->orientation(), Qt::Horizontal);
        QVERIFY(top->secondTab());
        QCOMPARE(top->secondTab()->objectName(), u"tabSplitter_"_s);
        // The new pane opens with a copy of the current item and becomes the current pane.
        QCOMPARE(tabIDs(top->secondTab()), QStringList{a->ID()});
        QCOMPARE(f.editor()->currentTabWidget(), top->secondTab()->tab);
        QCOMPARE(top->btnSplit->toolTip(), u"Split horizontally"_s);

        QTest::mouseClick(top->btnSplit, Qt::LeftButton);
        QCOMPARE(top->splitState(), 2);
        QCOMPARE(top->splitter->orientation(), Qt::Vertical);
        QCOMPARE(top->btnSplit->toolTip(), u"Close split"_s);

        // A nested pane splits too, without limit; closing the top split takes the whole chain.
        QTest::mouseClick(top->secondTab()->btnSplit, Qt::LeftButton);
        // Three splitters: the top one, its second pane, and that pane's second pane.
        QCOMPARE(f.editor()->allTabSplitters().size(), 3);
        QCOMPARE(top->secondTab()->secondTab()->splitter->objectName(), u"splitter__"_s);
        // Clicking the top button in state 2 closes the split, and the nested pane goes with it.
        QTest::mouseClick(top->btnSplit, Qt::LeftButton);
        QCOMPARE(top->splitState(), 0);
        QVERIFY(!top->secondTab());
        QCOMPARE(f.editor()->allTabSplitters().size(), 1);
        QCOMPARE(f.editor()->currentTabWidget(), top->tab);
        QCOMPARE(top->btnSplit->toolTip(), u"Split vertically"_s);
    }

    void targetPaneFollowsTheTreeAsWellAsTheActivePane()
    {
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        outlineItem *b = f.add(u"Bells"_s);
        f.open();
        f.select(a);
        tabSplitter *top = f.editor()->topTabSplitter();
        QTest::mouseClick(top->btnSplit, Qt::LeftButton);
        // The top pane is made the target while the second pane stays active. The next tree click
        // then replaces the item in both panes.
        QTest::mouseClick(top->btnTarget, Qt::LeftButton);
        QVERIFY(top->isTarget());
        // The second pane is the active one; the first is the target.
        f.select(b);
        QCOMPARE(tabIDs(top), QStringList{b->ID()});
        QCOMPARE(tabIDs(top->secondTab()), QStringList{b->ID()});
        // A second click clears the target, so selecting Arrival changes only the active second
        // pane.
        QTest::mouseClick(top->btnTarget, Qt::LeftButton);
        f.select(a);
        QCOMPARE(tabIDs(top), QStringList{b->ID()});
        QCOMPARE(tabIDs(top->secondTab()), QStringList{a->ID()});
    }

    void longTitlesAreCutInTheTabAndWholeInTheTooltip()
    {
        Fixture f;
        const QString title = u"The night the lanterns failed"_s + u"!"_s; // 30 characters
        QCOMPARE(title.size(), 30);
        outlineItem *a = f.add(title);
        f.open();
        f.select(a);
        QTabWidget *tabs = f.editor()->currentTabWidget();
        // Titles over 24 characters keep their first 24 and gain an ellipsis. The tooltip keeps
        // the whole title.
        QCOMPARE(tabs->tabText(0), title.left(24) + u"…"_s);
        QCOMPARE(tabs->tabToolTip(0), title);
        // A renamed item renames its tab.
        f.model()->setData(f.index(a), u"Short"_s);
        QCOMPARE(tabs->tabText(0), u"Short"_s);
    }

    void deletingTheFolderOfAnOpenTextShowsItsParentAndMovingItKeepsIt()
    {
        Fixture f;
        outlineItem *part = f.add(u"Part"_s, true);
        outlineItem *chapter = f.add(u"Chapter"_s, true, part);
        outlineItem *scene = f.add(u"Scene"_s, false, chapter);
        outlineItem *other = f.add(u"Other"_s, true, part);
        f.open();
        f.select(scene);
        editorWidget *shown = f.editor()->currentEditor();
        QCOMPARE(shown->stack->currentWidget(), shown->txtRedacText);

        // A drag inserts the moved copy first and then removes the original: still shown.
        const QString id = scene->ID();
        std::unique_ptr<QMimeData> data(f.model()->mimeData({f.index(scene)}));
        QVERIFY(f.model()->dropMimeData(data.get(), Qt::MoveAction, 0, 0, f.index(other)));
        QVERIFY(f.model()->removeIndex(f.index(scene)));
        QTRY_COMPARE(QModelIndex(shown->currentIndex()), f.model()->getIndexByID(id));
        QCOMPARE(shown->currentIndex().parent(), f.index(other));
        QCOMPARE(shown->stack->currentWidget(), shown->txtRedacText);

        // Deleting the folder that holds the open text shows that folder's parent.
        QVERIFY(f.model()->removeIndex(f.index(other)));
        QTRY_COMPARE(QModelIndex(shown->currentIndex()), f.index(part));
        QCOMPARE(shown->stack->currentWidget(), shown->corkRedac);
        QCOMPARE(f.editor()->currentTabWidget()->tabText(0), u"Part"_s);
    }

    void countsShowTheGoalFormWithGroupedNumbers()
    {
        // US English gives comma grouping for the expected strings. The C locale is restored at
        // the end.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        QStringList words;
        for (int i = 0; i < 1234; ++i)
            words << u"snow"_s;
        f.model()->setData(f.index(a).siblingAtColumn(Enums::Outline::text), words.join(u' '));
        f.model()->setData(f.index(a).siblingAtColumn(Enums::Outline::goal), 1000);
        f.open();
        f.select(a);
        QLabel *label = f.editor()->lblRedacWC;
        QCOMPARE(label->text(), u"1,234  words / 1,000 "_s);
        // 1234 four-letter words plus 1233 spaces make 6169 characters.
        QCOMPARE(label->toolTip(), u"6,169 chars"_s);
        QVERIFY(!f.editor()->lblRedacProgress->isHidden());
        // A text shows the full-screen button and no folder-view buttons.
        QVERIFY(!f.editor()->btnRedacFullscreen->isHidden());
        QVERIFY(f.editor()->btnRedacFolderCork->isHidden());
        // An empty goal removes the goal part from the label and hides the progress bar.
        f.model()->setData(f.index(a).siblingAtColumn(Enums::Outline::goal), u""_s);
        QCOMPARE(label->text(), u"1,234 words "_s);
        QVERIFY(f.editor()->lblRedacProgress->isHidden());
        QLocale::setDefault(QLocale::c());
    }

    // Each finished word reaches the counts at once; the count label, which keeps its size while
    // the number keeps its width, grows with a wider number and never cuts it, and the progress
    // bar follows the words.
    void typedWordsReachTheCountWholeAndTheProgressBar()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        // Seven finished words, each followed by a space, against a goal of 20.
        f.model()->setData(f.index(a).siblingAtColumn(Enums::Outline::text), u"snow snow snow snow snow snow snow "_s);
        f.model()->setData(f.index(a).siblingAtColumn(Enums::Outline::goal), 20);
        f.open();
        f.select(a);
        MDEditView *text = f.editor()->currentEditor()->txtRedacText;
        QLabel *label = f.editor()->lblRedacWC;
        QLabel *progress = f.editor()->lblRedacProgress;
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        QCOMPARE(label->text(), u"7  words / 20 "_s);
        // The cache key changes whenever a new pixmap is set, so a different key after the 8th
        // word shows the bar was redrawn.
        const qint64 bar = progress->pixmap().cacheKey();
        // 995 rounds of "w " take the count from 7 to 1002.
        for (int words = 8; words <= 1002; ++words) {
            QTest::keyClicks(text, u"w "_s); // the space finishes the word
            if (words == 8)
                QVERIFY(progress->pixmap().cacheKey() != bar);
            // The counts checked are where the number gets wider: two digits at 10, three at 100,
            // and "1,000" with its separator.
            if (words == 8 || words == 10 || words == 99 || words == 100 || words == 1000 || words == 1002) {
                const QString expected = QLocale().toString(words) + u"  words / 20 "_s;
                QVERIFY2(label->text() == expected, qPrintable(label->text() + u" after "_s + QString::number(words)));
                // The label must be at least as wide as it wants to be, so the number is never
                // cut.
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            }
        }
        QCOMPARE(a->wordCount(), 1002);
        QLocale::setDefault(QLocale::c());
    }

    void folderViewButtonsSwitchOnlyTheCurrentTab()
    {
        Fixture f;
        outlineItem *part = f.add(u"Part"_s, true);
        f.add(u"Scene"_s, false, part);
        f.open();
        f.select(part);
        QCOMPARE(f.editor()->currentTabWidget()->count(), 1);
        // The parent of a top-level item is the root index, so this opens the root in a second
        // tab, which becomes current.
        f.editor()->openIndexes({f.index(part).parent()}, true);
        QCOMPARE(f.editor()->currentTabWidget()->count(), 2);
        QTest::mouseClick(f.editor()->btnRedacFolderOutline, Qt::LeftButton);
        QCOMPARE(f.editor()->currentEditor()->folderView(), u"outline"_s);
        // The chosen folder view is also stored in settings.
        QCOMPARE(settings().value(u"folderView"_s).toString(), u"outline"_s);
        QCOMPARE(f.editor()->currentEditor()->stack->currentIndex(), 3);
        // Going back to Part's tab shows it still in cork view, with the cork button checked and
        // the size slider shown.
        f.editor()->currentTabWidget()->setCurrentIndex(0);
        QCOMPARE(f.editor()->currentEditor()->folderView(), u"cork"_s);
        QVERIFY(f.editor()->btnRedacFolderCork->isChecked());
        QVERIFY(!f.editor()->sldCorkSizeFactor->isHidden());
    }

    void malformedOrStaleOpenTabsOpenTheRoot_data()
    {
        // Each row varies the shape that is accepted: an array of a number, a list of tab IDs and
        // a third value, here null. Every malformed value falls back to a single root tab.
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("a number instead of a list") << QJsonValue(7) << QStringList{u"Root"_s};
        QTest::newRow("a list that is too short") << QJsonValue(QJsonArray{1}) << QStringList{u"Root"_s};
        QTest::newRow("tab IDs that are no list")
            << QJsonValue(QJsonArray{0, u"x"_s, QJsonValue()}) << QStringList{u"Root"_s};
        // The unknown ID 999 opens as the root, and ID 1 opens as Arrival.
        QTest::newRow("an ID that no longer exists opens the root")
            << QJsonValue(QJsonArray{0, QJsonArray{u"999"_s, u"1"_s}, QJsonValue()})
            << QStringList{u"Root"_s, u"Arrival"_s};
    }

    void malformedOrStaleOpenTabsOpenTheRoot()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(QStringList, titles);
        Fixture f;
        outlineItem *a = f.add(u"Arrival"_s);
        // The first item added gets ID "1", so the stored list can name it.
        QCOMPARE(a->ID(), u"1"_s);
        // Stored after the fixture's reset and before `open()`, so binding reads it.
        settings().setValue(u"openIndexes"_s, stored);
        f.open();
        QCOMPARE(f.tabTitles(f.editor()->currentTabWidget()), titles);
    }

    void quittingWithTwoPanesAndReopeningRestoresThem()
    {
        QTemporaryDir dir;
        // User settings go into the temporary folder, so the saved open tabs stay out of the real
        // settings.
        testhelpers::isolateUserSettings(dir);
        ScriptedDialogProvider dialogs;
        const QString path = dir.filePath(u"Novel.plq"_s);
        QStringList ids;
        {
            MainWindow window;
            window.resize(1200, 800);
            window.show();
            window.welcomePage()->createFile(path, true);
            QVERIFY(window.project());
            outlineModel *outline = window.project()->mdlOutline();
            // With the null at index 0, `items[i]` is "Item i", while `ids` starts at item 1. That
            // is why items 3, 7 and 12 are later `ids[2]`, `ids[6]` and `ids[11]`.
            QList<outlineItem *> items{nullptr};
            for (int i = 1; i <= 12; ++i) {
                items << outline->appendItem(
                    std::make_unique<outlineItem>(nullptr, u"Item %1"_s.arg(i), u"md"_s));
                ids << items.last()->ID();
            }
            window.tabMain->setCurrentIndex(MainWindow::TabRedac);
            mainEditor *editor = window.projectPage()->redacEditor;
            // Both calls pass `true`, so items 3 and 7 each get a tab in the top pane.
            editor->setCurrentModelIndex(outline->indexFromItem(items[3]), true);
            editor->setCurrentModelIndex(outline->indexFromItem(items[7]), true);
            tabSplitter *top = editor->topTabSplitter();
            // Split state 2 stacks the panes. The new pane begins with a copy of the current tab,
            // item 7.
            top->split(false, 2);
            // The second pane starts with item 7; item 12 replaces it there.
            editor->setCurrentModelIndex(outline->indexFromItem(items[12]));
            QCOMPARE(tabIDs(top), (QStringList{items[3]->ID(), items[7]->ID()}));
            QCOMPARE(tabIDs(top->secondTab()), QStringList{items[12]->ID()});
            // Closing the window stores the panes. The scope then destroys it before the project
            // is reopened.
            QVERIFY(window.close());
        }
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(window.loadProject(path));
        tabSplitter *top = window.projectPage()->redacEditor->topTabSplitter();
        // The reopened project rebuilds the stacked split, both panes' tabs, and an unsplit second
        // pane.
        QCOMPARE(top->splitState(), 2);
        QCOMPARE(top->splitter->orientation(), Qt::Vertical);
        QCOMPARE(tabIDs(top), (QStringList{ids[2], ids[6]}));
        QVERIFY(top->secondTab());
        QCOMPARE(tabIDs(top->secondTab()), QStringList{ids[11]});
        QCOMPARE(top->secondTab()->splitState(), 0);
        window.closeProject();
        // Closing the project leaves only the top pane.
        QCOMPARE(window.projectPage()->redacEditor->allTabSplitters().size(), 1);
    }
};

QTEST_MAIN(tst_MainEditor)
#include "tst_maineditor.moc"
