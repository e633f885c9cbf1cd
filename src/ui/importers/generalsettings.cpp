/*
 * Builds the import window's settings panel and turns its controls into the values an import run
 * reads. The constructor lays out the shared controls on a tool box page. addImporterOptions
 * appends the importer's own option widgets below them, and applyTo later writes those widgets'
 * values into the importer. toImportSettings gathers the shared choices, and the folder tree shows
 * the project outline through a proxy that keeps only folders.
 */
#include "ui/importers/generalsettings.h"

#include "core/import/abstractimporter.h"
#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "ui/importers/importsettingwidget.h"
#include "ui/style/collapsiblegroupbox2.h"
#include "ui/style/style.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QToolBox>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Only folders: a text and everything under it stays out of the "Import under:" tree.
class FolderFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // A rejected row also hides its whole subtree, because the proxy does not look below rows it
    // filters out. The test is a substring match on the text of the type column.
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const QModelIndex type = sourceModel()->index(row, Enums::Outline::type, parent);
        return sourceModel()->data(type).toString().contains(QLatin1String("folder"));
    }
};

} // namespace

generalSettings::generalSettings(QWidget *parent, outlineModel *outline, const QModelIndex &current)
    : QWidget(parent), m_outline(outline)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBox = new QToolBox(this);
    m_toolBox->setStyleSheet(style::toolBoxSS());
    layout->addWidget(m_toolBox);

    auto *page = new QWidget;
    m_page = new QVBoxLayout(page);
    m_toolBox->addItem(page, tr("General"));

    m_importUnder = new QCheckBox(tr("Import under:"));
    m_importUnder->setObjectName(QStringLiteral("chkImportUnder"));
    m_page->addWidget(m_importUnder);

    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("treeImportUnder"));
    m_tree->setHeaderHidden(true);
    // The tree stays hidden until the check box is ticked, and the connection below keeps the two
    // in step.
    m_tree->setVisible(false);
    m_folders = new FolderFilter(this);
    m_folders->setSourceModel(outline);
    m_tree->setModel(m_folders);
    // Only the title column stays visible. The column count is read once, here.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_tree->hideColumn(column);
    // An index from another model cannot be mapped through this proxy. A current item that is not
    // a folder maps to an invalid index, leaving nothing selected.
    if (current.isValid() && current.model() == outline) {
        const QModelIndex folder = m_folders->mapFromSource(current.siblingAtColumn(0));
        if (folder.isValid())
            m_tree->setCurrentIndex(folder);
    }
    m_page->addWidget(m_tree);
    connect(m_importUnder, &QCheckBox::toggled, m_tree, &QWidget::setVisible);

    m_topLevel = new QCheckBox(tr("Import in a top-level folder"));
    m_topLevel->setObjectName(QStringLiteral("chkTopLevelFolder"));
    m_page->addWidget(m_topLevel);

    auto *splitRow = new QHBoxLayout;
    m_split = new QCheckBox(tr("Split scenes at:"));
    m_split->setObjectName(QStringLiteral("chkSplitScenes"));
    m_splitMark = new QLineEdit;
    m_splitMark->setObjectName(QStringLiteral("txtSplitScenes"));
    m_splitMark->setAccessibleName(tr("Split scenes at:"));
    m_splitMark->setPlaceholderText(QStringLiteral("\\n---\\n"));
    m_splitMark->setStyleSheet(style::lineEditSS());
    splitRow->addWidget(m_split);
    splitRow->addWidget(m_splitMark);
    m_page->addLayout(splitRow);

    m_trim = new QCheckBox(tr("Trim long titles (> 32 chars)"));
    m_trim->setObjectName(QStringLiteral("chkTrimTitles"));
    m_page->addWidget(m_trim);
}

generalSettings::~generalSettings() = default;

QString generalSettings::importUnderID() const
{
    // Returns "0" both when the box is unticked and when no folder is selected. Otherwise it
    // returns the selected folder's ID, mapped back through the proxy into the outline.
    if (!m_importUnder->isChecked())
        return QStringLiteral("0");
    const QModelIndex current = m_tree->currentIndex();
    if (!current.isValid())
        return QStringLiteral("0");
    return m_outline->ID(m_folders->mapToSource(current));
}

bool generalSettings::importInTopLevelFolder() const
{
    return m_topLevel->isChecked();
}

bool generalSettings::trimLongTitles() const
{
    return m_trim->isChecked();
}

std::optional<QString> generalSettings::splitScenes() const
{
    if (!m_split->isChecked())
        return std::nullopt;
    return GeneralImportSettings::splitMarkFromField(m_splitMark->text());
}

GeneralImportSettings generalSettings::toImportSettings() const
{
    GeneralImportSettings settings;
    settings.importUnderID = importUnderID();
    settings.topLevelFolder = importInTopLevelFolder();
    settings.trimLongTitles = trimLongTitles();
    const std::optional<QString> mark = splitScenes();
    // splitScenes is true only while the box is ticked. The mark is then whatever
    // splitMarkFromField made of the field, and otherwise empty.
    settings.splitScenes = mark.has_value();
    settings.splitMark = mark.value_or(QString());
    return settings;
}

void generalSettings::addImporterOptions(const abstractImporter &importer)
{
    // Each group gets its own collapsible box. The setting widgets, owned by m_options, are given
    // the box's layout and seeded with the importer's current value for their setting.
    for (const ImportSettingGroup &group : importer.groups()) {
        auto *box = new collapsibleGroupBox2(nullptr, group.title);
        auto *boxLayout = new QVBoxLayout;
        for (const ImportSetting &setting : group.settings) {
            m_options.push_back(std::make_unique<importSettingWidget>(setting, importer.value(setting.name),
                                                                      boxLayout));
        }
        box->setLayout(boxLayout);
        m_page->addWidget(box);
    }
    // The stretch keeps the groups packed at the top of the page.
    m_page->addStretch();
}

void generalSettings::applyTo(abstractImporter &importer) const
{
    // An invalid value leaves the importer's own value for that option as it was.
    for (const auto &option : m_options) {
        const QVariant value = option->value();
        if (value.isValid())
            importer.setValue(option->name(), value);
    }
}
