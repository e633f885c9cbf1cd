/*
 * Reads, writes and renders full-screen themes, each held as a map from INI keys to values seeded
 * by themeDefaults. Loading starts from the defaults and overlays every key the file holds,
 * converted to the default's type. It then resets the name, replaces an unusable font, and clamps
 * sizes and colours. Saving writes the known keys to a scratch INI file and puts that text in
 * place of the theme file. themeTextRect places the text area on a screen, generateTheme paints
 * the colour, the picture and the translucent rounded area, and setThemeEditorDatas fits an editor
 * over that area and styles it. createThemePreview combines these into a scaled picture with a
 * full-scale inset and caches it per file.
 */
#include "ui/fullscreen/themes.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "ui/editors/mdeditview.h"
#include "ui/highlighters/basichighlighter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>

Q_LOGGING_CATEGORY(lcThemes, "pellucidan.fullscreen.themes")

using namespace Qt::StringLiterals;

namespace {

// A theme is a few hundred bytes; anything far larger is not one of ours.
constexpr qint64 maxThemeFileSize = 1024 * 1024;

// A missing or non-numeric value reads as 0.
int intValue(const QVariantMap &theme, const QString &key)
{
    return theme.value(key).toInt();
}

// An unparsable string gives an invalid QColor; clampTheme replaces such values for the four
// colour keys.
QColor colorValue(const QVariantMap &theme, const QString &key)
{
    return QColor(theme.value(key).toString());
}

// The stored value in the type of its default; an unreadable value keeps the default.
QVariant typedValue(const QVariant &stored, const QVariant &fallback)
{
    // An unquoted value with commas (a font description) reads back as a list.
    const QString joined = stored.typeId() == QMetaType::QStringList
                               ? stored.toStringList().join(u',')
                               : stored.toString();
    // Only the default's type decides how the text is read: Int and Bool are parsed from the
    // trimmed text, for example " 42 " becomes 42.
    const QString text = joined.trimmed();
    switch (fallback.typeId()) {
    case QMetaType::Int: {
        bool ok = false;
        const int number = text.toInt(&ok);
        return ok ? QVariant(number) : fallback;
    }
    case QMetaType::Bool:
        // Accepts true or false in any case, or 1 and 0. Any other word, such as "yes", keeps the
        // default.
        if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0 || text == u"1")
            return true;
        if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0 || text == u"0")
            return false;
        return fallback;
    default:
        // Strings, colours and fonts keep the joined text as it was, untrimmed.
        return joined;
    }
}

// Values that would draw nothing sensible (negative sizes, opacities past 100) are brought
// into range, so a hand-edited theme cannot break the window's layout.
void clampTheme(QVariantMap &theme)
{
    // A missing or non-numeric value reads as 0 before clamping, and the key is always rewritten
    // as an int. For example, an opacity of 150 becomes 100, and a line spacing of 0 becomes 1.
    const auto clamp = [&theme](const QString &key, int low, int high) {
        theme[key] = std::clamp(theme.value(key).toInt(), low, high);
    };
    clamp(u"Foreground/Opacity"_s, 0, 100);
    clamp(u"Foreground/Margin"_s, 0, 10000);
    clamp(u"Foreground/Padding"_s, 0, 10000);
    clamp(u"Foreground/Rounding"_s, 0, 10000);
    clamp(u"Foreground/Width"_s, 0, 100000);
    clamp(u"Spacings/LineSpacing"_s, 1, 1000);
    clamp(u"Spacings/ParagraphAbove"_s, 0, 10000);
    clamp(u"Spacings/ParagraphBelow"_s, 0, 10000);
    clamp(u"Spacings/TabWidth"_s, 0, 10000);
    // A colour QColor cannot parse goes back to its default; for example, "nope" in Text/Color
    // becomes #ffffff.
    for (const QString &key : {u"Background/Color"_s, u"Foreground/Color"_s, u"Text/Color"_s,
                               u"Text/Misspelled"_s}) {
        if (!QColor(theme.value(key).toString()).isValid())
            theme[key] = themeDefaults().value(key);
    }
}

// Both loading and naming go through this check: the path must be a regular readable file of at
// most 1 MiB, and a larger one is logged and skipped.
bool readableThemeFile(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return false;
    if (info.size() > maxThemeFileSize) {
        qCWarning(lcThemes) << "Theme file too large, ignored:" << file;
        return false;
    }
    return true;
}

