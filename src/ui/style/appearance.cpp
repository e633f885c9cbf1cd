/*
 * Keeps the light or dark appearance: reads and writes the stored mode, builds the two palettes,
 * and applies one with apply(). apply() first reads the desktop's palette, then sets ours,
 * refreshes the style colours and restyles widgets, and finally emits changed() on the shared
 * watcher if the main colours moved. s_dark records the last result, and the card colours and
 * adaptEditorColors depend on it. The contrast helpers follow the WCAG formulas for relative
 * luminance and contrast ratio.
 */
#include "ui/style/appearance.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"
#include "ui/style/appearancewatcher.h"
#include "ui/style/style.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

#include <cmath>
#include <memory>

namespace appearance {

namespace {
QSettings appStore()
{
    // Each call opens the same application store; the value is not cached between calls.
    return QSettings(QStringLiteral("pellucidan"), QStringLiteral("pellucidan"));
}

bool s_dark = false;
// When set, the probe replaces the real desktop palette in readDesktopPalette.
std::function<QPalette()> s_probe;

QPalette &rememberedDesktop()
{
    // Initialised on the first call with the application's palette at that moment. It must be
    // called before our first setPalette so that it holds the desktop's palette.
    static QPalette palette = QGuiApplication::palette();
    return palette;
}

// The desktop's palette now. Before any palette of ours it is the application's; afterwards the
// application's palette is reset for a moment to the one Qt takes from the platform.
void readDesktopPalette()
{
    static bool first = true;
    if (s_probe) {
        rememberedDesktop() = s_probe();
    } else if (first) {
        rememberedDesktop();
    } else {
        // Our palette is already set by now; resetting it lets Qt put back the platform's palette,
        // which is then read. apply() sets ours again afterwards.
        QApplication::setPalette(QPalette());
        rememberedDesktop() = QGuiApplication::palette();
    }
    first = false;
}

double luminance(const QColor &color)
{
    // Converts an sRGB channel to linear light; the result ranges from 0 for black to 1 for white.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}
} // namespace

Mode stored()
{
    const QString value = appStore().value(QStringLiteral("appearance")).toString();
    if (value == u"dark")
        return Mode::Dark;
    if (value == u"light")
        return Mode::Light;
    return Mode::Desktop;
}

void store(Mode mode)
{
    const char *names[] = {"light", "dark", "desktop"};
    appStore().setValue(QStringLiteral("appearance"), QLatin1String(names[int(mode)]));
}

// For example, white against black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor readableOn(const QColor &color, const QColor &background, double ratio)
{
    // Moves towards white on a background darker than luminance 0.18, otherwise towards black.
    const QColor target = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor result = color;
    // Each step mixes another tenth towards the target, always starting from the original colour;
    // step 3 is 70 % colour and 30 % target. The loop stops at the first step that reaches the
    // ratio. After ten steps the result is the target itself.
    for (int step = 1; step <= 10 && contrastRatio(result, background) < ratio; ++step) {
        const double f = 1.0 - step / 10.0;
        result = QColor(int(color.red() * f + target.red() * (1 - f)), int(color.green() * f + target.green() * (1 - f)),
                        int(color.blue() * f + target.blue() * (1 - f)));
    }
    return result;
}

QPalette lightPalette()
{
    // If the style can't be created, Qt's default palette is used instead.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion ? fusion->standardPalette() : QPalette();
    // Fusion's blue (#308cc6) under white text reads at 3.6:1 only.
    const QColor highlight(0x1f, 0x6f, 0xa8);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x1a, 0x5f, 0xa0));
    palette.setColor(QPalette::LinkVisited, QColor(0x80, 0x30, 0x90));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

QPalette darkPalette()
{
    const QColor window(0x2d, 0x2d, 0x30);
    const QColor base(0x1e, 0x1e, 0x20);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor disabled(0x8c, 0x8c, 0x8c);
    const QColor highlight(0x3d, 0x7e, 0xc0);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x2b));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x6b, 0x6b));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, QColor(0x0a, 0x0a, 0x0a));
    palette.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf0));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3e));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4f));
    palette.setColor(QPalette::Midlight, QColor(0x3e, 0x3e, 0x42));
    palette.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x5a));
    palette.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1c));
    palette.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
    // Disabled text in all three roles uses the same grey.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    return palette;
}

