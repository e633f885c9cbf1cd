/*
 * Presents a ReplacePlan as a two-column table. The first column names the field and carries the
 * check box; the second shows the match and its replacement inside their surrounding text. That
 * snippet is assembled from the plan's context on each data request. The chosen bits start all
 * set, one per match, and setData and setAllChosen keep chosenCount in step with them, each
 * announcing the new count through chosenCountChanged. The rows never change after construction:
 * the plan is moved in and only read.
 */
#include "core/search/replacepreviewmodel.h"

// The bit array and the count are sized from m_plan after it has been moved in, which works
// because m_plan is declared before them.
ReplacePreviewModel::ReplacePreviewModel(ReplacePlan plan, QObject *parent)
    : QAbstractTableModel(parent), m_plan(std::move(plan)), m_chosen(int(m_plan.matches.size()), true),
      m_chosenCount(int(m_plan.matches.size()))
{
}

void ReplacePreviewModel::setAllChosen(bool on)
{
    m_chosen.fill(on);
    m_chosenCount = on ? int(m_chosen.size()) : 0;
    // An empty plan has no row 0 to form a range from, so then only the count signal goes out.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, PlaceColumn), index(rowCount() - 1, PlaceColumn), {Qt::CheckStateRole});
    Q_EMIT chosenCountChanged(m_chosenCount);
}

int ReplacePreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_plan.matches.size());
}

int ReplacePreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ReplacePreviewModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReplacePlan::Match &match = m_plan.matches.at(index.row());
    const ReplaceField &field = m_plan.fields.at(match.field);
    if (index.column() == PlaceColumn) {
        switch (role) {
        case Qt::DisplayRole:
            // A title that is empty or equal to the label shows the label alone; otherwise title
            // "Chapter 1" and label "Summary" give "Chapter 1 > Summary".
            return field.title.isEmpty() || field.title == field.label
                       ? field.label
                       : QString(field.title + QStringLiteral(" > ") + field.label);
        case Qt::CheckStateRole:
            return m_chosen.testBit(index.row()) ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const ReplacePlan::Context c = m_plan.context(index.row());
        // With before "she met ", match "Anna", replacement "Mara" and after " at dawn", this
        // gives "she met [Anna → Mara] at dawn", with "…" at each end the context cut.
        return QString((c.cutBefore ? QStringLiteral("…") : QString()) + c.before + QStringLiteral("[") + c.match
                       + QStringLiteral(" → ") + match.replacement + QStringLiteral("]") + c.after
                       + (c.cutAfter ? QStringLiteral("…") : QString()));
    }
    case BeforeRole: {
        const ReplacePlan::Context c = m_plan.context(index.row());
        return QString((c.cutBefore ? QStringLiteral("…") : QString()) + c.before);
    }
    case MatchRole:
        // The match is taken from the field's text itself rather than from the context.
        return m_plan.fields.at(match.field).text.mid(match.start, match.length);
    case ReplacementRole:
        return match.replacement;
    case AfterRole: {
        const ReplacePlan::Context c = m_plan.context(index.row());
        return QString(c.after + (c.cutAfter ? QStringLiteral("…") : QString()));
    }
    default:
        return {};
    }
}

bool ReplacePreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != PlaceColumn
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Any value other than Qt::Checked, Qt::PartiallyChecked included, unchecks the row.
    const bool on = value.toInt() == Qt::Checked;
    // Setting a row to the state it already has succeeds without signals, which keeps the count
    // from drifting.
    if (m_chosen.testBit(index.row()) == on)
        return true;
    m_chosen.setBit(index.row(), on);
    m_chosenCount += on ? 1 : -1;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT chosenCountChanged(m_chosenCount);
    return true;
}

Qt::ItemFlags ReplacePreviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the place column is checkable, matching the column where data answers the check state
    // role.
    if (index.column() == PlaceColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ReplacePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == PlaceColumn ? tr("Where") : tr("Change");
}