QImage loadBackground(const QVariantMap &theme)
{
    const QString name = theme.value(u"Background/ImageFile"_s).toString();
    // A type of 0 or below means no picture, even when a file is named.
    if (name.isEmpty() || intValue(theme, u"Background/Type"_s) <= 0)
        return {};
    // An empty result is taken to mean the picture was not found.
    const QString path = findBackground(name);
    if (path.isEmpty()) {
        qCDebug(lcThemes) << "Background picture not found:" << name;
        return {};
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcThemes) << "Cannot read the background picture" << path << reader.errorString();
    return image;
}

// The type numbers follow the order of themeBackgroundTypes, and any other number draws nothing.
// The area starts at the origin because the pixmap is screen-sized, whatever the screen's global
// position.
void drawBackground(QPainter &painter, const QImage &image, int type, const QRect &screen)
{
    const QRect area(QPoint(0, 0), screen.size());
    switch (type) {
    case 1:
        painter.drawTiledPixmap(area, QPixmap::fromImage(image));
        return;
    case 2: {
        // Drawn at natural size around the centre, so a picture larger than the screen is cut
        // equally on each side.
        QRect target(QPoint(0, 0), image.size());
        target.moveCenter(area.center());
        painter.drawImage(target, image);
        return;
    }
    case 3:
        painter.drawImage(area, image);
        return;
    case 4:
    case 5: {
        // A 1000x500 picture on 1920x1080 scales to 1920x960 for type 4, leaving bands above and
        // below. For type 5 it becomes 2160x1080, overflowing by 120 on each side.
        const QSize size = image.size().scaled(area.size(), type == 4 ? Qt::KeepAspectRatio
                                                                      : Qt::KeepAspectRatioByExpanding);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(area.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        return;
    }
    default:
        return;
    }
}

// A hit needs the theme, screen and size to all match the stored ones, so a changed file or size
// draws again.
struct CachedPreview
{
    QVariantMap theme;
    QRect screen;
    QSize size;
    QPixmap pixmap;
};

QHash<QString, CachedPreview> &previewCache()
{
    // A single function-local cache, shared by every call and created on first use.
    static QHash<QString, CachedPreview> cache;
    return cache;
}

// An editor for the preview only: it needs the Markdown highlighter without being bound.
class PreviewEdit : public MDEditView
{
public:
    using MDEditView::MDEditView;
    using MDEditView::replaceHighlighter;
};

} // namespace

// Its keys are the only ones loading reads and saving writes, and the type of each value decides
// how typedValue parses it. The font default is the application font at the time of the call.
QVariantMap themeDefaults()
{
    return {
        {u"Name"_s, QString()},
        {u"Background/Color"_s, u"#000000"_s},
        {u"Background/ImageFile"_s, QString()},
        {u"Background/Type"_s, 0},
        {u"Foreground/Color"_s, u"#ffffff"_s},
        {u"Foreground/Opacity"_s, 50},
        {u"Foreground/Margin"_s, 40},
        {u"Foreground/Padding"_s, 10},
        {u"Foreground/Position"_s, 1},
        {u"Foreground/Rounding"_s, 5},
        {u"Foreground/Width"_s, 700},
        {u"Text/Color"_s, u"#ffffff"_s},
        {u"Text/Font"_s, QApplication::font().toString()},
        {u"Text/Misspelled"_s, u"#ff0000"_s},
        {u"Spacings/Alignment"_s, 0},
        {u"Spacings/IndentFirstLine"_s, false},
        {u"Spacings/LineSpacing"_s, 100},
        {u"Spacings/ParagraphAbove"_s, 0},
        {u"Spacings/ParagraphBelow"_s, 0},
        {u"Spacings/TabWidth"_s, 48},
    };
}

// Each list index is the Background/Type value that drawBackground uses.
QStringList themeBackgroundTypes()
{
    return {
        QCoreApplication::translate("Themes", "No Image"),
        QCoreApplication::translate("Themes", "Tiled"),
        QCoreApplication::translate("Themes", "Centered"),
        QCoreApplication::translate("Themes", "Stretched"),
        QCoreApplication::translate("Themes", "Scaled"),
        QCoreApplication::translate("Themes", "Zoomed"),
    };
}

