#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QIcon;
class QRegularExpression;
class QVariant;

// Counting ------------------------------------------------------------------------------------

// Words of a text: HTML comments ("<!--", at least one character, the first "-->") are
// dropped, then every maximal run of non-white-space characters is one word.
int wordCount(const QString &text);

// Code points that are not white space; plain spaces (U+0020) count too when useSpaces is set.
int charCount(const QString &text, bool useSpaces = true);
// Both counts in one pass.
struct CharCounts
{
    int withSpaces = 0;
    int withoutSpaces = 0;
};
CharCounts charCounts(QStringView text);
// wordCount and charCounts of a text, in one pass when it holds no comment.
struct WordAndCharCounts
{
    int words = 0;
    CharCounts chars;
};
WordAndCharCounts wordAndCharCounts(const QString &text);

// True for every character Unicode counts as white space.
bool isUnicodeWhiteSpace(char32_t c);

// The word and character counts of `now`, from the exact counts of `before`, by counting only
// the words around what changed between them (a typed word in a long text costs a comparison,
// not a recount). None when a comment is involved: then count `now` whole. A caller that knows
// `before` holds no comment says so, and only the changed part of `now` is searched for one.
struct TextCounts
{
    int words = 0;
    int chars = 0;
};
std::optional<TextCounts> recountChange(const QString &before, const QString &now,
                                        TextCounts beforeCounts, bool useSpaces,
                                        bool beforeMayHaveComment = true);

// Whether the text opens an HTML comment ("<!--") anywhere.
bool opensComment(QStringView text);

// Conversions ---------------------------------------------------------------------------------

// A whole number from text (optional sign, decimal digits, blanks around); 0 for anything else.
// Numbers are truncated toward zero.
int toInt(const QVariant &value);

// Empty or null gives 0.0; text that is not a number sets *ok to false and gives 0.0.
double toFloat(const QVariant &value, bool *ok = nullptr);

// The value as text; null and the text "None" give "".
QString toString(const QVariant &value);

// Converts user input; on failure, or when the validator refuses a value other than the
// default, the default is used.
template<typename T, typename Input>
T uiParse(const Input &input, const T &defaultValue,
          const std::function<std::optional<T>(const Input &)> &converter,
          const std::function<bool(const T &)> &validator = {})
{
    const std::optional<T> converted = converter(input);
    if (!converted)
        return defaultValue;
    if (*converted != defaultValue && validator && !validator(*converted))
        return defaultValue;
    return *converted;
}

// Colours and icons ---------------------------------------------------------------------------

// Red below 0.3, blue below 0.8, orange above 1.2, dark green otherwise; junk counts as 0.
QColor colorFromProgress(const QVariant &progress);

// Each component is int(a * f + b * (1 - f)).
QColor mixColors(const QColor &a, const QColor &b, double f = 0.5);
// Same, with colour names; the result is a "#rrggbb" name.
QString mixColors(const QString &a, const QString &b, double f = 0.5);

// The colour of a one-coloured icon (pixel (2, 2) of a 5x5 rendering); transparent if empty.
QColor iconColor(const QIcon &icon);
// A 32x32 square of the colour.
QIcon iconFromColor(const QColor &color);
QIcon iconFromColorString(const QString &name);

// The theme icon for a few well-known names ("character", "plot", "outline"...); empty otherwise.
QIcon themeIcon(const QString &name);
// The theme icon names a user may give an outline item, sorted by code values.
QStringList customIcons();
// The names themeIcon() maps to, in table order (character, characters, plot, ...).
QStringList themeIconNames();
// The theme icon name themeIcon() uses for the asked name; empty when there is none.
QString themeIconName(const QString &name);

// Selects the bundled icon theme, "NumixPlq" or, under a dark application palette, "NumixPlqDark":
// appPath("icons") and the system's icon folders (the themes it inherits) join the search paths,
// and the bundled arrows and buttons of the same shade serve names no theme has. Safe to call
// more than once, and again after the palette changed.
void useIconTheme();

// A random colour; with a colour to mix, each component is the mean of the random one and it.
QColor randomColor(const QColor &mix = QColor());

// Folders and files ---------------------------------------------------------------------------

// The application data folder (holds icons/, i18n/, resources/, sample-projects/): the
// share/pellucidan folder beside the executable's folder when it exists, else the executable's
// folder; links resolved. With a suffix, that path inside it.
QString appPath(const QString &suffix = QString());
// The user's writable data folder (AppLocalDataLocation) with the suffix; created when missing.
QString writablePath(const QString &suffix = QString());
// appPath(suffix) then writablePath(suffix).
QStringList allPaths(const QString &suffix = QString());
// The name inside the system's temporary folder.
QString tempFile(const QString &name);
// The first entry (by name) of allPaths(path) whose name matches the expression at its start.
QString findFirstFile(const QString &regex, const QString &path = QStringLiteral("resources"));
// findFirstFile for exactly that name in resources/backgrounds.
QString findBackground(const QString &filename);

// The folder that holds the program's executable, links resolved unless asked not to.
QString getPellucidanPath(bool resolveLinks = true);

// The commit the folder's ".git" points at; null when there is no ".git", an error text in
// *error when reading fails.
QString getGitRevision(const QString &base, QString *error = nullptr);
// "#" and the revision (7 characters when short), "" without one, "#ERROR" when reading fails.
QString getGitRevisionAsString(const QString &base, bool shortForm = false);

// Search --------------------------------------------------------------------------------------

// One match: where it is in the searched text, which it shares rather than copies (a
// one-letter search of a long book finds millions of matches).
struct SearchMatch
{
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;
    // The snippet of getSearchResultContext(), built on each call.
    QString context() const;
};

// Every match of the expression in the text; a null text gives none.
QList<SearchMatch> search(const QRegularExpression &regex, const QString &text);

// Up to 300 characters each side of the match, stopping at line breaks, the match in <b></b>,
// "[...]" where the snippet was cut, line breaks removed.
QString getSearchResultContext(const QString &text, qsizetype start, qsizetype end);
