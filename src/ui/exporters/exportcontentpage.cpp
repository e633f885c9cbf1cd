/*
 * Builds the Content page of the export settings. It is a table of check boxes that choose whether
 * the titles and texts of folders and text items go into the export, in one of two forms. The
 * simple form has two rows. The detailed form has one folder row and one text row for each outline
 * level. The boxes start from the ExporterSettings passed in, and any toggle writes the whole
 * active form back into that same object, captured by reference, so the object must outlive the
 * page. The "more" box switches forms by hiding rows and refitting the table's height, and a
 * collapsed Filters group writes its own keys directly.
 */
#include "ui/exporters/exportsettingspages.h"

#include "core/compile/exportersettings.h"
#include "ui/style/collapsiblegroupbox2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using exportSettingsPages::tr;

namespace {
using Key = ExporterSettings::ContentKey;

// A check box centred in a table cell; clicks reach the box itself.
QCheckBox *cellCheck(QTableWidget *table, int row, int column, bool checked, const QString &name)
{
    // The holder with a centring layout keeps the box in the middle, because a cell widget fills
    // its whole cell. The object name lets the box be found by name later.
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto *check = new QCheckBox;
    check->setObjectName(name);
    check->setChecked(checked);
    layout->addWidget(check);
    table->setCellWidget(row, column, holder);
    return check;
}
} // namespace

QString exportSettingsPages::tr(const char *text)
{
    // Strings are looked up under the "exportSettingsPanel" context, not under this namespace's
    // name.
    return QCoreApplication::translate("exportSettingsPanel", text);
}

void exportSettingsPages::fitHeight(QTableWidget *table)
{
    // Adds the header's height, 2 more, and the height of every visible row. Example: a 30 pixel
    // header and two visible 30 pixel rows give 92. With the vertical scroll bar always off, this
    // shows every visible row without scrolling.
    int height = table->horizontalHeader()->sizeHint().height() + 2;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row))
            height += table->rowHeight(row);
    table->setFixedHeight(height);
}

