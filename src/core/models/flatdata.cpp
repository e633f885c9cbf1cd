/*
 * Helpers for the plain QStandardItemModels that hold the book facts and summaries, the labels and
 * the statuses. initFlatData builds the fixed two-row grid, and value and setValue read and write
 * its cells, tolerating a null model or a missing item. A label keeps its colour only in its icon,
 * which labelColor reads back through iconColor. rowText turns a stored row number into that row's
 * name. The fillDefault functions seed a new project with the reserved empty row 0 followed by
 * translated entries.
 */
#include "core/models/flatdata.h"

#include "core/app/functions.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace flatData {

void initFlatData(QStandardItemModel *model)
{
    // clear() also drops the header labels, which is why the vertical headers are set again after
    // the cells are rebuilt.
    model->clear();
    model->setRowCount(2);
    // Eight columns fit the book facts (Enums::FlatInfo::count); the summary row uses only the
    // first five (Enums::FlatData).
    model->setColumnCount(8);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 8; ++column)
            model->setItem(row, column, new QStandardItem(QString()));
    }
    model->setVerticalHeaderLabels({QCoreApplication::translate("MainWindow", "General info"),
                                    QCoreApplication::translate("MainWindow", "Summary")});
}

QString value(const QStandardItemModel *model, int row, int column)
{
    if (!model)
        return QString();
    const QStandardItem *item = model->item(row, column);
    return item ? item->text() : QString();
}

void setValue(QStandardItemModel *model, int row, int column, const QString &text)
{
    if (!model)
        return;
    // A missing cell is created rather than skipped, so a write still lands on a model that was
    // never initialised.
    if (QStandardItem *item = model->item(row, column))
        item->setText(text);
    else
        model->setItem(row, column, new QStandardItem(text));
}

void appendLabel(QStandardItemModel *labels, const QString &name, const QColor &color)
{
    // The colour is stored only as the icon; labelColor recovers it from there.
    auto *item = new QStandardItem(iconFromColor(color), name);
    labels->appendRow(item);
}

QColor labelColor(const QStandardItemModel *labels, int row)
{
    // A null model or a row without an item gives an invalid QColor.
    const QStandardItem *item = labels ? labels->item(row, 0) : nullptr;
    return item ? iconColor(item->icon()) : QColor();
}

void setLabelColor(QStandardItemModel *labels, int row, const QColor &color)
{
    if (QStandardItem *item = labels ? labels->item(row, 0) : nullptr)
        item->setIcon(iconFromColor(color));
}

void appendStatus(QStandardItemModel *status, const QString &name)
{
    status->appendRow(new QStandardItem(name));
}

QString rowText(const QStandardItemModel *model, const QVariant &value)
{
    if (!model)
        return QString();
    const QString text = value.toString().trimmed();
    // "0" means none, like the empty text, because row 0 is the reserved empty entry. For example,
    // "3" gives the text of row 3, while "abc" or "-2" gives the empty text.
    if (text.isEmpty() || text == QLatin1String("0"))
        return QString();
    bool ok = false;
    const int row = text.toInt(&ok);
    if (!ok || row < 0)
        return QString();
    const QStandardItem *item = model->item(row, 0);
    return item ? item->text() : QString();
}

void fillDefaultLabels(QStandardItemModel *labels)
{
    // Row 0 is the reserved "no label" entry; its transparent colour shows no mark.
    appendLabel(labels, QString(), QColor(Qt::transparent));
    appendLabel(labels, QCoreApplication::translate("welcome", "Idea"), QColor(0xff, 0xff, 0x00));
    appendLabel(labels, QCoreApplication::translate("welcome", "Note"), QColor(0x00, 0xff, 0x00));
    appendLabel(labels, QCoreApplication::translate("welcome", "Chapter"), QColor(0x00, 0x00, 0xff));
    appendLabel(labels, QCoreApplication::translate("welcome", "Scene"), QColor(0xff, 0x00, 0x00));
    appendLabel(labels, QCoreApplication::translate("welcome", "Research"), QColor(0x00, 0xff, 0xff));
}

void fillDefaultStatus(QStandardItemModel *status)
{
    // Row 0 is the reserved "no status" entry.
    appendStatus(status, QString());
    appendStatus(status, QCoreApplication::translate("welcome", "TODO"));
    appendStatus(status, QCoreApplication::translate("welcome", "First draft"));
    appendStatus(status, QCoreApplication::translate("welcome", "Second draft"));
    appendStatus(status, QCoreApplication::translate("welcome", "Final"));
}

} // namespace flatData
