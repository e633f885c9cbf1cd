#pragma once

#include <QLabel>

// The floating status line: statusMessage() fills and places it; it gets out of the way as soon
// as the mouse moves over it.
class statusLabel : public QLabel
{
    Q_OBJECT
public:
    explicit statusLabel(QWidget *parent = nullptr, const QString &text = QString());

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
};
