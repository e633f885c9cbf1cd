/*
 * Runs the import window: the user picks a format, then a file or folder, previews the result and
 * imports it into the project's outline. The format combo lists importers grouped under engine
 * headers. Each format change rebuilds the settings panel for a fresh importer and drops the
 * chosen path. Preview copies the project outline into a private model, runs the same import on it
 * and shows the result in a tree and an editorWidget, while Import runs it on the project's own
 * model. Both go through startImport, which first pushes the panel's values into the importer and
 * reports failures in a dialog and a lasting status line.
 */
#include "ui/importers/importerdialog.h"

#include "core/compile/converters.h"
#include "core/import/abstractimporter.h"
#include "core/import/importers.h"
#include "core/import/importrun.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "ui/common/uifunctions.h"
#include "ui/editors/mdeditview.h"
#include "ui/importers/generalsettings.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/style/style.h"
#include "ui/common/dialogprovider.h"

#include <QApplication>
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
#include <QTreeView>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcImporterDialog, "pellucidan.importers.importerdialog")

namespace {

// Each combo row keeps its data under this role: an importer identifier, "header" for a header
// row, or kUrlMarker followed by a URL for the pandoc hint.
constexpr int kDataRole = Qt::UserRole;
const QString kUrlMarker = QStringLiteral("::URL::");

// Maps a path to a theme icon name by its lower-cased suffix. "Book.EPUB" gives the epub icon, a
// directory gives "folder" and an unknown suffix gives an empty name.
QString iconForFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("folder");
    static const QHash<QString, QString> icons{
        {QStringLiteral("epub"), QStringLiteral("application-epub+zip")},
        {QStringLiteral("odt"), QStringLiteral("application-vnd.oasis.opendocument.text")},
        {QStringLiteral("docx"), QStringLiteral("application-vnd.openxmlformats-officedocument.wordprocessingml.document")},
        {QStringLiteral("md"), QStringLiteral("text-x-markdown")},
        {QStringLiteral("rst"), QStringLiteral("text-plain")},
        {QStringLiteral("tex"), QStringLiteral("text-x-tex")},
        {QStringLiteral("opml"), QStringLiteral("text-x-opml+xml")},
        {QStringLiteral("xml"), QStringLiteral("text-x-opml+xml")},
        {QStringLiteral("html"), QStringLiteral("text-html")},
    };
    return icons.value(info.suffix().toLower());
}

} // namespace

