#pragma once

#include <QHash>
#include <QList>
#include <QToolBar>
#include <QVariant>

class QAction;
class QDockWidget;
class QMainWindow;
class verticalButton;

// The toolbar down the window's edge: one vertical button per dock, plus panel buttons
// that show or hide parts of a main tab and are only offered on that tab.
class collapsibleDockWidgets : public QToolBar
{
    Q_OBJECT
public:
    collapsibleDockWidgets(Qt::DockWidgetArea area, QMainWindow *parent,
                           const QString &name = QString());

    // Adds a checkable panel button for the widget; group is the main tab it belongs to.
    void addCustomWidget(const QString &text, QWidget *widget, const QVariant &group = QVariant(),
                         bool defaultVisibility = true);
    // Checks the panel button of the widget, so the panel shows.
    void switchActionByWidget(QWidget *widget);
    void setCurrentGroup(const QVariant &group);
    QVariant currentGroup() const { return m_currentGroup; }
    void setDockVisibility(QDockWidget *dock, bool visible);
    void setDockButtonVisible(QDockWidget *dock, bool visible);

    // One (group, button text, checked) triple per panel entry, in the order they were added.
    QList<QVariant> saveState() const;
    void restoreState(const QList<QVariant> &state);

    verticalButton *buttonForDock(QDockWidget *dock) const;
    QList<verticalButton *> panelButtons() const;

private:
    struct PanelEntry
    {
        verticalButton *button = nullptr;
        QAction *toolbarEntry = nullptr;
        QWidget *widget = nullptr;
        QVariant group;
    };

    QHash<QDockWidget *, QAction *> m_dockEntries;
    QList<PanelEntry> m_panels;
    QVariant m_currentGroup;
};
