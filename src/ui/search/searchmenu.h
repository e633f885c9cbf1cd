#pragma once

#include "core/search/searchoptions.h"

#include <QHash>
#include <QMenu>

#include <functional>

// The search panel's options: which models to search in and how to match. Entries toggle
// without closing the menu, so several can be changed in one go.
class searchMenu : public QMenu
{
    Q_OBJECT
public:
    explicit searchMenu(QWidget *parent = nullptr);

    const SearchOptions &options() const { return m_options; }
    QList<int> columns(Enums::Model::Type model) const { return m_options.columns(model); }
    bool caseSensitive() const { return m_options.caseSensitive(); }
    bool matchWords() const { return m_options.matchWords(); }
    bool regex() const { return m_options.regex(); }

    // The entry of a model's filter, or of an option ("CS", "MatchWords", "Regex").
    QAction *filterAction(Enums::Model::Type model) const;
    QAction *optionAction(const QString &option) const;

Q_SIGNALS:
    void optionsChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void toggleWithoutClosing(QAction *action, const std::function<void()> &handle);

    SearchOptions m_options;
    QHash<Enums::Model::Type, QAction *> m_filterActions;
    QHash<QString, QAction *> m_optionActions;
};
