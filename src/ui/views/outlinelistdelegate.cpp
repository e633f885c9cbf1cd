/*
 * Shows a cell that stores a row number of a QStandardItemModel list as that row's text, plus the
 * row's icon when the style asks for it. Editing uses a combo box that lists every row in order.
 * Because combo row i is list row i, setEditorData and setModelData convert between cell and combo
 * by plain row numbers. The chosen number is written back as a string.
 */
#include "ui/views/outlinelistdelegate.h"

#include "core/app/functions.h"
#include "ui/views/delegatehelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStandardItemModel>

outlineListDelegate::outlineListDelegate(QStandardItemModel *list, Style style, QObject *parent)
    : QStyledItemDelegate(parent), m_list(list), m_style(style)
{
}

bool outlineListDelegate::rowOption(QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Labels read an empty cell as the "none" row, as the label's own item would; statuses
    // show nothing for a cell that is not a number.
    bool ok = true;
    // With emptyIsNone set, toInt reads the cell. Otherwise the text is trimmed and parsed
    // strictly: " 2 " gives row 2, while "x" leaves ok false, so nothing is shown.
    const int row = m_style.emptyIsNone ? toInt(index.data())
                                        : index.data().toString().trimmed().toInt(&ok);
    // The icon is cleared first, so a row without an icon, or a style without icons, keeps no
    // decoration from initStyleOption.
    option.icon = QIcon();
    option.features &= ~QStyleOptionViewItem::HasDecoration;
    if (!ok || !m_list || row < 0 || row >= m_list->rowCount()) {
        option.text.clear();
        return false;
    }
    option.text = m_list->item(row)->text();
    if (m_style.icons)
        option.icon = m_list->item(row)->icon();
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    // Row 0 still fills the option but returns false.
    return row != 0;
}

void outlineListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    rowOption(opt, index);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    // The arrow tells the value is set: neither empty nor the "none" row.
    const QString value = index.data().toString();
    // The arrow depends on the raw cell text, not on rowOption: "" and "0" get none, and any other
    // value gets one even when it names no row.
    if (!value.isEmpty() && value != u"0")
        delegateHelpers::drawDownArrow(painter, opt);
}

QSize outlineListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    rowOption(opt, index);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
    // The width is clamped to 50..150 and then 18 is added: 200 gives 168, 20 gives 68.
    size.setWidth(qBound(50, size.width(), 150) + 18);
    return size;
}

QWidget *outlineListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->setFrame(false);
    combo->setAutoFillBackground(true);
    for (int row = 0; m_list && row < m_list->rowCount(); ++row)
        combo->addItem(m_style.icons ? m_list->item(row)->icon() : QIcon(), m_list->item(row)->text());
    delegateHelpers::popUpWhenShown(combo);
    return combo;
}

void outlineListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    const int row = toInt(index.data());
    // A value outside the list leaves no current row, and setModelData then writes nothing.
    combo->setCurrentIndex(row >= 0 && row < combo->count() ? row : -1);
}

void outlineListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = static_cast<QComboBox *>(editor);
    if (combo->currentIndex() >= 0)
        model->setData(index, QString::number(combo->currentIndex()));
}
