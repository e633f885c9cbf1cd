/*
 * Builds a checkable menu of model filters, one per type in SearchOptions::searchOrder, and of
 * three matching options, each toggle writing into the menu's own SearchOptions and emitting
 * optionsChanged. The matching options are mirrored both ways with the process-wide FindOptions: a
 * toggle here pushes all three into it, and its changed signal sets the entries back. Mouse
 * releases and Enter on a checkable entry go through toggleWithoutClosing, which keeps the menu
 * open.
 */
#include "ui/search/searchmenu.h"

#include "core/search/findoptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

searchMenu::searchMenu(QWidget *parent) : QMenu(parent)
{
    // The panel starts with the default options; the find bars of the editors share them.
    FindOptions &shared = FindOptions::shared();
    // Building the menu resets the shared options, so settings made earlier in a find bar are
    // dropped.
    shared.reset();
    addAction(tr("Search in:"))->setEnabled(false);
    for (Enums::Model::Type type : SearchOptions::searchOrder()) {
        const searchFilter filter = m_options.filter(type);
        // The filter supplies an untranslated label, so it is translated here in the searchMenu
        // context.
        QAction *action = addAction(QCoreApplication::translate("searchMenu", filter.label().toUtf8().constData()));
        action->setCheckable(true);
        action->setChecked(filter.enabled());
        connect(action, &QAction::toggled, this, [this, type](bool on) {
            m_options.setFilterEnabled(type, on);
            Q_EMIT optionsChanged();
        });
        // Keyed by model type; filterAction gives null for a type not in searchOrder.
        m_filterActions.insert(type, action);
    }
    addSeparator();
    addAction(tr("Options:"))->setEnabled(false);
    // Each row holds the lookup key, the label, the initial state and the setter; the loop builds
    // every entry the same way.
    const QList<std::tuple<QString, QString, bool, void (SearchOptions::*)(bool)>> options{
        {QStringLiteral("CS"), tr("Case sensitive"), m_options.caseSensitive(), &SearchOptions::setCaseSensitive},
        {QStringLiteral("MatchWords"), tr("Match words"), m_options.matchWords(), &SearchOptions::setMatchWords},
        {QStringLiteral("Regex"), tr("Regex"), m_options.regex(), &SearchOptions::setRegex},
    };
    for (const auto &[key, text, on, setter] : options) {
        QAction *action = addAction(text);
        action->setCheckable(true);
        action->setChecked(on);
        // The setter is copied into a plain variable because a structured binding cannot be
        // captured by a lambda in C++17.
        const auto set = setter;
        connect(action, &QAction::toggled, this, [this, set](bool checked) {
            (m_options.*set)(checked);
            // All three options are pushed, not only the toggled one, so the shared copy always
            // matches the menu.
            FindOptions &common = FindOptions::shared();
            common.setCaseSensitive(m_options.caseSensitive());
            common.setMatchWords(m_options.matchWords());
            common.setRegex(m_options.regex());
            Q_EMIT optionsChanged();
        });
        m_optionActions.insert(key, action);
    }
    addSeparator();
    // A find bar changed an option: the entries follow (their toggles do the rest).
    connect(&shared, &FindOptions::changed, this, [this] {
        const FindOptions &common = FindOptions::shared();
        // setChecked emits toggled only when the state differs, so entries already matching stay
        // quiet.
        m_optionActions.value(QStringLiteral("CS"))->setChecked(common.caseSensitive());
        m_optionActions.value(QStringLiteral("MatchWords"))->setChecked(common.matchWords());
        m_optionActions.value(QStringLiteral("Regex"))->setChecked(common.regex());
    });
}

QAction *searchMenu::filterAction(Enums::Model::Type model) const
{
    return m_filterActions.value(model);
}

QAction *searchMenu::optionAction(const QString &option) const
{
    // An unknown key gives null.
    return m_optionActions.value(option);
}

void searchMenu::toggleWithoutClosing(QAction *action, const std::function<void()> &handle)
{
    // A disabled entry does not close the menu when it handles the release; it is then
    // enabled again and toggled by hand.
    if (action && action->isEnabled() && action->isCheckable()) {
        // While disabled, QMenu handles the release without closing; once re-enabled, trigger
        // flips the check and fires toggled, which runs the handlers above.
        action->setEnabled(false);
        handle();
        action->setEnabled(true);
        action->trigger();
    } else {
        // Null, disabled or non-checkable entries get the normal handling, which may close the
        // menu.
        handle();
    }
}

void searchMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // The action under the pointer may be null, e.g. over a separator.
    toggleWithoutClosing(actionAt(event->position().toPoint()), [&] { QMenu::mouseReleaseEvent(event); });
}

void searchMenu::keyPressEvent(QKeyEvent *event)
{
    // Only Return and Enter toggle in place; arrows, Escape and others keep the normal menu
    // handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        toggleWithoutClosing(activeAction(), [&] { QMenu::keyPressEvent(event); });
    else
        QMenu::keyPressEvent(event);
}
