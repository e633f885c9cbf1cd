// Pictures of the metadata panel (two items, then one item's revision compared), and of the
// storyline, on a copy of a project: shot_metadata <project.plq> <output folder>.
#include "core/app/functions.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "ui/metadata/metadataview.h"
#include "ui/metadata/revisions.h"
#include "ui/views/storylineview.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTest>
#include <QTreeView>

using namespace Enums;

// Needs two arguments, the project file and the output folder. Returns 2 when they are missing and
// 1 when the project does not open, fewer than two texts are found or a window never reaches the
// screen. Returns 0 once all three pictures are saved.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[2]);
    // Resets the settings before anything is built, so the pictures follow the reset values rather
    // than whatever was stored before.
    settings().reset();
    useIconTheme();
    Project project;
    if (!loadProject(project, QString::fromLocal8Bit(argv[1])).opened)
        return 1;
    outlineModel &outline = *project.mdlOutline();

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *tree = new QTreeView(&window);
    tree->setModel(&outline);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->expandAll();
    // Hides every column after the first, so the tree shows one column of titles and leaves its
    // half of the window's width mostly to names.
    for (int c = 1; c < outline.columnCount(); ++c)
        tree->hideColumn(c);
    auto *panel = new metadataView(&window);
    panel->setModels(&outline, project.mdlCharacter(), project.mdlLabels(), project.mdlStatus());
    // The panel hears of a new selection only through this connection. Without it, the clicks
    // below would select rows but leave the panel unchanged.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, panel,
                     [&] { panel->selectionChanged(tree->selectionModel()); });
    layout->addWidget(tree, 1);
    layout->addWidget(panel, 1);
    window.resize(900, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // Two texts of the first folder.
    QList<QModelIndex> texts;
    // Walks the whole tree depth-first in row order, appending every text at any depth.
    // texts.at(0) and texts.at(1) are therefore the first two texts in outline order.
    std::function<void(const QModelIndex &)> collect = [&](const QModelIndex &parent) {
        for (int r = 0; r < outline.rowCount(parent); ++r) {
            const QModelIndex index = outline.index(r, 0, parent);
            if (outline.itemFromIndex(index)->isText())
                texts.append(index);
            collect(index);
        }
    };
    collect(QModelIndex());
    if (texts.size() < 2)
        return 1;
    // Scrolls first so that visualRect gives a rectangle on screen; a click at the centre of a row
    // scrolled out of view would miss it.
    const auto click = [&](const QModelIndex &index, Qt::KeyboardModifiers modifiers) {
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualRect(index).center());
    };
    click(texts.at(0), {});
    // Control adds the second text to the selection instead of replacing the first, which gives
    // the two-item state of the panel.
    click(texts.at(1), Qt::ControlModifier);
    QTest::qWait(200);
    window.grab().save(out + u"/metadata-two-items.png"_qs);

    // One text with an earlier version that differs in a few words.
    outlineItem *item = outline.itemFromIndex(texts.at(0));
    QString older = item->text();
    // Looks for a space from a third of the way in. For a text of 300 characters the search starts
    // at index 100, and " quietly" goes in before that space.
    const qsizetype space = older.indexOf(u' ', older.size() / 3);
    older.insert(space, u" quietly"_qs);
    older.replace(u"the"_qs, u"a"_qs);
    // Dates the altered text three days back (3 × 86400 seconds), so it is listed as an earlier
    // revision of the item.
    item->appendRevision(QDateTime::currentSecsSinceEpoch() - 3 * 86400, older);
    click(texts.at(0), {});
    QListWidget *list = panel->revisionsView->list;
    QTest::qWait(100);
    // Clicks the first entry of the revision list so the panel shows its comparison before the
    // grab.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::qWait(200);
    window.grab().save(out + u"/revisions-comparison.png"_qs);

    storylineView chart;
    chart.setModels(&project);
    chart.actCharacters->setChecked(true);
    chart.resize(1300, 420);
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart))
        return 1;
    // Refreshes only after the window is exposed, then waits so the chart is painted before it is
    // grabbed.
    chart.refresh();
    QTest::qWait(200);
    chart.grab().save(out + u"/storyline.png"_qs);
    return 0;
}
