/*
 * Keeps the project's plots in a standard item model. Each top-level row is a plot whose columns
 * follow Enums::Plot. Its characters cell holds character IDs as child rows, and its steps cell
 * holds step rows laid out by Enums::PlotStep. Methods taking a plot index accept either a
 * top-level cell or one of its children and climb to the plot row. IDs are small integers stored
 * as text, each the lowest one unused among its siblings. A linked character model supplies names
 * for the add-character menu, and its data changes are relayed as plotPersoMenuChanged.
 */
#include "core/models/plotmodel.h"

#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/plotitemsearchwrapper.h"

#include <QBrush>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace Plot = Enums::Plot;
namespace PlotStep = Enums::PlotStep;

namespace {
// Null-tolerant read, so absent cells compare as empty text.
QString cellText(const QStandardItem *item)
{
    return item ? item->text() : QString();
}
}

plotModel::plotModel(characterModel *characters, QObject *parent) : QStandardItemModel(0, Plot::count, parent)
{
    // Eight labels in Plot column order; headerData below replaces their display text.
    setHorizontalHeaderLabels({QStringLiteral("name"), QStringLiteral("ID"),
                               QStringLiteral("importance"), QStringLiteral("characters"),
                               QStringLiteral("description"), QStringLiteral("result"),
                               QStringLiteral("steps"), QStringLiteral("summary")});
    setCharacterModel(characters);
}

void plotModel::setCharacterModel(characterModel *characters)
{
    // Dropping the old connection first keeps a replaced character model from still triggering the
    // menu signal.
    disconnect(m_characterConnection);
    m_characters = characters;
    if (characters)
        m_characterConnection = connect(characters, &QAbstractItemModel::dataChanged, this,
                                        [this] { Q_EMIT plotPersoMenuChanged(); });
    // Emitted even for a null model, so the menu is rebuilt as three empty groups.
    Q_EMIT plotPersoMenuChanged();
}

QVariant plotModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        // Only the name and importance columns get display text; every other section shows an
        // empty header.
        if (orientation == Qt::Horizontal && section == 0)
            return tr("Name");
        if (orientation == Qt::Horizontal && section == 2)
            return tr("Meta");
        return QString();
    }
    return QStandardItemModel::headerData(section, orientation, role);
}

static bool isStep(const QModelIndex &index)
{
    const QModelIndex parent = index.parent();
    // A step is a child of a top-level row's steps cell; a character ID under the characters cell
    // does not match.
    return parent.isValid() && parent.column() == Plot::steps && !parent.parent().isValid();
}

QVariant plotModel::data(const QModelIndex &index, int role) const
{
    if (index.column() == PlotStep::meta && isStep(index)) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::ForegroundRole)
            return QBrush(Qt::gray);
    }
    return QStandardItemModel::data(index, role);
}

Qt::ItemFlags plotModel::flags(const QModelIndex &index) const
{
    // Every child row, steps and character IDs alike, is editable, selectable and draggable;
    // top-level cells keep the standard flags.
    if (index.isValid() && index.parent().isValid())
        return Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    return QStandardItemModel::flags(index);
}

QList<QStandardItem *> plotModel::addPlot(const QString &name)
{
    const QString id = getUniqueID();
    // The cells must follow the Plot column order; importance starts at "0", which
    // getPlotsByImportance puts in the last group.
    QList<QStandardItem *> row = {
        new QStandardItem(name.isEmpty() ? tr("New plot") : name),
        new QStandardItem(id),
        new QStandardItem(QStringLiteral("0")),
        new QStandardItem(tr("Characters")),
        new QStandardItem(QString()),
        new QStandardItem(QString()),
        new QStandardItem(tr("Resolution steps")),
        new QStandardItem(QString()),
    };
    appendRow(row);
    return {row[0], row[1]};
}

void plotModel::removePlot(const QModelIndex &index)
{
    if (index.isValid())
        removeRow(index.row(), index.parent());
}

