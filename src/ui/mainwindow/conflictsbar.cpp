/*
 * Shows a warning strip that starts hidden. setCount rewrites the pluralised message and decides
 * whether the strip shows, and its Review button re-emits as reviewRequested. Colours are set from
 * the light or dark appearance when the strip is built and again each time the appearance watcher
 * reports a change.
 */
#include "ui/mainwindow/conflictsbar.h"

#include "ui/style/appearance.h"
#include "ui/style/appearancewatcher.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

ConflictsBar::ConflictsBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("conflictsBar"));
    setFrameShape(QFrame::StyledPanel);
    // Background filling is needed for the palette's Window colour to paint the strip.
    setAutoFillBackground(true);
    applyColours();
    connect(appearance::watcher(), &AppearanceWatcher::changed, this, &ConflictsBar::applyColours);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-warning")).pixmap(16, 16));
    message = new QLabel(this);
    message->setWordWrap(true);
    btnReview = new QPushButton(tr("Review…"), this);
    btnClose = new QToolButton(this);
    btnClose->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    btnClose->setText(tr("Hide"));
    btnClose->setAutoRaise(true);
    btnClose->setToolTip(tr("Hide this bar until the copies change"));
    layout->addWidget(icon);
    layout->addWidget(message, 1);
    layout->addWidget(btnReview);
    layout->addWidget(btnClose);
    connect(btnReview, &QPushButton::clicked, this, &ConflictsBar::reviewRequested);
    // Hide only hides the strip; the next change of count brings it back.
    connect(btnClose, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void ConflictsBar::applyColours()
{
    // A warning's amber, light or dark as the windows are, with text readable on it.
    QPalette colours = palette();
    const bool dark = appearance::isDark();
    // Each appearance gets its own background and text RGB pair, chosen so the text stays readable
    // on the background.
    colours.setColor(QPalette::Window, dark ? QColor(84, 66, 16) : QColor(255, 244, 206));
    colours.setColor(QPalette::WindowText, dark ? QColor(255, 236, 179) : QColor(64, 48, 0));
    setPalette(colours);
}

void ConflictsBar::setCount(int count)
{
    // Shows again only on a new count, so a strip the user hid with count 3 stays hidden for
    // another setCount(3) but reappears for setCount(4). A count of zero or less always hides it.
    const bool changed = count != m_count;
    m_count = count;
    message->setText(tr("A sync service left %n conflict copy(s) of files of this project beside them. They "
                        "are not part of the project until you review them.",
                        nullptr, count));
    if (count <= 0)
        hide();
    else if (changed)
        show();
}
