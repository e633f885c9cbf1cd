/*
 * Lists every exporter from exporters() and shows the chosen one's description, formats and, for
 * exporters that run an outside command, its install status and path. Choosing an exporter runs
 * updateUi, which records its name in m_current. Choosing a format runs updateFormatDescription,
 * which looks the format up by the name stored in the item's UserRole data, inside the exporter
 * named by m_current. Each slot finds the exporter again by that name rather than keeping a
 * pointer. A path from the browse button or from finishing an edit goes through updateAppPath,
 * which stores it on the exporter, redraws the page and emits exportersMightHaveChanged.
 */
#include "ui/exporters/exportersmanager.h"

#include "core/compile/basicexporter.h"
#include "core/compile/basicformat.h"
#include "core/compile/exporters.h"
#include "ui/style/style.h"
#include "ui/common/dialogprovider.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

exportersManager::exportersManager(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Manage Exporters"));
    resize(720, 548);
    auto *layout = new QHBoxLayout(this);
    m_list = new QListWidget;
    m_list->setFixedWidth(150);
    for (basicExporter *exporter : exporters()) {
        auto *item = new QListWidgetItem(QIcon(exporter->icon), exporter->name);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(140, 42));
        m_list->addItem(item);
    }
    layout->addWidget(m_list);

    auto *right = new QVBoxLayout;
    m_title = new QLabel;
    m_title->setStyleSheet(style::titleLabelSS());
    right->addWidget(m_title);
    auto *descriptionGroup = new QGroupBox(tr("Description"));
    auto *descriptionLayout = new QVBoxLayout(descriptionGroup);
    m_description = new QLabel;
    m_description->setWordWrap(true);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    descriptionLayout->addWidget(m_description);
    right->addWidget(descriptionGroup);
    auto *formatsGroup = new QGroupBox(tr("Offers export to"));
    auto *formatsLayout = new QHBoxLayout(formatsGroup);
    m_formats = new QListWidget;
    m_formats->setObjectName(QStringLiteral("lstFormats"));
    formatsLayout->addWidget(m_formats, 4);
    m_formatDescription = new QLabel;
    m_formatDescription->setObjectName(QStringLiteral("lblFormatDescription"));
    m_formatDescription->setWordWrap(true);
    m_formatDescription->setTextFormat(Qt::RichText);
    m_formatDescription->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_formatDescription->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_formatDescription->setOpenExternalLinks(true);
    formatsLayout->addWidget(m_formatDescription, 6);
    right->addWidget(formatsGroup, 1);

    m_statusGroup = new QGroupBox(tr("Status"));
    auto *form = new QFormLayout(m_statusGroup);
    m_status = new QLabel;
    m_version = new QLabel;
    auto *pathRow = new QHBoxLayout;
    m_path = new QLineEdit;
    m_path->setObjectName(QStringLiteral("txtPath"));
    m_browse = new QPushButton(QStringLiteral("..."));
    pathRow->addWidget(m_path);
    pathRow->addWidget(m_browse);
    m_help = new QLabel;
    m_help->setWordWrap(true);
    form->addRow(tr("Status:"), m_status);
    form->addRow(tr("Version:"), m_version);
    form->addRow(tr("Path:"), pathRow);
    form->addRow(m_help);
    right->addWidget(m_statusGroup);
    layout->addLayout(right, 1);

    // The item text is the exporter's name, which updateUi passes to getExporterByName.
    connect(m_list, &QListWidget::currentTextChanged, this, &exportersManager::updateUi);
    // The current item is null while the list is cleared; the empty name then clears the
    // description.
    connect(m_formats, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        updateFormatDescription(item ? item->data(Qt::UserRole).toString() : QString());
    });
    connect(m_browse, &QPushButton::clicked, this, &exportersManager::setAppPath);
    // editingFinished carries no text, and the empty default argument makes updateAppPath read the
    // field itself.
    connect(m_path, &QLineEdit::editingFinished, this, [this] { updateAppPath(); });
    // Selecting row 0 fires currentTextChanged, so the first exporter is shown as soon as the
    // window is built; with no exporters nothing is selected and the page stays blank.
    m_list->setCurrentRow(0);
}

