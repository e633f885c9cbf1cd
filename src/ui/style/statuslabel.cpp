/*
 * A label that hides itself whenever the pointer enters or moves over it. Mouse tracking makes
 * move events arrive without a pressed button.
 */
#include "ui/style/statuslabel.h"

statusLabel::statusLabel(QWidget *parent, const QString &text) : QLabel(text, parent)
{
    setObjectName(QStringLiteral("statusLabel"));
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void statusLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    hide();
}

void statusLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    hide();
}
