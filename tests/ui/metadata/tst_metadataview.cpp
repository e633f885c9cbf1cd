/*
 * Tests the metadata panel and the single-item editor through a tree with extended selection,
 * using real mouse and key events. init builds a fresh project with three labels, three statuses
 * and a folder "Part" holding three texts. It lays the tree, panel and editor side by side and
 * wires the tree's selection changes to both views. Each test selects items with click, picks
 * combo entries with choose, and checks both the widgets and the items' data in the model. cleanup
 * destroys the window before the project.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/metadata/basicitemview.h"
#include "ui/metadata/chkoutlinecompile.h"
#include "ui/metadata/cmboutlinecharacterchoser.h"
#include "ui/metadata/cmboutlinelistchoser.h"
#include "ui/metadata/lineeditview.h"
#include "ui/metadata/metadataview.h"
#include "ui/metadata/propertiesview.h"
#include "ui/metadata/revisions.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeView>

using namespace Enums;

class tst_metadataView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> project;
    // Parent of the tree, panel and item editor, so the raw pointers below are valid only between
    // init and cleanup.
    std::unique_ptr<QWidget> window;
    QTreeView *tree = nullptr;
    metadataView *panel = nullptr;
    basicItemView *itemEditor = nullptr;
    // Items owned by the outline model; these pointers are the ones appendItem returns.
    outlineItem *folder = nullptr;
    outlineItem *first = nullptr;
    outlineItem *second = nullptr;
    outlineItem *third = nullptr;

    outlineModel &model() { return *project->mdlOutline(); }
    propertiesView *props() { return panel->properties; }

    // Selects a row as a user would. With no modifier it replaces the selection; with Control it
    // adds to it. scrollTo keeps the row's rectangle on screen for the click.
    void click(const outlineItem *item, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex index = model().indexFromItem(item);
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualRect(index).center());
    }

    // Picks an entry of a combo box from its open list, as a writer does.
    static void choose(QComboBox *combo, int entry)
    {
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        // The popup opens asynchronously, so this waits until the list is visible before aiming a
        // click at one of its rows.
        QTRY_VERIFY(list->isVisible());
        const QModelIndex index = list->model()->index(entry, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        // The list closing confirms that the click was taken as a choice.
        QTRY_VERIFY(!list->isVisible());
    }

private Q_SLOTS:
    // Test mode makes QStandardPaths point at test locations, away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        settings().reset();
        project = std::make_unique<Project>();
        // Label rows 0, 1 and 2 are "None", "Idea" and "Draft". Items store the row number as
        // text, so "2" means "Draft".
        for (const QString &label : {u"None"_qs, u"Idea"_qs, u"Draft"_qs})
            project->mdlLabels()->appendRow(new QStandardItem(label));
        // Status row 0 is empty, so an item with no status shows an empty text; "2" is "Done".
        for (const QString &status : {u""_qs, u"TODO"_qs, u"Done"_qs})
            project->mdlStatus()->appendRow(new QStandardItem(status));
        // The folder is at the top level, and the three texts become its rows 0, 1 and 2.
        folder = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Part"_qs, u"folder"_qs));
        const QModelIndex parent = model().indexFromItem(folder);
        first = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Arrival"_qs, u"md"_qs), parent);
        second = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Kiln"_qs, u"md"_qs), parent);
        third = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Snow"_qs, u"md"_qs), parent);

        window = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(window.get());
        tree = new QTreeView(window.get());
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree->setModel(&model());
        tree->expandAll();
        panel = new metadataView(window.get());
        panel->setModels(&model(), project->mdlCharacter(), project->mdlLabels(), project->mdlStatus());
        itemEditor = new basicItemView(window.get());
        itemEditor->setModels(&model(), project->mdlCharacter(), project->mdlLabels(), project->mdlStatus());
        layout->addWidget(tree);
        layout->addWidget(panel);
        layout->addWidget(itemEditor);
        // Each view is told of the selection only through its own connection; both are needed for
        // the tests that compare the panel with the item editor.
        connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, panel,
                [this] { panel->selectionChanged(tree->selectionModel()); });
        connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, itemEditor,
                [this] { itemEditor->selectionChanged(tree->selectionModel()); });
        window->resize(1300, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The window goes first, so the views are destroyed before the models they were given.
    void cleanup()
    {
        window.reset();
        project.reset();
    }

    // With two different titles selected, the field is empty with a "Various" placeholder and the
    // POV label is italic. Typing then writes the same title to both items and leaves the third
    // alone.
    void twoDifferentTitlesShowVariousAndTypingRenamesBoth()
    {
        click(first);
        QCOMPARE(props()->txtTitle->text(), u"Arrival"_qs);
        click(second, Qt::ControlModifier);
        QCOMPARE(props()->txtTitle->text(), QString());
        QCOMPARE(props()->txtTitle->placeholderText(), u"Various"_qs);
        QVERIFY(props()->lblPOV->font().italic());

        // The title reads exactly "Furnace" afterwards, so typing into the empty "Various" field
        // replaces each whole title rather than appending to it.
        QTest::mouseClick(props()->txtTitle, Qt::LeftButton);
        QTest::keyClicks(props()->txtTitle, u"Furnace"_qs);
        QCOMPARE(first->title(), u"Furnace"_qs);
        QCOMPARE(second->title(), u"Furnace"_qs);
        QCOMPARE(third->title(), u"Snow"_qs);

        // Back to one item: the field's own placeholder returns.
        click(third);
        QCOMPARE(props()->txtTitle->text(), u"Snow"_qs);
        QVERIFY(props()->txtTitle->placeholderText() != u"Various");
        QVERIFY(!props()->lblPOV->font().italic());
    }

    // Fields that belong to one text, and the revisions, are disabled for several items, while the
    // shared properties stay enabled. An empty selection disables both the panel and the item
    // editor.
    void severalItemsDisableTextsAndRevisionsButNotProperties()
    {
        click(first);
        QVERIFY(panel->txtNotes->isEnabled());
        QVERIFY(panel->revisionsView->isEnabled());
        click(second, Qt::ControlModifier);
        QVERIFY(!panel->txtNotes->isEnabled());
        QVERIFY(!panel->txtSummaryFull->isEnabled());
        QVERIFY(!panel->txtSummarySentence->isEnabled());
        QVERIFY(!panel->revisionsView->isEnabled());
        QVERIFY(props()->isEnabled());
        QVERIFY(props()->cmbLabel->isEnabled());
        tree->clearSelection();
        QVERIFY(!panel->isEnabled());
        QVERIFY(!itemEditor->isEnabled());
    }

    void partialCompileIncludesAllOnOneClick()
    {
        // Only the second text is excluded from compiling, so the three together are mixed and the
        // box shows PartiallyChecked.
        second->setData(Outline::compile, 0);
        click(first);
        click(second, Qt::ControlModifier);
        click(third, Qt::ControlModifier);
        QCOMPARE(props()->chkCompile->checkState(), Qt::PartiallyChecked);
        // The box answers clicks on its indicator, not on the empty space beside it.
        QStyleOptionButton option;
        option.initFrom(props()->chkCompile);
        const QRect indicator = props()->chkCompile->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option,
                                                                            props()->chkCompile);
        QTest::mouseClick(props()->chkCompile, Qt::LeftButton, {}, indicator.center());
        // From the partial state a single click goes to Checked, not Unchecked, and writes compile
        // into all three items. The box is no longer tristate afterwards.
        QCOMPARE(props()->chkCompile->checkState(), Qt::Checked);
        for (const outlineItem *item : {first, second, third})
            QVERIFY2(item->compile(), qPrintable(item->title()));
        QVERIFY(!props()->chkCompile->isTristate());
    }

    void textInExcludedFolderShowsUnchecked()
    {
        // With its folder excluded, the text's own value still reads 2 in EditRole, yet the box
        // shows it unchecked.
        folder->setData(Outline::compile, 0);
        click(first);
        QCOMPARE(first->data(Outline::compile, Qt::EditRole).toInt(), 2);
        QCOMPARE(props()->chkCompile->checkState(), Qt::Unchecked);
    }

    void variousLabelThenThirdWritesTwoIntoBoth()
    {
        // Labels "0" and "1" differ, so the combo puts "Various" at index 0. This shifts every
        // label down one: entry 3 is label row 2, "Draft", and it is written as "2".
        first->setData(Outline::label, u"0"_qs);
        second->setData(Outline::label, u"1"_qs);
        click(first);
        click(second, Qt::ControlModifier);
        QComboBox *label = props()->cmbLabel;
        QCOMPARE(label->itemText(0), u"Various"_qs);
        QCOMPARE(label->currentIndex(), 0);
        choose(label, 3); // "Draft", the third label, after "Various"
        QCOMPARE(first->label(), u"2"_qs);
        QCOMPARE(second->label(), u"2"_qs);
        QCOMPARE(label->currentText(), u"Draft"_qs);
        // Once both items share a label, the "Various" entry is no longer shown.
        QVERIFY(!props()->cmbLabel->showsVarious());
    }

    // Each row pairs the keys typed with the text expected in the field and in the item.
    void goalFieldTakesOnlyNumbersUpToSevenDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // In "12ab3" only the digits are taken, giving "123". In "123456789" typing stops after
        // seven digits, at "1234567".
        QTest::newRow("letters are refused") << u"12ab3"_qs << u"123"_qs;
        QTest::newRow("an eighth digit is refused") << u"123456789"_qs << u"1234567"_qs;
        QTest::newRow("the largest goal") << u"9999999"_qs << u"9999999"_qs;
    }
    void goalFieldTakesOnlyNumbersUpToSevenDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        click(first);
        QTest::mouseClick(props()->txtGoal, Qt::LeftButton);
        QTest::keyClicks(props()->txtGoal, typed);
        QCOMPARE(props()->txtGoal->text(), stored);
        // The goal is stored in the item's setGoal column as the same text the field shows.
        QCOMPARE(first->data(Outline::setGoal).toString(), stored);
    }

    void povChoosersListAllowedCharactersOrAll()
    {
        ::Character *anna = project->mdlCharacter()->addCharacter(1, u"Anna"_qs);
        ::Character *bob = project->mdlCharacter()->addCharacter(2, u"Bob"_qs);
        bob->setPOVEnabled(false);
        project->mdlCharacter()->emitCharacterChanged(bob, Enums::Character::pov);
        click(first);
        QComboBox *properties = props()->cmbPOV;
        QComboBox *editor = itemEditor->cmbPOV;
        // The check is > 0 because index 0 is the entry that clears the POV, as choose(editor, 0)
        // shows below.
        QVERIFY(properties->findText(u"Anna"_qs) > 0);
        // The properties chooser leaves out characters whose POV is off, while the item editor's
        // chooser still lists Bob.
        QCOMPARE(properties->findText(u"Bob"_qs), -1);
        QVERIFY(editor->findText(u"Bob"_qs) > 0);
        // Anna sits under the "Secondary" header, which cannot be chosen.
        const int secondary = editor->findText(u"Secondary"_qs);
        QCOMPARE(editor->findText(u"Anna"_qs), secondary + 1);
        // The header is disabled in the chooser's model, so it cannot be picked; Anna follows it
        // directly.
        QVERIFY(!(qobject_cast<QStandardItemModel *>(editor->model())->item(secondary)->flags() & Qt::ItemIsEnabled));

        choose(properties, properties->findText(u"Anna"_qs));
        QCOMPARE(first->POV(), anna->ID());
        // The editor was never touched, yet it shows Anna, because it reads the POV back from the
        // model.
        QCOMPARE(editor->currentText(), u"Anna"_qs); // the other view follows the model
        choose(editor, 0);
        QCOMPARE(first->POV(), QString());
    }

    void choosersRebuildForTheirOwnCellOnly()
    {
        // A second top-level folder whose first child is at row 0, the same row as the first text
        // under "Part". This checks that a chooser rebuilds only for its own item and column.
        outlineItem *other = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Other"_qs, u"folder"_qs));
        outlineItem *elsewhere = model().appendItem(
            std::make_unique<outlineItem>(nullptr, u"Elsewhere"_qs, u"md"_qs), model().indexFromItem(other));
        QCOMPARE(elsewhere->row(), first->row());
        click(first);
        // Counts rowsInserted on the status combo's model as a measure of rebuilds.
        QSignalSpy rebuilt(props()->cmbStatus->model(), &QAbstractItemModel::rowsInserted);
        // The text's words written back, and the same row of another folder given a status.
        model().setData(model().indexFromItem(first, Outline::text), u"Words written back"_qs);
        model().setData(model().indexFromItem(elsewhere, Outline::status), u"2"_qs);
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(props()->cmbStatus->currentText(), QString());
        // Status "2" is row 2 of the status model, which is "Done".
        model().setData(model().indexFromItem(first, Outline::status), u"2"_qs);
        QVERIFY(rebuilt.count() > 0);
        QCOMPARE(props()->cmbStatus->currentText(), u"Done"_qs);
    }

    // Choosing a revision and then clicking the same item again must keep that revision's
    // comparison shown and its entry selected.
    void selectingTheSameItemAgainKeepsTheRevisionShown()
    {
        settings().setRevisionsKeep(false);
        first->setData(Outline::text, u"The cat sat"_qs);
        first->appendRevision(1000, u"The dog sat"_qs);
        click(first);
        QListWidget *list = panel->revisionsView->list;
        QCOMPARE(list->count(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        // Waits until the comparison shows the old word "dog", which is only in the revision.
        QTRY_VERIFY(panel->revisionsView->view->text().contains(u"dog"));
        click(first);
        QVERIFY(panel->revisionsView->view->text().contains(u"dog"));
        QVERIFY(list->item(0)->isSelected());
    }
};

QTEST_MAIN(tst_metadataView)
#include "tst_metadataview.moc"