QWidget *exportSettingsPages::content(ExporterSettings &settings, int depth)
{
    // A negative depth counts as 0, which leaves only the two simple rows.
    depth = qMax(0, depth);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageContent"));
    auto *layout = new QVBoxLayout(page);
    auto *intro = new QLabel(tr("Decide here what will be included in the final export."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // Rows 0 and 1 are the simple form. Rows 2 to 1+depth are the level folders, and rows 2+depth
    // to 1+2*depth are the level texts. Example: depth 3 gives 8 rows, with folders in 2–4 and
    // texts in 5–7.
    auto *table = new QTableWidget(2 + 2 * depth, 3);
    table->setObjectName(QStringLiteral("tblContent"));
    table->setAccessibleName(tr("What goes into the book, by kind and level"));
    table->setHorizontalHeaderLabels({tr("Type"), tr("Title"), tr("Text")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setMinimumSectionSize(75);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto typeItem = [](const QString &icon, const QString &text) {
        return new QTableWidgetItem(QIcon::fromTheme(icon), text);
    };
    table->setItem(0, 0, typeItem(QStringLiteral("folder"), tr("Folder")));
    table->setItem(1, 0, typeItem(QStringLiteral("text-x-generic"), tr("Text")));
    const auto prefix = QStringLiteral("chkContent");
    // A folder row has only a title box, and its Text cell stays empty.
    QCheckBox *simpleFolderTitle = cellCheck(table, 0, 1, settings.simpleFlag(Key::FolderTitle),
                                             prefix + QStringLiteral("FolderTitle"));
    QCheckBox *simpleTextTitle = cellCheck(table, 1, 1, settings.simpleFlag(Key::TextTitle),
                                           prefix + QStringLiteral("TextTitle"));
    QCheckBox *simpleTextText = cellCheck(table, 1, 2, settings.simpleFlag(Key::TextText),
                                          prefix + QStringLiteral("TextText"));

    // value(level) gives false for any level past the end of a shorter list, so missing levels
    // start unchecked.
    const QList<bool> folderTitles = settings.levelFlags(Key::FolderTitle, depth);
    const QList<bool> textTitles = settings.levelFlags(Key::TextTitle, depth);
    const QList<bool> textTexts = settings.levelFlags(Key::TextText, depth);
    QList<QCheckBox *> levelFolderTitle, levelTextTitle, levelTextText;
    for (int level = 0; level < depth; ++level) {
        // Two spaces of indent per level. Index 2 becomes four spaces and "Level 3 folder".
        const QString indent(2 * level, QLatin1Char(' '));
        const int folderRow = 2 + level, textRow = 2 + depth + level;
        table->setItem(folderRow, 0, typeItem(QStringLiteral("folder"),
                                              tr("%1Level %2 folder").arg(indent).arg(level + 1)));
        table->setItem(textRow, 0, typeItem(QStringLiteral("text-x-generic"),
                                            tr("%1Level %2 text").arg(indent).arg(level + 1)));
        // Object names count from 1, so level index 0 gives chkLevel1FolderTitle.
        const QString level1 = QString::number(level + 1);
        levelFolderTitle << cellCheck(table, folderRow, 1, folderTitles.value(level),
                                      QStringLiteral("chkLevel%1FolderTitle").arg(level1));
        levelTextTitle << cellCheck(table, textRow, 1, textTitles.value(level),
                                    QStringLiteral("chkLevel%1TextTitle").arg(level1));
        levelTextText << cellCheck(table, textRow, 2, textTexts.value(level),
                                   QStringLiteral("chkLevel%1TextText").arg(level1));
    }
    layout->addWidget(table);

    auto *more = new QCheckBox(tr("I need more granularity"));
    more->setObjectName(QStringLiteral("chkMore"));
    more->setChecked(settings.more());
    layout->addWidget(more, 0, Qt::AlignRight);

    // The detailed form hides the two simple rows and shows the level rows, and the simple form
    // does the reverse. With depth 0 the detailed form shows no rows at all. The height is
    // refitted because the number of visible rows changed.
    auto showMode = [table, depth](bool detailed) {
        table->setRowHidden(0, detailed);
        table->setRowHidden(1, detailed);
        for (int row = 2; row < 2 + 2 * depth; ++row)
            table->setRowHidden(row, !detailed);
        fitHeight(table);
    };
    showMode(settings.more());

    // Reads the whole table back: the simple flags in simple mode, the lists in detailed mode.
    auto write = [&settings, more, simpleFolderTitle, simpleTextTitle, simpleTextText, levelFolderTitle,
                  levelTextTitle, levelTextText] {
        // Flags are listed in box order, so index i holds level i.
        const auto states = [](const QList<QCheckBox *> &boxes) {
            QList<bool> flags;
            for (const QCheckBox *box : boxes)
                flags << box->isChecked();
            return flags;
        };
        settings.setMore(more->isChecked());
        // Only the active form's flags are written. The values the other form last saved are left
        // as they were.
        if (more->isChecked()) {
            settings.setLevelFlags(Key::FolderTitle, states(levelFolderTitle));
            settings.setLevelFlags(Key::TextTitle, states(levelTextTitle));
            settings.setLevelFlags(Key::TextText, states(levelTextText));
        } else {
            settings.setSimpleFlag(Key::FolderTitle, simpleFolderTitle->isChecked());
            settings.setSimpleFlag(Key::TextTitle, simpleTextTitle->isChecked());
            settings.setSimpleFlag(Key::TextText, simpleTextText->isChecked());
        }
    };
    // Only the boxes that already belong to the page are found here: the table's boxes and "more".
    // The filter boxes are made later and connect their own handlers.
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        QObject::connect(box, &QCheckBox::toggled, page, write);
    // "more" is connected to write first and showMode second, so the mode is saved before the rows
    // switch.
    QObject::connect(more, &QCheckBox::toggled, page, showMode);

    auto *filters = new collapsibleGroupBox2(nullptr, tr("Filters"));
    filters->setObjectName(QStringLiteral("grpFilters"));
    auto *filterBox = new QVBoxLayout;
    auto *note = new QLabel(tr("Filters what items will be included in the final export.") +
                            QStringLiteral(" <span style='color:#773333'>") + tr("(Not fully implemented yet.)") +
                            QStringLiteral("</span>"));
    note->setWordWrap(true);
    filterBox->addWidget(note);
    auto *ignore = new QCheckBox(tr("Ignore compile status (include all items)"));
    ignore->setObjectName(QStringLiteral("chkIgnoreCompile"));
    ignore->setChecked(settings.ignoreCompile());
    QObject::connect(ignore, &QCheckBox::toggled, page, [&settings](bool on) { settings.setIgnoreCompile(on); });
    filterBox->addWidget(ignore);
    // Each pair is the settings key, which also ends the object name, and the visible label.
    const QList<std::pair<QString, QString>> filterChecks{{QStringLiteral("Parent"), tr("Subitems of:")},
                                                          {QStringLiteral("Labels"), tr("Labels")},
                                                          {QStringLiteral("Status"), tr("Status")}};
    for (const auto &[key, label] : filterChecks) {
        auto *check = new QCheckBox(label);
        check->setObjectName(QStringLiteral("chkFilter") + key);
        check->setChecked(settings.filter(key));
        QObject::connect(check, &QCheckBox::toggled, page,
                         [&settings, key = key](bool on) { settings.setFilter(key, on); });
        filterBox->addWidget(check);
    }
    filters->setLayout(filterBox);
    // The group starts collapsed, and the stretch below keeps everything pushed to the top of the
    // page.
    filters->setExpanded(false);
    layout->addWidget(filters);
    layout->addStretch();
    return page;
}
