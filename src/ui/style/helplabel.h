#pragma once

#include <QLabel>

// The yellow help text placed at the top of the main window's tabs.
class helpLabel : public QLabel
{
    Q_OBJECT
public:
    explicit helpLabel(const QString &text = QString(), QWidget *parent = nullptr);
};
