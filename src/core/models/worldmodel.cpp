/*
 * Implements the world tree as a QStandardItemModel. Each row holds a name cell in column 0, which
 * carries any child rows, plus an ID cell and text columns. On top of that it adds heading styling
 * by depth, in-process drag and drop that carries deep row copies inside the mime object, and
 * numeric IDs allocated as the smallest unused number. It also provides lookups by ID, a preset
 * data set and one search wrapper per element. Walks over the whole tree use explicit stacks, and
 * lists come out in display order.
 */
#include "core/models/worldmodel.h"

#include "core/models/enums.h"
#include "core/models/worlditemsearchwrapper.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QSet>
#include <QSize>

#include <algorithm>

namespace World = Enums::World;

namespace {
using Row = std::vector<std::unique_ptr<QStandardItem>>;

// Visits the name cell of every row below root in display order, depth first; an explicit
// stack keeps very deep trees from exhausting the call stack.
template<typename Visit>
void forEachNameCell(const QStandardItem *root, Visit visit)
{
    std::vector<QStandardItem *> stack;
    // Rows are pushed in reverse, so the back of the stack, which is popped next, is the first
    // row.
    for (int r = root->rowCount() - 1; r >= 0; --r)
        stack.push_back(root->child(r, 0));
    while (!stack.empty()) {
        QStandardItem *item = stack.back();
        stack.pop_back();
        // A row without a name cell has nothing to visit and no children to reach.
        if (!item)
            continue;
        visit(item);
        // Children are pushed in reverse after the visit, which gives pre-order: A, then A's
        // children, then B.
        for (int r = item->rowCount() - 1; r >= 0; --r)
            stack.push_back(item->child(r, 0));
    }
}

// A deep copy of one row: every cell, and the child rows hanging below its name cell
// (leaving out the rows in skip, which travel on their own).
Row cloneRow(const QStandardItem *parent, int row)
{
    Row cells;
    // Every column of the parent gets a cell, and a missing cell becomes an empty item, so the
    // copied row is as wide as the parent.
    for (int c = 0; c < parent->columnCount(); ++c) {
        const QStandardItem *cell = parent->child(row, c);
        cells.emplace_back(cell ? cell->clone() : new QStandardItem());
    }
    // A parent with no columns gives an empty row, with no name cell to hang child rows on.
    if (cells.empty())
        return cells;
    const QStandardItem *name = parent->child(row, 0);
    if (name) {
        // Child rows are copied recursively, one level per call. The released items are handed to
        // the cloned name cell, which owns them from then on.
        for (int r = 0; r < name->rowCount(); ++r) {
            Row childRow = cloneRow(name, r);
            QList<QStandardItem *> raw;
            for (auto &cell : childRow)
                raw.append(cell.release());
            cells[0]->appendRow(raw);
        }
    }
    return cells;
}

const QStandardItem *parentOrRoot(const QStandardItemModel *model, const QStandardItem *item)
{
    // The invisible root stands in for top-level rows, whose parent() is null, so child(row,
    // column) works at every depth.
    return item->parent() ? item->parent() : model->invisibleRootItem();
}

// The dragged rows themselves, with the indexes they came from.
class WorldMimeData : public QMimeData
{
public:
    // Cloned rows, owned by the mime object and freed with it; a drop clones them again instead of
    // taking them.
    std::vector<Row> rows;
    // Persistent indexes of the dragged name cells, used to refuse moving an element into itself.
    QList<QPersistentModelIndex> sources;
    // The model the drag started from; the move-into-itself check applies only when the drop lands
    // in this same model.
    const QStandardItemModel *model = nullptr;
};
}

// Starts with no rows and World::count columns.
worldModel::worldModel(QObject *parent) : QStandardItemModel(0, World::count, parent) {}

void worldModel::setHeadingColors(const QColor &background, const QColor &foreground)
{
    // Setting the same colours again emits nothing.
    if (background == m_headingBackground && foreground == m_headingForeground)
        return;
    m_headingBackground = background;
    m_headingForeground = foreground;
    // Only the look changes, not the data: views repaint on a layout change, and nothing
    // takes the project for modified.
    if (rowCount() > 0) {
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
    }
}

// Counts ancestors, giving 0 for a top-level row and 1 for its children. data() calls this once
// per role query, and the cost grows with depth.
int worldModel::depth(const QModelIndex &index) const
{
    int d = 0;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        ++d;
    return d;
}

