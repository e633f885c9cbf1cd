#pragma once

#include <QWidget>

class QListView;
class QPushButton;
class QStandardItemModel;

// The "Labels" and "Status" pages: the project's list edited in place. Labels also have a
// colour.
class ListPage : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Labels, Status };
    ListPage(Kind kind, QStandardItemModel *model, QWidget *parent = nullptr);

    QListView *list = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnColor = nullptr; // labels only

Q_SIGNALS:
    void changed();

private:
    void add();
    void removeSelected();
    void itemClicked();
    void chooseColor();
    void hideEmptyRow();

    Kind m_kind;
    QStandardItemModel *m_model = nullptr;
};
