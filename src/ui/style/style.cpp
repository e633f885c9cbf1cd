/*
 * Turns the application palette into a cached set of "#rrggbb" colour names, adds extra shades
 * mixed from them, and builds Qt style sheets by filling those names into templates. The cache is
 * filled on the first colors() call and replaced by refreshColors(). Every shorthand and sheet
 * builder reads the cache at call time, so a sheet holds the colours that were current when it was
 * built. restyleWidgets() carries an appearance change into sheets already set by rewriting each
 * old colour name to its new one. It needs a copy of the old Colors taken before refreshColors(),
 * because colors() returns the very storage that refreshColors() overwrites.
 */
#include "ui/style/style.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMainWindow>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>
#include <QScrollBar>

namespace style {

// Each role's colour becomes a lowercase "#rrggbb" name, and HexRgb drops any alpha. The six extra
// shades are mixColors blends of two of those names, so they are computed only after the base
// roles are filled.
Colors colorsFromPalette(const QPalette &palette)
{
    const auto name = [&palette](QPalette::ColorRole role) { return palette.color(role).name(QColor::HexRgb); };
    Colors c;
    c.window = name(QPalette::Window);
    c.windowText = name(QPalette::WindowText);
    c.base = name(QPalette::Base);
    c.alternateBase = name(QPalette::AlternateBase);
    c.text = name(QPalette::Text);
    c.brightText = name(QPalette::BrightText);
    c.button = name(QPalette::Button);
    c.buttonText = name(QPalette::ButtonText);
    c.highlight = name(QPalette::Highlight);
    c.highlightedText = name(QPalette::HighlightedText);
    c.link = name(QPalette::Link);
    c.linkVisited = name(QPalette::LinkVisited);
    c.light = name(QPalette::Light);
    c.midlight = name(QPalette::Midlight);
    c.mid = name(QPalette::Mid);
    c.dark = name(QPalette::Dark);
    c.shadow = name(QPalette::Shadow);
    c.highlightLight = mixColors(c.highlight, c.window, 0.3);
    c.highlightedTextDark = mixColors(c.highlight, c.text, 0.3);
    c.highlightedTextLight = mixColors(c.highlight, c.highlightedText, 0.5);
    c.midlighter = mixColors(c.mid, c.window, 0.4);
    c.textLight = mixColors(c.window, c.text, 0.5);
    c.textLighter = mixColors(c.window, c.text, 0.85);
    return c;
}

namespace {
// A function-local static, built from the application palette on the first call only. It is
// returned by reference so refreshColors() can overwrite it in place.
Colors &storedColors()
{
    static Colors computed = colorsFromPalette(QGuiApplication::palette());
    return computed;
}
} // namespace

// Returns a reference into the cache, not a copy. A caller that keeps it sees whatever
// refreshColors() writes later.
const Colors &colors()
{
    return storedColors();
}

void refreshColors()
{
    storedColors() = colorsFromPalette(QGuiApplication::palette());
}

void restyleWidgets(const Colors &old)
{
    const Colors &now = colors();
    // Where two roles shared a colour, the first one listed decides what it becomes.
    const QList<std::pair<const QString *, const QString *>> roles = {
        {&old.window, &now.window}, {&old.windowText, &now.windowText}, {&old.base, &now.base},
        {&old.text, &now.text}, {&old.highlight, &now.highlight}, {&old.highlightedText, &now.highlightedText},
        {&old.highlightLight, &now.highlightLight}, {&old.highlightedTextDark, &now.highlightedTextDark},
        {&old.highlightedTextLight, &now.highlightedTextLight}, {&old.mid, &now.mid},
        {&old.midlighter, &now.midlighter}, {&old.textLight, &now.textLight}, {&old.textLighter, &now.textLighter},
        {&old.alternateBase, &now.alternateBase}, {&old.button, &now.button}, {&old.buttonText, &now.buttonText},
        {&old.link, &now.link}, {&old.linkVisited, &now.linkVisited}, {&old.brightText, &now.brightText},
        {&old.light, &now.light}, {&old.midlight, &now.midlight}, {&old.dark, &now.dark}, {&old.shadow, &now.shadow}};
    // Keys are old names, lowercased; values are new names. Once a key is taken, later roles with
    // the same old colour are ignored. Example: old window and base are both "#ffffff", and new
    // window is "#202020". Then every "#ffffff" becomes "#202020", whatever the new base is.
    QHash<QString, QString> replacement;
    for (const auto &[from, to] : roles) {
        if (!replacement.contains(from->toLower()))
            replacement.insert(from->toLower(), *to);
    }
    // Six hex digits followed by a word boundary, so the first six digits of an eight-digit colour
    // such as "#ff00ff80" are not matched. The pattern is static, so it is compiled once.
    static const QRegularExpression colorName(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    // allWidgets() includes hidden and top-level widgets, so sheets of windows that are not shown
    // are rewritten as well.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        const QString sheet = widget->styleSheet();
        if (sheet.isEmpty())
            continue;
        // Builds the new sheet from the original text. The gap before each match is copied
        // unchanged, and the match is replaced by its new name, or kept as written when it is not
        // an old colour. Lookups always read the original sheet, so when light and dark swap, no
        // colour is replaced twice.
        QString result;
        qsizetype last = 0;
        QRegularExpressionMatchIterator it = colorName.globalMatch(sheet);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            result += QStringView(sheet).mid(last, match.capturedStart() - last);
            result += replacement.value(match.captured().toLower(), match.captured());
            last = match.capturedEnd();
        }
        result += QStringView(sheet).mid(last);
        // Only changed sheets are set again, because setting a sheet repolishes the widget.
        if (result != sheet)
            widget->setStyleSheet(result);
    }
}

