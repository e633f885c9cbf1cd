#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QVariant>
#include <QVariantMap>

class textEditView;

// Themes of the distraction-free editor: INI files ending in ".theme" in the resources/themes
// folders of the installation and of the user's data folder. A loaded theme is a map from the
// keys below ("Background/Color", "Foreground/Width"...) to values of their default's type.

// Every key with its default value; "Name" is empty (the file name stands in for it).
QVariantMap themeDefaults();
// The labels of the background picture layouts, by Background/Type (translated).
QStringList themeBackgroundTypes();

// The theme's values, defaults filled in for missing or unreadable keys. A file that cannot be
// read (missing, not a file, oversized) gives the defaults.
QVariantMap loadThemeDatas(const QString &file);
// The file's Name key, or the file name without its extension.
QString getThemeName(const QString &file);
struct ThemeWriteResult
{
    bool ok = false;
    QString error; // empty on success
};
// Writes every known key of the theme to the file, replacing it atomically.
ThemeWriteResult saveThemeDatas(const QString &file, const QVariantMap &theme);

// Every ".theme" file of the theme folders, installation first, each folder by name.
QStringList themeFiles();
// The first theme file whose name starts with the name and ".theme"; otherwise any theme file;
// empty when there is none at all.
QString findThemePath(const QString &name);

// Where the text area lies on a screen of that rectangle.
QRect themeTextRect(const QVariantMap &theme, const QRect &screen);
// The editor's place inside the text area.
QRect themeEditorGeometry(const QVariantMap &theme, const QRect &textRect);
// The screen-sized background: colour, picture, and the rounded text area.
QPixmap generateTheme(const QVariantMap &theme, const QRect &screen);
// Paragraph layout of the theme's text.
QTextBlockFormat getThemeBlockFormat(const QVariantMap &theme);
// Places and dresses the editor for the theme (colours, font, spacing, theme mode).
void setThemeEditorDatas(textEditView *editor, const QVariantMap &theme, const QPixmap &pixmap,
                         const QRect &screen);
// A small picture of the theme (a file path or a values map) on a screen of that rectangle,
// with a full-scale detail of the text inset. Previews of files are cached while the file's
// values stay the same.
QPixmap createThemePreview(const QVariant &theme, const QRect &screen,
                           const QSize &size = QSize(200, 120));
// Draws the sample text (resources/themes/preview.txt) in the theme's text area.
void addThemePreviewText(QPixmap &pixmap, const QVariantMap &theme, const QRect &screen);
