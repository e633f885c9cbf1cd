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
    auto *formatsLayout = new QVBoxLayout(formatsGroup);
    m_formats = new QListWidget;
    formatsLayout->addWidget(m_formats);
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

    connect(m_list, &QListWidget::currentTextChanged, this, &exportersManager::updateUi);
    connect(m_browse, &QPushButton::clicked, this, &exportersManager::setAppPath);
    connect(m_path, &QLineEdit::editingFinished, this, [this] { updateAppPath(); });
    m_list->setCurrentRow(0);
}

void exportersManager::updateUi(const QString &name)
{
    basicExporter *exporter = getExporterByName(name);
    if (!exporter)
        return;
    m_current = name;
    m_title->setText(exporter->name);
    m_description->setText(exporter->description);
    m_formats->clear();
    for (basicFormat *format : exporter->exportTo())
        m_formats->addItem(new QListWidgetItem(QIcon::fromTheme(format->icon), format->displayName()));
    m_statusGroup->setVisible(!exporter->cmd.isEmpty());
    if (exporter->cmd.isEmpty())
        return;
    const int level = exporter->isValid();
    const QString colour = level == 2 ? QStringLiteral("darkGreen") : level == 1 ? QStringLiteral("darkOrange")
                                                                               : QStringLiteral("red");
    m_status->setText(level == 2 ? tr("Installed") : level == 1 ? tr("Custom") : tr("Not found"));
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    m_version->setText(level > 0 ? exporter->version() : QString());
    m_version->setVisible(level > 0);
    m_help->setText(tr("%1 not found. Install it, or set path manually.").arg(exporter->name));
    m_help->setVisible(level == 0);
    const QString found = exporter->path();
    const QSignalBlocker blocker(m_path);
    m_path->setText(found.isEmpty() ? exporter->customPath() : found);
}

void exportersManager::setAppPath()
{
    basicExporter *exporter = getExporterByName(m_current);
    if (!exporter)
        return;
    const QString path = dialogProvider().getOpenFileName(
        this, tr("Set %1 executable path.").arg(exporter->cmd), exporter->customPath(), QString());
    if (!path.isEmpty())
        updateAppPath(path);
}

void exportersManager::updateAppPath(const QString &path)
{
    basicExporter *exporter = getExporterByName(m_current);
    if (!exporter || exporter->cmd.isEmpty())
        return;
    const QString chosen = path.isEmpty() ? m_path->text() : path;
    if (chosen == exporter->customPath())
        return;
    exporter->setCustomPath(chosen);
    updateUi(m_current);
    Q_EMIT exportersMightHaveChanged();
}
