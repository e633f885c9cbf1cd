/*
 * Small helpers shared across the program. They count words and characters in a text, leaving HTML
 * comments out of word counts and recounting only the changed span after an edit. They also turn
 * loosely typed QVariant values into int, double and string, choose colours and theme icons,
 * locate the bundled data folder and the user's writable folder, read a Git revision from a
 * checkout, and search a text, with a one-line context for each match. All counting functions
 * share one notion of white space (isUnicodeWhiteSpace plus an equal ASCII fast path), so
 * wordCount, charCounts, wordAndCharCounts and recountChange agree on every word boundary. appPath
 * and customIcons compute their result once per process and return it from then on.
 */
#include "core/app/functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QPalette>
#include <QPixmap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// Category for warnings about folders, file patterns and Git revisions.
Q_LOGGING_CATEGORY(lcFunctions, "pellucidan.app.functions")

// Counting ------------------------------------------------------------------------------------

bool isUnicodeWhiteSpace(char32_t c)
{
    // QChar::isSpace covers the separators and the usual controls; the information separators
    // U+001C..U+001F also count as white space in Unicode's (and most languages') sense.
    if (c >= 0x1c && c <= 0x1f)
        return true;
    return QChar::isSpace(c);
}

namespace {

// Positions of the next HTML comment at or after from: [begin, end) or {-1, -1}.
std::pair<qsizetype, qsizetype> nextComment(const QString &text, qsizetype from)
{
    // Searches from `from`, so wordCount can resume after the previous comment's end.
    const qsizetype begin = text.indexOf(u"<!--", from);
    if (begin < 0)
        return {-1, -1};
    // At least one character between the marks, so "<!---->" is not a comment.
    const qsizetype close = text.indexOf(u"-->", begin + 5);
    // An opening mark without a close is no comment. The rest of the text, the mark included,
    // counts as words.
    if (close < 0)
        return {-1, -1};
    // The end is one past the '>' of "-->". For example, "a<!--x-->b" gives begin 1, close 6 and
    // end 9, which points at 'b'.
    return {begin, close + 3};
}

// Counts word starts in the span. inWord carries over between calls, so a word split by a comment
// or a span edge is counted once: "ab" then "cd" with inWord kept gives 1.
int countWordsIn(QStringView text, bool &inWord)
{
    int words = 0;
    const QChar *p = text.data();
    const QChar *end = p + text.size();
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        // Fast path for ASCII; white space is never a surrogate, so code units suffice.
        const bool white = c < 0x80 ? (c == ' ' || (c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x1f))
                                    : isUnicodeWhiteSpace(c);
        if (white) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

} // namespace

// Counts the pieces between comments with one shared inWord. So "a<!--x-->b" gives 1 word ("ab"),
// while "a <!--x--> b" gives 2.
int wordCount(const QString &text)
{
    int words = 0;
    bool inWord = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const auto [begin, end] = nextComment(text, pos);
        if (begin < 0) {
            words += countWordsIn(QStringView(text).mid(pos), inWord);
            break;
        }
        // A removed comment joins the text around it, as if it had never been there.
        words += countWordsIn(QStringView(text).mid(pos, begin - pos), inWord);
        pos = end;
    }
    return words;
}

// Returns {withSpaces, withoutSpaces}. withoutSpaces counts every character that is not white
// space, a surrogate pair as one. withSpaces adds only U+0020, so tabs, line breaks and other
// Unicode spaces count in neither. For example, "a b\tc" gives {4, 3}. Comments are not removed
// here.
CharCounts charCounts(QStringView text)
{
    int spaces = 0;
    int others = 0;
    const QChar *p = text.data();
    const QChar *end = p + text.size();
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c < 0x80) {
            // Most of a text: no table lookup.
            if (c == u' ')
                ++spaces;
            else if (!((c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x1f)))
                ++others;
        } else if (QChar::isHighSurrogate(c) && p + 1 < end && p[1].isLowSurrogate()) {
            ++others; // one code point, never white space
            ++p;
        } else if (!isUnicodeWhiteSpace(c)) {
            ++others;
        }
    }
    return {others + spaces, others};
}

