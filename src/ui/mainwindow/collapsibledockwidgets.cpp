/*
 * Builds a fixed toolbar on the window edge that matches a dock area. When it is built, one
 * vertical button is bound to the toggle action of each dock that is then a direct child of the
 * window. addCustomWidget then adds checkable panel buttons that show or hide a widget, each
 * tagged with a group, and setCurrentGroup offers only the panels of that group. Visibility of
 * toolbar entries goes through the QAction that addWidget returns. saveState and restoreState
 * carry panel check states as group, text and checked triples.
 */
#include "ui/mainwindow/collapsibledockwidgets.h"

#include "ui/mainwindow/verticalbutton.h"
#include "ui/style/style.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>

namespace {
// Any dock area other than left, top or bottom maps to the right tool bar area.
Qt::ToolBarArea toolBarArea(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return Qt::LeftToolBarArea;
    case Qt::TopDockWidgetArea:
        return Qt::TopToolBarArea;
    case Qt::BottomDockWidgetArea:
        return Qt::BottomToolBarArea;
    default:
        return Qt::RightToolBarArea;
    }
}
} // namespace

collapsibleDockWidgets::collapsibleDockWidgets(Qt::DockWidgetArea area, QMainWindow *parent,
                                               const QString &name)
    : QToolBar(parent)
{
    const QString title = name.isEmpty() ? tr("Dock Widgets Toolbar") : name;
    setObjectName(title);
    setWindowTitle(title);
    setFloatable(false);
    setMovable(false);
    parent->addToolBar(toolBarArea(area), this);

    // Qt applies a tool bar's style sheet margin to all four sides, which would put a wide
    // empty band beside the buttons; the room above them is an empty widget instead.
    auto *top = new QWidget(this);
    top->setFixedHeight(40);
    top->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(top);

    // Only docks present as direct children at this moment get buttons; docks added later do not.
    const auto docks = parent->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDockWidget *dock : docks) {
        auto *button = new verticalButton(this);
        button->setDefaultAction(dock->toggleViewAction());
        // The stored QAction is the toolbar entry that hides or shows the button, and
        // setDockVisibility and setDockButtonVisible use it.
        m_dockEntries.insert(dock, addWidget(button));
        dock->setStyleSheet(style::dockSS());
    }
    addSeparator();
    setStyleSheet(style::toolBarSS() + QStringLiteral("QToolBar { margin: 0px; }"));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void collapsibleDockWidgets::addCustomWidget(const QString &text, QWidget *widget,
                                             const QVariant &group, bool defaultVisibility)
{
    auto *action = new QAction(text, this);
    action->setCheckable(true);
    action->setChecked(defaultVisibility);
    // The action drives the widget's visibility, and the widget is set once here to match the
    // action's starting state.
    connect(action, &QAction::toggled, widget, &QWidget::setVisible);
    widget->setVisible(defaultVisibility);

    auto *button = new verticalButton(this);
    button->setDefaultAction(action);
    QAction *entry = addWidget(button);
    m_panels.append({button, entry, widget, group});
    // Before any group is chosen, a new panel button stays visible. Afterwards it shows only if
    // its group matches.
    if (!m_currentGroup.isNull())
        entry->setVisible(group == m_currentGroup);
}

void collapsibleDockWidgets::switchActionByWidget(QWidget *widget)
{
    for (const PanelEntry &panel : std::as_const(m_panels)) {
        if (panel.widget == widget && panel.button->defaultAction())
            panel.button->defaultAction()->setChecked(true);
    }
}

void collapsibleDockWidgets::setCurrentGroup(const QVariant &group)
{
    m_currentGroup = group;
    // A panel with a null group is hidden by every call, even when the chosen group is also null.
    for (const PanelEntry &panel : std::as_const(m_panels))
        panel.toolbarEntry->setVisible(!panel.group.isNull() && panel.group == group);
}

// Hides or shows the dock together with its button, while setDockButtonVisible changes only the
// button. A dock without a button is still shown or hidden.
void collapsibleDockWidgets::setDockVisibility(QDockWidget *dock, bool visible)
{
    dock->setVisible(visible);
    if (QAction *entry = m_dockEntries.value(dock))
        entry->setVisible(visible);
}

void collapsibleDockWidgets::setDockButtonVisible(QDockWidget *dock, bool visible)
{
    if (QAction *entry = m_dockEntries.value(dock))
        entry->setVisible(visible);
}

QList<QVariant> collapsibleDockWidgets::saveState() const
{
    QList<QVariant> state;
    for (const PanelEntry &panel : m_panels)
        state.append(QVariant(QVariantList{panel.group, panel.button->defaultAction()->text(),
                                           panel.button->defaultAction()->isChecked()}));
    return state;
}

void collapsibleDockWidgets::restoreState(const QList<QVariant> &state)
{
    // Ampersand mnemonic markers are stripped before texts are compared, so "&Outline" matches
    // "Outline".
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
    for (const QVariant &saved : state) {
        const QVariantList triple = saved.toList();
        // Malformed entries are skipped. Every panel matching a triple is updated, and a later
        // matching triple overrides an earlier one.
        if (triple.size() != 3)
            continue;
        for (const PanelEntry &panel : std::as_const(m_panels)) {
            QAction *action = panel.button->defaultAction();
            // Settings files turn integers into text; compare groups by their text form.
            if (triple.at(0).toString() != panel.group.toString()
                || plain(triple.at(1).toString()) != plain(action->text()))
                continue;
            const QVariant flag = triple.at(2);
            // A text flag is false only when it is exactly "false", so "0" counts as checked. A
            // non-text flag goes through QVariant::toBool.
            const bool checked = flag.typeId() == QMetaType::QString
                                     ? flag.toString() != QLatin1String("false")
                                     : flag.toBool();
            action->setChecked(checked);
            panel.widget->setVisible(checked);
        }
    }
}

verticalButton *collapsibleDockWidgets::buttonForDock(QDockWidget *dock) const
{
    QAction *entry = m_dockEntries.value(dock);
    // A dock without a stored entry gives nullptr.
    return entry ? qobject_cast<verticalButton *>(widgetForAction(entry)) : nullptr;
}

QList<verticalButton *> collapsibleDockWidgets::panelButtons() const
{
    QList<verticalButton *> buttons;
    for (const PanelEntry &panel : m_panels)
        buttons.append(panel.button);
    return buttons;
}