importerDialog::importerDialog(QWidget *parent, Project *project, const QModelIndex &current)
    : QWidget(parent, Qt::Window), m_project(project), m_current(current)
{
    setWindowTitle(tr("Import"));
    resize(867, 560);
    setStyleSheet(style::mainWindowSS());

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Format:")));
    m_format = new QComboBox;
    m_format->setObjectName(QStringLiteral("cmbImporters"));
    // A QStandardItemModel lets each row carry its own flags and colours, which the header and
    // disabled rows need.
    m_format->setModel(new QStandardItemModel(m_format));
    top->addWidget(m_format);
    top->addStretch();
    m_choose = new QPushButton(QIcon::fromTheme(QStringLiteral("document-import")), tr("Choose file"));
    m_fileIcon = new QLabel;
    m_fileName = new QLabel;
    m_clear = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-clear")), QString());
    m_clear->setFlat(true);
    m_clear->setToolTip(tr("Clear file"));
    if (m_clear->icon().isNull())
        m_clear->setText(QStringLiteral("\u2715")); // a theme without the icon still shows a button
    m_preview = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print-preview")), tr("Preview"));
    m_preview->setFlat(true);
    m_import = new QPushButton(QIcon::fromTheme(QStringLiteral("document-import")), tr("Import"));
    top->addWidget(m_choose);
    top->addWidget(m_fileIcon);
    top->addWidget(m_fileName);
    top->addWidget(m_clear);
    top->addStretch();
    top->addWidget(m_preview);
    top->addWidget(m_import);
    layout->addLayout(top);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    m_settingsGroup = new QGroupBox(tr("Settings"));
    m_settingsGroup->setLayout(new QVBoxLayout);
    m_previewGroup = new QGroupBox(tr("Preview"));
    auto *previewLayout = new QVBoxLayout(m_previewGroup);
    m_previewSplitter = new QSplitter(Qt::Horizontal);
    m_previewSplitter->setChildrenCollapsible(false);
    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("treePreview"));
    m_tree->setAccessibleName(tr("Items to import"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setStyleSheet(QStringLiteral("QTreeView { background: transparent; }"));
    // Titles stay readable: the tree keeps room for them however the window is sized.
    m_tree->setMinimumWidth(160);
    // The previewed item as the main editor shows it: a text to read, a folder's cards.
    m_editor = new editorWidget(nullptr, nullptr);
    m_editor->setObjectName(QStringLiteral("previewEditor"));
    m_editor->setAccessibleName(tr("Text of the chosen item"));
    m_editor->toggleSpellcheck(false);
    m_editor->txtRedacText->setStyleSheet(QStringLiteral("background: transparent;"));
    m_previewSplitter->addWidget(m_tree);
    m_previewSplitter->addWidget(m_editor);
    m_previewSplitter->setStretchFactor(0, 10);
    m_previewSplitter->setStretchFactor(1, 40);
    previewLayout->addWidget(m_previewSplitter);
    splitter->addWidget(m_settingsGroup);
    splitter->addWidget(m_previewGroup);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 5);
    layout->addWidget(splitter, 1);
    splitter->setSizes({320, 547});
    m_previewSplitter->setSizes({200, 347});

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblImportStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setStyleSheet(QStringLiteral("color: #a00;"));
    // The status line stays hidden while it has no text, and showStatus switches it on and off.
    m_status->hide();
    layout->addWidget(m_status);

    // Every change of the current format row runs updateSettings.
    connect(m_format, &QComboBox::currentIndexChanged, this, &importerDialog::updateSettings);
    connect(m_choose, &QPushButton::clicked, this, &importerDialog::selectFile);
    connect(m_clear, &QPushButton::clicked, this, [this] { setFileName(QString()); });
    connect(m_preview, &QPushButton::clicked, this, &importerDialog::preview);
    connect(m_import, &QPushButton::clicked, this, &importerDialog::doImport);

    populateImportList();
    // When the first importer's engine is not empty, row 0 is its header, so row 1 is the first
    // format.
    m_format->setCurrentIndex(1);
    updateSettings();
    // The window starts with no file, so Preview and Import are disabled and only Choose file is
    // shown.
    setFileName(QString());
}

importerDialog::~importerDialog()
{
    detachChildren(this);
}

void importerDialog::populateImportList()
{
    // Signals are blocked so that clearing and refilling the model does not run updateSettings
    // part-way through.
    QSignalBlocker blocker(m_format);
    auto *model = static_cast<QStandardItemModel *>(m_format->model());
    model->clear();
    QString engine;
    for (const QString &id : importers::identifiers()) {
        const auto importer = importers::create(id);
        // A header is added whenever the engine differs from the previous importer's. Engines A,
        // A, B give header A, two rows, header B, one row. Identifiers of one engine that are not
        // adjacent would get a header each time.
        if (importer->engine() != engine) {
            engine = importer->engine();
            auto *header = new QStandardItem(engine);
            header->setData(QStringLiteral("header"), kDataRole);
            // Headers are enabled but cannot be selected.
            header->setFlags(Qt::ItemIsEnabled);
            header->setForeground(QColor(style::highlightedTextDark()));
            header->setBackground(QColor(style::highlightLight()));
            model->appendRow(header);
        }
        auto *row = new QStandardItem(QIcon::fromTheme(importer->icon()), importer->name());
        row->setData(id, kDataRole);
        // An importer that reports itself invalid is still listed but cannot be chosen.
        if (!importer->isValid())
            row->setFlags(Qt::NoItemFlags);
        model->appendRow(row);
    }
    // When pandocConverter::isValid() returns 0, a warning row is added whose data is kUrlMarker
    // plus the install URL. Choosing it opens that URL instead of selecting a format.
    if (pandocConverter::isValid() == 0) {
        auto *hint = new QStandardItem(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                       tr("Install pandoc to import from much more formats"));
        hint->setData(QString(kUrlMarker + pandocInstallURL()), kDataRole);
        model->appendRow(hint);
    }
}