QVariantMap loadThemeDatas(const QString &file)
{
    QVariantMap theme = themeDefaults();
    if (readableThemeFile(file)) {
        // A read error is logged but does not stop the loop; keys the settings object does not
        // contain keep their defaults.
        const QSettings ini(file, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            qCWarning(lcThemes) << "Cannot read the theme file" << file;
        // Only default keys are looked up, so unknown keys in the file are ignored.
        for (auto it = theme.begin(); it != theme.end(); ++it) {
            if (ini.contains(it.key()))
                it.value() = typedValue(ini.value(it.key()), it.value());
        }
    }
    theme[u"Name"_s] = getThemeName(file);
    // A font string that QFont cannot parse falls back to the application font.
    if (QFont font; !font.fromString(theme.value(u"Text/Font"_s).toString()))
        theme[u"Text/Font"_s] = QApplication::font().toString();
    clampTheme(theme);
    return theme;
}

QString getThemeName(const QString &file)
{
    if (readableThemeFile(file)) {
        const QSettings ini(file, QSettings::IniFormat);
        const QString name = ini.value(u"Name"_s).toString();
        if (!name.isEmpty())
            return name;
    }
    // Without a Name entry, the file name minus its last suffix is used: "night.theme" gives
    // "night", and "a.b.theme" gives "a.b".
    return QFileInfo(file).completeBaseName();
}

ThemeWriteResult saveThemeDatas(const QString &file, const QVariantMap &theme)
{
    // QSettings writes in place; the INI text is made aside and then replaces the file whole.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {false, QCoreApplication::translate("Themes", "Cannot create a temporary folder: %1")
                           .arg(scratch.errorString())};
    // The draft lives inside the scratch folder, which is removed with everything in it when the
    // function returns.
    const QString draft = scratch.filePath(u"draft.theme"_s);
    {
        // The settings object is closed at the end of this block, before the draft is opened for
        // reading.
        QSettings ini(draft, QSettings::IniFormat);
        const QVariantMap defaults = themeDefaults();
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
            // Only default keys that the theme holds are written, each in its default's type.
            // Absent keys are left out, so loading fills them from the defaults.
            if (theme.contains(it.key()))
                ini.setValue(it.key(), typedValue(theme.value(it.key()), it.value()));
        }
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return {false, QCoreApplication::translate("Themes", "Cannot write the theme %1")
                               .arg(QDir::toNativeSeparators(file))};
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        return {false, written.errorString()};
    const WriteResult result = writeFileAtomically(file, written.readAll());
    if (!result.ok) {
        qCWarning(lcThemes) << "Theme not saved:" << result.error;
        return {false, result.error};
    }
    // Drops the stale preview for this file.
    previewCache().remove(file);
    return {true, QString()};
}

// Folders are taken in the order allPaths gives them and sorted by name within each folder; only
// readable *.theme files are listed.
QStringList themeFiles()
{
    QStringList files;
    for (const QString &folder : allPaths(u"resources/themes"_s)) {
        const QDir dir(folder);
        const QStringList names = dir.entryList({u"*.theme"_s}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names)
            files << dir.filePath(name);
    }
    return files;
}

QString findThemePath(const QString &name)
{
    const QStringList files = themeFiles();
    if (!name.isEmpty()) {
        const QString wanted = name + u".theme"_s;
        for (const QString &file : files) {
            // Matching is on the file name, case-sensitive, and not on the Name key; the first
            // file in list order wins.
            if (QFileInfo(file).fileName().startsWith(wanted))
                return file;
        }
        qCDebug(lcThemes) << "No theme named" << name << "- using another one";
    }
    // With no theme files at all, this returns an empty string.
    return files.value(0);
}

// For example, on a 1920x1080 screen with margin 40 and width 700, the space left is 1840. Centred
// (1) gives 610,40 700x1000, left (0) starts at x 40, right (2) starts at 1920-40-700 = 1180, and
// full (3) widens to 1840 at x 40.
QRect themeTextRect(const QVariantMap &theme, const QRect &screen)
{
    const int margin = intValue(theme, u"Foreground/Margin"_s);
    const int available = std::max(0, screen.width() - 2 * margin);
    int width = std::min(intValue(theme, u"Foreground/Width"_s), available);
    const int height = std::max(0, screen.height() - 2 * margin);
    int x = margin;
    switch (intValue(theme, u"Foreground/Position"_s)) {
    case 0:
        break;
    case 2:
        x = screen.width() - margin - width;
        break;
    case 3:
        width = available;
        break;
    default: // centred, also for positions the format does not know
        x = (screen.width() - width) / 2;
        break;
    }
    return QRect(x, margin, width, height);
}

