#pragma once

#include <functional>

class AppearanceWatcher;
class ProjectSettings;
class QColor;
class QPalette;

// Light or dark windows: the writer's choice, stored in the application settings
// ("appearance"), applied at start-up and at once when changed.
namespace appearance {

enum class Mode { Light = 0, Dark = 1, Desktop = 2 };

Mode stored();
void store(Mode mode);

// Fusion's light colours, with a selection dark enough for white text on it.
QPalette lightPalette();
// Dark greys with light text; every text/background pair reads at 4.5:1 or better.
QPalette darkPalette();

// The palette the desktop gives the application, without ours. Remembered at the first call of
// apply() and read again when the desktop reports a change.
const QPalette &desktopPalette();
bool desktopPrefersDark();
// Tests stand in for the desktop: the function returns the palette it "reports" (empty: the real one).
void setDesktopPaletteProbe(std::function<QPalette()> probe);

// Sets the palette (Fusion for the dark one, whose palette other styles ignore in part),
// recomputes the style colours, switches the bundled icon theme to the matching shade and
// reports the change through watcher(). With Desktop, later desktop changes are followed.
void apply(Mode mode);
bool isDark();
// Emits changed() after every apply() and follows the desktop while Desktop is chosen.
AppearanceWatcher *watcher();

// A project's page and text colours that are the defaults of the other appearance become this
// one's, so a project written in light windows opens on a dark page in dark ones. Colours the
// writer chose stay. Returns whether anything changed.
bool adaptEditorColors(ProjectSettings &settings);

// Index cards: the paper, the ink written on it, the ruled lines and the stamp of a status.
QColor cardPaper();
QColor cardInk();
QColor cardRule();
QColor cardStamp(const QColor &tint, const QColor &paper);
// The header strip of an old-style card, for a folder or for a text.
QColor cardHeader(bool folder);

// The colour, mixed towards white on a dark background (black on a light one) just enough to
// read at 4.5:1 against it (or the ratio given); unchanged when it already does.
QColor readableOn(const QColor &color, const QColor &background, double ratio = 4.5);

// WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace appearance