void exportersManager::updateUi(const QString &name)
{
    basicExporter *exporter = getExporterByName(name);
    // An unknown name leaves both the page and m_current as they were.
    if (!exporter)
        return;
    m_current = name;
    m_title->setText(exporter->name);
    m_description->setText(exporter->description);
    // Clearing fires currentItemChanged with a null item, which blanks the description. Because
    // m_current already names the new exporter, setCurrentRow(0) below then describes that
    // exporter's first format.
    m_formats->clear();
    for (basicFormat *format : exporter->exportTo()) {
        auto *item = new QListWidgetItem(QIcon::fromTheme(format->icon), format->displayName());
        item->setData(Qt::UserRole, format->name);
        m_formats->addItem(item);
    }
    m_formats->setCurrentRow(0);
    // Exporters with no outside command have no status, version or path to show.
    m_statusGroup->setVisible(!exporter->cmd.isEmpty());
    if (exporter->cmd.isEmpty())
        return;
    // The level picks the status: 2 reads Installed in dark green, 1 reads Custom in dark orange,
    // and any other value reads Not found in red.
    const int level = exporter->isValid();
    const QString colour = level == 2 ? QStringLiteral("darkGreen") : level == 1 ? QStringLiteral("darkOrange")
                                                                               : QStringLiteral("red");
    m_status->setText(level == 2 ? tr("Installed") : level == 1 ? tr("Custom") : tr("Not found"));
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    // The version is asked for only when the level is above 0, and its row is hidden otherwise.
    m_version->setText(level > 0 ? exporter->version() : QString());
    m_version->setVisible(level > 0);
    m_help->setText(tr("%1 not found. Install it, or set path manually.").arg(exporter->name));
    m_help->setVisible(level == 0);
    const QString found = exporter->path();
    // Keeps the field's signals quiet while its text is set from code.
    const QSignalBlocker blocker(m_path);
    // The found path takes precedence; the custom path is shown only when no path was found.
    m_path->setText(found.isEmpty() ? exporter->customPath() : found);
}

void exportersManager::updateFormatDescription(const QString &name)
{
    basicExporter *exporter = getExporterByName(m_current);
    // An empty name, or no exporter under m_current, leaves format null and clears the label.
    const basicFormat *format = exporter && !name.isEmpty() ? exporter->getFormatByName(name) : nullptr;
    if (!format) {
        m_formatDescription->clear();
        return;
    }
    // Descriptions written on several lines flow as one text.
    QString text = QStringLiteral("<b>%1:</b> %2").arg(format->name.toHtmlEscaped(),
                                                       QString(format->description).replace(u'\n', u' '));
    // For an uninstalled format, the status line and the reason held in InvalidBecause follow the
    // description.
    if (!format->isValid())
        text += QStringLiteral("<br><br>") + tr("<b>Status:</b> uninstalled.") + QStringLiteral("<br><br>")
                + tr("<b>Requires:</b> ") + format->InvalidBecause;
    m_formatDescription->setText(text);
}

void exportersManager::setAppPath()
{
    basicExporter *exporter = getExporterByName(m_current);
    if (!exporter)
        return;
    // The dialog opens at the current custom path; cancelling returns an empty string.
    const QString path = dialogProvider().getOpenFileName(
        this, tr("Set %1 executable path.").arg(exporter->cmd), exporter->customPath(), QString());
    // An empty path is not passed on, since updateAppPath would read it as a request to use the
    // field's text.
    if (!path.isEmpty())
        updateAppPath(path);
}

void exportersManager::updateAppPath(const QString &path)
{
    basicExporter *exporter = getExporterByName(m_current);
    if (!exporter || exporter->cmd.isEmpty())
        return;
    // For example, typing a path into the field and leaving it calls this with no argument, so
    // chosen is the field's text.
    const QString chosen = path.isEmpty() ? m_path->text() : path;
    // An unchanged path, as when focus merely leaves the field, neither redraws the page nor emits
    // the signal.
    if (chosen == exporter->customPath())
        return;
    exporter->setCustomPath(chosen);
    // Redrawing refreshes the status, version and path field under the new path.
    updateUi(m_current);
    Q_EMIT exportersMightHaveChanged();
}