QVariant worldModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid()) {
        switch (role) {
        // Top-level rows act as headings: they are coloured only when a valid colour was set, and
        // they are always centred.
        case Qt::BackgroundRole:
            if (depth(index) == 0 && m_headingBackground.isValid())
                return QBrush(m_headingBackground);
            break;
        case Qt::TextAlignmentRole:
            if (depth(index) == 0)
                return int(Qt::AlignCenter);
            break;
        case Qt::FontRole:
            // Headings and their direct children are bold, in the application font.
            if (depth(index) <= 1) {
                QFont f = QGuiApplication::font();
                f.setBold(true);
                return f;
            }
            break;
        case Qt::ForegroundRole:
            if (depth(index) == 0 && m_headingForeground.isValid())
                return QBrush(m_headingForeground);
            break;
        case Qt::SizeHintRole: {
            const int d = depth(index);
            if (d <= 1) {
                // Example: with a font 16 pixels high, a heading asks for a height of 28 and a
                // second-level row for 22.
                const int h = QFontMetrics(QGuiApplication::font()).height();
                return QSize(0, h + (d == 0 ? 12 : 6));
            }
            break;
        }
        default:
            break;
        }
    }
    // Every other role, and rows deeper than the cases above, fall back to the stored item data.
    return QStandardItemModel::data(index, role);
}

QStringList worldModel::mimeTypes() const
{
    // A single format, mimeFormat, identifies world drags.
    return {mimeFormat};
}

Qt::DropActions worldModel::supportedDropActions() const
{
    // Both moving and copying are offered, and dropMimeData gives fresh IDs only on a copy.
    return Qt::MoveAction | Qt::CopyAction;
}

QMimeData *worldModel::mimeData(const QModelIndexList &indexes) const
{
    auto *data = new WorldMimeData;
    data->model = this;
    // The payload is empty because the format only marks the data. The rows travel inside the
    // WorldMimeData object itself, so only a drop within this process can use them.
    data->setData(mimeFormat, QByteArray());
    // One entry per row (a view selects every column of it).
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || index.model() != this)
            continue;
        // All columns of a selected row map to its name cell, so a fully selected row counts once.
        const QPersistentModelIndex name(index.siblingAtColumn(0));
        if (!rows.contains(name))
            rows.append(name);
    }
    for (const QPersistentModelIndex &name : std::as_const(rows)) {
        // A row below another dragged row travels inside it, not a second time.
        bool inside = false;
        // Every ancestor is checked, and a row with any dragged ancestor already travels inside
        // that ancestor's clone. Example: dragging Cultural together with Food under it carries a
        // single row.
        for (QModelIndex p = name.parent(); p.isValid() && !inside; p = p.parent())
            inside = rows.contains(QPersistentModelIndex(p));
        if (inside)
            continue;
        const QStandardItem *item = itemFromIndex(name);
        // The deep copy is taken now, at drag start, so later edits to the tree do not change what
        // is dropped.
        data->rows.push_back(cloneRow(parentOrRoot(this, item), item->row()));
        data->sources.append(name);
    }
    return data;
}

bool worldModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                 const QModelIndex &parent) const
{
    const auto *world = qobject_cast<const QMimeData *>(data);
    // Data without the world format, or data not built by mimeData here, is refused.
    if (!world || !data->hasFormat(mimeFormat))
        return false;
    const auto *ours = dynamic_cast<const WorldMimeData *>(data);
    if (!ours)
        return false;
    if (action == Qt::MoveAction && ours->model == this) {
        // Moving an element into itself would delete it with its old place.
        for (QModelIndex p = parent.siblingAtColumn(0); p.isValid(); p = p.parent()) {
            // Example: moving Cultural onto Food, one of its own children, finds Cultural in the
            // parent chain, and the drop is refused.
            if (ours->sources.contains(QPersistentModelIndex(p.siblingAtColumn(0))))
                return false;
        }
    }
    return true;
}

