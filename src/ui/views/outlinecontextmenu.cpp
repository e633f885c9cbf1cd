// The context menu of the outline views, built anew at every right click.
#include "ui/views/outlinebasics.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {
// Replaces every "{}" in the translated text with value; text is taken by value, so the caller's
// string stays unchanged.
QString filled(QString text, const QString &value)
{
    return text.replace(QStringLiteral("{}"), value);
}

QString shortTitle(const QString &title)
{
    // Titles over 25 characters are cut to their first 25 and given an ellipsis, so a 30-character
    // title shows as 25 characters plus "…".
    return title.size() > 25 ? title.left(25) + QStringLiteral("…") : title;
}
} // namespace

QModelIndex outlineBasics::menuTarget(const QPoint &pos) const
{
    const QModelIndex under = m_view->indexAt(pos);
    if (under.isValid())
        return under.siblingAtColumn(0);
    // Over empty space the menu is about the folder one level up, or the outline root.
    const QModelIndex root = m_view->rootIndex();
    return root.isValid() ? root.parent() : QModelIndex();
}

QMenu *outlineBasics::makePopupMenu(const QPoint &pos)
{
    // Only one menu is kept at a time: the last one is handed to deleteLater, which deletes it
    // once control returns to the event loop.
    if (m_menu)
        m_menu->deleteLater();
    // Parented to the view, so the view deletes any menu still left when it is destroyed.
    auto *menu = new QMenu(m_view);
    m_menu = menu;
    outlineModel *model = outlineModelOf();
    const QModelIndexList selection = getSelection();

    const QModelIndex target = menuTarget(pos);
    const QString title = target.isValid() ? target.data().toString() : QCoreApplication::translate("outlineBasics", "Root");
    // The open entries act on m_menuIndexes. It holds persistent indexes, so they follow their
    // rows if the model changes before an entry is chosen.
    m_menuIndexes = {QPersistentModelIndex(target)};

    QAction *open = menu->addAction(QIcon::fromTheme(QStringLiteral("go-right")),
                                    filled(QCoreApplication::translate("outlineBasics", "Open {}"), shortTitle(title)));
    // Every lambda is connected with the view as its context object, so the connections go away
    // with the view.
    QObject::connect(open, &QAction::triggered, m_view, [this] { openItem(); });

    // The target counts as selected only when it is valid and among the selected column 0 indexes.
    const bool targetSelected = target.isValid() && selection.contains(target);
    QAction *openTabs = nullptr;
    // A right click on one of several selected items offers them all: three selected items give
    // "Open 3 items in new tabs".
    if (targetSelected && selection.size() > 1) {
        openTabs = menu->addAction(QIcon::fromTheme(QStringLiteral("go-right")),
                                   filled(QCoreApplication::translate("outlineBasics", "Open {} items in new tabs"), QString::number(selection.size())));
        // selection is captured by value, so the entry opens the items selected when the menu was
        // built. m_menuIndexes is replaced with them only when this entry fires, which leaves the
        // single target for Open.
        QObject::connect(openTabs, &QAction::triggered, m_view, [this, selection] {
            m_menuIndexes.clear();
            for (const QModelIndex &index : selection)
                m_menuIndexes.append(QPersistentModelIndex(index));
            openItemsInNewTabs();
        });
    } else {
        // Otherwise the tab entry opens only the target, the same item that Open uses.
        openTabs = menu->addAction(QIcon::fromTheme(QStringLiteral("go-right")),
                                   filled(QCoreApplication::translate("outlineBasics", "Open {} in a new tab"), shortTitle(title)));
        QObject::connect(openTabs, &QAction::triggered, m_view, [this] { openItemsInNewTabs(); });
    }

    menu->addSeparator();
    QObject::connect(menu->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), QCoreApplication::translate("outlineBasics", "New &Folder")),
                     &QAction::triggered, m_view, [this] { addFolder(); });
    QObject::connect(menu->addAction(QIcon::fromTheme(QStringLiteral("document-new")), QCoreApplication::translate("outlineBasics", "New &Text")),
                     &QAction::triggered, m_view, [this] { addText(); });

    menu->addSeparator();
    QAction *cutAction = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-cut")), QCoreApplication::translate("outlineBasics", "C&ut"));
    QObject::connect(cutAction, &QAction::triggered, m_view, [this] { cut(); });
    QAction *copyAction = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), QCoreApplication::translate("outlineBasics", "&Copy"));
    QObject::connect(copyAction, &QAction::triggered, m_view, [this] { copy(); });
    QAction *pasteAction = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-paste")), QCoreApplication::translate("outlineBasics", "&Paste"));
    QObject::connect(pasteAction, &QAction::triggered, m_view, [this] { paste(); });
    QAction *deleteAction = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), QCoreApplication::translate("outlineBasics", "&Delete"));
    QObject::connect(deleteAction, &QAction::triggered, m_view, [this] { deleteItems(); });
    QAction *renameAction = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-rename")), QCoreApplication::translate("outlineBasics", "&Rename"));
    QObject::connect(renameAction, &QAction::triggered, m_view, [this] { rename(); });

    menu->addSeparator();
    QMenu *povMenu = menu->addMenu(QCoreApplication::translate("outlineBasics", "Set POV"));
    QObject::connect(povMenu->addAction(QIcon::fromTheme(QStringLiteral("dialog-no")), QCoreApplication::translate("outlineBasics", "None")),
                     &QAction::triggered, m_view, [this] { setPOV(QString()); });
    povMenu->addSeparator();
    const char *groups[] = {QT_TRANSLATE_NOOP("outlineBasics", "Main"),
                            QT_TRANSLATE_NOOP("outlineBasics", "Secondary"),
                            QT_TRANSLATE_NOOP("outlineBasics", "Minor")};
    // Without a model or a character list the three group submenus are still added, but they stay
    // empty.
    characterModel *characters = model ? model->characterLookup() : nullptr;
    for (int group = 0; group < 3; ++group) {
        QMenu *sub = povMenu->addMenu(QCoreApplication::translate("outlineBasics", groups[group]));
        // Group 0 (Main) lists importance "2", down to Minor with "0"; a character whose
        // importance is none of these strings shows in no group.
        const QString importance = QString::number(2 - group);
        for (int row = 0; characters && row < characters->rowCount(); ++row) {
            if (characters->importance(row) != importance)
                continue;
            const QString id = characters->ID(row);
            // Each action captures its own copy of the ID, so it sets the character it was built
            // for.
            QObject::connect(sub->addAction(characters->icon(row), characters->name(row)), &QAction::triggered,
                             m_view, [this, id] { setPOV(id); });
        }
    }

    QMenu *statusMenu = menu->addMenu(QCoreApplication::translate("outlineBasics", "Set Status"));
    if (QStandardItemModel *status = model ? model->statusLookup() : nullptr) {
        // Each status entry passes its row number, which is what setStatus takes, not the status
        // text.
        for (int row = 0; row < status->rowCount(); ++row)
            QObject::connect(statusMenu->addAction(status->item(row)->text()), &QAction::triggered, m_view,
                             [this, row] { setStatus(row); });
    }
    QMenu *labelMenu = menu->addMenu(QCoreApplication::translate("outlineBasics", "Set Label"));
    if (QStandardItemModel *labels = model ? model->labelLookup() : nullptr) {
        for (int row = 0; row < labels->rowCount(); ++row)
            QObject::connect(labelMenu->addAction(labels->item(row)->icon(), labels->item(row)->text()),
                             &QAction::triggered, m_view, [this, row] { setLabel(row); });
    }

    menu->addSeparator();
    // The icon submenu is built once and reused, so each new context menu adds the existing
    // submenu instead of creating one.
    QMenu *iconMenu = customIconMenu();
    menu->addMenu(iconMenu);

    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    // Paste is enabled only when the clipboard holds application/xml data; any other clipboard
    // content leaves it disabled.
    pasteAction->setEnabled(clipboard && clipboard->hasFormat(QStringLiteral("application/xml")));
    const bool any = !selection.isEmpty();
    // Every entry that acts on the selection is disabled when nothing is selected; Open, the tab
    // entry, New Folder, New Text and Paste keep the state set above.
    for (QAction *action : {cutAction, copyAction, renameAction, deleteAction, povMenu->menuAction(),
                            statusMenu->menuAction(), labelMenu->menuAction(), iconMenu->menuAction()})
        action->setEnabled(any);
    // Rename stays enabled only for exactly one selected item.
    if (selection.size() > 1)
        renameAction->setEnabled(false);
    return menu;
}

