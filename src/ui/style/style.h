#pragma once

#include <QString>

class QAbstractItemView;
class QMainWindow;
class QPalette;

// The program's shared look: colours taken once from the application palette (and mixes of
// them), and the style sheets built from them. Colours are "#rrggbb" names.
namespace style {

struct Colors
{
    QString window, windowText, base, alternateBase, text, brightText, button, buttonText, highlight,
        highlightedText, link, linkVisited, light, midlight, mid, dark, shadow;
    QString highlightLight, highlightedTextDark, highlightedTextLight, midlighter, textLight, textLighter;
};

// The colours of a palette (used by colors() and by tests).
Colors colorsFromPalette(const QPalette &palette);
// The process's colours: computed from the application palette at the first call, then fixed.
const Colors &colors();
// Takes the colours from the application palette again (after the appearance changed); style
// sheets built before keep the old ones until they are built again.
void refreshColors();
// After refreshColors(): every widget's style sheet gets the new colour wherever it holds one of
// the old colours, so sheets built from the style colours follow without being rebuilt.
void restyleWidgets(const Colors &old);

// Shorthands for colors().<name>.
QString window();
QString windowText();
QString base();
QString alternateBase();
QString text();
QString brightText();
QString button();
QString buttonText();
QString highlight();
QString highlightedText();
QString link();
QString linkVisited();
QString light();
QString midlight();
QString mid();
QString dark();
QString shadow();
QString highlightLight();
QString highlightedTextDark();
QString highlightedTextLight();
QString midlighter();
QString textLight();
QString textLighter();

// Style sheets.
QString mainWindowSS();
QString navigationListSS();
QString projectTreeSS();
// Applies mainWindowSS to the window, and the list and tree rules to its children named
// "lstTabs" and "treeRedacOutline" when they exist.
void styleMainWindow(QMainWindow *window, QAbstractItemView *navigation, QAbstractItemView *projectTree);
QString collapsibleGroupBoxButton();
// Depends on the project's textEditor settings ("backgroundTransparent", "background", "fontColor").
QString mainEditorTabSS();
QString toolBarSS();
QString verticalToolButtonSS();
QString dockSS();
QString searchResultSS();
QString lineEditSS();
QString transparentSS();
// A thin vertical scroll bar; an empty handle colour means midlighter.
QString simpleScrollBarV(const QString &handle = QString(), int width = 8);
QString toolBoxSS();
QString titleLabelSS();

} // namespace style
