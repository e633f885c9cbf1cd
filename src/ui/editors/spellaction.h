#pragma once

#include <QAction>

// A suggestion of the spelling menu: triggering it hands its own text to whoever corrects.
class SpellAction : public QAction
{
    Q_OBJECT
public:
    SpellAction(const QString &text, QObject *parent) : QAction(text, parent)
    {
        connect(this, &QAction::triggered, this, [this] { Q_EMIT correct(this->text()); });
    }

Q_SIGNALS:
    void correct(const QString &word);
};
