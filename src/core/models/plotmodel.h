#pragma once

#include "core/models/searchablemodel.h"

#include <QIcon>
#include <QPointer>
#include <QStandardItemModel>

class characterModel;

// The plots: one row per plot; the characters cell holds the character IDs as child rows and
// the steps cell holds the steps as child rows.
class plotModel : public QStandardItemModel, public searchableModel
{
    Q_OBJECT

public:
    // The character model serves names for search and the plot-character menu.
    explicit plotModel(characterModel *characters = nullptr, QObject *parent = nullptr);

    void setCharacterModel(characterModel *characters);
    characterModel *characters() const { return m_characters; }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Plots
    QList<QStandardItem *> addPlot(const QString &name = QString());
    void removePlot(const QModelIndex &index);
    QString getUniqueID(const QModelIndex &parent = QModelIndex()) const;
    QModelIndex getIndexFromID(const QVariant &id) const;
    QString getPlotNameByID(const QVariant &id) const;
    QList<QStringList> getPlotsByImportance() const;
    struct SubPlot {
        QString id;
        QString name;
        QString summary;
    };
    std::optional<QList<SubPlot>> getSubPlotsByID(const QVariant &id) const;

    // Operations on the plot shown in the Plots tab; the view passes the current plot and
    // its selection. Returns the new step's name index (to become current), or invalid.
    QModelIndex addSubPlot(const QModelIndex &plot, const QList<int> &selectedStepRows = {});
    void removeSubPlot(const QModelIndex &plot, const QList<int> &selectedStepRows);
    bool addPlotPerso(const QModelIndex &plot, const QString &characterID);
    void removePlotPerso(const QModelIndex &plot, int row);
    // Takes a character out of every plot that lists it; the number of plots changed.
    int removeCharacterFromPlots(const QString &characterID);
    // The names of the plots that list the character.
    QStringList plotsWithCharacter(const QString &characterID) const;

    // The content of the "add a character" menu: three groups, each possibly empty (the ui
    // disables an empty group); choosing an entry calls addPlotPerso with its ID.
    struct PersoMenuEntry {
        QString name;
        QString id;
        QIcon icon;
    };
    struct PersoMenuGroup {
        QString title; // translated "Main", "Secondary" or "Minor"
        QList<PersoMenuEntry> entries;
        bool enabled() const { return !entries.isEmpty(); }
    };
    QList<PersoMenuGroup> plotPersoMenu() const;

    QStandardItem *stepsItem(const QModelIndex &plot) const;
    QStandardItem *charactersItem(const QModelIndex &plot) const;

    QList<std::shared_ptr<const searchableItem>> searchableItems() const override;

Q_SIGNALS:
    // The plot-character menu must be rebuilt (the characters changed).
    void plotPersoMenuChanged();

private:
    QPointer<characterModel> m_characters;
    QMetaObject::Connection m_characterConnection;
};
