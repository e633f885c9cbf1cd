/*
 * Provides a top-level window for exporting the project. A combo box lists the exporters and their
 * formats, and choosing a row rebuilds the settings and preview panels for that format. The list
 * holds three kinds of rows: disabled exporter headers, hint rows that carry a marked web address
 * for exporters that are not present, and format rows that carry the exporter's and the format's
 * names in two data roles. getSelectedExporter turns those names back into objects. Preview and
 * Export save the settings, then startJob runs an ExportJob and locks the controls until
 * jobFinished unlocks them, reports the outcome and emits runFinished.
 */
#include "ui/exporters/exporterdialog.h"

#include "core/compile/basicexporter.h"
#include "core/compile/basicformat.h"
#include "core/compile/compilepipeline.h"
#include "core/compile/exporters.h"
#include "core/compile/exportersettings.h"
#include "core/models/project.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/common/uifunctions.h"
#include "ui/exporters/exportjob.h"
#include "ui/exporters/exportersmanager.h"
#include "ui/exporters/exportpreviewpanel.h"
#include "ui/exporters/exportsettingspanel.h"
#include "ui/style/style.h"
#include "ui/common/dialogprovider.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcExporterDialog, "pellucidan.exporters.exporterdialog")

namespace {
// Format rows keep the exporter's name in kDataRole and the format's name in kDataRole + 1. Hint
// rows keep the marker followed by the address in kDataRole.
constexpr int kDataRole = Qt::UserRole;
// The prefix separates a hint row's address from an exporter name in the same role.
const QString kUrlMarker = QStringLiteral("::URL::");
} // namespace

exporterDialog::exporterDialog(QWidget *parent, Project *project)
    : QWidget(parent, Qt::Window), m_project(project)
{
    setWindowTitle(tr("Export"));
    // The width equals the splitter's default sizes, 340 + 593 = 933.
    resize(933, 642);
    setStyleSheet(style::mainWindowSS());

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Export to:")));
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("cmbExporters"));
    m_list->setAccessibleName(tr("Export to:"));
    m_list->setModel(new QStandardItemModel(m_list));
    top->addWidget(m_list);
    m_manage = new QPushButton(QIcon::fromTheme(QStringLiteral("preferences-system")), tr("Manage exporters"));
    top->addWidget(m_manage);
    top->addStretch();
    m_preview = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print-preview")), tr("Preview"));
    m_export = new QPushButton(QIcon::fromTheme(QStringLiteral("document-export")), tr("Export"));
    top->addWidget(m_preview);
    top->addWidget(m_export);
    layout->addLayout(top);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_settingsGroup = new QGroupBox(tr("Settings"));
    m_previewGroup = new QGroupBox(tr("Preview"));
    for (QGroupBox *group : {m_settingsGroup, m_previewGroup}) {
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(0, 0, 0, 0);
        groupLayout->setSpacing(0);
        m_splitter->addWidget(group);
    }
    layout->addWidget(m_splitter, 1);
    m_splitter->setSizes({340, 593});

    // updateUi is connected before the list is filled. Filling runs with signals blocked, so the
    // change to index 1 below is what first calls updateUi.
    connect(m_list, &QComboBox::currentIndexChanged, this, &exporterDialog::updateUi);
    connect(m_preview, &QPushButton::clicked, this, &exporterDialog::preview);
    connect(m_manage, &QPushButton::clicked, this, &exporterDialog::openManager);
    connect(m_export, &QPushButton::clicked, this, &exporterDialog::doExport);

    populateExportList();
    // Row 0 is always the first exporter's header, so index 1 picks the row beneath it.
    m_list->setCurrentIndex(1);
}

exporterDialog::~exporterDialog()
{
    detachChildren(this);
}

