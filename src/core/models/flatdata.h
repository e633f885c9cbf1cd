#pragma once

#include <QColor>
#include <QVariant>
#include <QString>

class QStandardItemModel;

// Conventions of mdlFlatData (row 0 the book facts, row 1 the summaries), mdlLabels and
// mdlStatus (row 0 the reserved empty entry meaning none).
namespace flatData {

inline constexpr int infoRow = 0;
inline constexpr int summaryRow = 1;

// Gives the model its 2 rows and 8 columns of empty cells (with the vertical headers).
void initFlatData(QStandardItemModel *model);
// The text of a cell; the empty text when the cell is missing.
QString value(const QStandardItemModel *model, int row, int column);
void setValue(QStandardItemModel *model, int row, int column, const QString &text);

// Labels: a name and a 32x32 colour icon per row.
void appendLabel(QStandardItemModel *labels, const QString &name, const QColor &color);
QColor labelColor(const QStandardItemModel *labels, int row);
void setLabelColor(QStandardItemModel *labels, int row, const QColor &color);
void appendStatus(QStandardItemModel *status, const QString &name);
// The name of a label or status row named by an item's value ("" or "0" -> ""); the empty
// text for a row that does not exist.
QString rowText(const QStandardItemModel *model, const QVariant &value);

// The rows of a new project: the reserved empty row plus the translated defaults.
void fillDefaultLabels(QStandardItemModel *labels);
void fillDefaultStatus(QStandardItemModel *status);

} // namespace flatData
