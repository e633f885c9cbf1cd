#pragma once

#include <QPersistentModelIndex>
#include <QWidget>

#include <memory>

class abstractImporter;
class generalSettings;
class editorWidget;
class outlineModel;
class Project;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTreeView;

// The import window: pick an importer and a file, adjust the options, preview the outline as it
// would be after the import (a throw-away copy), and import into the project.
class importerDialog : public QWidget
{
    Q_OBJECT
public:
    // `current` is the main window's current outline index, offered under "Import under:".
    importerDialog(QWidget *parent, Project *project, const QModelIndex &current = QModelIndex());
    ~importerDialog() override;

    void populateImportList();
    // A new object of the selected importer; null for a header or the hint.
    std::unique_ptr<abstractImporter> currentFormat() const;
    void selectFile();
    void setFileName(const QString &path);
    void updateSettings();
    void preview();
    void doImport();

    QString fileName() const { return m_path; }
    generalSettings *settingsPanel() const { return m_settings; }
    outlineModel *previewModel() const { return m_previewModel; }
    QComboBox *formatList() const { return m_format; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *previewButton() const { return m_preview; }
    QPushButton *importButton() const { return m_import; }
    QTreeView *previewTree() const { return m_tree; }
    editorWidget *previewEditor() const { return m_editor; }
    QSplitter *previewSplitter() const { return m_previewSplitter; }
    // What the last preview or import came to, when it went wrong.
    QLabel *statusLabel() const { return m_status; }

    // Where pandoc is installed from, offered when it is missing.
    static QString pandocInstallURL() { return QStringLiteral("https://pandoc.org/installing.html"); }

private:
    // Runs the import into `model`; false (after telling the user) when the input was refused.
    bool startImport(outlineModel *model, bool previewing);
    void showStatus(const QString &text);
    void setGroupWidget(QGroupBox *group, QWidget *widget);
    void showPreviewItem(const QModelIndex &index);

    Project *m_project = nullptr;
    QPersistentModelIndex m_current;
    std::unique_ptr<abstractImporter> m_importer;
    // Made at the first preview, after every widget, so it outlives the views that show it.
    outlineModel *m_previewModel = nullptr;
    generalSettings *m_settings = nullptr;
    QString m_path;
    int m_lastRow = -1;

    QComboBox *m_format = nullptr;
    QPushButton *m_choose = nullptr;
    QLabel *m_fileIcon = nullptr;
    QLabel *m_fileName = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_import = nullptr;
    QGroupBox *m_settingsGroup = nullptr;
    QGroupBox *m_previewGroup = nullptr;
    QSplitter *m_previewSplitter = nullptr;
    QTreeView *m_tree = nullptr;
    editorWidget *m_editor = nullptr;
    QLabel *m_status = nullptr;
};