QString plotModel::getUniqueID(const QModelIndex &parent) const
{
    QSet<int> used;
    // Column 1 of each child of the given parent is read as an ID; for steps the parent is the
    // steps cell. Example: IDs "0", "1" and "3" give "2"; non-numeric IDs are ignored.
    const QStandardItem *p = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    if (p) {
        for (int r = 0; r < p->rowCount(); ++r) {
            bool ok = false;
            const int id = cellText(p->child(r, 1)).toInt(&ok);
            if (ok)
                used.insert(id);
        }
    }
    int id = 0;
    while (used.contains(id))
        ++id;
    return QString::number(id);
}

QModelIndex plotModel::getIndexFromID(const QVariant &id) const
{
    // A row matches on equal text or equal numbers, so a wanted " 03" finds the row whose ID is
    // "3".
    const QString wanted = id.toString().trimmed();
    bool wantedIsNumber = false;
    const int wantedNumber = wanted.toInt(&wantedIsNumber);
    for (int r = 0; r < rowCount(); ++r) {
        const QString rowID = cellText(item(r, Plot::ID));
        bool ok = false;
        const int n = rowID.toInt(&ok);
        if (rowID == wanted || (ok && wantedIsNumber && n == wantedNumber))
            return index(r, Plot::name);
    }
    return QModelIndex();
}

QString plotModel::getPlotNameByID(const QVariant &id) const
{
    const QModelIndex idx = getIndexFromID(id);
    return idx.isValid() ? cellText(item(idx.row(), Plot::name)) : QString();
}

QList<QStringList> plotModel::getPlotsByImportance() const
{
    QList<QStringList> groups(3);
    for (int r = 0; r < rowCount(); ++r) {
        const QString imp = cellText(item(r, Plot::importance));
        const QString id = cellText(item(r, Plot::ID));
        // "2" goes to group 0 and "1" to group 1; anything else, including "0" or empty, goes to
        // group 2.
        const int group = imp == QLatin1String("2") ? 0 : imp == QLatin1String("1") ? 1 : 2;
        groups[group].append(id);
    }
    return groups;
}

std::optional<QList<plotModel::SubPlot>> plotModel::getSubPlotsByID(const QVariant &id) const
{
    const QModelIndex idx = getIndexFromID(id);
    // nullopt tells an unknown plot apart from a plot with no steps, which gives an empty list.
    if (!idx.isValid())
        return std::nullopt;
    QList<SubPlot> list;
    if (const QStandardItem *steps = item(idx.row(), Plot::steps)) {
        for (int r = 0; r < steps->rowCount(); ++r) {
            // Step rows without an ID cell are left out.
            const QStandardItem *stepID = steps->child(r, PlotStep::ID);
            if (!stepID)
                continue;
            list.append({stepID->text(), cellText(steps->child(r, PlotStep::name)),
                         cellText(steps->child(r, PlotStep::summary))});
        }
    }
    return list;
}

QStandardItem *plotModel::stepsItem(const QModelIndex &plot) const
{
    if (!plot.isValid() || plot.model() != this)
        return nullptr;
    // A child index's parent is the plot's own cell, whose row is the plot row; this holds for a
    // step because its parent is the steps cell on that row.
    const QModelIndex top = plot.parent().isValid() ? plot.parent() : plot;
    return item(top.row(), Plot::steps);
}

QStandardItem *plotModel::charactersItem(const QModelIndex &plot) const
{
    if (!plot.isValid() || plot.model() != this)
        return nullptr;
    const QModelIndex top = plot.parent().isValid() ? plot.parent() : plot;
    return item(top.row(), Plot::characters);
}

QModelIndex plotModel::addSubPlot(const QModelIndex &plot, const QList<int> &selectedStepRows)
{
    if (!plot.isValid() || plot.model() != this)
        return QModelIndex();
    const int plotRow = (plot.parent().isValid() ? plot.parent() : plot).row();
    QStandardItem *steps = item(plotRow, Plot::steps);
    // A missing steps cell is created so the step has somewhere to go.
    if (!steps) {
        steps = new QStandardItem(tr("Resolution steps"));
        setItem(plotRow, Plot::steps, steps);
    }
    int row = steps->rowCount();
    if (!selectedStepRows.isEmpty())
        row = qMin(*std::max_element(selectedStepRows.begin(), selectedStepRows.end()) + 1, row);
    // The ID is unique among this plot's steps only.
    const QString id = getUniqueID(steps->index());
    steps->insertRow(row, {new QStandardItem(tr("New step")), new QStandardItem(id),
                           new QStandardItem(QString()), new QStandardItem(QString())});
    return steps->child(row, PlotStep::name)->index();
}