void exporterDialog::populateExportList()
{
    // Blocking keeps currentIndexChanged from calling updateUi on half-built rows while the model
    // is cleared and refilled.
    QSignalBlocker blocker(m_list);
    auto *model = static_cast<QStandardItemModel *>(m_list->model());
    model->clear();
    for (basicExporter *exporter : exporters()) {
        // An exporter counts as present when isValid returns non-zero. An absent exporter with no
        // tip is left out entirely.
        const bool present = exporter->isValid() != 0;
        if (!present && exporter->absentTip.isEmpty())
            continue;
        auto *header = new QStandardItem(QIcon(exporter->icon), exporter->name);
        // With only ItemIsEnabled, a header cannot be selected and serves as a label.
        header->setFlags(Qt::ItemIsEnabled);
        header->setForeground(QColor(style::highlightedTextDark()));
        header->setBackground(QColor(style::highlightLight()));
        model->appendRow(header);
        if (!present) {
            auto *hint = new QStandardItem(style()->standardIcon(QStyle::SP_MessageBoxWarning), exporter->absentTip);
            // A hint row keeps the default flags, so it can be chosen, and updateUi then opens its
            // address.
            hint->setData(QString(kUrlMarker + exporter->absentURL), kDataRole);
            model->appendRow(hint);
            continue;
        }
        for (basicFormat *format : exporter->exportTo()) {
            // A format that cannot run here, or is not written yet, is not offered.
            if (!format->isValid() || !format->implemented)
                continue;
            auto *row = new QStandardItem(QIcon::fromTheme(format->icon), format->displayName());
            row->setData(exporter->name, kDataRole);
            row->setData(format->name, kDataRole + 1);
            model->appendRow(row);
        }
    }
    // The index lands on a header while signals are still blocked, so the panels are not rebuilt
    // by this call.
    m_list->setCurrentIndex(0);
}

std::pair<basicExporter *, basicFormat *> exporterDialog::getSelectedExporter() const
{
    basicExporter *exporter = getExporterByName(m_list->currentData(kDataRole).toString());
    // The format is only looked up when the exporter was found. Either part may be null, and
    // preview and doExport check both before startJob runs.
    basicFormat *format = exporter ? exporter->getFormatByName(m_list->currentData(kDataRole + 1).toString())
                                   : nullptr;
    return {exporter, format};
}

exportersManager *exporterDialog::manager() const
{
    return m_manager;
}

void exporterDialog::openManager()
{
    if (!m_manager) {
        m_manager = new exportersManager(this);
        m_manager->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_manager, &exportersManager::exportersMightHaveChanged, this, [this] {
            populateExportList();
            // After a repopulation the current row is a header, so the panels are disabled until a
            // format is chosen.
            setWidgetsEnabled(false);
        });
    }
    m_manager->show();
    // Moving after show uses the manager's real size, which centres it over the dialog.
    m_manager->move(geometry().center() - m_manager->rect().center());
}

void exporterDialog::setWidgetsEnabled(bool enabled)
{
    m_settingsGroup->setEnabled(enabled);
    m_previewGroup->setEnabled(enabled);
}

bool exporterDialog::isRunning() const
{
    return m_job && m_job->isRunning();
}

void exporterDialog::setGroupWidget(QGroupBox *group, QWidget *widget)
{
    QLayout *layout = group->layout();
    // Old widgets are hidden so they vanish at once. deleteLater defers their deletion until
    // control returns to the event loop.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    layout->addWidget(widget);
}

void exporterDialog::updateUi(int row)
{
    Q_UNUSED(row)
    const QString rowData = m_list->currentData(kDataRole).toString();
    // Only a row whose data holds more than the bare marker opens an address.
    if (rowData.startsWith(kUrlMarker) && rowData.size() > kUrlMarker.size())
        openURL(rowData.mid(kUrlMarker.size()));
    const auto [exporter, format] = getSelectedExporter();
    // Headers, hint rows and formats that are not written yet disable both panels without
    // rebuilding them.
    if (!exporter || !format || !format->implemented) {
        setWidgetsEnabled(false);
        return;
    }
    // The panels stay disabled while a job is still running.
    setWidgetsEnabled(!isRunning());
    m_settingsGroup->setVisible(format->requirements.Settings);
    m_previewGroup->setVisible(format->requirements.Preview);
    m_preview->setVisible(format->requirements.Preview);
    if (format->requirements.Settings) {
        ExporterSettings settings;
        // The settings are read fresh from the default file each time a format is chosen. A failed
        // load is only logged, and the panel is still built from whatever the settings object
        // holds.
        const auto loaded = settings.loadFile(ExporterSettings::defaultPath());
        if (!loaded.ok)
            qCWarning(lcExporterDialog).noquote() << loaded.error;
        m_settingsPanel = new exportSettingsPanel(format, settings, nullptr, outlineDepth());
        setGroupWidget(m_settingsGroup, m_settingsPanel);
    }
    if (format->requirements.Preview) {
        m_previewPanel = new exportPreviewPanel(exportPreviewPanel::kindFor(format));
        setGroupWidget(m_previewGroup, m_previewPanel);
        m_splitter->setStretchFactor(0, 3);
        m_splitter->setStretchFactor(1, 6);
        // The default sizes come back only when the settings pane has been squeezed below 300
        // pixels.
        if (m_splitter->sizes().value(0) < 300)
            m_splitter->setSizes({340, 593});
    }
}