const QPalette &desktopPalette()
{
    return rememberedDesktop();
}

void setDesktopPaletteProbe(std::function<QPalette()> probe)
{
    s_probe = std::move(probe);
}

bool desktopPrefersDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    if (personalize.contains(QStringLiteral("AppsUseLightTheme")))
        return personalize.value(QStringLiteral("AppsUseLightTheme")).toInt() == 0;
#endif
    const QPalette &palette = desktopPalette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void apply(Mode mode)
{
    // The applying flag stays set while our palette is installed, until just before changed() is
    // emitted.
    AppearanceWatcher *notifier = watcher();
    notifier->setApplying(true);
    if (mode == Mode::Desktop || s_probe)
        readDesktopPalette();
    else
        rememberedDesktop(); // remembered before the first change
    // With Desktop, the palette just read decides when the platform reports no colour scheme.
    const bool dark = mode == Mode::Dark || (mode == Mode::Desktop && desktopPrefersDark());
    // Only the Fusion style follows the dark palette throughout, so any other style is replaced
    // for dark.
    if (dark && QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    // Our own light palette also for a light desktop: its colour pairs are the ones checked
    // for contrast.
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    s_dark = dark;
    // Captured before refreshColors so restyleWidgets and changed() can compare old and new
    // colours.
    const style::Colors old = style::colors();
    style::refreshColors();
    style::restyleWidgets(old);
    // The bundled icons come in a light and a dark shade; a theme of the desktop stays.
    if (QIcon::themeName().startsWith(u"NumixPlq"))
        useIconTheme();
    notifier->setApplying(false);
    // Nothing is emitted when base, text and window all stay the same.
    if (old.base != style::base() || old.text != style::text() || old.window != style::window())
        Q_EMIT notifier->changed(old.base, old.text);
}

AppearanceWatcher *watcher()
{
    // Created once, as a child of the application and filtering its events. An application object
    // must exist at the first call.
    static AppearanceWatcher *instance = [] {
        auto *created = new AppearanceWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    return instance;
}

bool adaptEditorColors(ProjectSettings &settings)
{
    const QPalette other = s_dark ? lightPalette() : darkPalette();
    const QPalette now = s_dark ? darkPalette() : lightPalette();
    bool changed = false;
    // Only a colour that equals exactly the other appearance's default is replaced. For example,
    // in dark mode a stored background equal to the light palette's Base is replaced by the dark
    // palette's Base. A colour the writer chose, or an unreadable one, stays.
    const auto follow = [&](const QString &key, QPalette::ColorRole role) {
        const QColor stored(settings.textEditorSetting(key));
        if (stored.isValid() && stored == other.color(role)) {
            settings.setSubValue(QStringLiteral("textEditor"), key, now.color(role).name());
            changed = true;
        }
    };
    follow(QStringLiteral("background"), QPalette::Base);
    follow(QStringLiteral("fontColor"), QPalette::Text);
    return changed;
}

QColor cardPaper()
{
    return s_dark ? QColor(0x3a, 0x3a, 0x3f) : QColor(Qt::white);
}

QColor cardInk()
{
    return s_dark ? QColor(0xe6, 0xe6, 0xe6) : QColor(Qt::black);
}

QColor cardRule()
{
    return s_dark ? QColor(0x4c, 0x4c, 0x52) : QColor(0xee, 0xee, 0xee);
}

QColor cardStamp(const QColor &tint, const QColor &paper)
{
    // Large bold letters read at 3:1; paler, the stamp stays behind the summaries written over it.
    return readableOn(tint, paper, 3.0);
}

QColor cardHeader(bool folder)
{
    // Header colours differ for folders and texts in both appearances.
    if (s_dark)
        return folder ? QColor(0x2f, 0x5d, 0x3a) : QColor(0x2d, 0x4a, 0x6e);
    return folder ? QColor(Qt::darkGreen) : QColor(Qt::blue).lighter(175);
}

bool isDark()
{
    return s_dark;
}

} // namespace appearance
