#pragma once

#include <QList>
#include <QModelIndexList>
#include <QVariant>
#include <QWidget>

class Project;
class QFrame;
class QSplitter;
class QToolButton;
class basicItemView;
class outlineView;
class plotTreeView;

// The outline as a table beside the plots and their steps (to drag onto items).
class OutlineTab : public QWidget
{
    Q_OBJECT
public:
    explicit OutlineTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    QVariant historyValue() const;
    bool selectItem(const QVariant &id);

    QSplitter *splitterOutlineH = nullptr;
    QSplitter *splitterOutlineV = nullptr;
    plotTreeView *lstOutlinePlots = nullptr;
    outlineView *treeOutlineOutline = nullptr;
    QFrame *frmOutlineDetails = nullptr;
    basicItemView *outlineItemEditor = nullptr;
    QToolButton *btnOutlineAddFolder = nullptr;
    QToolButton *btnOutlineAddText = nullptr;
    QToolButton *btnOutlineRemoveItem = nullptr;
    QToolButton *btnOutlineShowDetails = nullptr;

Q_SIGNALS:
    void selectionChanged(const QVariant &id);
    // The table asks for items to be opened for writing; newTabs opens each in a tab of its own.
    void openRequested(const QModelIndexList &indexes, bool newTabs);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectionHandler();

    Project *m_project = nullptr;
    QList<QMetaObject::Connection> m_connections;
    bool m_navigating = false;
    bool m_expandWhenShown = false;
};
