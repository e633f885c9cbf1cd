/*
 * Drives a ProjectPage, and in some tests a whole MainWindow, through simulated mouse and key
 * input, and checks that each tab writes into the project's models and shows their data. Most
 * tests build a Fixture, which binds a page to a fresh Project and shows it. The tests of saving,
 * reopening and navigation history instead create a real project file in a temporary directory
 * with isolated user settings. Dialogs are answered by a ScriptedDialogProvider, rebuilt before
 * each test: its queued colours, name/value pairs and message-box answers are used up as the page
 * asks for them, and its recorded calls let tests check which message appeared.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/bulkinfopanel.h"
#include "ui/mainwindow/tabs/characterstab.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/mainwindow/tabs/generaltab.h"
#include "ui/metadata/basicitemview.h"
#include "ui/metadata/metadataview.h"
#include "ui/mainwindow/tabs/outlinetab.h"
#include "ui/mainwindow/tabs/plotstab.h"
#include "ui/mainwindow/tabs/summarytab.h"
#include "ui/mainwindow/tabs/worldtab.h"
#include "ui/views/charactertreeview.h"
#include "ui/views/corkview.h"
#include "ui/views/outlineview.h"
#include "ui/views/plottreeview.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {
// A page bound to a project, shown so that clicks land on real geometry.
struct Fixture
{
    // Declared before page so it outlives it, because members are destroyed in reverse order and
    // the page goes first.
    Project project;
    ProjectPage page;
    Fixture()
    {
        page.resize(1100, 800);
        page.makeConnections(&project);
        page.show();
    }
    // The destructor body runs while both members still exist, so breakConnections can still reach
    // the project; only afterwards are the page and then the project destroyed.
    ~Fixture() { page.breakConnections(); }
    // The index must make the widgets a test clicks visible, because click refuses hidden ones;
    // the tests pair 2 with the characters tab, 3 with plots, 4 with world, 5 with the outline and
    // 6 with the editor tree.
    void showTab(int tab) { page.tabMain()->setCurrentIndex(tab); }
    outlineView *outlineTable() const { return page.outlineTab->treeOutlineOutline; }
};

void click(QWidget *widget)
{
    // A hidden or disabled widget fails the check with its object name as the message, which shows
    // which button a data row pointed at, and the click is then skipped.
    QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickItem(QTreeWidget *tree, QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers = {})
{
    QVERIFY(item);
    // The click lands on the viewport, in viewport coordinates, at the centre of the item's
    // rectangle; modifiers let callers Ctrl-click to extend a selection, as the bulk test does.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers,
                      tree->visualItemRect(item).center());
}

void clickIndex(QAbstractItemView *view, const QModelIndex &index)
{
    QVERIFY(index.isValid());
    // Works like clickItem but for model-based views; the index must be valid and already laid out
    // in the view to be hit.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

Character *addCharacter(Project &project, const QString &name)
{
    // Returns the new Character so tests can take its ID to look it up in the list widgets.
    return project.mdlCharacter()->addCharacter(0, name);
}
} // namespace

class tst_ProjectPage : public QObject
{
    Q_OBJECT

private:
    // Made fresh in init and dropped in cleanup, so scripted answers one test leaves unused never
    // reach the next.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;

private Q_SLOTS:
    // Test mode points QStandardPaths at test-only locations, which keeps the runs away from the
    // user's real configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Every test starts from default settings, whatever the previous test changed.
        settings().reset();
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
    }
    void cleanup() { m_dialogs.reset(); }

    void typingInTheBookFieldsWritesTheFlatData_data()
    {
        // Each row names a cell of the flat data model, given by row and column, and the object
        // name of the widget that edits it. Row 0 holds general fields; row 1 holds the situation
        // in column 0 and the summary levels from column 1 on.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::newRow("the title") << 0 << 0 << u"txtGeneralTitle"_qs;
        QTest::newRow("the author's e-mail") << 0 << 7 << u"txtGeneralEmail"_qs;
        QTest::newRow("the situation") << 1 << 0 << u"txtSummarySituation"_qs;
        QTest::newRow("the full summary") << 1 << 4 << u"txtSummaryFull"_qs;
        QTest::newRow("the book summary of the plots tab") << 1 << 2 << u"txtPlotSummaryPara"_qs;
    }
    void typingInTheBookFieldsWritesTheFlatData()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, field);
        Fixture f;
        QWidget *edit = f.page.findChild<QWidget *>(field);
        QVERIFY(edit);
        // Picks the tab that holds the field: row 0 fields are on tab 0, plot fields on tab 3, and
        // the other summary fields on tab 1.
        f.showTab(row == 0 ? 0 : field.startsWith(u"txtPlot") ? 3 : 1);
        if (field == u"txtSummaryFull")
            f.page.cmbSummary()->setCurrentIndex(3);
        if (field.startsWith(u"txtPlot"))
            f.page.plotsTab->grpPlotSummary->show();
        QSignalSpy changed(f.project.mdlFlatData(), &QAbstractItemModel::dataChanged);
        QTest::keyClicks(edit, u"Lighthouse"_qs);
        // QTRY_COMPARE polls, because the write can land after the key events rather than during
        // them.
        QTRY_COMPARE(f.project.mdlFlatData()->index(row, column).data().toString(), u"Lighthouse"_qs);
        QVERIFY(!changed.isEmpty());
        // A change made elsewhere shows in the field without being written back.
        f.project.mdlFlatData()->setData(f.project.mdlFlatData()->index(row, column), u"Keeper"_qs);
        // The fields are either line edits or text edits, and the cast picks the accessor that
        // reads the shown text.
        const QString shown = qobject_cast<QLineEdit *>(edit)
                                  ? qobject_cast<QLineEdit *>(edit)->text()
                                  : qobject_cast<QTextEdit *>(edit)->toPlainText();
        QCOMPARE(shown, u"Keeper"_qs);
    }

    void theSummaryWordCountsGivePagesForTheLongLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("label");
        QTest::newRow("one sentence shows the count alone") << 0 << 600 << u"Words: 600"_qs;
        QTest::newRow("one paragraph shows the count alone") << 1 << 12 << u"Words: 12"_qs;
        // Only levels 2 and 3 add a page estimate. The rows fit 250 words a page with the result
        // cut to one decimal: 600/250 = 2.4, and 274/250 = 1.096 is shown as 1.0.
        QTest::newRow("one page of 600 words is about 2.4 pages") << 2 << 600 << u"Words: 600 (~2.4 pages)"_qs;
        QTest::newRow("an empty full summary is 0.0 pages") << 3 << 0 << u"Words: 0 (~0.0 pages)"_qs;
        QTest::newRow("pages round down to the tenth") << 3 << 274 << u"Words: 274 (~1.0 pages)"_qs;
    }
    void theSummaryWordCountsGivePagesForTheLongLevels()
    {
        QFETCH(int, level);
        QFETCH(int, words);
        QFETCH(QString, label);
        Fixture f;
        QStringList text;
        for (int i = 0; i < words; ++i)
            text.append(u"word"_qs);
        // summaryEditors and summaryWordCounts are indexed by level; the plain QCOMPARE that
        // follows relies on the label being updated as soon as the text is set.
        f.page.summaryEditors[level]->setPlainText(text.join(u' '));
        QCOMPARE(f.page.summaryWordCounts[level]->text(), label);
        // The text is stored in row 1 at column level + 1, so level 0 lands in column 1 and level
        // 3 in column 4.
        QTRY_COMPARE(f.project.mdlFlatData()->index(1, level + 1).data().toString(), text.join(u' '));
    }

    void editingACharacterThroughItsTabChangesTheModel()
    {
        Fixture f;
        f.showTab(2);
        CharactersTab *tab = f.page.charactersTab;
        // Adding from the tab creates exactly one character, which is then selected in the list so
        // the detail tabs become enabled.
        click(tab->btnAddPerso);
        QCOMPARE(f.project.mdlCharacter()->rowCount(), 1);
        Character *c = f.project.mdlCharacter()->character(0);
        clickItem(tab->lstCharacters, tab->lstCharacters->getItemByID(c->ID()));
        QVERIFY(tab->tabPersos->isEnabled());
        // selectAll makes the typed name replace the existing text instead of being appended to
        // it.
        tab->txtPersoName->selectAll();
        QTest::keyClicks(tab->txtPersoName, u"Anna"_qs);
        QTest::keyClicks(tab->txtPersoMotivation, u"Freedom"_qs);
        QCOMPARE(c->name(), u"Anna"_qs);
        QTRY_COMPARE(c->data(Enums::Character::motivation).toString(), u"Freedom"_qs);
        // The list item is renamed as well, so the name edit reaches both the model and the tree.
        QCOMPARE(tab->lstCharacters->getItemByID(c->ID())->text(0), u"Anna"_qs);

        // Importance: the slider writes the text value and the list regroups the character.
        QTest::keyClick(tab->findChild<QSlider *>(), Qt::Key_End);
        // End moves the slider to its maximum; importance is stored as text, here "2", and the
        // list moves the character under the "Main" group.
        QCOMPARE(c->importance(), u"2"_qs);
        QCOMPARE(tab->lstCharacters->getItemByID(c->ID())->parent()->text(0), u"Main"_qs);

        // The scripted colour is what the colour dialog returns when btnPersoColor is clicked.
        m_dialogs->colors = {QColor(u"#123456"_qs)};
        click(tab->btnPersoColor);
        QCOMPARE(c->color().name(), u"#123456"_qs);

        // The click is aimed at x = 8, near the left edge where the check indicator sits, rather
        // than at the widget's centre; the test expects POV to end up off.
        QTest::mouseClick(tab->chkPersoPOV, Qt::LeftButton, {},
                          QPoint(8, tab->chkPersoPOV->height() / 2));
        QVERIFY(!c->pov());

        // The next name/value request returns this pair; tab 3 is "Detailed info", where the add
        // button sits.
        m_dialogs->nameValues = {QPair<QString, QString>(u"Eyes"_qs, u"blue"_qs)};
        tab->tabPersos->setCurrentIndex(3);
        click(tab->btnPersoAddInfo);
        QCOMPARE(c->listInfos(), (QList<QPair<QString, QString>>{{u"Eyes"_qs, u"blue"_qs}}));
        // The table shows the new pair as one row under its root index.
        QCOMPARE(tab->tblPersoInfos->model()->rowCount(tab->tblPersoInfos->rootIndex()), 1);
    }

    void aCharacterNarratingAnItemCannotLoseItsPOVAndDeletingItResetsThePOV()
    {
        Fixture f;
        f.showTab(2);
        Character *c = addCharacter(f.project, u"Anna"_qs);
        const QString id = c->ID();
        auto text = std::make_unique<outlineItem>(nullptr, u"Scene"_qs, u"md"_qs);
        outlineItem *item = f.project.mdlOutline()->appendItem(std::move(text));
        // Setting the item's POV to the character's ID makes the character narrate something.
        item->setData(Enums::Outline::POV, id);
        CharactersTab *tab = f.page.charactersTab;
        clickItem(tab->lstCharacters, tab->lstCharacters->getItemByID(id));
        // While the character narrates an item, its POV box is disabled.
        QVERIFY(!tab->chkPersoPOV->isEnabled());

        // The first removal is refused by answering No and keeps the character; the second,
        // answered Yes, removes it and clears the POV it held on the item.
        m_dialogs->answers = {QMessageBox::No};
        click(tab->btnRmPerso);
        QCOMPARE(f.project.mdlCharacter()->rowCount(), 1);
        m_dialogs->answers = {QMessageBox::Yes};
        click(tab->btnRmPerso);
        QCOMPARE(f.project.mdlCharacter()->rowCount(), 0);
        QVERIFY(item->data(Enums::Outline::POV).toString().isEmpty());
    }

    void bulkInformationReachesEverySelectedCharacter()
    {
        Fixture f;
        f.showTab(2);
        CharactersTab *tab = f.page.charactersTab;
        const QList<Character *> characters{addCharacter(f.project, u"A"_qs),
                                            addCharacter(f.project, u"B"_qs),
                                            addCharacter(f.project, u"C"_qs)};
        const auto itemOf = [&](int i) { return tab->lstCharacters->getItemByID(characters[i]->ID()); };
        clickItem(tab->lstCharacters, itemOf(0));
        // One selected character shows four detail tabs; Ctrl-clicking a second one replaces them
        // with a single bulk tab.
        QCOMPARE(tab->tabPersos->count(), 4);
        clickItem(tab->lstCharacters, itemOf(1), Qt::ControlModifier);
        QCOMPARE(tab->tabPersos->count(), 1);
        QCOMPARE(tab->tabPersos->tabText(0), u"Bulk Info Manager"_qs);
        BulkInfoPanel *bulk = tab->bulkPanel();
        QVERIFY(bulk);
        // The affected label quotes each selected name and joins the names with a comma and a
        // space.
        QCOMPARE(bulk->lblAffected->text(), u"\"A\", \"B\""_qs);
        clickItem(tab->lstCharacters, itemOf(2), Qt::ControlModifier);
        QCOMPARE(bulk->lblAffected->text(), u"\"A\", \"B\", \"C\""_qs);

        // Applying nothing warns and changes nothing.
        click(bulk->btnBulkApply);
        // With an empty entry table, Apply shows a "No Entries!" message and adds no info.
        QCOMPARE(m_dialogs->calls.last().title, u"No Entries!"_qs);

        m_dialogs->nameValues = {QPair<QString, QString>(u"Age"_qs, u"30"_qs),
                                 QPair<QString, QString>(u"Eyes"_qs, u"green"_qs)};
        // Each add uses the next scripted pair, so two clicks give the two rows Age and Eyes.
        click(bulk->btnBulkAdd);
        click(bulk->btnBulkAdd);
        QCOMPARE(bulk->tblBulkInfo->rowCount(), 2);
        click(bulk->btnBulkApply);
        QCOMPARE(m_dialogs->calls.last().title, u"Bulk Info Applied"_qs);
        // Applying empties the entry table and gives every selected character both pairs, in
        // order.
        QCOMPARE(bulk->tblBulkInfo->rowCount(), 0);
        for (const Character *c : characters)
            QCOMPARE(c->listInfos(), (QList<QPair<QString, QString>>{{u"Age"_qs, u"30"_qs},
                                                                     {u"Eyes"_qs, u"green"_qs}}));

        // Pending entries: No keeps bulk mode, Yes leaves it and the tabs come back.
        m_dialogs->nameValues = {QPair<QString, QString>(u"Hair"_qs, u"red"_qs)};
        // This Hair entry is left pending; a plain click on another character then asks whether to
        // drop it.
        click(bulk->btnBulkAdd);
        m_dialogs->answers = {QMessageBox::No};
        clickItem(tab->lstCharacters, itemOf(0));
        // Answering No stays in bulk mode, with the single bulk tab.
        QCOMPARE(tab->tabPersos->tabText(0), u"Bulk Info Manager"_qs);
        m_dialogs->answers = {QMessageBox::Yes};
        clickItem(tab->lstCharacters, itemOf(1));
        QCOMPARE(m_dialogs->calls.last().title, u"Un-applied data!"_qs);
        QStringList titles;
        for (int i = 0; i < tab->tabPersos->count(); ++i)
            titles.append(tab->tabPersos->tabText(i));
        // Answering Yes leaves bulk mode and the four detail tabs come back; the pending Hair
        // entry was not applied, so A still has two infos.
        QCOMPARE(titles, (QStringList{u"Basic info"_qs, u"Summary"_qs, u"Notes"_qs, u"Detailed info"_qs}));
        QCOMPARE(characters[0]->listInfos().size(), 2);
    }

    void editingAPlotWithAStepChangesTheModel()
    {
        Fixture f;
        f.showTab(3);
        PlotsTab *tab = f.page.plotsTab;
        click(tab->btnAddPlot);
        plotModel *plots = f.project.mdlPlots();
        QCOMPARE(plots->rowCount(), 1);
        // The new plot's ID is read from its ID column and used to find the plot in the list.
        const QString id = plots->index(0, Enums::Plot::ID).data().toString();
        clickItem(tab->lstPlots, tab->lstPlots->getItemByID(id));
        QVERIFY(tab->tabPlot->isEnabled());
        tab->txtPlotName->selectAll();
        QTest::keyClicks(tab->txtPlotName, u"Revenge"_qs);
        QTest::keyClicks(tab->txtPlotResult, u"Peace"_qs);
        QCOMPARE(plots->index(0, Enums::Plot::name).data().toString(), u"Revenge"_qs);
        QTRY_COMPARE(plots->index(0, Enums::Plot::result).data().toString(), u"Peace"_qs);
        QCOMPARE(tab->lstPlots->getItemByID(id)->text(0), u"Revenge"_qs);

        // Steps are edited on the plot's second tab; a step is stored as a child row under the
        // plot's steps column.
        tab->tabPlot->setCurrentIndex(1);
        click(tab->btnAddSubPlot);
        const QModelIndex steps = plots->index(0, Enums::Plot::steps);
        QCOMPARE(plots->rowCount(steps), 1);
        QTest::keyClicks(tab->txtSubPlotSummary, u"He forgives"_qs);
        // Step fields are addressed with the steps index as parent and columns from
        // Enums::PlotStep.
        QTRY_COMPARE(plots->index(0, Enums::PlotStep::summary, steps).data().toString(), u"He forgives"_qs);
        click(tab->btnShowSubPlotSummary);
        // The button hides the step summary group.
        QVERIFY(!tab->grpSubPlotSummary->isVisible());

        // The plot's characters come from the button's menu, built from the character model.
        addCharacter(f.project, u"Anna"_qs);
        tab->tabPlot->setCurrentIndex(0);
        QMenu *menu = tab->btnAddPlotPerso->menu();
        // Anna is the first action in the submenu of the menu's third action.
        QAction *anna = menu->actions().value(2)->menu()->actions().value(0);
        QVERIFY(anna);
        QCOMPARE(anna->text(), u"Anna"_qs);
        anna->trigger();
        // Triggering the action adds one row under the plot's characters column.
        QCOMPARE(plots->rowCount(plots->index(0, Enums::Plot::characters)), 1);
        // The list holds the ID and shows the name.
        const QModelIndex listed = tab->lstPlotPerso->model()->index(0, 0, tab->lstPlotPerso->rootIndex());
        auto *names = qobject_cast<QStyledItemDelegate *>(tab->lstPlotPerso->itemDelegate());
        QVERIFY(names);
        // The stored value is the ID; the delegate's displayText maps it to the name.
        QCOMPARE(names->displayText(listed.data(), QLocale()), u"Anna"_qs);
        // Right after the add, the remove button stays disabled.
        QVERIFY(!tab->btnRmPlotPerso->isEnabled());
    }

    void editingAWorldElementChangesTheModel()
    {
        Fixture f;
        f.showTab(4);
        WorldTab *tab = f.page.worldTab;
        click(tab->btnAddWorld);
        worldModel *world = f.project.mdlWorld();
        QCOMPARE(world->rowCount(), 1);
        // A new element becomes the tree's current index and enables the detail tabs.
        QCOMPARE(tab->treeWorld->currentIndex(), world->index(0, 0));
        QVERIFY(tab->tabWorld->isEnabled());
        tab->txtWorldName->selectAll();
        QTest::keyClicks(tab->txtWorldName, u"Kingdom"_qs);
        QTest::keyClicks(tab->txtWorldDescription, u"Cold"_qs);
        QCOMPARE(world->index(0, Enums::World::name).data().toString(), u"Kingdom"_qs);
        QTRY_COMPARE(world->index(0, Enums::World::description).data().toString(), u"Cold"_qs);
        // A second element goes under the selected one.
        click(tab->btnAddWorld);
        // With Kingdom current, the second add creates a child of Kingdom rather than a second
        // top-level row.
        QCOMPARE(world->rowCount(world->index(0, 0)), 1);
        // Headings take the style's colours.
        QVERIFY(world->index(0, 0).data(Qt::BackgroundRole).isValid());

        // The filter keeps matching elements with their ancestors.
        world->addItem(u"Harbour"_qs);
        // Harbour is top-level row 1. Kingdom does not contain "new" but stays visible as the
        // ancestor of its child, while Harbour is hidden; clearing the filter shows it again.
        QTest::keyClicks(tab->txtWorldFilter, u"new"_qs);
        QVERIFY(!tab->treeWorld->isRowHidden(0, QModelIndex()));
        QVERIFY(!tab->treeWorld->isRowHidden(0, world->index(0, 0)));
        QVERIFY(tab->treeWorld->isRowHidden(1, QModelIndex()));
        tab->txtWorldFilter->clear();
        QVERIFY(!tab->treeWorld->isRowHidden(1, QModelIndex()));
    }

    void afterReopeningEachAddButtonAddsOneRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        // Each row carries a function that counts rows in the model its button adds to, so one
        // test body serves all five models.
        QTest::addColumn<std::function<int(Project &)>>("rows");
        const auto characters = [](Project &p) { return p.mdlCharacter()->rowCount(); };
        const auto plots = [](Project &p) { return p.mdlPlots()->rowCount(); };
        const auto world = [](Project &p) { return p.mdlWorld()->rowCount(); };
        const auto outline = [](Project &p) { return p.mdlOutline()->rowCount(); };
        QTest::newRow("a character") << 2 << u"btnAddPerso"_qs << std::function<int(Project &)>(characters);
        QTest::newRow("a plot") << 3 << u"btnAddPlot"_qs << std::function<int(Project &)>(plots);
        QTest::newRow("a world element") << 4 << u"btnAddWorld"_qs << std::function<int(Project &)>(world);
        QTest::newRow("an outline folder") << 5 << u"btnOutlineAddFolder"_qs << std::function<int(Project &)>(outline);
        QTest::newRow("an outline text") << 5 << u"btnOutlineAddText"_qs << std::function<int(Project &)>(outline);
        QTest::newRow("a folder of the project tree") << 6 << u"btnRedacAddFolder"_qs << std::function<int(Project &)>(outline);
        QTest::newRow("a text of the project tree") << 6 << u"btnRedacAddText"_qs << std::function<int(Project &)>(outline);
    }
    void afterReopeningEachAddButtonAddsOneRow()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(std::function<int(Project &)>, rows);
        Project first;
        // The first project is bound once and then released, so any row it gains later would come
        // from a connection that outlived breakConnections.
        Project second;
        ProjectPage page;
        page.resize(1100, 800);
        page.show();
        page.tabMain()->setCurrentIndex(tab);
        auto *add = page.findChild<QToolButton *>(button);
        QVERIFY(add);
        page.makeConnections(&first);
        page.breakConnections();
        page.makeConnections(&second);
        page.breakConnections();
        // This follows two connect/break cycles, one of them on this same project; a click must
        // add exactly one row here and none to first, so no earlier binding survives or is
        // doubled.
        page.makeConnections(&second);
        click(add);
        QCOMPARE(rows(second), 1);
        QCOMPARE(rows(first), 0);
        page.breakConnections();
        // After the final break, a click changes neither model.
        click(add);
        QCOMPARE(rows(second), 1);
    }

    void simpleModeHidesThePointOfViewFields()
    {
        Fixture f;
        f.showTab(5);
        QLabel *pov = f.page.outlineTab->outlineItemEditor->lblPOV;
        QVERIFY(pov->isVisible());
        // Passing false is the simple mode: the POV label hides, and it comes back when fiction
        // mode returns.
        f.page.setFictionMode(false);
        QVERIFY(!pov->isVisible());
        f.page.setFictionMode(true);
        QVERIFY(pov->isVisible());
    }

    void theFirstClickInTheProjectTreeSelectsAndRecordsOnePlace()
    {
        QTemporaryDir dir;
        // Keeps the window's user settings inside the temporary directory.
        testhelpers::isolateUserSettings(dir);
        MainWindow window;
        window.resize(1100, 800);
        window.show();
        window.welcomePage()->createFile(dir.filePath(u"Novel.plq"_qs), true);
        QVERIFY(window.project());
        outlineModel *outline = window.mdlOutline();
        QStringList ids;
        for (const QString &title : {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs})
            ids.append(outline->appendItem(std::make_unique<outlineItem>(nullptr, title, u"md"_qs))->ID());
        window.tabMain->setCurrentIndex(MainWindow::TabRedac);
        QTreeView *tree = window.projectPage()->treeRedacOutline;
        const auto indexOf = [&](const QString &id) { return outline->getIndexByID(id); };
        // Showing the tab with nothing selected recorded an empty place, which the first
        // selection takes over.
        const int before = window.history().count();
        // History entries are pairs of a page name and an item ID, here with no ID yet.
        QVERIFY(window.history().entries().last() == QVariant(QVariantList{u"redac"_qs, QVariant()}));
        clickIndex(tree, indexOf(ids[0]));
        QCOMPARE(tree->currentIndex(), indexOf(ids[0]));
        QVERIFY(tree->selectionModel()->isSelected(indexOf(ids[0])));
        // The count is unchanged: the empty place is replaced rather than a new entry being added.
        QCOMPARE(window.history().count(), before);
        QVERIFY(window.history().entries().last() == QVariant(QVariantList{u"redac"_qs, ids[0]}));

        clickIndex(tree, indexOf(ids[1]));
        clickIndex(tree, indexOf(ids[2]));
        // Each later click adds one entry, two in all.
        QCOMPARE(window.history().count(), before + 2);
        window.actBack->trigger();
        window.actBack->trigger();
        // Two steps back from C land on A.
        QCOMPARE(tree->currentIndex(), indexOf(ids[0]));
        clickIndex(tree, indexOf(ids[3]));
        // Choosing a new place after going back drops the forward entries, so Forward is disabled.
        QVERIFY(!window.actForward->isEnabled());
        window.closeProject();
    }

    void foldersShowTheirCardsAndOpeningACardOrARowWritesIt()
    {
        Fixture f;
        f.showTab(6);
        outlineModel *outline = f.project.mdlOutline();
        // The tree is a folder, Part, holding Scene (whose text is set below), followed by a
        // top-level Epilogue.
        outlineItem *folder = outline->appendItem(std::make_unique<outlineItem>(nullptr, u"Part"_qs, u"folder"_qs));
        outlineItem *text = outline->appendItem(std::make_unique<outlineItem>(nullptr, u"Scene"_qs, u"md"_qs),
                                                outline->indexFromItem(folder));
        outline->setData(outline->indexFromItem(text, Enums::Outline::text), u"It was dark."_qs);
        outline->appendItem(std::make_unique<outlineItem>(nullptr, u"Epilogue"_qs, u"md"_qs));
        EditorTab *tab = f.page.editorTab;
        // No tab until the tree opens one; the folder opens as cards.
        QVERIFY(!f.page.redacEditor->currentEditor());
        // Clicking a folder in the project tree opens an editor whose stack shows the cork board
        // rooted at that folder.
        clickIndex(f.page.treeRedacOutline, outline->indexFromItem(folder));
        QVERIFY(f.page.redacEditor->currentEditor());
        editorWidget *shown = f.page.redacEditor->currentEditor();
        corkView *board = shown->corkRedac;
        QCOMPARE(shown->stack->currentWidget(), board);
        QCOMPARE(board->rootIndex(), outline->indexFromItem(folder));

        // "Open" on a card writes its text; a double click on the bare board goes up a level.
        const QModelIndex card = outline->indexFromItem(text);
        // QTRY waits until the board has laid out the card, because the menu position is taken
        // from the card's rectangle.
        QTRY_VERIFY(board->visualRect(card).isValid());
        // Builds the context menu for the card under that point, which openItem then acts on.
        board->makePopupMenu(board->visualRect(card).center());
        board->openItem();
        // Opening moves the tree to the card and switches the editor to its text.
        QCOMPARE(f.page.treeRedacOutline->currentIndex(), card);
        QCOMPARE(shown->stack->currentWidget(), shown->txtRedacText);
        QCOMPARE(shown->txtRedacText->toPlainText(), u"It was dark."_qs);
        // Reopens the folder's board. With the selection cleared, a double click near the
        // bottom-right corner hits no card, and the board's root becomes the top level.
        clickIndex(f.page.treeRedacOutline, outline->indexFromItem(folder));
        board->clearSelection();
        QTest::mouseDClick(board->viewport(), Qt::LeftButton, {},
                           board->viewport()->rect().bottomRight() - QPoint(5, 5));
        QCOMPARE(shown->stack->currentWidget(), board);
        QVERIFY(!board->rootIndex().isValid());

        // "Open" in the outline table's menu brings the item to the Editor tab.
        f.showTab(5);
        outlineView *table = f.outlineTable();
        table->expandAll();
        QTRY_VERIFY(table->visualRect(card).isValid());
        // The same menu-then-open sequence on the outline table also switches the page to the
        // editor tab.
        table->makePopupMenu(table->visualRect(card).center());
        table->openItem();
        QCOMPARE(f.page.tabMain()->currentWidget(), tab);
        QCOMPARE(f.page.treeRedacOutline->currentIndex(), card);
        QCOMPARE(shown->stack->currentWidget(), shown->txtRedacText);
    }

    void typedTextReachesItsItemAfterAPauseOrWhenAnotherIsChosen()
    {
        Fixture f;
        f.showTab(6);
        outlineModel *outline = f.project.mdlOutline();
        outlineItem *first = outline->appendItem(std::make_unique<outlineItem>(nullptr, u"A"_qs, u"md"_qs));
        outlineItem *second = outline->appendItem(std::make_unique<outlineItem>(nullptr, u"B"_qs, u"md"_qs));
        QTreeView *tree = f.page.treeRedacOutline;
        clickIndex(tree, outline->indexFromItem(first));
        QTextEdit *text = f.page.redacEditor->currentEditor()->txtRedacText;
        QTest::keyClicks(text, u"Once"_qs);
        // The text is written after a pause, which QTRY waits out.
        QTRY_COMPARE(first->data(Enums::Outline::text).toString(), u"Once"_qs);
        // A change from elsewhere does not overwrite typing that waits for its pause.
        QTest::keyClicks(text, u" upon"_qs);
        // This external write comes while " upon" is still pending, and the editor keeps the typed
        // text.
        outline->setData(outline->indexFromItem(first, Enums::Outline::text), u"Elsewhere"_qs);
        QCOMPARE(text->toPlainText(), u"Once upon"_qs);
        // Choosing another item at once keeps the words with the item they were typed in.
        clickIndex(tree, outline->indexFromItem(second));
        // Switching items writes the pending text into the first item at once; the editor empties
        // for the second item, which stays empty.
        QCOMPARE(first->data(Enums::Outline::text).toString(), u"Once upon"_qs);
        QVERIFY(text->toPlainText().isEmpty());
        QVERIFY(second->data(Enums::Outline::text).toString().isEmpty());
    }

    void editsInTheTabsSurviveSaveCloseAndReopen()
    {
        QTemporaryDir dir;
        testhelpers::isolateUserSettings(dir);
        const QString path = dir.filePath(u"Novel.plq"_qs);
        {
            MainWindow window;
            window.resize(1100, 800);
            window.show();
            window.welcomePage()->createFile(path, true);
            QVERIFY(window.project());
            // Saves once before editing; after the name and title edits, projectDirty must hold
            // true.
            QVERIFY(window.saveDatas());
            window.tabMain->setCurrentIndex(MainWindow::TabPersos);
            CharactersTab *characters = window.projectPage()->charactersTab;
            click(characters->btnAddPerso);
            clickItem(characters->lstCharacters,
                      characters->lstCharacters->getItemByID(window.mdlCharacter()->ID(0)));
            characters->txtPersoName->selectAll();
            QTest::keyClicks(characters->txtPersoName, u"Anna"_qs);
            window.tabMain->setCurrentIndex(MainWindow::TabInfos);
            QTest::keyClicks(window.projectPage()->generalTab->txtGeneralTitle, u"Winter"_qs);
            QCOMPARE(window.projectDirty(), std::optional<bool>(true));
            QVERIFY(window.saveDatas());
            // Closed inside the block, so the first window is gone before the second one opens the
            // same file.
            window.closeProject();
        }
        MainWindow window;
        // A new window loads the saved file; the name is read from the character model and the
        // title from the reloaded general tab.
        QVERIFY(window.loadProject(path));
        QCOMPARE(window.mdlCharacter()->name(0), u"Anna"_qs);
        QCOMPARE(window.projectPage()->generalTab->txtGeneralTitle->text(), u"Winter"_qs);
        window.closeProject();
    }

    void goingBackReturnsToTheCharacterSelectedBefore()
    {
        QTemporaryDir dir;
        testhelpers::isolateUserSettings(dir);
        MainWindow window;
        window.resize(1100, 800);
        window.show();
        window.welcomePage()->createFile(dir.filePath(u"Novel.plq"_qs), true);
        QVERIFY(window.project());
        const QList<Character *> characters{addCharacter(*window.project(), u"A"_qs),
                                            addCharacter(*window.project(), u"B"_qs),
                                            addCharacter(*window.project(), u"C"_qs)};
        window.tabMain->setCurrentIndex(MainWindow::TabPersos);
        characterTreeView *list = window.projectPage()->lstCharacters;
        for (const Character *c : characters)
            clickItem(list, list->getItemByID(c->ID()));
        const int entries = window.history().count();
        window.actBack->trigger();
        window.actBack->trigger();
        // Two steps back from C select A alone; going back moves within the history without adding
        // entries, and the detail fields show A.
        QCOMPARE(list->currentCharacterIDs(), QStringList{characters[0]->ID()});
        QCOMPARE(window.history().count(), entries);
        QCOMPARE(window.projectPage()->charactersTab->txtPersoName->text(), u"A"_qs);
        window.closeProject();
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(tst_ProjectPage)
#include "tst_projectpage.moc"
