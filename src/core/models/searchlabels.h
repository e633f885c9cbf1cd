#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Column number -> untranslated label (context "MainWindow"). The order is also the default
// order of the columns the search panel searches.
using SearchLabels = QList<QPair<int, const char *>>;

const SearchLabels &OutlineSearchLabels();
const SearchLabels &CharacterSearchLabels();
const SearchLabels &FlatDataSearchLabels();
const SearchLabels &WorldSearchLabels();
const SearchLabels &PlotSearchLabels();

// The translated label of a column, or the empty text when the table has none.
QString searchLabel(const SearchLabels &labels, int column);
// The columns of a table, in its order.
QList<int> searchLabelColumns(const SearchLabels &labels);
