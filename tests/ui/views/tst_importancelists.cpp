/*
 * Checks the lists that group characters and plots under importance headers, the importance
 * slider, the structure menu of the plot-step editor, and dragging a plot step into the outline.
 * The helper shown flattens a tree widget's visible rows into indented text, so a test can compare
 * a whole list at once. Importance is stored as the strings "0" to "2" and shown as Minor,
 * Secondary and Main. Each test builds its own models and widgets.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "ui/views/charactertreeview.h"
#include "ui/views/plotdelegate.h"
#include "ui/views/plottreeview.h"
#include "ui/views/sldimportance.h"
#include "ui/views/treeview.h"

#include <QApplication>
#include <QDropEvent>

#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

namespace {
// The list as text: headers in brackets, entries indented, steps indented twice.
QStringList shown(const QTreeWidget &tree)
{
    QStringList lines;
    // NotHidden skips rows the filter hid, including headers left empty; the iterator needs a
    // non-const tree.
    QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree), QTreeWidgetItemIterator::NotHidden);
    for (; *it; ++it) {
        if (importanceTree::isHeader(*it))
            lines.append(u'[' + (*it)->text(0) + u']');
        else
            lines.append(QString((*it)->parent() && (*it)->parent()->parent() ? 4 : 2, u' ')
                         + (*it)->text(0));
    }
    return lines;
}
} // namespace

class tst_ImportanceLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void charactersAreGroupedByImportanceAndFiltered_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("lines");
        // Main, importance 2, is listed before Secondary, importance 1.
        QTest::newRow("no filter")
            << QString() << QStringList{u"[Main]"_qs, u"  Bob"_qs, u"[Secondary]"_qs, u"  Anna"_qs};
        // "AN" matches Anna regardless of case; Bob is hidden, which leaves Main empty, so its
        // header goes too.
        QTest::newRow("an keeps Anna, ignoring case, and hides the emptied group")
            << u"AN"_qs << QStringList{u"[Secondary]"_qs, u"  Anna"_qs};
        QTest::newRow("bob hides Anna and her group")
            << u"bob"_qs << QStringList{u"[Main]"_qs, u"  Bob"_qs};
    }
    void charactersAreGroupedByImportanceAndFiltered()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, lines);
        characterModel model;
        model.addCharacter(1, u"Anna"_qs);
        model.addCharacter(2, u"Bob"_qs);
        characterTreeView list;
        list.setCharactersModel(&model);
        list.setFilter(filter);
        QCOMPARE(shown(list), lines);
    }

    void aNewCharacterTakesTheImportanceOfTheCurrentRow()
    {
        characterModel model;
        characterTreeView list;
        list.setCharactersModel(&model);
        // Top-level item 0 is the Main header, so the new character gets "2".
        list.setCurrentItem(list.topLevelItem(0)); // the "Main" header
        const Character *main = list.addCharacter();
        QCOMPARE(main->importance(), u"2"_qs);
        list.setCurrentItem(list.getItemByID(main->ID()));
        // On a character's row, the new character takes that row's group.
        QCOMPARE(list.addCharacter()->importance(), u"2"_qs);
        list.setCurrentItem(nullptr);
        // With no current row, the new character gets "0".
        QCOMPARE(list.addCharacter()->importance(), u"0"_qs);
    }

    void renamingOrRecolouringKeepsTheSelectionAndRegroupingAnnouncesNothingNew()
    {
        characterModel model;
        Character *anna = model.addCharacter(0, u"Anna"_qs);
        characterTreeView list;
        list.setCharactersModel(&model);
        list.setCurrentItem(list.getItemByID(anna->ID()));
        QTreeWidgetItem *entry = list.getItemByID(anna->ID());
        // The count must stay at 0 through the recolour, the rename and the regrouping below.
        QSignalSpy selection(&list, &QTreeWidget::itemSelectionChanged);
        anna->setColor(QColor(u"#ff0000"_qs));
        anna->setName(u"Annie"_qs);
        QCOMPARE(list.getItemByID(anna->ID()), entry); // refreshed in place
        QCOMPARE(entry->text(0), u"Annie"_qs);
        // Raising importance to "2" moves the entry under Main, and it stays current.
        model.setData(anna->index(Enums::Character::importance), u"2"_qs);
        QCOMPARE(list.getItemByID(anna->ID())->parent()->text(0), u"Main"_qs);
        QCOMPARE(list.currentCharacterID(), anna->ID());
        QCOMPARE(list.currentCharacterIDs(), QStringList{anna->ID()});
        QCOMPARE(selection.count(), 0);
    }

    void theImportanceSliderFollowsAndWritesItsCell()
    {
        characterModel model;
        Character *anna = model.addCharacter(0, u"Anna"_qs);
        sldImportance slider;
        slider.setModel(&model);
        slider.setColumn(Enums::Character::importance);
        slider.setCurrentModelIndex(anna->index(0));
        QCOMPARE(slider.labelText(), u"Minor"_qs);
        // End moves the slider to its maximum, which writes "2" into Anna's cell.
        QTest::keyClick(slider.slider(), Qt::Key_End);
        QCOMPARE(anna->importance(), u"2"_qs);
        QCOMPARE(slider.labelText(), u"Main"_qs);
        QCOMPARE(slider.importance(), u"2"_qs);
        // A change made in the model updates the label without touching the slider.
        model.setData(anna->index(Enums::Character::importance), u"1"_qs);
        QCOMPARE(slider.labelText(), u"Secondary"_qs);
        // Unbound, it writes nowhere.
        slider.setCurrentModelIndex(QModelIndex());
        QTest::keyClick(slider.slider(), Qt::Key_End);
        QCOMPARE(anna->importance(), u"1"_qs);
    }

    void theOutlinePlotListShowsStepsAndDragsThemAsTexts()
    {
        settings().reset();
        plotModel plots;
        const QList<QStandardItem *> plot = plots.addPlot(u"Revenge"_qs);
        // Importance "2" puts the plot under Main.
        plots.setData(plots.index(0, Enums::Plot::importance), u"2"_qs);
        // addSubPlot returns the new step's index; setting its data names the step.
        const QModelIndex step = plots.addSubPlot(plots.index(0, 0));
        plots.setData(step, u"Climax"_qs);
        plots.setData(step.siblingAtColumn(Enums::PlotStep::summary), u"He forgives"_qs);
        plotTreeView list;
        list.setPlotModel(&plots);
        // Steps stay hidden until setShowSubPlot(true).
        QCOMPARE(shown(list), (QStringList{u"[Main]"_qs, u"  Revenge"_qs}));
        list.setShowSubPlot(true);
        QCOMPARE(shown(list), (QStringList{u"[Main]"_qs, u"  Revenge"_qs, u"    Climax"_qs}));
        // A step sits at depth 3: header, plot, step.
        QTreeWidgetItem *climax = list.topLevelItem(0)->child(0)->child(0);
        list.setCurrentItem(climax);
        // Selecting a step makes its parent plot current; plot[1] holds that plot's ID.
        QCOMPARE(list.currentPlotID(), plot[1]->text());
        // Plot rows cannot be dragged; only steps can.
        QVERIFY(!(list.topLevelItem(0)->child(0)->flags() & Qt::ItemIsDragEnabled));
        QVERIFY(climax->flags() & Qt::ItemIsDragEnabled);
        QScopedPointer<QMimeData> data(list.mimeData({climax}));
        const QString xml = QString::fromUtf8(data->data(u"application/xml"_qs));
        QVERIFY2(xml.startsWith(u"<outlineItems>") && xml.contains(u"title=\"Climax\""), qPrintable(xml));
        // The dragged text carries the step's summary and a reference to its plot.
        QVERIFY2(xml.contains(u"He forgives") && xml.contains(u"{P:0:}"), qPrintable(xml));
    }

    void choosingAStructureEntryStoresItInTheStep()
    {
        plotModel plots;
        plots.addPlot(u"Revenge"_qs);
        const QModelIndex step = plots.addSubPlot(plots.index(0, 0));
        const QModelIndex meta = step.siblingAtColumn(Enums::PlotStep::meta);
        QTableView table;
        table.setModel(&plots);
        table.setRootIndex(plots.index(0, Enums::Plot::steps));
        // The delegate is set only on the meta column, so editing that cell uses it.
        table.setItemDelegateForColumn(Enums::PlotStep::meta, new plotDelegate(&table));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Editing opens a line editor that carries the structure menu as a child.
        table.edit(meta);
        auto *editor = table.findChild<QLineEdit *>();
        QVERIFY(editor);
        QMenu *menu = editor->findChild<QMenu *>();
        QVERIFY(menu);
        QStringList titles;
        for (const QAction *action : menu->actions())
            titles.append(action->text());
        QCOMPARE(titles, (QStringList{u"General"_qs, u"Try / Fail"_qs, u"Freytag's pyramid"_qs,
                                      u"Three acts"_qs, u"Hero's journey"_qs}));
        // Action 3 is "Three acts"; its submenu has 11 actions, action 3 is a separator, and
        // triggering action 5 fills the editor.
        QMenu *threeActs = menu->actions().at(3)->menu();
        QCOMPARE(threeActs->actions().size(), 11);
        QVERIFY(threeActs->actions().at(3)->isSeparator());
        threeActs->actions().at(5)->trigger();
        QCOMPARE(editor->text(), u"2. Reversal"_qs);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(meta.data().toString(), u"2. Reversal"_qs); // committed through a queued call
    }

    void aStepDroppedOnAFolderBecomesATextReferringToItsPlot()
    {
        settings().reset();
        plotModel plots;
        QString thirdID;
        // thirdID ends holding the ID of Revenge, the last plot added, at row 3.
        for (const QString &name : {u"Love"_qs, u"Debt"_qs, u"Fire"_qs, u"Revenge"_qs})
            thirdID = plots.addPlot(name)[1]->text();
        const QModelIndex revenge = plots.index(3, 0);
        const QModelIndex step = plots.addSubPlot(revenge);
        plots.setData(step, u"Climax"_qs);
        plotTreeView list;
        list.setPlotModel(&plots);
        list.setShowSubPlot(true);
        QTreeWidgetItem *climax = nullptr;
        // Searching the whole tree finds the step row whatever its depth.
        for (QTreeWidgetItemIterator it(&list); *it; ++it)
            if ((*it)->text(0) == u"Climax")
                climax = *it;
        QVERIFY(climax);

        outlineModel outline;
        outlineItem *folder = outline.appendItem(std::make_unique<outlineItem>(nullptr, u"Act"_qs, u"folder"_qs));
        treeView tree;
        tree.setModel(&outline);
        tree.resize(400, 300);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QScopedPointer<QMimeData> data(list.mimeData({climax}));
        // The drop a drag of the step ends with, on the folder's row.
        const QPoint at = tree.visualRect(outline.indexFromItem(folder)).center();
        // Enter, move and drop are sent in order, as in a real drag, so the view accepts the drop.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(tree.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(tree.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(tree.viewport(), &drop);

        QCOMPARE(folder->childCount(), 1);
        const outlineItem *text = folder->child(0);
        QCOMPARE(text->title(), u"Climax"_qs);
        QVERIFY(text->isText());
        // The notes refer to Revenge, so the plot is taken from the step's parent.
        QCOMPARE(text->data(Enums::Outline::notes).toString(), u"**Plot:** "_qs + references::plotReference(thirdID));
    }
};

QTEST_MAIN(tst_ImportanceLists)
#include "tst_importancelists.moc"