bool worldModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                              const QModelIndex &parent)
{
    // IgnoreAction counts as handled, with nothing to do.
    if (action == Qt::IgnoreAction)
        return true;
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const auto *ours = dynamic_cast<const WorldMimeData *>(data);
    // Dropping on any cell of a row nests the rows under that row's name cell; an invalid parent
    // means the top level.
    QStandardItem *target = parent.isValid() ? itemFromIndex(parent.siblingAtColumn(0))
                                             : invisibleRootItem();
    // A row of -1 means the drop landed on an item rather than between rows, and the rows are then
    // appended.
    int at = row;
    for (const Row &source : ours->rows) {
        auto holder = std::make_unique<QStandardItem>();
        QList<QStandardItem *> cells;
        // Fresh copies are made on every drop, so the mime object keeps its own rows.
        for (const auto &cell : source)
            cells.append(cell->clone());
        // Children of the name cell: copy them over from the stored row.
        for (int r = 0; r < source[0]->rowCount(); ++r) {
            Row childRow = cloneRow(source[0].get(), r);
            QList<QStandardItem *> raw;
            for (auto &cell : childRow)
                raw.append(cell.release());
            cells[0]->appendRow(raw);
        }
        if (action == Qt::CopyAction) {
            // A copy must not share IDs with its original.
            std::vector<QStandardItem *> stack{cells[0]};
            // This is the dropped row's own ID cell, present only when the row is wide enough to
            // reach World::ID.
            QStandardItem *rootID = cells.size() > World::ID ? cells[World::ID] : nullptr;
            if (rootID)
                rootID->setText(QString());
            QSet<int> used;
            // Collects every numeric ID already in the model; ID texts that are not numbers are
            // ignored.
            std::vector<QStandardItem *> walk{invisibleRootItem()};
            while (!walk.empty()) {
                QStandardItem *it = walk.back();
                walk.pop_back();
                for (int r = 0; r < it->rowCount(); ++r) {
                    bool ok = false;
                    const int id = it->child(r, World::ID) ? it->child(r, World::ID)->text().toInt(&ok) : 0;
                    if (ok)
                        used.insert(id);
                    if (it->child(r, 0))
                        walk.push_back(it->child(r, 0));
                }
            }
            // Returns the smallest unused number and reserves it at once, so each call differs.
            // Example: with 0, 1 and 3 in use, successive calls give 2, then 4, then 5.
            auto fresh = [&used] {
                int id = 0;
                while (used.contains(id))
                    ++id;
                used.insert(id);
                return QString::number(id);
            };
            if (rootID)
                rootID->setText(fresh());
            // Every descendant row of the dropped element gets a new ID too, in the same way.
            while (!stack.empty()) {
                QStandardItem *it = stack.back();
                stack.pop_back();
                for (int r = 0; r < it->rowCount(); ++r) {
                    if (QStandardItem *idCell = it->child(r, World::ID))
                        idCell->setText(fresh());
                    if (it->child(r, 0))
                        stack.push_back(it->child(r, 0));
                }
            }
        }
        // Rows are appended when no row was given. Otherwise each row goes in after the one
        // inserted before it, so several dragged rows keep their order, and an index past the end
        // is clamped.
        if (at < 0) {
            target->appendRow(cells);
        } else {
            target->insertRow(qMin(at, target->rowCount()), cells);
            ++at;
        }
    }
    return true;
}

QString worldModel::ID(const QModelIndex &index) const
{
    // Any cell of a row works, since the value is read from the sibling in the ID column; an
    // invalid index gives empty text.
    return index.isValid() ? index.siblingAtColumn(World::ID).data().toString() : QString();
}

QString worldModel::name(const QModelIndex &index) const
{
    return index.isValid() ? index.siblingAtColumn(World::name).data().toString() : QString();
}

QString worldModel::description(const QModelIndex &index) const
{
    return index.isValid() ? index.siblingAtColumn(World::description).data().toString() : QString();
}

QString worldModel::conflict(const QModelIndex &index) const
{
    return index.isValid() ? index.siblingAtColumn(World::conflict).data().toString() : QString();
}

QString worldModel::passion(const QModelIndex &index) const
{
    return index.isValid() ? index.siblingAtColumn(World::passion).data().toString() : QString();
}

QString worldModel::itemID(const QStandardItem *item) const
{
    if (!item)
        return QString();
    // Reads the ID cell of the item's row, whichever column the item is in.
    const QStandardItem *cell = parentOrRoot(this, item)->child(item->row(), World::ID);
    return cell ? cell->text() : QString();
}

QList<QStandardItem *> worldModel::children(const QStandardItem *item) const
{
    QList<QStandardItem *> list;
    // A null item stands for the top level.
    if (!item)
        item = invisibleRootItem();
    for (int r = 0; r < item->rowCount(); ++r) {
        // Rows without a name cell are left out, so the list can be shorter than rowCount().
        if (QStandardItem *c = item->child(r, 0))
            list.append(c);
    }
    return list;
}