// Each shorthand reads the cache at call time, so sheets built after refreshColors() get the new
// colours.
QString window() { return colors().window; }
QString windowText() { return colors().windowText; }
QString base() { return colors().base; }
QString alternateBase() { return colors().alternateBase; }
QString text() { return colors().text; }
QString brightText() { return colors().brightText; }
QString button() { return colors().button; }
QString buttonText() { return colors().buttonText; }
QString highlight() { return colors().highlight; }
QString highlightedText() { return colors().highlightedText; }
QString link() { return colors().link; }
QString linkVisited() { return colors().linkVisited; }
QString light() { return colors().light; }
QString midlight() { return colors().midlight; }
QString mid() { return colors().mid; }
QString dark() { return colors().dark; }
QString shadow() { return colors().shadow; }
QString highlightLight() { return colors().highlightLight; }
QString highlightedTextDark() { return colors().highlightedTextDark; }
QString highlightedTextLight() { return colors().highlightedTextLight; }
QString midlighter() { return colors().midlighter; }
QString textLight() { return colors().textLight; }
QString textLighter() { return colors().textLighter; }

// The single multi-argument arg() fills %1 with mid (hover border), %2 with highlightLight (hover
// background) and %3 with highlight (focus border).
QString mainWindowSS()
{
    return QStringLiteral(R"(
        QMenuBar#menubar { border: none; }
        QToolButton { background: none; border: none; }
        QPushButton:flat:hover, QToolButton:hover {
            border: 1px solid %1;
            border-radius: 3px;
            background: %2;
        }
        QPushButton:flat:focus, QToolButton:focus { border: 1px solid %3; border-radius: 3px; }
    )").arg(mid(), highlightLight(), highlight());
}

QString navigationListSS()
{
    return QStringLiteral(R"(
        QListView {
            show-decoration-selected: 0;
            outline: none;
            background-color: transparent;
        }
        QListView::item:selected { background: %1; color: %2; }
        QListView::item:hover { background: %3; color: %4; }
        QListView::item:focus { border: 1px dotted %2; }
    )").arg(highlightLight(), text(), highlight(), highlightedText());
}

QString projectTreeSS()
{
    return QStringLiteral("QTreeView { background: transparent; margin-top: 30px; }");
}

// Each argument may be null: a null window returns at once, and a null list or tree is skipped.
void styleMainWindow(QMainWindow *mainWindow, QAbstractItemView *navigation, QAbstractItemView *projectTree)
{
    if (!mainWindow)
        return;
    // A new sheet repolishes every widget of the window: only when it changed.
    if (const QString sheet = mainWindowSS(); mainWindow->styleSheet() != sheet)
        mainWindow->setStyleSheet(sheet);
    if (QAbstractItemView *list = navigation) {
        list->verticalScrollBar()->setStyleSheet(simpleScrollBarV());
        list->setStyleSheet(navigationListSS());
    }
    if (QAbstractItemView *tree = projectTree) {
        tree->setStyleSheet(projectTreeSS());
        tree->verticalScrollBar()->setStyleSheet(simpleScrollBarV());
    }
}

// Used for a collapsible group's header button. Only a top border in mid separates groups, and
// hovering tints the whole header.
QString collapsibleGroupBoxButton()
{
    return QStringLiteral(R"(
        QPushButton {
            background-color: transparent;
            border: none;
            border-top: 1px solid %1;
            padding: 4px 0px;
            font-weight: bold;
        }
        QPushButton:hover { background-color: %2; }
    )").arg(mid(), highlightLight());
}

