#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One custom replacement row of the "Transformations" page.
struct CustomReplacement
{
    bool enabled = true;
    QString replace;
    QString with;
    bool regExp = false;
};

// The settings of a compile: one JSON object shared by every format of every exporter and stored
// in "exporter.ini" (JSON despite the name). Panels show and edit this object; the pipeline reads
// it. Members nobody here knows about are kept untouched, so other panels' members survive.
class ExporterSettings
{
public:
    enum class ContentKey { FolderTitle, TextTitle, TextText };
    enum class Separator { FF, TT, FT, TF };

    ExporterSettings(); // the defaults

    static QJsonObject defaults();
    // Fills missing members (at section level) from the defaults; keeps every other member.
    static QJsonObject withDefaults(const QJsonObject &object);

    const QJsonObject &object() const { return m_object; }
    void setObject(const QJsonObject &object) { m_object = withDefaults(object); }

    // The file ------------------------------------------------------------------------------
    // "exporter.ini" in the writable data folder (the folder is created when missing).
    static QString defaultPath();
    struct LoadResult
    {
        bool ok = true;
        bool exists = false; // false: no file, the defaults are in place
        QString error;
    };
    // A missing file leaves the defaults and is not an error; a damaged one keeps the
    // defaults and reports why.
    LoadResult loadFile(const QString &path);
    LoadResult loadJson(const QByteArray &json);
    QByteArray toJson() const;
    struct SaveResult
    {
        bool ok = false;
        QString error;
    };
    SaveResult saveFile(const QString &path) const;

    // Content --------------------------------------------------------------------------------
    bool more() const;
    void setMore(bool more);
    // Whether the item at `level` (0 = top level) writes its folder title, text title or text.
    // In detailed mode, levels beyond the stored list use the simple defaults.
    bool contentFlag(ContentKey key, int level) const;
    static bool defaultContentFlag(ContentKey key);
    // Simple mode: one flag per key. Detailed mode: one per depth, `depth` entries long, stored
    // entries first and defaults after them (a shallower outline ignores deeper entries).
    bool simpleFlag(ContentKey key) const;
    void setSimpleFlag(ContentKey key, bool value);
    QList<bool> levelFlags(ContentKey key, int depth) const;
    void setLevelFlags(ContentKey key, const QList<bool> &flags);
    static QString contentKeyName(ContentKey key);

    bool ignoreCompile() const;
    void setIgnoreCompile(bool value);
    // The on/off states of the filters "Subitems of:", "Labels" and "Status" (keys Parent,
    // Labels, Status).
    bool filter(const QString &key) const;
    void setFilter(const QString &key, bool value);

    // Separators -----------------------------------------------------------------------------
    QString separator(Separator which) const;
    void setSeparator(Separator which, const QString &text);
    static QString separatorKey(Separator which);
    // "Empty line" in the panel: a separator that is exactly one line feed.
    static bool isEmptyLine(const QString &separator) { return separator == u"\n"; }

    // Transformations ------------------------------------------------------------------------
    bool transformFlag(const QString &key) const; // Ellipse, Dash, Spaces
    void setTransformFlag(const QString &key, bool value);
    // Empty when off; otherwise the opening and closing marks joined by "___".
    QString doubleQuotes() const;
    void setDoubleQuotes(const QString &marks); // empty turns it off (stored as false)
    QString singleQuote() const;
    void setSingleQuote(const QString &marks);
    QList<CustomReplacement> customReplacements() const;
    void setCustomReplacements(const QList<CustomReplacement> &rows);

    // The quote drop-downs' entries before "Custom".
    static QStringList doubleQuoteChoices();
    static QStringList singleQuoteChoices();
    // Splits "«___»" into its two marks (the second is empty when there is no "___").
    static QPair<QString, QString> splitQuoteMarks(const QString &marks);

    // Preview --------------------------------------------------------------------------------
    QString previewFont() const; // QFont::toString form; empty when never set
    void setPreviewFont(const QString &font);
    bool markdownHighlighter() const;
    void setMarkdownHighlighter(bool value);

    // Output: the last file exported per format output key ("lastPlainText", ...).
    QString lastOutput(const QString &exportVarName) const;
    void setLastOutput(const QString &exportVarName, const QString &path);

    // Pandoc options by key; an invalid value when the option was never stored.
    QJsonObject pandocOptions() const;
    void setPandocOptions(const QJsonObject &options);

    // Generic access for anything else a panel owns.
    QJsonValue value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QJsonValue &value);

private:
    QJsonObject m_object;
};