std::unique_ptr<abstractImporter> importerDialog::currentFormat() const
{
    const QString rowData = m_format->currentData(kDataRole).toString();
    // Header and hint rows yield no importer. Any other row's data is an identifier handed to
    // importers::create.
    return rowData == u"header" || rowData.startsWith(kUrlMarker) ? nullptr : importers::create(rowData);
}

void importerDialog::updateSettings()
{
    const QString rowData = m_format->currentData(kDataRole).toString();
    // Choosing the hint row opens its URL and puts the combo back on the last row remembered, with
    // signals blocked so this method does not run again. A marker with no URL falls through and
    // disables both groups, as a header does.
    if (rowData.startsWith(kUrlMarker) && rowData.size() > kUrlMarker.size()) {
        openURL(rowData.mid(kUrlMarker.size()));
        QSignalBlocker blocker(m_format);
        if (m_lastRow >= 0)
            m_format->setCurrentIndex(m_lastRow);
        return;
    }
    // Only rows other than the hint are remembered as the row to return to.
    m_lastRow = m_format->currentIndex();
    m_importer = currentFormat();
    // With no importer nothing can be set or previewed; the previous panel stays in place but
    // disabled.
    if (!m_importer) {
        m_settingsGroup->setEnabled(false);
        m_previewGroup->setEnabled(false);
        return;
    }
    m_settingsGroup->setEnabled(true);
    m_previewGroup->setEnabled(true);
    // Each format gets a new panel built for a new importer, so option values from the previous
    // format never carry over. setGroupWidget disposes of the old panel.
    auto *panel = new generalSettings(nullptr, m_project->mdlOutline(), m_current);
    panel->addImporterOptions(*m_importer);
    m_settingsGroup->setMinimumWidth(200);
    setGroupWidget(m_settingsGroup, panel);
    m_settings = panel;
    showStatus(QString());
    // The path is cleared on every format change, so Preview and Import stay disabled until a file
    // is chosen for the new format.
    setFileName(QString());
}

void importerDialog::setGroupWidget(QGroupBox *group, QWidget *widget)
{
    QLayout *layout = group->layout();
    // takeAt(0) empties the layout from front to back. Old widgets are hidden at once but deleted
    // only once control returns to the event loop. Each layout item is deleted here, since the
    // layout no longer owns it.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    layout->addWidget(widget);
}

void importerDialog::selectFile()
{
    if (!m_importer)
        return;
    QString path;
    // A folder importer asks for a directory, and any other asks for a file filtered by its
    // fileFormat(). Both dialogs start in the current directory.
    if (m_importer->readsFolder())
        path = dialogProvider().getExistingDirectory(this, tr("Select import folder"), QDir::currentPath());
    else
        path = dialogProvider().getOpenFileName(this, tr("Import from file"), QDir::currentPath(),
                                                m_importer->fileFormat());
    // Cancelling gives an empty path and leaves the previous choice as it was.
    if (path.isEmpty())
        return;
    setFileName(path);
    // A chosen file is previewed at once.
    preview();
}