// Counts words and characters in one pass when the text opens no comment. Otherwise it falls back
// to wordCount, which skips comments, and charCounts, which does not. The fast loop must keep the
// same white-space set to give the same results as that pair.
WordAndCharCounts wordAndCharCounts(const QString &text)
{
    WordAndCharCounts counts;
    if (opensComment(text)) {
        counts.words = wordCount(text);
        counts.chars = charCounts(text);
        return counts;
    }
    int words = 0;
    int spaces = 0;
    int others = 0;
    bool inWord = false;
    // A visible character adds one to the characters and opens a word if none is open.
    const auto visible = [&] {
        ++others;
        if (!inWord) {
            inWord = true;
            ++words;
        }
    };
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c < 0x80) {
            if (c == u' ') {
                ++spaces;
                inWord = false;
            } else if ((c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x1f)) {
                inWord = false;
            } else {
                visible();
            }
        } else if (QChar::isHighSurrogate(c) && p + 1 < end && p[1].isLowSurrogate()) {
            visible(); // one code point, never white space
            ++p;
        } else if (isUnicodeWhiteSpace(c)) {
            inWord = false;
        } else {
            visible();
        }
    }
    counts.words = words;
    counts.chars = {others + spaces, others};
    return counts;
}

// Picks one of the two counts. `useSpaces` adds ASCII spaces only.
int charCount(const QString &text, bool useSpaces)
{
    const CharCounts counts = charCounts(text);
    return useSpaces ? counts.withSpaces : counts.withoutSpaces;
}

// True for any "<!--", closed or not. Callers then take the whole-text path, which is always
// correct.
bool opensComment(QStringView text)
{
    // A search for the single character is many times faster than one for the whole mark.
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        // Near the end, mid(at, 4) yields fewer than 4 characters, which never equals the mark.
        if (text.mid(at, 4) == u"<!--")
            return true;
    }
    return false;
}