QMenu *outlineBasics::customIconMenu()
{
    // Built once and owned by the view, so it outlives every context menu that shows it.
    if (m_customIconMenu)
        return m_customIconMenu;
    // Parented to the view, not to any context menu, so deleting an old context menu leaves it
    // intact.
    auto *menu = new QMenu(QCoreApplication::translate("outlineBasics", "Set Custom Icon"), m_view);
    m_customIconMenu = menu;
    QObject::connect(menu->addAction(QCoreApplication::translate("outlineBasics", "Restore to default")), &QAction::triggered, m_view,
                     [this] { setCustomIcon(QString()); });
    menu->addSeparator();

    // The icon picker is a widget placed in the menu through a QWidgetAction: a filter field above
    // a grid of icons.
    auto *panel = new QWidget(menu);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *filter = new QLineEdit(panel);
    filter->setObjectName(QStringLiteral("customIconFilter"));
    filter->setPlaceholderText(QCoreApplication::translate("outlineBasics", "Filter icons"));
    filter->setFrame(false);
    filter->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    auto *icons = new QListWidget(panel);
    icons->setObjectName(QStringLiteral("customIconList"));
    icons->setViewMode(QListView::IconMode);
    icons->setUniformItemSizes(true);
    icons->setResizeMode(QListView::Adjust);
    icons->setMovement(QListView::Static);
    icons->setStyleSheet(QStringLiteral("background: transparent;"));
    // Each entry stores its icon name twice: as the tooltip, which the filter matches, and as
    // UserRole data, which a click applies.
    for (const QString &name : customIcons()) {
        auto *entry = new QListWidgetItem(QIcon::fromTheme(name), QString(), icons);
        entry->setToolTip(name);
        entry->setData(Qt::UserRole, name);
    }
    layout->addWidget(filter);
    layout->addWidget(icons);
    // Hides each icon whose name lacks the typed text, matching case sensitively. An empty filter
    // shows every icon, because every string contains the empty string.
    QObject::connect(filter, &QLineEdit::textChanged, icons, [icons](const QString &text) {
        for (int i = 0; i < icons->count(); ++i)
            icons->item(i)->setHidden(!icons->item(i)->toolTip().contains(text, Qt::CaseSensitive));
    });
    // A click applies the icon and closes the current context menu. m_menu is a QPointer, so a
    // menu that was already deleted is skipped.
    QObject::connect(icons, &QListWidget::itemClicked, m_view, [this](QListWidgetItem *entry) {
        setCustomIcon(entry->data(Qt::UserRole).toString());
        if (m_menu)
            m_menu->close();
    });
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(panel);
    menu->addAction(action);
    return menu;
}
