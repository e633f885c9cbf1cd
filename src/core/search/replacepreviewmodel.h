#pragma once

#include "core/search/projectreplace.h"

#include <QAbstractTableModel>
#include <QBitArray>

// The matches of a planned replacement as rows of a list, each with a box to leave it out.
// The snippet of a row is cut from its field's text when a view asks for it, so ten thousand
// rows cost ten thousand small records, not ten thousand strings.
class ReplacePreviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column : int { PlaceColumn = 0, ChangeColumn = 1 };
    enum Role : int {
        BeforeRole = Qt::UserRole + 1, // the line's text before the match
        MatchRole,
        ReplacementRole,
        AfterRole,
    };

    explicit ReplacePreviewModel(ReplacePlan plan, QObject *parent = nullptr);

    const ReplacePlan &plan() const { return m_plan; }
    // The ticked rows, one bit per match.
    QBitArray chosen() const { return m_chosen; }
    int chosenCount() const { return m_chosenCount; }
    void setAllChosen(bool on);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void chosenCountChanged(int count);

private:
    ReplacePlan m_plan;
    QBitArray m_chosen;
    int m_chosenCount = 0;
};