void importerDialog::setFileName(const QString &path)
{
    m_path = path;
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        // The label renders rich text, so the file name is escaped before it goes inside <b>, and
        // a name such as "a<b.md" shows as written.
        m_fileName->setText(QStringLiteral("<b>%1</b>").arg(info.fileName().toHtmlEscaped()));
        m_fileName->setToolTip(path);
        const int height = m_fileName->fontMetrics().height();
        const QString icon = iconForFile(path);
        // The icon is scaled to the label's line height, and an unknown file type shows no icon.
        m_fileIcon->setPixmap(icon.isEmpty() ? QPixmap() : QIcon::fromTheme(icon).pixmap(height, height));
    } else {
        m_fileName->clear();
        m_fileName->setToolTip(QString());
        m_fileIcon->clear();
    }
    // With a path, Choose file gives way to the icon and the Clear button, and Preview and Import
    // are enabled. Without a path, the reverse holds.
    const bool chosen = !m_path.isEmpty();
    m_clear->setVisible(chosen);
    m_fileIcon->setVisible(chosen);
    m_choose->setVisible(!chosen);
    m_preview->setEnabled(chosen);
    m_import->setEnabled(chosen);
}

bool importerDialog::startImport(outlineModel *model, bool previewing)
{
    // Needs an importer, a settings panel and a path; without all three nothing runs and false is
    // returned.
    if (!m_importer || !m_settings || m_path.isEmpty())
        return false;
    // The option widgets' values go into the importer before every run, so changes made after the
    // last preview take effect.
    m_settings->applyTo(*m_importer);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImportRunResult result = runImport(model, *m_importer, m_path, m_settings->toImportSettings());
    // The wait cursor is restored before any message box can appear.
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        // The log line also carries the detail, which the dialog and the status line leave out.
        qCWarning(lcImporterDialog).noquote() << result.error << result.detail;
        dialogProvider().critical(m_settings, result.errorTitle, result.error);
        // The message box goes; the window keeps saying what happened.
        const QString name = QFileInfo(m_path).fileName();
        // The wording tells a failed preview apart from a failed import.
        showStatus((previewing ? tr("Nothing to preview from %1: %2") : tr("Nothing was imported from %1: %2"))
                       .arg(name, result.error));
        return false;
    }
    // Success clears any earlier failure from the status line.
    showStatus(QString());
    return true;
}

void importerDialog::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void importerDialog::preview()
{
    if (m_path.isEmpty())
        return;
    // The preview model is made on the first preview and reused afterwards. The tree's selection
    // model exists only after setModel, so the connection comes after it.
    if (!m_previewModel) {
        m_previewModel = new outlineModel(this);
        m_tree->setModel(m_previewModel);
        connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &index) { showPreviewItem(index); });
    }
    // A full copy of the outline with the same IDs: what the user sees is what the import does.
    m_editor->unbind();
    // If saving the outline fails, the import runs on the preview model as it already stands.
    const OutlineXmlResult xml = m_project->mdlOutline()->saveToXML();
    if (xml.ok)
        m_previewModel->loadFromXML(xml.data);
    // The result is not checked here: a failure has already been shown, and the tree shows
    // whatever the model holds.
    startImport(m_previewModel, true);
    // Columns are hidden after each run, once the model's columns are known, and all items are
    // expanded so the whole imported structure is visible.
    for (int column = 1; column < m_previewModel->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->expandAll();
}

void importerDialog::showPreviewItem(const QModelIndex &index)
{
    if (!m_previewModel)
        return;
    // The editor gets the column-0 index of the chosen item, or an invalid index when there is
    // none.
    m_editor->setCurrentModelIndex(index.isValid() ? index.siblingAtColumn(0) : QModelIndex());
}

void importerDialog::doImport()
{
    if (m_path.isEmpty())
        return;
    outlineModel *model = m_project->mdlOutline();
    // The import goes straight into the project's outline. On failure the window stays open,
    // showing its status line.
    if (!startImport(model, false))
        return;
    // The layout signals make views of the outline refresh after the import has changed it.
    Q_EMIT model->layoutAboutToBeChanged();
    Q_EMIT model->layoutChanged();
    // The window closes only after a successful import.
    statusMessage(tr("Import complete!"), 5000, 1);
    close();
}
