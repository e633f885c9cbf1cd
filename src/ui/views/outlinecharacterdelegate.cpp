/*
 * Shows and edits a cell that holds a character ID. For painting and sizing, the ID is replaced
 * with the character's name and icon, looked up in the character model. For editing, a combo box
 * is offered whose rows carry IDs as item data. characterOption fills the style option that paint
 * and sizeHint share. createEditor builds the grouped list, setEditorData picks the row whose data
 * equals the cell's ID, and setModelData writes the chosen row's ID back. The model is held by a
 * QPointer, so each lookup is skipped once it is gone.
 */
#include "ui/views/outlinecharacterdelegate.h"

#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "ui/style/style.h"
#include "ui/views/delegatehelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QStandardItemModel>

outlineCharacterDelegate::outlineCharacterDelegate(characterModel *characters, QObject *parent)
    : QStyledItemDelegate(parent), m_characters(characters)
{
}

bool outlineCharacterDelegate::characterOption(QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A missing model and an ID with no character both end in a cleared cell, so an unknown ID
    // paints blank rather than as raw text.
    const Character *character =
        m_characters ? m_characters->getCharacterByID(index.data().toString()) : nullptr;
    if (!character) {
        option.text.clear();
        option.icon = QIcon();
        option.features &= ~QStyleOptionViewItem::HasDecoration;
        return false;
    }
    // The text and icon come from the name column's display and decoration roles, so the cell
    // matches the character list.
    const QModelIndex nameIndex = m_characters->indexFromItem(character, Enums::Character::name);
    option.text = nameIndex.data().toString();
    option.icon = nameIndex.data(Qt::DecorationRole).value<QIcon>();
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    // A character with an empty name still fills the option but reports false, which keeps the
    // arrow off in paint.
    return !option.text.isEmpty();
}

void outlineCharacterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Runs after initStyleOption so the name overrides the raw ID that initStyleOption put in
    // opt.text.
    const bool named = characterOption(opt, index);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (named)
        delegateHelpers::drawDownArrow(painter, opt);
}

QSize outlineCharacterDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    characterOption(opt, index);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
    // The content width is clamped to 100..200 and then 18 is added: a 250-pixel name gives 218, a
    // 40-pixel one gives 118.
    size.setWidth(qBound(100, size.width(), 200) + 18);
    return size;
}

QWidget *outlineCharacterDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->setFrame(false);
    combo->setAutoFillBackground(true);
    // The None row carries an empty string as its data, so choosing it writes an empty ID; the
    // headers added below carry no data at all.
    combo->addItem(QIcon::fromTheme(QStringLiteral("dialog-no")),
                   QCoreApplication::translate("outlineCharacterDelegate", "None"), QString());
    // Headers go straight into the combo's QStandardItemModel so their flags can be set to enabled
    // without selectable, which keeps them from being picked as a value.
    auto *list = qobject_cast<QStandardItemModel *>(combo->model());
    const char *groups[] = {QT_TRANSLATE_NOOP("outlineCharacterDelegate", "Main"),
                            QT_TRANSLATE_NOOP("outlineCharacterDelegate", "Secondary"),
                            QT_TRANSLATE_NOOP("outlineCharacterDelegate", "Minor")};
    for (int group = 0; group < 3; ++group) {
        auto *header = new QStandardItem(QCoreApplication::translate("outlineCharacterDelegate", groups[group]));
        header->setFlags(Qt::ItemIsEnabled);
        header->setForeground(QColor(style::highlightedTextDark()));
        header->setBackground(QColor(style::highlightLight()));
        list->appendRow(header);
        // Group 0 (Main) takes importance "2", group 1 takes "1" and group 2 (Minor) takes "0";
        // importance is compared as a string.
        const QString importance = QString::number(2 - group);
        // Each group rescans every character, so a character whose importance is none of the three
        // strings appears in no group.
        for (int row = 0; m_characters && row < m_characters->rowCount(); ++row) {
            if (m_characters->importance(row) != importance)
                continue;
            const QString name = m_characters->name(row);
            combo->addItem(m_characters->icon(row), name, m_characters->ID(row));
            combo->setItemData(combo->count() - 1, name, Qt::ToolTipRole);
        }
    }
    delegateHelpers::popUpWhenShown(combo);
    return combo;
}

void outlineCharacterDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    const QString id = index.data().toString();
    // Stays -1 when no row matches, which leaves the combo with no current row.
    int current = -1;
    for (int i = 0; i < combo->count(); ++i) {
        // Headers carry no data; "None" carries the empty ID.
        if (!combo->itemData(i).isValid())
            continue;
        // An empty ID matches the None row, which is the first row with valid data.
        if (combo->itemData(i).toString() == id) {
            current = i;
            break;
        }
    }
    combo->setCurrentIndex(current);
}

void outlineCharacterDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    // With no current row, for example an ID that was no longer found, nothing is written and the
    // cell keeps its old value.
    if (combo->currentIndex() < 0)
        return;
    model->setData(index, combo->currentData().toString());
}
