#include "ui/style/appearancewatcher.h"

#include "ui/style/appearance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

bool AppearanceWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // The platform sends ThemeChange to every window when the desktop's colours change; one
    // look after the burst is enough.
    const QEvent::Type type = event->type();
    // A palette change that left ours in place is nobody's news; one that replaced it may be the
    // desktop's.
    const auto replaced = [] {
        const QPalette now = QGuiApplication::palette();
        const QPalette ours = appearance::isDark() ? appearance::darkPalette() : appearance::lightPalette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text})
            if (now.color(role) != ours.color(role))
                return true;
        return false;
    };
    const bool paletteReplaced =
        type == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance() && replaced();
    if (!m_applying && !m_pending && (type == QEvent::ThemeChange || paletteReplaced)
        && appearance::stored() == appearance::Mode::Desktop) {
        m_pending = true;
        QTimer::singleShot(0, this, &AppearanceWatcher::desktopMayHaveChanged);
    }
    return QObject::eventFilter(watched, event);
}

void AppearanceWatcher::desktopMayHaveChanged()
{
    m_pending = false;
    if (appearance::stored() != appearance::Mode::Desktop)
        return;
    appearance::apply(appearance::Mode::Desktop);
}
