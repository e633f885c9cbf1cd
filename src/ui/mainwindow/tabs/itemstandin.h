#pragma once

#include <QWidget>

class CellBinding;
class QLabel;
class QLineEdit;
class MDEditCompleter;

// A plain editor of one outline item's title, summary and point of view, holding the place of
// the full item editor and metadata panel.
class ItemStandIn : public QWidget
{
    Q_OBJECT
public:
    explicit ItemStandIn(const QString &namePrefix, QWidget *parent = nullptr);

    // Shows the item of the index (any column); invalid shows nothing.
    void setCurrentIndex(const QModelIndex &index);
    void setPOVVisible(bool visible);

    QLineEdit *txtTitle = nullptr;
    MDEditCompleter *txtSummary = nullptr;
    QLabel *lblPOV = nullptr;
    QLabel *lblPOVValue = nullptr;

private:
    CellBinding *m_title = nullptr;
    CellBinding *m_summary = nullptr;
    QMetaObject::Connection m_povChanged;
};