namespace {

// How many characters the two texts share from their starts, or (backwards) from their ends;
// compared in blocks first, as a long text differs from its last version in one spot.
qsizetype commonPrefix(const QChar *a, const QChar *b, qsizetype n)
{
    // 512 code units, 1 KiB, per memcmp. The remainder is compared one by one.
    constexpr qsizetype block = 512;
    qsizetype i = 0;
    while (i + block <= n && std::memcmp(a + i, b + i, block * sizeof(QChar)) == 0)
        i += block;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// The same from the ends. aEnd and bEnd point one past the last character, and index -i-1 steps
// backwards.
qsizetype commonSuffix(const QChar *aEnd, const QChar *bEnd, qsizetype n)
{
    constexpr qsizetype block = 512;
    qsizetype i = 0;
    while (i + block <= n
           && std::memcmp(aEnd - i - block, bEnd - i - block, block * sizeof(QChar)) == 0)
        i += block;
    while (i < n && aEnd[-i - 1] == bEnd[-i - 1])
        ++i;
    return i;
}

} // namespace

// Turns the counts of `before` into those of `now` by recounting only the changed span. `counts`
// must hold the counts of `before` under the same useSpaces. nullopt means a comment may be
// involved, and the caller must count the whole text.
std::optional<TextCounts> recountChange(const QString &before, const QString &now,
                                        TextCounts counts, bool useSpaces,
                                        bool beforeMayHaveComment)
{
    const qsizetype shorter = qMin(before.size(), now.size());
    qsizetype start = commonPrefix(before.constData(), now.constData(), shorter);
    // The suffix is limited to what the prefix leaves, so the two never overlap. For "aa" to
    // "aaa", the prefix is 2 and the suffix is limited to 0.
    qsizetype suffix = commonSuffix(before.constData() + before.size(),
                                    now.constData() + now.size(), shorter - start);
    // Comments join the words around them and may open far from the change: no shortcut. When
    // `before` has none, one in `now` must overlap the changed part (a mark is 4 characters).
    if (beforeMayHaveComment) {
        if (opensComment(before) || opensComment(now))
            return std::nullopt;
    } else {
        // The window reaches 3 characters past each edge of the change in `now`, so a "<!--"
        // completed by typing next to existing "<!-" is still found. The end is capped at the
        // text's size.
        const qsizetype from = qMax<qsizetype>(0, start - 3);
        const qsizetype to = qMin(now.size(), now.size() - suffix + 3);
        if (opensComment(QStringView(now).mid(from, to - from)))
            return std::nullopt;
    }
    // Widen the changed span to white space on both sides (shared by both texts), so no word
    // and no surrogate pair crosses its edges and the counts of the rest stay as they were.
    const auto white = [](QChar c) { return isUnicodeWhiteSpace(c.unicode()); };
    // Moves start back until the character before it is white space or the text begins. The prefix
    // is shared, so `now` has the same characters there.
    while (start > 0 && !white(before.at(start - 1)))
        --start;
    // Shrinks the suffix until the character just before it is white space. Example: "the cat sat"
    // to "the cart sat" gives prefix 6 and suffix 5, widened to start 4 and suffix 4, so old is
    // "cat" and fresh is "cart".
    while (suffix > 0 && !white(before.at(before.size() - suffix)))
        --suffix;
    const QStringView old = QStringView(before).mid(start, before.size() - suffix - start);
    const QStringView fresh = QStringView(now).mid(start, now.size() - suffix - start);
    bool inWord = false;
    // Each span starts after white space or at the text start, so inWord begins false for both. In
    // the example, words change by −1 + 1 and characters by +1.
    counts.words -= countWordsIn(old, inWord);
    inWord = false;
    counts.words += countWordsIn(fresh, inWord);
    const CharCounts added = charCounts(fresh);
    const CharCounts removed = charCounts(old);
    // Only the count chosen by useSpaces is updated, since `counts` holds just one character
    // figure.
    counts.chars += useSpaces ? added.withSpaces - removed.withSpaces : added.withoutSpaces - removed.withoutSpaces;
    return counts;
}

// Conversions ---------------------------------------------------------------------------------

namespace {

// The types toInt and toFloat take as numbers. Bool is among them, so true converts to 1.
bool isNumberType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Truncates toward zero and saturates at the int limits. For example, -2.7 gives -2 and 1e12 gives
// INT_MAX; NaN gives 0.
int clampToInt(double d)
{
    if (std::isnan(d))
        return 0;
    d = std::trunc(d);
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

} // namespace

// Invalid or null values give 0. Numbers are clamped to the int range. Text must be a whole
// decimal number with an optional sign and surrounding spaces, so "3.5", "abc" and "" all give 0.
int toInt(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    if (isNumberType(value)) {
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return clampToInt(value.toDouble());
        const qlonglong n = value.toLongLong();
        return int(std::clamp<qlonglong>(n, std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max()));
    }
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    const QString text = value.toString();
    if (!wholeNumber.match(text).hasMatch())
        return 0;
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    // The pattern already matched, so parsing fails only on overflow. "99999999999999999999"
    // therefore gives INT_MAX.
    if (!ok) // beyond 64 bits: saturate by sign
        return text.trimmed().startsWith(u'-') ? std::numeric_limits<int>::min()
                                               : std::numeric_limits<int>::max();
    return int(std::clamp<qlonglong>(n, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

// *ok becomes false only when non-blank text fails to parse. Invalid, null and blank values give
// 0.0 with ok true.
double toFloat(const QVariant &value, bool *ok)
{
    if (ok)
        *ok = true;
    if (!value.isValid() || value.isNull())
        return 0.0;
    if (isNumberType(value))
        return value.toDouble();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return 0.0;
    bool converted = false;
    const double d = text.toDouble(&converted); // C locale, like the stored data
    if (!converted) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    return d;
}

QString toString(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const QString text = value.toString();
    // The text "None" is read as no value, like invalid and null values.
    if (text == u"None")
        return QString();
    return text;
}

// Colours and icons ---------------------------------------------------------------------------

QColor colorFromProgress(const QVariant &progress)
{
    // Below 0.3 is red and below 0.8 is blue. Above 1.2 is orange, and 0.8 to 1.2 inclusive is
    // dark green. Unparsable text reads as 0 and gives red.
    const double p = toFloat(progress);
    if (p < 0.3)
        return QColor(Qt::red);
    if (p < 0.8)
        return QColor(Qt::blue);
    if (p > 1.2)
        return QColor(QStringLiteral("#FFA500"));
    return QColor(Qt::darkGreen);
}

QColor mixColors(const QColor &a, const QColor &b, double f)
{
    // f weighs a and 1 − f weighs b. For example, red channels 200 and 100 with f 0.25 give 125.
    // int() truncates, and the clamp bounds f outside 0..1. Alpha is dropped, so the result is
    // opaque.
    const auto mix = [f](int x, int y) { return int(x * f + y * (1 - f)); };
    return QColor(std::clamp(mix(a.red(), b.red()), 0, 255),
                  std::clamp(mix(a.green(), b.green()), 0, 255),
                  std::clamp(mix(a.blue(), b.blue()), 0, 255));
}

QString mixColors(const QString &a, const QString &b, double f)
{
    // The result is written as "#rrggbb".
    return mixColors(QColor(a), QColor(b), f).name(QColor::HexRgb);
}

QColor iconColor(const QIcon &icon)
{
    // Reads the centre pixel of a 5×5 rendering. An icon that renders nothing, or smaller than
    // 3×3, gives transparent.
    const QPixmap pixmap = icon.pixmap(5, 5);
    if (pixmap.isNull())
        return QColor(Qt::transparent);
    const QImage image = pixmap.toImage();
    if (image.width() < 3 || image.height() < 3)
        return QColor(Qt::transparent);
    return image.pixelColor(2, 2);
}

QIcon iconFromColor(const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QIcon iconFromColorString(const QString &name)
{
    return iconFromColor(QColor(name));
}

namespace {

struct ThemeIconEntry
{
    const char16_t *name;
    const char16_t *icon;
};

// Maps the program's view names to theme icon names. Lookups are exact, case-sensitive and linear.
constexpr ThemeIconEntry themeIconTable[] = {
    {u"character", u"stock_people"},
    {u"characters", u"stock_people"},
    {u"plot", u"stock_shuffle"},
    {u"plots", u"stock_shuffle"},
    {u"world", u"emblem-web"},
    {u"outline", u"view-outline"},
    {u"label", u"folder_color_picker"},
    {u"status", u"applications-development"},
    {u"text", u"view-text"},
    {u"card", u"view-card"},
    {u"tree", u"view-list-tree"},
    {u"spelling", u"tools-check-spelling"},
};

} // namespace

QString themeIconName(const QString &name)
{
    for (const ThemeIconEntry &entry : themeIconTable) {
        if (name == QStringView(entry.name))
            return QString::fromUtf16(entry.icon);
    }
    // An unknown name gives an empty string, which themeIcon turns into an empty QIcon without
    // asking the theme.
    return QString();
}

// Returns the icon column in table order, repeats included: stock_people and stock_shuffle appear
// twice.
QStringList themeIconNames()
{
    QStringList names;
    for (const ThemeIconEntry &entry : themeIconTable)
        names << QString::fromUtf16(entry.icon);
    return names;
}

QIcon themeIcon(const QString &name)
{
    const QString icon = themeIconName(name);
    if (icon.isEmpty())
        return QIcon();
    return QIcon::fromTheme(icon);
}

QStringList customIcons()
{
    // Built once on first call. calendar-01 to calendar-10 are added, then the list is sorted,
    // because std::unique removes only adjacent repeats.
    static const QStringList icons = [] {
        QStringList list = {
            QStringLiteral("application-community"), QStringLiteral("application-menu"),
            QStringLiteral("applications-boardgames"), QStringLiteral("applications-chat"),
            QStringLiteral("applications-debugging"), QStringLiteral("applications-development"),
            QStringLiteral("applications-education"), QStringLiteral("applications-games"),
            QStringLiteral("applications-geography"), QStringLiteral("applications-internet"),
            QStringLiteral("applications-libraries"), QStringLiteral("applications-physics"),
            QStringLiteral("applications-publishing"), QStringLiteral("applications-puzzles"),
            QStringLiteral("applications-roleplaying"), QStringLiteral("applications-science"),
            QStringLiteral("applications-sports"), QStringLiteral("applications-versioncontrol"),
            QStringLiteral("arrow-down"), QStringLiteral("arrow-down-double"),
            QStringLiteral("arrow-left"), QStringLiteral("arrow-left-double"),
            QStringLiteral("arrow-right"), QStringLiteral("arrow-right-double"),
            QStringLiteral("arrow-up"), QStringLiteral("arrow-up-double"),
            QStringLiteral("blue-folder"), QStringLiteral("brown-folder"),
            QStringLiteral("custom-folder"), QStringLiteral("default-folder"),
            QStringLiteral("dialog-question"), QStringLiteral("dialog-warning"),
            QStringLiteral("document-save"), QStringLiteral("emblem-added"),
            QStringLiteral("emblem-art"), QStringLiteral("emblem-camera"),
            QStringLiteral("emblem-checked"), QStringLiteral("emblem-danger"),
            QStringLiteral("emblem-development"), QStringLiteral("emblem-downloads"),
            QStringLiteral("emblem-dropbox-app"), QStringLiteral("emblem-dropbox-selsync"),
            QStringLiteral("emblem-dropbox-syncing"), QStringLiteral("emblem-dropbox-uptodate"),
            QStringLiteral("emblem-error"), QStringLiteral("emblem-favorites"),
            QStringLiteral("emblem-generic"), QStringLiteral("emblem-insync-des-error"),
            QStringLiteral("emblem-insync-error"), QStringLiteral("emblem-marketing"),
            QStringLiteral("emblem-money"), QStringLiteral("emblem-music"),
            QStringLiteral("emblem-noread"), QStringLiteral("emblem-people"),
            QStringLiteral("emblem-personal"), QStringLiteral("emblem-plan"),
            QStringLiteral("emblem-presentation"), QStringLiteral("emblem-sales"),
            QStringLiteral("emblem-shared"), QStringLiteral("emblem-sound"),
            QStringLiteral("emblem-system"), QStringLiteral("emblem-urgent"),
            QStringLiteral("emblem-videos"), QStringLiteral("emblem-web"),
            QStringLiteral("face-angel"), QStringLiteral("face-angry"),
            QStringLiteral("face-clown"), QStringLiteral("face-confused"),
            QStringLiteral("face-cool"), QStringLiteral("face-devilish"),
            QStringLiteral("face-glasses"), QStringLiteral("face-in-love"),
            QStringLiteral("face-monkey"), QStringLiteral("face-ninja"),
            QStringLiteral("face-pirate"), QStringLiteral("face-sick"),
            QStringLiteral("face-sleeping"), QStringLiteral("face-uncertain"),
            QStringLiteral("feed-marked-symbolic"), QStringLiteral("feed-non-starred"),
            QStringLiteral("feed-starred"), QStringLiteral("feed-unmarked-symbolic"),
            QStringLiteral("folder-home"), QStringLiteral("folder-music"),
            QStringLiteral("folder-pictures"), QStringLiteral("folder-projects"),
            QStringLiteral("folder-publicshare"), QStringLiteral("folder-remote"),
            QStringLiteral("folder-saved-search"), QStringLiteral("folder-saved-search-alt"),
            QStringLiteral("folder-sound"), QStringLiteral("folder-tag"),
            QStringLiteral("folder_color_picker"), QStringLiteral("gnome-settings"),
            QStringLiteral("gohome"), QStringLiteral("green-folder"),
            QStringLiteral("grey-folder"), QStringLiteral("gtk-index"), QStringLiteral("info"),
            QStringLiteral("media-eject"), QStringLiteral("media-flash"),
            QStringLiteral("media-floppy"), QStringLiteral("media-optical"),
            QStringLiteral("media-playback-pause"), QStringLiteral("media-playback-record"),
            QStringLiteral("media-playback-start"), QStringLiteral("media-playback-start-rtl"),
            QStringLiteral("media-playback-stop"), QStringLiteral("notification-new-symbolic"),
            QStringLiteral("orange-folder"), QStringLiteral("package_multimedia"),
            QStringLiteral("pink-folder"), QStringLiteral("purple-folder"),
            QStringLiteral("red-folder"), QStringLiteral("stock_calendar"),
            QStringLiteral("stock_home"), QStringLiteral("stock_mic"), QStringLiteral("stock_no"),
            QStringLiteral("stock_notes"), QStringLiteral("stock_people"),
            QStringLiteral("stock_refresh"), QStringLiteral("stock_score-high"),
            QStringLiteral("stock_score-higher"), QStringLiteral("stock_score-highest"),
            QStringLiteral("stock_score-low"), QStringLiteral("stock_score-lower"),
            QStringLiteral("stock_score-lowest"), QStringLiteral("stock_score-normal"),
            QStringLiteral("stock_shuffle"), QStringLiteral("stock_task"),
            QStringLiteral("stock_timezone"), QStringLiteral("stock_trash_empty"),
            QStringLiteral("stock_trash_full"), QStringLiteral("stock_yes"),
            QStringLiteral("system-help"), QStringLiteral("text-plain"),
            QStringLiteral("yellow-folder"),
        };
        // Zero-padded to two digits, so 1 becomes "calendar-01".
        for (int i = 1; i <= 10; ++i)
            list << QStringLiteral("calendar-%1").arg(i, 2, 10, QLatin1Char('0'));
        // QString's operator< compares UTF-16 code units, which is code-value order here.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    return icons;
}

// Adds the system icon folders and the bundled icons folder to the theme search path, skipping
// those already present and keeping the existing order. It then picks the dark or light bundled
// theme and its fallback folder from the palette.
void useIconTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    // Some platform plugins (offscreen, minimal) list no system folders, yet the bundled theme
    // inherits the desktop's free themes.
    QStringList candidates = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                       QStandardPaths::LocateDirectory);
    candidates << appPath(QStringLiteral("icons"));
    for (const QString &path : std::as_const(candidates)) {
        if (!paths.contains(path))
            paths << path;
    }
    QIcon::setThemeSearchPaths(paths);
    // Line icons drawn dark vanish on a dark window: the dark variant draws them light.
    const auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QPalette palette = gui ? QGuiApplication::palette() : QPalette();
    // Dark means the window background is darker than its text. Without a QGuiApplication, a
    // default QPalette decides.
    const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    QIcon::setThemeName(dark ? QStringLiteral("NumixPlqDark") : QStringLiteral("NumixPlq"));
    QIcon::setFallbackSearchPaths({appPath(dark ? QStringLiteral("icons/fallback/dark") : QStringLiteral("icons/fallback/light"))});
}

// Each channel is random in 0–255. With a valid mix colour, each is averaged with it by integer
// division, pulling the result halfway toward it.
QColor randomColor(const QColor &mix)
{
    auto *random = QRandomGenerator::global();
    int r = int(random->bounded(256));
    int g = int(random->bounded(256));
    int b = int(random->bounded(256));
    if (mix.isValid()) {
        r = (r + mix.red()) / 2;
        g = (g + mix.green()) / 2;
        b = (b + mix.blue()) / 2;
    }
    return QColor(r, g, b);
}

// Folders and files ---------------------------------------------------------------------------

namespace {

QString executableDir()
{
    // applicationDirPath needs the application object, so it is used only when one exists.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists (early start-up, some tools) ask the kernel.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // canonicalFilePath follows the /proc link to the running executable's real file.
    return QFileInfo(self.canonicalFilePath()).absolutePath();
}

// An empty suffix returns the base unchanged. Otherwise the joined path is cleaned, so "." and
// ".." parts collapse.
QString joinPath(const QString &base, const QString &suffix)
{
    if (suffix.isEmpty())
        return base;
    return QDir::cleanPath(base + u'/' + suffix);
}

} // namespace

// With resolveLinks, links in the folder are resolved. If that yields nothing, the plain folder is
// returned.
QString getPellucidanPath(bool resolveLinks)
{
    const QString dir = executableDir();
    if (!resolveLinks)
        return dir;
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return canonical.isEmpty() ? dir : canonical;
}

QString appPath(const QString &suffix)
{
    // Computed once per process. A share folder created or removed later is not noticed.
    static const QString base = [] {
        const QString exeDir = getPellucidanPath();
        // Built and installed alike: <prefix>/bin beside <prefix>/share/pellucidan.
        const QFileInfo shared(exeDir + QStringLiteral("/../share/pellucidan"));
        if (shared.isDir())
            return shared.canonicalFilePath();
        return exeDir;
    }();
    return joinPath(base, suffix);
}

// Creates the folder when missing. A failure is only logged and the path is still returned, so
// callers must cope with a folder that may not exist.
QString writablePath(const QString &suffix)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString path = joinPath(base, suffix);
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        qCWarning(lcFunctions) << "Cannot create the folder" << path;
    return path;
}

// The bundled folder comes first, then the user's. findFirstFile searches them in that order.
QStringList allPaths(const QString &suffix)
{
    return {appPath(suffix), writablePath(suffix)};
}

QString tempFile(const QString &name)
{
    return QDir(QDir::tempPath()).filePath(name);
}

// The pattern must match from the start of an entry name but need not reach its end, so "bg"
// matches "bg.png". Entries, hidden ones included, are tried in name order, and the first match
// wins.
QString findFirstFile(const QString &regex, const QString &path)
{
    const QRegularExpression expression(regex);
    if (!expression.isValid()) {
        qCWarning(lcFunctions) << "Invalid file pattern" << regex << expression.errorString();
        return QString();
    }
    const QStringList folders = allPaths(path);
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (!dir.exists()) {
            qCWarning(lcFunctions) << "Missing resource folder" << folder;
            continue;
        }
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QString &entry : entries) {
            if (expression
                    .match(entry, 0, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption)
                    .hasMatch())
                return dir.filePath(entry);
        }
    }
    return QString();
}

// Escaped so dots match only dots. Being anchored only at the start, a longer name beginning with
// `filename` matches too.
QString findBackground(const QString &filename)
{
    return findFirstFile(QRegularExpression::escape(filename), QStringLiteral("resources/backgrounds"));
}

namespace {

// Returns the first line with its line break kept. An empty file gives an empty string. On an open
// failure, *error is set and nullopt is returned.
std::optional<QString> readFirstLine(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    const QByteArray line = file.readLine();
    return QString::fromUtf8(line);
}

} // namespace

// The last space-separated word of .git/HEAD is taken as a path inside .git; for "ref:
// refs/heads/main" that is "refs/heads/main". The first line of that file, trimmed, is the
// revision. No .git folder gives an empty result and no error.
QString getGitRevision(const QString &base, QString *error)
{
    const QDir git(joinPath(base, QStringLiteral(".git")));
    if (!git.exists())
        return QString();
    const std::optional<QString> head = readFirstLine(git.filePath(QStringLiteral("HEAD")), error);
    if (!head)
        return QString();
    const QStringList words = head->split(u' ', Qt::SkipEmptyParts);
    const QString reference = words.isEmpty() ? QString() : words.last().trimmed();
    // A reference containing ".." is refused, so the second read stays within .git.
    if (reference.isEmpty() || reference.contains(u"..")) {
        if (error)
            *error = QStringLiteral("unexpected HEAD: ") + head->trimmed();
        return QString();
    }
    const std::optional<QString> revision = readFirstLine(git.filePath(reference), error);
    if (!revision)
        return QString();
    return revision->trimmed();
}

// Gives "" when no revision is known, "#ERROR" after any error, and otherwise "#" followed by the
// revision, cut to 7 characters in short form.
QString getGitRevisionAsString(const QString &base, bool shortForm)
{
    QString error;
    const QString revision = getGitRevision(base, &error);
    if (!error.isEmpty()) {
        qCWarning(lcFunctions, "Failed to obtain Git revision: %s", qUtf8Printable(error));
        return QStringLiteral("#ERROR");
    }
    if (revision.isEmpty())
        return QString();
    return u'#' + (shortForm ? revision.left(7) : revision);
}

// Search --------------------------------------------------------------------------------------

QList<SearchMatch> search(const QRegularExpression &regex, const QString &text)
{
    QList<SearchMatch> results;
    // Null text or an invalid pattern gives no matches. An empty, non-null text is still searched.
    if (text.isNull() || !regex.isValid())
        return results;
    auto it = regex.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        // Each match keeps the whole text so context() can build its snippet later.
        results.append({start, end, text});
    }
    return results;
}

QString SearchMatch::context() const
{
    return getSearchResultContext(text, start, end);
}

// Builds a one-line snippet with the match in <b>…</b>. Each side gets up to (max(match, 600) −
// match) / 2 characters, stopping at a line break, so a 10-character match gets up to 295 per
// side. "[...]" marks a side that was cut.
QString getSearchResultContext(const QString &text, qsizetype start, qsizetype end)
{
    const qsizetype length = text.size();
    // Positions are clamped into the text, with end never before start.
    start = std::clamp<qsizetype>(start, 0, length);
    end = std::clamp<qsizetype>(end, start, length);
    const qsizetype matchSize = end - start;
    const qsizetype contextSize = std::max<qsizetype>(matchSize, 600);
    const qsizetype extraSize = (contextSize - matchSize) / 2;

    qsizetype i = start - 1;
    // Stops at index 0, at the extra limit, or on a newline, which stays in the piece and is
    // removed by clean.
    while (i > 0 && start - i < extraSize && text.at(i) != u'\n')
        --i;
    const qsizetype from = std::max<qsizetype>(i, 0);

    qsizetype j = end;
    while (j < length && j - end < extraSize && text.at(j) != u'\n')
        ++j;

    // Line breaks are dropped so the snippet stays on one line.
    const auto clean = [](QString piece) {
        piece.remove(u'\n');
        piece.remove(u'\r');
        return piece;
    };

    QString context;
    // i > 0 means the text's start was not reached, whether by the limit or by a newline.
    if (i > 0)
        context += QStringLiteral("[...] ");
    context += clean(text.mid(from, start - from)) + QStringLiteral("<b>") +
               clean(text.mid(start, matchSize)) + QStringLiteral("</b>") +
               clean(text.mid(end, j - end));
    if (j < length)
        context += QStringLiteral(" [...]");
    return context;
}