QString exporterDialog::suggestedPath(const QString &lastOutput, const QString &projectFile,
                                      const QString &title, const QString &suffix)
{
    // The folder of this format's last export, else the project's, else home.
    QString folder;
    // The folder of the last output is used only if it still exists. The project's folder is not
    // checked.
    if (!lastOutput.isEmpty() && QFileInfo(QFileInfo(lastOutput).absolutePath()).isDir())
        folder = QFileInfo(lastOutput).absolutePath();
    else if (!projectFile.isEmpty())
        folder = QFileInfo(projectFile).absolutePath();
    else
        folder = QDir::homePath();
    // The book's title as a file name: no folder separators, no characters file systems refuse,
    // not hidden.
    QString name;
    // Example: "Part 1: The End?" becomes "Part 1_ The End_". A title such as ".notes" loses its
    // leading dot and becomes "notes".
    for (const QChar c : title.trimmed())
        name += (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) ? u'_' : c;
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    name = name.trimmed();
    // A title that leaves nothing falls back to the project file's base name, for example "book"
    // from "book.proj", and then to "Untitled".
    if (name.isEmpty())
        name = QFileInfo(projectFile).completeBaseName();
    if (name.isEmpty())
        name = tr("Untitled");
    // The name is cut to 200 characters before the suffix is added, so the suffix itself is never
    // cut.
    return QDir(folder).filePath(name.left(200) + suffix);
}

bool exporterDialog::highlightsMarkdown(const basicFormat *format)
{
    // Plain text is not Markdown; every other text preview is, or shows it in its first tab.
    return format && format->exportVarName != u"lastPlainText";
}

int exporterDialog::outlineDepth() const
{
    const outlineItem *root = m_project && m_project->mdlOutline() ? m_project->mdlOutline()->rootItem() : nullptr;
    // The lambda receives itself as an argument so that it can recurse. A root with no children
    // gives 0, with children gives 1, and with grandchildren gives 2. The root itself is never
    // counted.
    const auto depth = [](const auto &self, const outlineItem *item) -> int {
        int deepest = 0;
        for (const outlineItem *child : item->children())
            deepest = qMax(deepest, 1 + self(self, child));
        return deepest;
    };
    return root ? depth(depth, root) : 0;
}

void exporterDialog::saveSettings()
{
    // Without a settings panel nothing is saved, and a failed save is only logged.
    if (!m_settingsPanel)
        return;
    const auto saved = m_settingsPanel->settings().saveFile(ExporterSettings::defaultPath());
    if (!saved.ok)
        qCWarning(lcExporterDialog).noquote() << saved.error;
}

void exporterDialog::preview()
{
    const auto [exporter, format] = getSelectedExporter();
    if (!exporter || !format || !format->implemented || isRunning() || !m_previewPanel)
        return;
    saveSettings();
    QString pdf;
    // A PDF preview is written to preview.pdf in the preview folder, and every other kind of
    // preview passes an empty path.
    if (m_previewPanel->kind() == exportPreviewPanel::Kind::Pdf) {
        if (!m_previewDir.isValid())
            return m_previewPanel->showError(tr("No folder for the preview could be made."));
        pdf = m_previewDir.filePath(QStringLiteral("preview.pdf"));
    }
    startJob(false, pdf);
}

