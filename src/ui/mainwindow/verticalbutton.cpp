#include "ui/mainwindow/verticalbutton.h"

#include "ui/style/style.h"

#include <QStyleOptionButton>
#include <QStylePainter>

verticalButton::verticalButton(QWidget *parent) : QToolButton(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    setStyleSheet(style::verticalToolButtonSS());
    // Like a tool bar's own buttons: the keyboard reaches these panels through the View menu,
    // and Tab goes on to the page rather than through every toggle.
    setFocusPolicy(Qt::NoFocus);
}

QSize verticalButton::sizeHint() const
{
    return QToolButton::sizeHint().transposed();
}

QSize verticalButton::minimumSizeHint() const
{
    // The tool button's minimum is its (already turned) size hint; turning it again would
    // make the button as wide as its text is long.
    return sizeHint();
}

void verticalButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    // Turned a quarter clockwise: the text reads from top to bottom.
    painter.rotate(90);
    painter.translate(0, -width());

    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = QRect(0, 0, height(), width());
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    option.features = QStyleOptionButton::Flat;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_PushButton, option);
}
