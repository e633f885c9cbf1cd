/*
 * Builds style sheets for the dock toolbar, its buttons and the docks. The button and dock colours
 * are mixed from the application palette each time a sheet is built, so building it again after a
 * palette change gives new colours.
 */
#include "ui/mainwindow/dockstyle.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {
// Returns the colour's name. f weights a and 1 - f weights b, truncated per channel: red 200 and
// 100 with f 0.3 give 60 + 70 = 130.
QString mix(const QColor &a, const QColor &b, double f)
{
    const auto channel = [f](int x, int y) { return int(x * f + y * (1 - f)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()))
        .name();
}
QString highlightLight()
{
    const QPalette palette = QApplication::palette();
    // 30% highlight over 70% window gives a faint highlight tint for hover and dock titles.
    return mix(palette.color(QPalette::Highlight), palette.color(QPalette::Window), 0.3);
}
QString textLighter()
{
    const QPalette palette = QApplication::palette();
    // 85% window with 15% text gives the slightly shaded background of checked buttons.
    return mix(palette.color(QPalette::Window), palette.color(QPalette::Text), 0.85);
}
} // namespace

QString toolBarStyleSheet()
{
    // Fixed text that uses no palette colours, with a 40-pixel top margin above the buttons.
    return QStringLiteral("QToolBar { background: transparent; border: 0px; spacing: 0px;"
                          " margin-top: 40px; }"
                          "QToolBar::separator { border: none; }");
}

QString verticalToolButtonStyleSheet()
{
    return QStringLiteral("QToolButton { border: none; border-radius: 0px; background: transparent;"
                          " margin: 0px; padding: 4px 8px; }"
                          "QToolButton:checked { background: %1; }"
                          "QToolButton:hover { background: %2; }")
        .arg(textLighter(), highlightLight());
}

QString dockStyleSheet()
{
    return QStringLiteral("QDockWidget::title { text-align: left; background: %1; padding: 5px; }"
                          "QDockWidget::close-button, QDockWidget::float-button { background: %1; }")
        .arg(highlightLight());
}