void plotModel::removeSubPlot(const QModelIndex &plot, const QList<int> &selectedStepRows)
{
    QStandardItem *steps = stepsItem(plot);
    if (!steps)
        return;
    // Duplicates are dropped and rows are removed from the highest down, so each removal leaves
    // the rows still to remove in place; out-of-range rows are ignored.
    QList<int> rows = QSet<int>(selectedStepRows.begin(), selectedStepRows.end()).values();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows) {
        if (r >= 0 && r < steps->rowCount())
            steps->removeRow(r);
    }
}

bool plotModel::addPlotPerso(const QModelIndex &plot, const QString &characterID)
{
    if (!plot.isValid() || plot.model() != this)
        return false;
    const int plotRow = (plot.parent().isValid() ? plot.parent() : plot).row();
    QStandardItem *chars = item(plotRow, Plot::characters);
    if (!chars) {
        chars = new QStandardItem();
        setItem(plotRow, Plot::characters, chars);
    }
    // A character already listed is refused with false and nothing is added.
    for (int r = 0; r < chars->rowCount(); ++r) {
        if (cellText(chars->child(r)) == characterID)
            return false;
    }
    chars->appendRow(new QStandardItem(characterID));
    return true;
}

void plotModel::removePlotPerso(const QModelIndex &plot, int row)
{
    QStandardItem *chars = charactersItem(plot);
    if (chars && row >= 0 && row < chars->rowCount())
        chars->removeRow(row);
}

int plotModel::removeCharacterFromPlots(const QString &characterID)
{
    int removed = 0;
    for (int plotRow = 0; plotRow < rowCount(); ++plotRow) {
        QStandardItem *chars = item(plotRow, Plot::characters);
        // Walking from the last entry back keeps the rows not yet visited at their indices;
        // removed counts every entry taken out.
        for (int r = chars ? chars->rowCount() - 1 : -1; r >= 0; --r) {
            if (cellText(chars->child(r)) == characterID) {
                chars->removeRow(r);
                ++removed;
            }
        }
    }
    return removed;
}

QStringList plotModel::plotsWithCharacter(const QString &characterID) const
{
    QStringList names;
    for (int plotRow = 0; plotRow < rowCount(); ++plotRow) {
        const QStandardItem *chars = item(plotRow, Plot::characters);
        for (int r = 0; chars && r < chars->rowCount(); ++r) {
            if (cellText(chars->child(r)) == characterID) {
                names.append(cellText(item(plotRow, Plot::name)));
                // A plot is named once even if the ID appears in it more than once.
                break;
            }
        }
    }
    return names;
}

QList<plotModel::PersoMenuGroup> plotModel::plotPersoMenu() const
{
    // There are always three groups in this order, even without a character model.
    QList<PersoMenuGroup> groups = {{tr("Main"), {}}, {tr("Secondary"), {}}, {tr("Minor"), {}}};
    if (!m_characters)
        return groups;
    const auto byImportance = m_characters->getCharactersByImportance();
    // At most the first three importance groups of the character model are used.
    for (int g = 0; g < 3 && g < byImportance.size(); ++g) {
        for (const ::Character *c : byImportance[g])
            groups[g].entries.append({c->name(), c->ID(), c->icon()});
    }
    return groups;
}

QList<std::shared_ptr<const searchableItem>> plotModel::searchableItems() const
{
    QList<std::shared_ptr<const searchableItem>> list;
    // Each wrapper holds a row number, so the list describes the rows as they stand now.
    for (int r = 0; r < rowCount(); ++r)
        list.append(std::make_shared<plotItemSearchWrapper>(this, r));
    return list;
}
