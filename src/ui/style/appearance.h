#pragma once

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

// The palette Qt gave the application before any of ours, which follows the desktop where the
// platform reports its colours. Remembered at the first call of apply().
const QPalette &desktopPalette();
bool desktopPrefersDark();

// Sets the palette (Fusion for the dark one, whose palette other styles ignore in part) and
// recomputes the style colours.
void apply(Mode mode);
bool isDark();

// The colour, mixed towards white on a dark background (black on a light one) just enough to
// read at 4.5:1 against it; unchanged when it already does.
QColor readableOn(const QColor &color, const QColor &background);

// WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace appearance