QString mainEditorTabSS()
{
    const ProjectSettings &s = settings();
    // Read on every call, so the tabs follow a change of this setting only when the sheet is built
    // again.
    const bool transparent = s.subValue(QStringLiteral("textEditor"), QStringLiteral("backgroundTransparent")).toBool();
    QString sheet;
    if (!transparent) {
        // Opaque editor: arg() replaces every occurrence of a marker, so mid fills both %1
        // borders. The selected tab takes the editor's own background and font colour from the
        // project settings.
        sheet = QStringLiteral(R"(
            QTabWidget::pane { border: 0px solid %1; }
            QTabWidget::tab-bar { left: 50px; }
            QTabBar { background: %2; border-radius: 0px; border: none; }
            QTabBar::tab { padding: 2px 9px; border: 0px solid %1; border-bottom: none; }
            QTabBar::tab:selected { background: %3; color: %4; }
            QTabBar::tab:!selected:hover { background: %5; color: %6; }
        )").arg(mid(), textLighter(), s.textEditorSetting(QStringLiteral("background")),
                 s.textEditorSetting(QStringLiteral("fontColor")), highlight(), highlightedText());
    } else {
        // Transparent editor: the selected tab uses highlightLight and the text colour instead of
        // the editor settings.
        sheet = QStringLiteral(R"(
            QTabWidget::pane { border: none; }
            QTabWidget::tab-bar { left: 50px; }
            QTabBar { background: %1; }
            QTabBar::tab { padding: 2px 9px; }
            QTabBar::tab:selected { background: %2; color: %3; }
            QTabBar::tab:!selected:hover { background: %4; color: %5; }
        )").arg(textLighter(), highlightLight(), text(), highlight(), highlightedText());
    }
    // The scroll-bar rules are appended with a mid handle and a 10px width, so scroll bars inside
    // the tab widget differ from the 8px default.
    return sheet + simpleScrollBarV(mid(), 10);
}

QString toolBarSS()
{
    return QStringLiteral(R"(
        QToolBar { background: transparent; border: none; spacing: 0px; margin-top: 40px; }
        QToolBar::separator { border: none; }
    )");
}

QString verticalToolButtonSS()
{
    return QStringLiteral(R"(
        QToolButton {
            border: none;
            border-radius: 0px;
            background: transparent;
            margin: 0px;
            padding: 4px 8px;
        }
        QToolButton:checked { background: %1; }
        QToolButton:hover { background: %2; }
    )").arg(textLighter(), highlightLight());
}

QString dockSS()
{
    return QStringLiteral(R"(
        QDockWidget::title { text-align: left; background: %1; padding: 5px; }
        QDockWidget::close-button, QDockWidget::float-button { background: %1; }
    )").arg(highlightLight());
}

QString searchResultSS()
{
    return QStringLiteral("QListWidget { background: %1; }").arg(window());
}

QString lineEditSS()
{
    return QStringLiteral(R"(
        QLineEdit { border: none; border-bottom: 1px solid %1; background: %2; }
        QLineEdit:focus { border-bottom: 1px solid %3; }
    )").arg(mid(), window(), highlight());
}

QString transparentSS()
{
    return QStringLiteral("QTextEdit { background: transparent; border: none; }");
}

QString simpleScrollBarV(const QString &handle, int width)
{
    // The chained arg() calls work in turn: the first fills %1 with the width, and the second
    // fills the next remaining marker, %2, with the handle colour. Example: with no arguments the
    // result is "width: 8px" and a midlighter handle.
    return QStringLiteral(R"(
        QScrollBar:vertical { border: none; background: transparent; width: %1px; }
        QScrollBar::handle { background: %2; }
        QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
            width: 0; height: 0; border: none; background: none;
        }
    )").arg(width).arg(handle.isEmpty() ? midlighter() : handle);
}

QString toolBoxSS()
{
    return QStringLiteral(R"(
        QToolBox::tab { background-color: %1; padding: 2px; border: none; }
        QToolBox::tab:selected, QToolBox::tab:hover { background-color: %2; color: %3; }
    )").arg(highlightLight(), highlight(), highlightedText());
}

QString titleLabelSS()
{
    return QStringLiteral(R"(
        QLabel {
            background-color: %1;
            border: none;
            padding: 10px;
            color: %2;
            font-size: 16px;
            font-weight: bold;
            qproperty-alignment: AlignCenter;
        }
    )").arg(highlightLight(), highlightedTextDark());
}

} // namespace style