// The area is inset by the padding, and the paragraph-above space is also added at the top.
// Padding 10 on 610,40 700x1000 gives 620,50 680x980.
QRect themeEditorGeometry(const QVariantMap &theme, const QRect &textRect)
{
    const int padding = intValue(theme, u"Foreground/Padding"_s);
    const int above = intValue(theme, u"Spacings/ParagraphAbove"_s);
    QRect rect = textRect.adjusted(padding, padding + above, -padding, -padding);
    // Padding larger than the area would give negative sizes, so they are held at zero.
    if (rect.width() < 0)
        rect.setWidth(0);
    if (rect.height() < 0)
        rect.setHeight(0);
    return rect;
}

QPixmap generateTheme(const QVariantMap &theme, const QRect &screen)
{
    // Never smaller than 1x1, so an empty screen rect still gives a pixmap that can be filled.
    QPixmap pixmap(screen.size().expandedTo(QSize(1, 1)));
    pixmap.fill(colorValue(theme, u"Background/Color"_s));
    QPainter painter(&pixmap);
    const QImage image = loadBackground(theme);
    if (!image.isNull())
        drawBackground(painter, image, intValue(theme, u"Background/Type"_s), screen);

    QColor area = colorValue(theme, u"Foreground/Color"_s);
    // Percent to alpha with integer division: 50 gives 12750/100 = 127.
    area.setAlpha(intValue(theme, u"Foreground/Opacity"_s) * 255 / 100);
    const int rounding = intValue(theme, u"Foreground/Rounding"_s);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(area);
    painter.drawRoundedRect(themeTextRect(theme, screen), rounding, rounding);
    return pixmap;
}

