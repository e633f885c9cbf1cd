/*
 * Drives the outline tree view and the outline table through real mouse clicks, context menu
 * entries and hand-built drag events, then checks the model's shape as text with describe() and
 * its IDs with allIDs(). Before each test, init() resets settings and builds a fresh project with
 * folders Part1 (texts A, B) and Part2 (text C), shown fully expanded in a treeView. cleanup()
 * destroys the view before the project. Message boxes are answered by a ScriptedDialogProvider
 * where a test creates one; the split dialog is answered by a zero-delay timer that presses Return
 * in it. The delegate tests call static helpers directly and paint nothing.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "ui/views/outlinegoalpercentagedelegate.h"
#include "ui/views/outlinetitledelegate.h"
#include "ui/views/outlineview.h"
#include "ui/views/treeview.h"
#include "common/scripteddialogprovider.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Enums;

namespace {
// Appends a new item under parent, or at top level when parent is null, and returns the pointer
// appendItem gives back. The text column is written only for a non-empty text, so an empty string
// leaves the item's own default untouched.
outlineItem *add(outlineModel &model, const QString &title, const QString &type, outlineItem *parent = nullptr,
                 const QString &text = QString())
{
    outlineItem *item = model.appendItem(std::make_unique<outlineItem>(nullptr, title, type),
                                         parent ? model.indexFromItem(parent) : QModelIndex());
    if (!text.isEmpty())
        item->setData(Outline::text, text);
    return item;
}

// The outline as text: "title(text){children}" for every item, depth first.
QString describe(const outlineItem *item)
{
    QStringList parts;
    for (const outlineItem *child : item->children()) {
        QString part = child->title();
        // Only texts get their text in parentheses, so a folder shows just its title and, if it
        // has children, their braces; init()'s outline reads "Part1{A(one\n---\ntwo) B(three)}
        // Part2{C(four)}".
        if (child->isText())
            part += u'(' + child->text() + u')';
        if (child->childCount())
            part += u'{' + describe(child) + u'}';
        parts << part;
    }
    return parts.join(u' ');
}

// Lists every item's ID except the root's, so a test can compare ID sets before and after an edit,
// or check uniqueness by comparing the list's size with the size of its set.
QStringList allIDs(const outlineItem *root)
{
    QStringList ids = root->listAllIDs();
    ids.removeFirst(); // the root's own "0"
    return ids;
}
} // namespace

class tst_OutlineViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> project;
    // The view under test; it holds a pointer to the project's model, which is why cleanup()
    // resets it first.
    std::unique_ptr<treeView> view;
    // Point into the project's model and are valid only between init() and cleanup().
    outlineItem *part1 = nullptr;
    outlineItem *part2 = nullptr;

    outlineModel &model() { return *project->mdlOutline(); }
    QModelIndex indexOf(const outlineItem *item) { return model().indexFromItem(item); }
    // The centre of the item's row in viewport coordinates; the item must be visible, which is why
    // init() expands everything.
    QPoint pointOf(const outlineItem *item) { return view->visualRect(indexOf(item)).center(); }

    void click(const outlineItem *item, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, pointOf(item));
    }

    // Opens the context menu over the item with the right button and clicks the entry.
    void chooseFromMenu(const outlineItem *item, const QString &entry)
    {
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pointOf(item));
        // lastMenu() is the menu the right click just built; it is shown asynchronously, hence the
        // wait below.
        QMenu *menu = view->lastMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QAction *chosen = nullptr;
        // Matches the full action text, mnemonic ampersand included (e.g. "C&ut"); if two actions
        // had the same text, the last one would win.
        for (QAction *action : menu->actions())
            if (action->text() == entry)
                chosen = action;
        QVERIFY2(chosen, qPrintable(entry));
        QVERIFY2(chosen->isEnabled(), qPrintable(entry));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        // Waiting for the menu to close makes sure the chosen action has run before the caller
        // inspects the model.
        QTRY_VERIFY(!menu->isVisible());
    }

private Q_SLOTS:
    // Test mode points the standard paths away from the user's real locations, so the settings
    // touched here never reach them.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Resetting settings first keeps values a previous test changed, such as
        // dontShowDeleteWarning or the table's column list, from leaking into this one.
        settings().reset();
        project = std::make_unique<Project>();
        part1 = add(model(), u"Part1"_qs, u"folder"_qs);
        // The "---" line is where the split tests expect A to be cut when the dialog's default is
        // accepted.
        add(model(), u"A"_qs, u"md"_qs, part1, u"one\n---\ntwo"_qs);
        add(model(), u"B"_qs, u"md"_qs, part1, u"three"_qs);
        part2 = add(model(), u"Part2"_qs, u"folder"_qs);
        add(model(), u"C"_qs, u"md"_qs, part2, u"four"_qs);
        view = std::make_unique<treeView>();
        view->setModel(&model());
        view->resize(400, 400);
        view->show();
        // Expanding makes every child row visible so pointOf() and click() can reach it; the wait
        // makes sure clicks land on a shown window.
        view->expandAll();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void cleanup()
    {
        // The view goes first because it still points at the project's model.
        view.reset();
        project.reset();
    }

    void shouldMoveADroppedTextIntoAnotherFolderAndCopyItWithControl_data()
    {
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("outline");
        // B dropped on Part2 lands after C; with Control the original stays in Part1 and a copy is
        // added.
        QTest::newRow("a plain drop moves") << false << u"Part1{A(one\n---\ntwo)} Part2{C(four) B(three)}"_qs;
        QTest::newRow("control copies") << true << u"Part1{A(one\n---\ntwo) B(three)} Part2{C(four) B(three)}"_qs;
    }

    void shouldMoveADroppedTextIntoAnotherFolderAndCopyItWithControl()
    {
        QFETCH(bool, control);
        QFETCH(QString, outline);
        outlineItem *b = part1->child(1);
        const QString bID = b->ID();
        click(b);
        // What a drag of B carries, dropped on Part2 (offscreen there is no drag session to run).
        std::unique_ptr<QMimeData> data(model().mimeData({indexOf(b)}));
        const QPoint target = pointOf(part2);
        const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
        // Enter and move must both reach the viewport: the view chooses the drop action while
        // handling the move, Copy with Control held and Move otherwise.
        QDragEnterEvent enter(target, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(target, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), control ? Qt::CopyAction : Qt::MoveAction);
        QDropEvent drop(target, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, modifiers);
        // A drop event does not carry the move's decision by itself, so the action chosen there is
        // copied over.
        drop.setDropAction(move.dropAction());
        QApplication::sendEvent(view->viewport(), &drop);
        QVERIFY(drop.isAccepted());
        // A finished move drag takes the dragged row away from where it came from.
        if (move.dropAction() == Qt::MoveAction)
            model().removeIndexes({indexOf(b)});
        QCOMPARE(describe(model().rootItem()), outline);
        const QStringList ids = allIDs(model().rootItem());
        // No ID may appear twice, which a copy reusing B's ID would break.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        // A move keeps B's own ID; a copy must get a different one.
        QCOMPARE(part2->child(1)->ID() == bID, !control);
    }

    void shouldCutAndPasteAFolderKeepingItsItems()
    {
        ScriptedDialogProvider dialogs;
        // One Yes is queued for any message box the cut raises.
        dialogs.answers = {QMessageBox::Yes};
        const QStringList before = allIDs(model().rootItem());
        click(part2);
        chooseFromMenu(part2, u"C&ut"_qs);
        QCOMPARE(describe(model().rootItem()), u"Part1{A(one\n---\ntwo) B(three)}"_qs);
        click(part1->child(0));
        chooseFromMenu(part1->child(0), u"&Paste"_qs);
        // Pasted on a text, the folder lands right after it, with its own IDs kept.
        QCOMPARE(describe(model().rootItem()), u"Part1{A(one\n---\ntwo) Part2{C(four)} B(three)}"_qs);
        QStringList after = allIDs(model().rootItem());
        // Cut and paste must bring back exactly the IDs that were there before, in any order.
        QCOMPARE(QSet<QString>(after.begin(), after.end()), QSet<QString>(before.begin(), before.end()));
    }

    void shouldGiveFreshIDsToPastedCopies()
    {
        click(part1);
        chooseFromMenu(part1, u"&Copy"_qs);
        const QStringList before = allIDs(model().rootItem());
        click(part2);
        chooseFromMenu(part2, u"&Paste"_qs);
        QCOMPARE(describe(model().rootItem()),
                 u"Part1{A(one\n---\ntwo) B(three)} Part2{C(four) Part1{A(one\n---\ntwo) B(three)}}"_qs);
        const QStringList after = allIDs(model().rootItem());
        QCOMPARE(QSet<QString>(after.begin(), after.end()).size(), after.size());
        // The largest numeric ID before the paste; if the existing IDs ran 1 to 5, each pasted
        // copy needs 6 or more.
        const int highest = std::max_element(before.begin(), before.end(), [](auto &a, auto &b) { return a.toInt() < b.toInt(); })->toInt();
        for (const outlineItem *copy : {part2->child(1), part2->child(1)->child(0), part2->child(1)->child(1)})
            QVERIFY2(copy->ID().toInt() > highest, qPrintable(copy->title()));
    }

    void shouldDeleteOnlyAfterConfirmation_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<bool>("warningOff");
        // The tick is the state the scripted box returns for its check box; on Cancel nothing is
        // removed and the setting stays off even with the box ticked.
        QTest::newRow("cancel deletes nothing") << QMessageBox::Cancel << true << u"Part1{A(one\n---\ntwo) B(three)} Part2{C(four)}"_qs << false;
        QTest::newRow("yes deletes both") << QMessageBox::Yes << false << u"Part1{A(one\n---\ntwo)}"_qs << false;
        QTest::newRow("yes with the box ticked stops asking") << QMessageBox::Yes << true << u"Part1{A(one\n---\ntwo)}"_qs << true;
    }

    void shouldDeleteOnlyAfterConfirmation()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, tick);
        QFETCH(QString, outline);
        QFETCH(bool, warningOff);
        ScriptedDialogProvider dialogs;
        dialogs.answers = {answer};
        dialogs.checkBoxes = {tick};
        // B plus Part2 with Control makes the two-item selection the warning's text counts.
        click(part1->child(1));
        click(part2, Qt::ControlModifier);
        chooseFromMenu(part2, u"&Delete"_qs);
        QCOMPARE(dialogs.count(u"warning"_qs), 1);
        QCOMPARE(dialogs.calls.first().title, u"About to remove"_qs);
        QVERIFY(dialogs.calls.first().text.contains(u"You're about to delete 2 item(s)."_qs));
        QVERIFY(dialogs.calls.first().text.contains(u"<li>Part2</li>"_qs));
        QCOMPARE(describe(model().rootItem()), outline);
        QCOMPARE(settings().value(u"dontShowDeleteWarning"_qs).toBool(), warningOff);
    }

    void shouldSplitAtTheMarkTypedInTheDialog()
    {
        click(part1->child(0));
        // splitDialog() blocks in its own modal loop, so a zero-delay timer is the way to act on
        // the dialog once it is up; Return accepts the line edit's default.
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
        });
        static_cast<OutlineCommands *>(view.get())->splitDialog();
        // The split keeps the first half in A and inserts the second half, named A_2, right after
        // it.
        QCOMPARE(describe(model().rootItem()), u"Part1{A(one) A_2(two) B(three)} Part2{C(four)}"_qs);
    }

    void shouldMergeTextsOfOneFolderAndRefuseOthers_data()
    {
        QTest::addColumn<bool>("acrossFolders");
        QTest::addColumn<QString>("outline");
        // Merging two texts of one folder joins B's text onto A's with a blank line between and
        // removes B; texts from two folders leave the outline unchanged.
        QTest::newRow("two texts of one folder") << false << u"Part1{A(one\n---\ntwo\n\nthree)} Part2{C(four)}"_qs;
        QTest::newRow("texts of two folders") << true << u"Part1{A(one\n---\ntwo) B(three)} Part2{C(four)}"_qs;
    }

    void shouldMergeTextsOfOneFolderAndRefuseOthers()
    {
        QFETCH(bool, acrossFolders);
        QFETCH(QString, outline);
        click(part1->child(0));
        click(acrossFolders ? part2->child(0) : part1->child(1), Qt::ControlModifier);
        static_cast<OutlineCommands *>(view.get())->merge();
        QCOMPARE(describe(model().rootItem()), outline);
    }

    void shouldMoveSelectedSiblingsTogether_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("order");
        // Moving the first row up has nowhere to go, and neither does a selection already packed
        // at the top.
        QTest::newRow("the first one up stays") << QList<int>{0} << -1 << u"T0 T1 T2 T3"_qs;
        QTest::newRow("second and third down") << QList<int>{1, 2} << 1 << u"T0 T3 T1 T2"_qs;
        QTest::newRow("first two up stay packed") << QList<int>{0, 1} << -1 << u"T0 T1 T2 T3"_qs;
        QTest::newRow("last one up") << QList<int>{3} << -1 << u"T0 T1 T3 T2"_qs;
    }

    void shouldMoveSelectedSiblingsTogether()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, direction);
        QFETCH(QString, order);
        outlineItem *folder = add(model(), u"F"_qs, u"folder"_qs);
        for (int i = 0; i < 4; ++i)
            add(model(), u"T"_qs + QString::number(i), u"md"_qs, folder);
        view->expandAll();
        QList<const outlineItem *> chosen;
        for (int row : selected)
            chosen << folder->child(row);
        // Something that holds on to an item (an open editor) must keep pointing at it.
        const QPersistentModelIndex held(indexOf(folder->child(selected.first())));
        click(chosen.first());
        for (const outlineItem *item : chosen.mid(1))
            click(item, Qt::ControlModifier);
        if (direction < 0)
            view->moveUp();
        else
            view->moveDown();
        QStringList titles;
        for (const outlineItem *child : folder->children())
            titles << child->title();
        QCOMPARE(titles.join(u' '), order);
        // A persistent index survives a row move but not a remove followed by an insert, so this
        // checks that the item moved rather than being rebuilt.
        QCOMPARE(model().itemFromIndex(held), chosen.first());
        // The whole selection must still be selected after the move.
        QCOMPARE(view->getSelection().size(), chosen.size());
    }

    void shouldSaveAndReloadExactlyTheEditedOutline()
    {
        QTemporaryDir dir;
        ScriptedDialogProvider dialogs;
        dialogs.answers = {QMessageBox::Yes};
        // Copy Part2 into Part1, cut B away, split A, then save and reload.
        click(part2);
        chooseFromMenu(part2, u"&Copy"_qs);
        click(part1);
        chooseFromMenu(part1, u"&Paste"_qs);
        click(part1->child(1));
        chooseFromMenu(part1->child(1), u"C&ut"_qs);
        click(part1->child(0));
        QTimer::singleShot(0, this, [] {
            QTest::keyClick(QApplication::activeModalWidget()->findChild<QLineEdit *>(), Qt::Key_Return);
        });
        view->splitDialog();
        const QString edited = describe(model().rootItem());
        // The copy of Part2 pasted on folder Part1 lands inside it at the end, B is cut away, and
        // A is split at its "---" line.
        QCOMPARE(edited, u"Part1{A(one) A_2(two) Part2{C(four)}} Part2{C(four)}"_qs);
        const QStringList ids = allIDs(model().rootItem());

        project->setPath(dir.filePath(u"book.plq"_qs));
        QVERIFY(saveProject(*project, false).ok);
        Project reloaded;
        // Settings are reset between save and load so the reload cannot lean on values held in
        // memory from the edit.
        settings().reset();
        QVERIFY(loadProject(reloaded, dir.filePath(u"book.plq"_qs)).opened);
        QCOMPARE(describe(reloaded.mdlOutline()->rootItem()), edited);
        // The reloaded IDs must match in order as well as in content.
        QCOMPARE(allIDs(reloaded.mdlOutline()->rootItem()), ids);
    }

    void shouldNameTheMenuTargetAndItsSelection()
    {
        // A 30-character title; the expected menu entry keeps its first 25 characters and then an
        // ellipsis.
        part1->child(0)->setData(Outline::title, u"A title that runs to thirty ch"_qs);
        click(part1->child(0));
        click(part1->child(1), Qt::ControlModifier);
        click(part2, Qt::ControlModifier);
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pointOf(part1->child(0)));
        QMenu *menu = view->lastMenu();
        QCOMPARE(menu->actions().at(0)->text(), u"Open A title that runs to thir…"_qs);
        // Right-clicking an item inside a three-item selection offers to open all three.
        QCOMPARE(menu->actions().at(1)->text(), u"Open 3 items in new tabs"_qs);
        menu->close();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, pointOf(part2->child(0)));
        menu = view->lastMenu();
        // Right-clicking an item outside the selection names only that item.
        QCOMPARE(menu->actions().at(1)->text(), u"Open C in a new tab"_qs);
        // A right press does not change the selection.
        QCOMPARE(view->getSelection().size(), 3);
        QSignalSpy opened(view.get(), &treeView::openRequested);
        menu->actions().at(1)->trigger();
        QCOMPARE(opened.size(), 1);
        // The signal carries only the clicked item's index, not the three selected ones.
        QCOMPARE(opened.first().at(0).value<QModelIndexList>(), QModelIndexList{indexOf(part2->child(0))});
        menu->close();
    }

    void theTreeShowsExtraInformationAfterTitles_data()
    {
        QTest::addColumn<QString>("folderSetting");
        QTest::addColumn<QString>("textSetting");
        QTest::addColumn<int>("goal");
        QTest::addColumn<QString>("folderInfo");
        QTest::addColumn<QString>("textInfo");
        // With these settings Part1 shows its two children as " [2]" and B its one word as " (1)".
        QTest::newRow("counts") << u"Count"_qs << u"WC"_qs << 0 << u" [2]"_qs << u" (1)"_qs;
        QTest::newRow("no progress at zero") << u"Progress"_qs << u"Progress"_qs << 0 << QString() << QString();
        // B holds one word ("three") against a goal of 20, so 1 / 20 gives " (5%)"; without a goal
        // nothing is shown.
        QTest::newRow("progress of five percent") << u"Nothing"_qs << u"Progress"_qs << 20 << QString() << u" (5%)"_qs;
    }

    void theTreeShowsExtraInformationAfterTitles()
    {
        QFETCH(QString, folderSetting);
        QFETCH(QString, textSetting);
        QFETCH(int, goal);
        QFETCH(QString, folderInfo);
        QFETCH(QString, textInfo);
        outlineItem *b = part1->child(1);
        if (goal)
            b->setData(Outline::setGoal, goal);
        QCOMPARE(outlineTitleDelegate::extraInfo(indexOf(part1), folderSetting, textSetting), folderInfo);
        QCOMPARE(outlineTitleDelegate::extraInfo(indexOf(b), folderSetting, textSetting), textInfo);
    }

    void theGoalBarThinsAndIndentsWithDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QRect>("bar");
        // In a 100×30 cell the bar starts 5 + 9·depth from the left, ends at 95, is 12 − 2·depth
        // high but never below 6, and is centred vertically: depth 2 gives x 23, width 72, height
        // 8, y (30 − 8) / 2 = 11; depth 5 would give height 2, so 6 is used and y is 12.
        QTest::newRow("top level") << 0 << QRect(5, 9, 90, 12);
        QTest::newRow("two below the root") << 2 << QRect(23, 11, 72, 8);
        QTest::newRow("never below six") << 5 << QRect(50, 12, 45, 6);
    }

    void theGoalBarThinsAndIndentsWithDepth()
    {
        QFETCH(int, depth);
        QFETCH(QRect, bar);
        QCOMPARE(outlineGoalPercentageDelegate::barRect(QRect(0, 0, 100, 30), depth), bar);
    }

    void theTableShowsTheChosenColumnsAndMeasuresDepthFromItsRoot()
    {
        // The table needs the character, label and status models as well as the outline model.
        outlineView table(nullptr, project->mdlCharacter(), project->mdlLabels(), project->mdlStatus());
        table.setModel(&model());
        // With settings just reset the POV column is shown; hideColumns() applies the column list
        // read from settings.
        QVERIFY(!table.isColumnHidden(Outline::POV));
        QList<int> columns = settings().outlineViewColumns();
        columns.removeAll(Outline::POV);
        settings().setOutlineViewColumns(columns);
        table.hideColumns();
        QVERIFY(table.isColumnHidden(Outline::POV));
        QVERIFY(!table.isColumnHidden(Outline::title));
        table.setRootIndex(indexOf(part1));
        auto *goal = qobject_cast<outlineGoalPercentageDelegate *>(table.itemDelegateForColumn(Outline::goalPercentage));
        QVERIFY(goal);
        // With Part1 as the table's root, its child A is at depth 0, so depth counts from the
        // view's root and not from the model's.
        QCOMPARE(goal->depthOf(indexOf(part1->child(0))), 0);
    }
};

QTEST_MAIN(tst_OutlineViews)
#include "tst_outlineviews.moc"
