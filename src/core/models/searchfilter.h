/*
 * Holds one model's search setting: a display label, whether that model takes part, and the column
 * numbers to search, all copied in and out by value.
 */
#pragma once

#include <QList>
#include <QString>

// Which columns of one model the search panel searches.
class searchFilter
{
public:
    searchFilter() = default;
    searchFilter(const QString &label, bool enabled, const QList<int> &modelColumns = {})
        : m_label(label), m_enabled(enabled), m_modelColumns(modelColumns) {}

    QString label() const { return m_label; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QList<int> modelColumns() const { return m_modelColumns; }
    void setModelColumns(const QList<int> &columns) { m_modelColumns = columns; }

private:
    QString m_label;
    // A default-constructed filter is enabled, with no label and no columns.
    bool m_enabled = true;
    QList<int> m_modelColumns;
};
