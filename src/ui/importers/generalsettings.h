#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "core/import/importrun.h"

class abstractImporter;
class importSettingWidget;
class outlineModel;
class QCheckBox;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QToolBox;
class QTreeView;
class QVBoxLayout;

// The settings every importer shares, on the first page of a tool box; the importer's own
// options are added under them in collapsible groups.
class generalSettings : public QWidget
{
    Q_OBJECT
public:
    // `outline` is the open project's outline; `current` its current item in the main window
    // (the folder offered under "Import under:" when it is one).
    generalSettings(QWidget *parent, outlineModel *outline, const QModelIndex &current);
    ~generalSettings() override;

    QString importUnderID() const;
    bool importInTopLevelFolder() const;
    bool trimLongTitles() const;
    // The mark to split at, none when the box is not ticked.
    std::optional<QString> splitScenes() const;
    GeneralImportSettings toImportSettings() const;

    // Adds the importer's option groups to the first page, widgets holding its current values.
    void addImporterOptions(const abstractImporter &importer);
    // Copies the option widgets' values into the importer before a run.
    void applyTo(abstractImporter &importer) const;

    QCheckBox *importUnderBox() const { return m_importUnder; }
    QTreeView *folderTree() const { return m_tree; }
    QCheckBox *topLevelFolderBox() const { return m_topLevel; }
    QCheckBox *splitScenesBox() const { return m_split; }
    QLineEdit *splitField() const { return m_splitMark; }
    QCheckBox *trimTitlesBox() const { return m_trim; }

private:
    QToolBox *m_toolBox = nullptr;
    QVBoxLayout *m_page = nullptr;
    QCheckBox *m_importUnder = nullptr;
    QTreeView *m_tree = nullptr;
    QSortFilterProxyModel *m_folders = nullptr;
    outlineModel *m_outline = nullptr;
    QCheckBox *m_topLevel = nullptr;
    QCheckBox *m_split = nullptr;
    QLineEdit *m_splitMark = nullptr;
    QCheckBox *m_trim = nullptr;
    std::vector<std::unique_ptr<importSettingWidget>> m_options;
};