void exporterDialog::doExport()
{
    const auto [exporter, format] = getSelectedExporter();
    if (!exporter || !format || !format->implemented || isRunning())
        return;
    // The settings are saved before the file dialog opens, so they are kept even if the user
    // cancels. They are saved again once the output path is known.
    saveSettings();
    const QString last = m_settingsPanel ? m_settingsPanel->settings().lastOutput(format->exportVarName) : QString();
    const ProjectFacts facts = ProjectFacts::fromFlatData(m_project ? m_project->mdlFlatData() : nullptr);
    const QString start = suggestedPath(last, m_project ? m_project->path() : QString(),
                                        facts.title.value_or(QString()), format->defaultSuffix);
    QString path = dialogProvider().getSaveFileName(this, tr("Choose output file…"), start, format->fileFilter);
    if (path.isEmpty())
        return;
    // The default suffix is added only when the name has none. "draft" gains it, but "draft.v2"
    // has the suffix "v2" and keeps its name.
    if (QFileInfo(path).suffix().isEmpty())
        path += format->defaultSuffix;
    if (m_settingsPanel) {
        m_settingsPanel->setLastOutput(format->exportVarName, path);
        saveSettings();
    }
    startJob(true, path);
}

void exporterDialog::startJob(bool exporting, const QString &path)
{
    const auto [exporter, format] = getSelectedExporter();
    // The settings are copied out of the panel at this moment.
    const ExporterSettings settings = m_settingsPanel ? m_settingsPanel->settings() : ExporterSettings();
    auto *job = new ExportJob(*m_project, format, settings,
                              exporting ? ExportJob::Kind::Export : ExportJob::Kind::Preview, path, this);
    connect(job, &ExportJob::finished, this, &exporterDialog::jobFinished);
    m_job = job;
    // The three controls stay locked until jobFinished turns them back on.
    m_preview->setEnabled(false);
    m_export->setEnabled(false);
    m_list->setEnabled(false);
    if (m_previewPanel)
        m_previewPanel->setBusy(true);
    job->start();
}

void exporterDialog::jobFinished(const ExportResult &result)
{
    auto *job = m_job.data();
    // Without a job, the result is handled as a preview with an empty path.
    const bool exporting = job && job->kind() == ExportJob::Kind::Export;
    const QString path = job ? job->path() : QString();
    m_preview->setEnabled(true);
    m_export->setEnabled(true);
    m_list->setEnabled(true);
    if (m_previewPanel)
        m_previewPanel->setBusy(false);
    if (!result.warning.isEmpty())
        qCWarning(lcExporterDialog).noquote() << result.warning;
    // A failed export opens a message box, while a failed preview shows its error in the panel.
    if (!result.ok) {
        if (exporting)
            dialogProvider().critical(this, tr("Export failed"), result.error);
        else if (m_previewPanel)
            m_previewPanel->showError(result.error);
    } else if (exporting) {
        statusMessage(tr("Exported to %1.").arg(QDir::toNativeSeparators(path)), 5000, 1);
    } else if (m_previewPanel) {
        if (m_previewPanel->kind() == exportPreviewPanel::Kind::Pdf) {
            m_previewPanel->showPdf(path);
        } else {
            // The preview's font and highlighting are the ones chosen on the "Preview" page.
            const basicFormat *format = getSelectedExporter().second;
            const ExporterSettings settings = m_settingsPanel ? m_settingsPanel->settings() : ExporterSettings();
            m_previewPanel->setPreviewFont(settings.previewFont());
            m_previewPanel->setHighlighted(settings.markdownHighlighter() && highlightsMarkdown(format));
            if (m_previewPanel->kind() == exportPreviewPanel::Kind::Html)
                m_previewPanel->showHtml(result.source, result.text);
            else
                m_previewPanel->showText(result.text);
        }
    }
    // This slot runs from the job's own finished signal, so the job is deleted later rather than
    // at once.
    if (job)
        job->deleteLater();
    // The signal is emitted for previews and exports alike and carries only whether the run
    // succeeded.
    Q_EMIT runFinished(result.ok);
}