QStandardItem *worldModel::itemByID(const QString &id) const
{
    std::vector<QStandardItem *> stack{invisibleRootItem()};
    while (!stack.empty()) {
        QStandardItem *item = stack.back();
        stack.pop_back();
        // Children are pushed in reverse, so rows are searched depth first in display order, and
        // the first element with that ID is the one returned.
        for (int r = item->rowCount() - 1; r >= 0; --r) {
            if (QStandardItem *c = item->child(r, 0))
                stack.push_back(c);
        }
        // The root has no row of its own and no ID, so it is never a match.
        if (item != invisibleRootItem() && itemID(item) == id)
            return item;
    }
    return nullptr;
}

QModelIndex worldModel::indexByID(const QString &id) const
{
    const QStandardItem *item = itemByID(id);
    return item ? item->index() : QModelIndex();
}

QString worldModel::path(const QStandardItem *item) const
{
    QStringList names;
    // Starts at the parent, so the item's own name is left out, and goes upward. Example: an item
    // under Food under Cultural gives "Food > Cultural", and a top-level item gives empty text.
    for (const QStandardItem *p = item ? item->parent() : nullptr; p; p = p->parent())
        names.append(p->text());
    return names.join(QStringLiteral(" > "));
}

QList<worldModel::Entry> worldModel::listAll() const
{
    QList<Entry> list;
    forEachNameCell(invisibleRootItem(), [&](QStandardItem *item) {
        const QString id = itemID(item);
        // Only elements that have both a name and an ID are listed.
        if (!item->text().isEmpty() && !id.isEmpty())
            list.append({item->text(), id, path(item)});
    });
    return list;
}

QStandardItem *worldModel::addItem(const QString &title, QStandardItem *parent)
{
    // A null parent means the top level. A non-name cell is replaced by its row's name cell,
    // because child rows hang there.
    if (!parent) {
        parent = invisibleRootItem();
    } else if (parent->column() != 0) {
        parent = const_cast<QStandardItem *>(parentOrRoot(this, parent))->child(parent->row(), 0);
    }
    // Five cells are made: the title (or a translated default when it is empty), a fresh ID from
    // getUniqueID(), and three empty texts.
    QList<QStandardItem *> cells = {new QStandardItem(title.isEmpty() ? tr("New item") : title),
                                    new QStandardItem(getUniqueID()), new QStandardItem(QString()),
                                    new QStandardItem(QString()), new QStandardItem(QString())};
    parent->appendRow(cells);
    return cells[0];
}

QString worldModel::getUniqueID() const
{
    QSet<int> used;
    std::vector<QStandardItem *> stack{invisibleRootItem()};
    while (!stack.empty()) {
        QStandardItem *item = stack.back();
        stack.pop_back();
        for (int r = 0; r < item->rowCount(); ++r) {
            bool ok = false;
            const QStandardItem *idCell = item->child(r, World::ID);
            const int id = idCell ? idCell->text().toInt(&ok) : 0;
            if (ok)
                used.insert(id);
            if (QStandardItem *c = item->child(r, 0))
                stack.push_back(c);
        }
    }
    // The whole tree is scanned on each call. Example: IDs 0, 1 and 3 in use, plus an ID text that
    // is not a number, give "2".
    int id = 0;
    while (used.contains(id))
        ++id;
    return QString::number(id);
}

void worldModel::removeItem(const QModelIndexList &selected)
{
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex &index : selected) {
        if (index.isValid() && index.model() == this) {
            const QPersistentModelIndex name(index.siblingAtColumn(0));
            if (!rows.contains(name))
                rows.append(name);
        }
    }
    // Deepest and lowest rows first, so earlier removals never shift later ones.
    std::sort(rows.begin(), rows.end(), [this](const QPersistentModelIndex &a,
                                               const QPersistentModelIndex &b) {
        const int da = depth(a), db = depth(b);
        // Example: top-level rows 2 and 5, with row 1 under row 2, are removed in this order: that
        // child, then row 5, then row 2.
        return da != db ? da > db : a.row() > b.row();
    });
    for (const QPersistentModelIndex &row : std::as_const(rows)) {
        // Persistent indexes follow earlier removals, and one that is no longer valid is skipped.
        if (row.isValid())
            removeRow(row.row(), row.parent());
    }
}