// Alignment 0, 1 and 2 mean left, centre and right, and any other value justifies. Line spacing is
// a percentage, so 150 means one and a half lines. The first-line indent reuses the tab width.
QTextBlockFormat getThemeBlockFormat(const QVariantMap &theme)
{
    QTextBlockFormat format;
    switch (intValue(theme, u"Spacings/Alignment"_s)) {
    case 0:
        format.setAlignment(Qt::AlignLeft);
        break;
    case 1:
        format.setAlignment(Qt::AlignCenter);
        break;
    case 2:
        format.setAlignment(Qt::AlignRight);
        break;
    default:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    format.setLineHeight(intValue(theme, u"Spacings/LineSpacing"_s),
                         QTextBlockFormat::ProportionalHeight);
    format.setTextIndent(theme.value(u"Spacings/IndentFirstLine"_s).toBool()
                             ? intValue(theme, u"Spacings/TabWidth"_s)
                             : 0);
    format.setTopMargin(intValue(theme, u"Spacings/ParagraphAbove"_s));
    format.setBottomMargin(intValue(theme, u"Spacings/ParagraphBelow"_s));
    return format;
}

void setThemeEditorDatas(textEditView *editor, const QVariantMap &theme, const QPixmap &pixmap,
                         const QRect &screen)
{
    Q_UNUSED(pixmap)
    editor->setGeometry(themeEditorGeometry(theme, themeTextRect(theme, screen)));
    // No background is painted by the editor or its viewport, so whatever is drawn behind it shows
    // through.
    editor->setAttribute(Qt::WA_NoSystemBackground);
    editor->viewport()->setAutoFillBackground(false);
    editor->setDefaultBlockFormat(getThemeBlockFormat(theme));
    const int tabWidth = intValue(theme, u"Spacings/TabWidth"_s);
    editor->setTabStopDistance(tabWidth);
    editor->document()->setIndentWidth(tabWidth);
    if (BasicHighlighter *highlighter = editor->highlighter()) {
        highlighter->setMisspelledColor(colorValue(theme, u"Text/Misspelled"_s));
        highlighter->setDefaultCharFormat(QTextCharFormat());
    }

    const QColor text = colorValue(theme, u"Text/Color"_s);
    QFont font;
    font.fromString(theme.value(u"Text/Font"_s).toString());
    // Text with a grey value above 127 counts as light. Selected text then takes the text colour
    // as its background and black or white on top, so white text is selected as black on white.
    const QString selection = qGray(text.rgb()) > 127 ? u"black"_s : u"white"_s;
    // The family is quoted so names with spaces or punctuation stay one value.
    QString family = font.family();
    // Strips characters that could end the quoted value or the style rule early.
    family.remove(u'"').remove(u';').remove(u'}');
    // A font set in pixels has no point size (it reads -1), so 12 points is used instead.
    editor->setStyleSheet(u"background: transparent; color: %1; font-family: \"%2\"; "
                          u"font-size: %3pt; selection-color: %4; selection-background-color: %5;"_s
                              .arg(text.name(), family)
                              .arg(font.pointSizeF() > 0 ? font.pointSizeF() : 12.0)
                              .arg(selection, text.name()));
    editor->setThemeMode(true, theme);
    if (BasicHighlighter *highlighter = editor->highlighter())
        highlighter->updateColorScheme();
}

// Reads at most 64 KiB of sample text; a missing file is logged and the preview shows no text. A
// throwaway editor gets the same geometry as the live one and is painted onto the pixmap at that
// spot.
void addThemePreviewText(QPixmap &pixmap, const QVariantMap &theme, const QRect &screen)
{
    QString sample;
    QFile file(appPath(u"resources/themes/preview.txt"_s));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        sample = QString::fromUtf8(file.read(64 * 1024));
    else
        qCWarning(lcThemes) << "Cannot read the preview text" << file.fileName();

    PreviewEdit editor(nullptr, QModelIndex(), QString(), false);
    editor.setFrameShape(QFrame::NoFrame);
    editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor.setEnabled(true);
    editor.setPlainText(sample);
    editor.setReadOnly(true);
    setThemeEditorDatas(&editor, theme, pixmap, screen);
    editor.replaceHighlighter();
    const QRect geometry = editor.geometry();
    editor.ensurePolished();
    QPainter painter(&pixmap);
    // Only DrawChildren is passed, without DrawWindowBackground, so the theme already painted on
    // the pixmap stays beneath the text.
    editor.render(&painter, geometry.topLeft(), QRegion(QRect(QPoint(0, 0), geometry.size())),
                  QWidget::DrawChildren);
}

QPixmap createThemePreview(const QVariant &themeOrFile, const QRect &screen, const QSize &size)
{
    QString path;
    QVariantMap theme;
    // A string is a theme file path, which is loaded and checked against the cache; anything else
    // is read as a theme map.
    if (themeOrFile.typeId() == QMetaType::QString) {
        path = themeOrFile.toString();
        theme = loadThemeDatas(path);
        const auto cached = previewCache().constFind(path);
        // The loaded theme is compared too, so a file changed by other means still gets a fresh
        // preview.
        if (cached != previewCache().cend() && cached->theme == theme && cached->screen == screen
            && cached->size == size)
            return cached->pixmap;
    } else {
        theme = themeOrFile.toMap();
        // Missing keys are filled from the defaults and the result is clamped. Unlike loading, the
        // values already present are not converted to their default types.
        const QVariantMap defaults = themeDefaults();
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
            if (!theme.contains(it.key()))
                theme.insert(it.key(), it.value());
        }
        clampTheme(theme);
    }

    QPixmap full = generateTheme(theme, screen);
    addThemePreviewText(full, theme, screen);
    QPixmap preview = full.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // A detail at full scale shows the font and spacing that the small picture blurs.
    const int w = preview.width() / 10;
    const int h = preview.height() / 10;
    const QRect textRect = themeTextRect(theme, screen);
    const QRect inset(w, h, 4 * w, 5 * h);
    const QRect source(textRect.left() - w / 3, textRect.top() - h / 3, inset.width(), inset.height());
    {
        QPainter painter(&preview);
        painter.fillRect(inset, colorValue(theme, u"Background/Color"_s));
        painter.drawPixmap(inset, full, source);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inset);
    }

    if (!path.isEmpty()) {
        // Past 64 entries the whole cache is emptied, which keeps its memory bounded.
        if (previewCache().size() > 64)
            previewCache().clear();
        previewCache().insert(path, {theme, screen, size, preview});
    }
    return preview;
}
