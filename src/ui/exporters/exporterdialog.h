#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <utility>

class basicExporter;
class basicFormat;
class ExportJob;
class exportPreviewPanel;
class exportersManager;
class exportSettingsPanel;
class Project;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSplitter;
struct ExportResult;

// The export window: pick an exporter's format, adjust its settings, preview and export. Runs
// go off the window's thread so the window stays responsive while pandoc works.
class exporterDialog : public QWidget
{
    Q_OBJECT
public:
    exporterDialog(QWidget *parent, Project *project);
    ~exporterDialog() override;

    void populateExportList();
    void updateUi(int row);
    void preview();
    void doExport();
    std::pair<basicExporter *, basicFormat *> getSelectedExporter() const;
    void setWidgetsEnabled(bool enabled);
    bool isRunning() const;
    // Opens the exporters manager; the list follows its path changes.
    void openManager();
    exportersManager *manager() const;
    QPushButton *manageButton() const { return m_manage; }

    QComboBox *formatList() const { return m_list; }
    QPushButton *previewButton() const { return m_preview; }
    QPushButton *exportButton() const { return m_export; }
    QGroupBox *settingsGroup() const { return m_settingsGroup; }
    QGroupBox *previewGroup() const { return m_previewGroup; }
    exportPreviewPanel *previewPanel() const { return m_previewPanel; }
    exportSettingsPanel *settingsPanel() const { return m_settingsPanel; }

    // The file the save dialog offers: the book's title with the format's suffix, in the folder
    // of that format's last export (else the project's).
    static QString suggestedPath(const QString &lastOutput, const QString &projectFile,
                                 const QString &title, const QString &suffix);

Q_SIGNALS:
    // A preview or an export ended (successfully or not).
    void runFinished(bool ok);

private:
    void setGroupWidget(QGroupBox *group, QWidget *widget);
    void startJob(bool exporting, const QString &path);
    void jobFinished(const ExportResult &result);
    void saveSettings();
    int outlineDepth() const; // levels below the root of the project's outline
    // Whether the format's preview shows Markdown (which the highlighter may colour).
    static bool highlightsMarkdown(const basicFormat *format);

    Project *m_project = nullptr;
    QComboBox *m_list = nullptr;
    QPushButton *m_manage = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_export = nullptr;
    QSplitter *m_splitter = nullptr;
    QGroupBox *m_settingsGroup = nullptr;
    QGroupBox *m_previewGroup = nullptr;
    exportSettingsPanel *m_settingsPanel = nullptr;
    exportPreviewPanel *m_previewPanel = nullptr;
    QPointer<ExportJob> m_job;
    QPointer<exportersManager> m_manager;
    QTemporaryDir m_previewDir;
};