QStringList worldModel::dataSets()
{
    // The only preset name, translated for display.
    return {tr("Fantasy world building")};
}

QList<worldModel::DataSetEntry> worldModel::dataSet(const QString &name)
{
    // Both the English name and its translation are accepted; any other name gives an empty list.
    if (name != QLatin1String("Fantasy world building") && name != tr("Fantasy world building"))
        return {};
    // Texts are returned untranslated and only marked in the "worldModel" context; setEmptyData
    // translates them. The last two groups have no children.
    return {
        {QT_TRANSLATE_NOOP("worldModel", "Physical"),
         {QT_TRANSLATE_NOOP("worldModel", "Climate"), QT_TRANSLATE_NOOP("worldModel", "Topography"),
          QT_TRANSLATE_NOOP("worldModel", "Astronomy"),
          QT_TRANSLATE_NOOP("worldModel", "Natural resources"),
          QT_TRANSLATE_NOOP("worldModel", "Wild life"), QT_TRANSLATE_NOOP("worldModel", "Flora"),
          QT_TRANSLATE_NOOP("worldModel", "History"), QT_TRANSLATE_NOOP("worldModel", "Races"),
          QT_TRANSLATE_NOOP("worldModel", "Diseases")}},
        {QT_TRANSLATE_NOOP("worldModel", "Cultural"),
         {QT_TRANSLATE_NOOP("worldModel", "Customs"), QT_TRANSLATE_NOOP("worldModel", "Food"),
          QT_TRANSLATE_NOOP("worldModel", "Languages"), QT_TRANSLATE_NOOP("worldModel", "Education"),
          QT_TRANSLATE_NOOP("worldModel", "Dresses"), QT_TRANSLATE_NOOP("worldModel", "Science"),
          QT_TRANSLATE_NOOP("worldModel", "Calendar"),
          QT_TRANSLATE_NOOP("worldModel", "Bodily language"),
          QT_TRANSLATE_NOOP("worldModel", "Ethics"), QT_TRANSLATE_NOOP("worldModel", "Religion"),
          QT_TRANSLATE_NOOP("worldModel", "Government"), QT_TRANSLATE_NOOP("worldModel", "Politics"),
          QT_TRANSLATE_NOOP("worldModel", "Gender roles"),
          QT_TRANSLATE_NOOP("worldModel", "Music and arts"),
          QT_TRANSLATE_NOOP("worldModel", "Architecture"),
          QT_TRANSLATE_NOOP("worldModel", "Military"),
          QT_TRANSLATE_NOOP("worldModel", "Technology"),
          QT_TRANSLATE_NOOP("worldModel", "Courtship"),
          QT_TRANSLATE_NOOP("worldModel", "Demography"),
          QT_TRANSLATE_NOOP("worldModel", "Transportation"),
          QT_TRANSLATE_NOOP("worldModel", "Medicine")}},
        {QT_TRANSLATE_NOOP("worldModel", "Magic system"),
         {QT_TRANSLATE_NOOP("worldModel", "Rules"), QT_TRANSLATE_NOOP("worldModel", "Organization"),
          QT_TRANSLATE_NOOP("worldModel", "Magical objects"),
          QT_TRANSLATE_NOOP("worldModel", "Magical places"),
          QT_TRANSLATE_NOOP("worldModel", "Magical races")}},
        {QT_TRANSLATE_NOOP("worldModel", "Important places"), {}},
        {QT_TRANSLATE_NOOP("worldModel", "Important objects"), {}},
    };
}

bool worldModel::setEmptyData(const QString &name)
{
    const QList<DataSetEntry> entries = dataSet(name);
    // An unknown name adds nothing and reports false.
    if (entries.isEmpty())
        return false;
    for (const DataSetEntry &entry : entries) {
        // Each group becomes a top-level element with its children below it, and each addItem call
        // allocates its own ID.
        QStandardItem *group = addItem(tr(entry.name));
        for (const char *child : entry.children)
            addItem(tr(child), group);
    }
    return true;
}

QList<std::shared_ptr<const searchableItem>> worldModel::searchableItems() const
{
    QList<std::shared_ptr<const searchableItem>> list;
    // Makes one wrapper per element, in display order. Each wrapper holds raw pointers into this
    // model, so the list is usable only while those items exist.
    forEachNameCell(invisibleRootItem(), [&](QStandardItem *item) {
        list.append(std::make_shared<WorldItemSearchWrapper>(this, item));
    });
    return list;
}
