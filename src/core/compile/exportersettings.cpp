/*
 * Holds the compile settings as one QJsonObject made of sections (Content, Separator, Transform,
 * Preview, Output, Pandoc) and reads, changes, loads and saves it. The typed getters and setters,
 * apart from the whole-object pandoc options, go through value and setValue, which copy a section
 * out, change one key and store the section back. Reading is lenient: a wrong or missing type
 * falls back to a default. Loading parses JSON and merges it over the defaults section by section
 * through withDefaults; on any failure it puts the full defaults in place and reports an error.
 * Saving hands the serialised object to writeFileAtomically.
 */
#include "core/compile/exportersettings.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "core/app/jsonwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcExporterSettings, "pellucidan.compile.exportersettings")

namespace {

const QString kContent = QStringLiteral("Content");
const QString kSeparator = QStringLiteral("Separator");
const QString kTransform = QStringLiteral("Transform");
const QString kPreview = QStringLiteral("Preview");
const QString kOutput = QStringLiteral("Output");
const QString kPandoc = QStringLiteral("Pandoc");
// Joins the opening and closing quote marks in a stored quote string; splitQuoteMarks cuts at its
// first occurrence.
const QString kQuoteJoin = QStringLiteral("___");

// Lenient reading: the file may have been edited by hand.
bool toBool(const QJsonValue &value, bool fallback)
{
    // Numbers count as booleans, with nonzero meaning true. Strings, null, arrays, objects and
    // missing keys all give the fallback, so a string "true" reads as the fallback.
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    return fallback;
}

} // namespace

ExporterSettings::ExporterSettings() : m_object(defaults()) {}

QJsonObject ExporterSettings::defaults()
{
    const QString lineFeed = QStringLiteral("\n");
    // Output and Pandoc have no section here, and Preview has no PreviewFont, so their getters
    // read empty values until something is stored.
    return QJsonObject{
        {kContent, QJsonObject{{QStringLiteral("More"), false},
                               {QStringLiteral("FolderTitle"), true},
                               {QStringLiteral("TextTitle"), false},
                               {QStringLiteral("TextText"), true},
                               {QStringLiteral("IgnoreCompile"), false},
                               {QStringLiteral("Parent"), false},
                               {QStringLiteral("Labels"), false},
                               {QStringLiteral("Status"), false}}},
        {kSeparator, QJsonObject{{QStringLiteral("FF"), lineFeed},
                                 {QStringLiteral("TT"), lineFeed},
                                 {QStringLiteral("FT"), lineFeed},
                                 {QStringLiteral("TF"), lineFeed}}},
        {kTransform, QJsonObject{{QStringLiteral("Ellipse"), false},
                                 {QStringLiteral("Dash"), false},
                                 {QStringLiteral("DoubleQuotes"), false},
                                 {QStringLiteral("SingleQuote"), false},
                                 {QStringLiteral("Spaces"), false},
                                 {QStringLiteral("Custom"), QJsonArray()}}},
        {kPreview, QJsonObject{{QStringLiteral("MarkdownHighlighter"), false}}},
    };
}

QJsonObject ExporterSettings::withDefaults(const QJsonObject &object)
{
    QJsonObject result = object;
    const QJsonObject base = defaults();
    // Merges only one level deep. Stored keys overwrite default keys inside a section. A section
    // stored as a non-object is replaced by the defaults. Top-level members that the defaults do
    // not name are copied from object unchanged.
    for (auto section = base.begin(); section != base.end(); ++section) {
        QJsonObject merged = section.value().toObject();
        const QJsonObject stored = object.value(section.key()).toObject();
        for (auto it = stored.begin(); it != stored.end(); ++it)
            merged.insert(it.key(), it.value());
        result.insert(section.key(), merged);
    }
    return result;
}

QString ExporterSettings::defaultPath()
{
    // writablePath() creates the folder it names, so the file name is added after it.
    return QDir(writablePath()).filePath(QStringLiteral("exporter.ini"));
}

ExporterSettings::LoadResult ExporterSettings::loadFile(const QString &path)
{
    LoadResult result;
    QFile file(path);
    // m_object is reset even if settings were loaded before, so loading a missing file discards
    // the earlier in-memory state.
    if (!file.exists()) {
        m_object = defaults();
        return result;
    }
    result.exists = true;
    // The file exists but cannot be opened: exists is true, ok is false, and the defaults replace
    // whatever was in place.
    if (!file.open(QIODevice::ReadOnly)) {
        m_object = defaults();
        result.ok = false;
        result.error = QCoreApplication::translate("exporterSettings", "Could not read the exporter settings \"%1\": %2")
                           .arg(path, file.errorString());
        qCWarning(lcExporterSettings).noquote() << result.error;
        return result;
    }
    // loadJson sets m_object itself, to the merged content or to the defaults. Its exists flag is
    // forced true to match the file check above.
    LoadResult parsed = loadJson(file.readAll());
    parsed.exists = true;
    if (!parsed.ok) {
        // loadJson's message has no path, so the path is wrapped around it here.
        parsed.error = QCoreApplication::translate("exporterSettings", "Could not read the exporter settings \"%1\": %2").arg(path, parsed.error);
        qCWarning(lcExporterSettings).noquote() << parsed.error;
    }
    return parsed;
}

ExporterSettings::LoadResult ExporterSettings::loadJson(const QByteArray &json)
{
    LoadResult result;
    result.exists = true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Valid JSON whose top level is an array or a scalar is also rejected; the message is then
    // "not a JSON object" instead of an offset.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_object = defaults();
        result.ok = false;
        result.error = error.error != QJsonParseError::NoError
                           ? QCoreApplication::translate("exporterSettings", "%1 at offset %2").arg(error.errorString()).arg(error.offset)
                           : QCoreApplication::translate("exporterSettings", "not a JSON object");
        return result;
    }
    // Only a successful parse replaces the defaults, and even then missing sections and keys are
    // filled in.
    m_object = withDefaults(document.object());
    return result;
}

QByteArray ExporterSettings::toJson() const
{
    return toSortedAsciiJson(m_object).toUtf8();
}

ExporterSettings::SaveResult ExporterSettings::saveFile(const QString &path) const
{
    // The whole object is serialised, including members no getter here knows about, so they are
    // written back unchanged.
    const WriteResult written = writeFileAtomically(path, toJson());
    SaveResult result;
    result.ok = written.ok;
    if (!written.ok) {
        result.error = QCoreApplication::translate("exporterSettings", "Could not write the exporter settings \"%1\": %2").arg(path, written.error);
        qCWarning(lcExporterSettings).noquote() << result.error;
    }
    return result;
}

// Content ---------------------------------------------------------------------------------------

QString ExporterSettings::contentKeyName(ContentKey key)
{
    switch (key) {
    case ContentKey::FolderTitle: return QStringLiteral("FolderTitle");
    case ContentKey::TextTitle: return QStringLiteral("TextTitle");
    case ContentKey::TextText: return QStringLiteral("TextText");
    }
    return {};
}

bool ExporterSettings::defaultContentFlag(ContentKey key)
{
    // TextTitle is the only content key that is off by default, matching the Content section of
    // defaults().
    return key != ContentKey::TextTitle;
}

bool ExporterSettings::more() const
{
    return toBool(value(kContent, QStringLiteral("More")), false);
}

void ExporterSettings::setMore(bool more)
{
    setValue(kContent, QStringLiteral("More"), more);
}

bool ExporterSettings::simpleFlag(ContentKey key) const
{
    const QJsonValue stored = value(kContent, contentKeyName(key));
    // A list left from detailed mode says nothing about simple mode.
    return toBool(stored, defaultContentFlag(key));
}

void ExporterSettings::setSimpleFlag(ContentKey key, bool flag)
{
    setValue(kContent, contentKeyName(key), flag);
}

// With a stored array, each level reads its own entry and levels past the end get the default. For
// example, TextText stored as [true,false] with depth 4 gives true, false, true, true. A stored
// bool repeats at every level; any other stored value gives the default at each level.
QList<bool> ExporterSettings::levelFlags(ContentKey key, int depth) const
{
    const QJsonValue stored = value(kContent, contentKeyName(key));
    QList<bool> flags;
    flags.reserve(depth);
    for (int level = 0; level < depth; ++level) {
        if (stored.isArray()) {
            const QJsonArray list = stored.toArray();
            flags.append(level < list.size() ? toBool(list.at(level), defaultContentFlag(key))
                                             : defaultContentFlag(key));
        } else {
            flags.append(toBool(stored, defaultContentFlag(key)));
        }
    }
    return flags;
}

// Stores an array in place of the simple bool, so simpleFlag returns the default until
// setSimpleFlag writes a bool again.
void ExporterSettings::setLevelFlags(ContentKey key, const QList<bool> &flags)
{
    QJsonArray list;
    for (bool flag : flags)
        list.append(flag);
    setValue(kContent, contentKeyName(key), list);
}

bool ExporterSettings::contentFlag(ContentKey key, int level) const
{
    // In simple mode the level is ignored completely.
    if (!more())
        return simpleFlag(key);
    const QJsonValue stored = value(kContent, contentKeyName(key));
    if (stored.isArray()) {
        const QJsonArray list = stored.toArray();
        // An item deeper than the lists (the outline grew) gets what a new panel row would show.
        if (level < 0 || level >= list.size())
            return defaultContentFlag(key);
        return toBool(list.at(level), defaultContentFlag(key));
    }
    // In detailed mode, a bool left from simple mode applies to every level.
    return toBool(stored, defaultContentFlag(key));
}

bool ExporterSettings::ignoreCompile() const
{
    return toBool(value(kContent, QStringLiteral("IgnoreCompile")), false);
}

void ExporterSettings::setIgnoreCompile(bool ignore)
{
    setValue(kContent, QStringLiteral("IgnoreCompile"), ignore);
}

// Any Content key can be passed here; a key that was never stored reads false.
bool ExporterSettings::filter(const QString &key) const
{
    return toBool(value(kContent, key), false);
}

void ExporterSettings::setFilter(const QString &key, bool on)
{
    setValue(kContent, key, on);
}

// Separators ------------------------------------------------------------------------------------

QString ExporterSettings::separatorKey(Separator which)
{
    switch (which) {
    case Separator::FF: return QStringLiteral("FF");
    case Separator::TT: return QStringLiteral("TT");
    case Separator::FT: return QStringLiteral("FT");
    case Separator::TF: return QStringLiteral("TF");
    }
    return {};
}

QString ExporterSettings::separator(Separator which) const
{
    const QJsonValue stored = value(kSeparator, separatorKey(which));
    // A missing, null or non-string separator reads as one line feed, the same as the default.
    return stored.isString() ? stored.toString() : QStringLiteral("\n");
}

void ExporterSettings::setSeparator(Separator which, const QString &text)
{
    setValue(kSeparator, separatorKey(which), text);
}

// Transformations -------------------------------------------------------------------------------

bool ExporterSettings::transformFlag(const QString &key) const
{
    return toBool(value(kTransform, key), false);
}

void ExporterSettings::setTransformFlag(const QString &key, bool on)
{
    setValue(kTransform, key, on);
}

QString ExporterSettings::doubleQuotes() const
{
    const QJsonValue stored = value(kTransform, QStringLiteral("DoubleQuotes"));
    // An "off" quote setting is stored as false, which reads back here as an empty string.
    return stored.isString() ? stored.toString() : QString();
}

void ExporterSettings::setDoubleQuotes(const QString &marks)
{
    // An empty value is stored as the boolean false, the type the defaults use, and the getter's
    // isString check turns it back into an empty string.
    setValue(kTransform, QStringLiteral("DoubleQuotes"),
             marks.isEmpty() ? QJsonValue(false) : QJsonValue(marks));
}

QString ExporterSettings::singleQuote() const
{
    const QJsonValue stored = value(kTransform, QStringLiteral("SingleQuote"));
    return stored.isString() ? stored.toString() : QString();
}

void ExporterSettings::setSingleQuote(const QString &marks)
{
    setValue(kTransform, QStringLiteral("SingleQuote"),
             marks.isEmpty() ? QJsonValue(false) : QJsonValue(marks));
}

QStringList ExporterSettings::doubleQuoteChoices()
{
    return {QStringLiteral("”___“"), QStringLiteral("“___”"), QStringLiteral("«___»")};
}

QStringList ExporterSettings::singleQuoteChoices()
{
    return {QStringLiteral("‘___’"), QStringLiteral("‹___›")};
}

QPair<QString, QString> ExporterSettings::splitQuoteMarks(const QString &marks)
{
    // "A___B" splits into "A" and "B"; a string without the joiner becomes the opening mark alone.
    const qsizetype at = marks.indexOf(kQuoteJoin);
    if (at < 0)
        return {marks, QString()};
    return {marks.left(at), marks.mid(at + kQuoteJoin.size())};
}

QList<CustomReplacement> ExporterSettings::customReplacements() const
{
    QList<CustomReplacement> rows;
    // A missing or non-array Custom value gives an empty list.
    const QJsonArray list = value(kTransform, QStringLiteral("Custom")).toArray();
    for (const QJsonValue &entry : list) {
        // Each row is stored as [enabled, replace, with, regExp]. QJsonArray::at returns an
        // undefined value when out of range, so short or malformed rows read as disabled, empty
        // and non-regex rather than failing.
        const QJsonArray cells = entry.toArray();
        CustomReplacement row;
        row.enabled = toBool(cells.at(0), false);
        row.replace = cells.at(1).toString();
        row.with = cells.at(2).toString();
        row.regExp = toBool(cells.at(3), false);
        rows.append(row);
    }
    return rows;
}

void ExporterSettings::setCustomReplacements(const QList<CustomReplacement> &rows)
{
    QJsonArray list;
    for (const CustomReplacement &row : rows)
        list.append(QJsonArray{row.enabled, row.replace, row.with, row.regExp});
    setValue(kTransform, QStringLiteral("Custom"), list);
}

// Preview, output, pandoc -----------------------------------------------------------------------

QString ExporterSettings::previewFont() const
{
    // There is no PreviewFont default, so an unset font reads as empty.
    return value(kPreview, QStringLiteral("PreviewFont")).toString();
}

void ExporterSettings::setPreviewFont(const QString &font)
{
    setValue(kPreview, QStringLiteral("PreviewFont"), font);
}

bool ExporterSettings::markdownHighlighter() const
{
    return toBool(value(kPreview, QStringLiteral("MarkdownHighlighter")), false);
}

void ExporterSettings::setMarkdownHighlighter(bool on)
{
    setValue(kPreview, QStringLiteral("MarkdownHighlighter"), on);
}

QString ExporterSettings::lastOutput(const QString &exportVarName) const
{
    // The Output section is absent from the defaults, so an unknown key or section reads as an
    // empty string.
    return value(kOutput, exportVarName).toString();
}

void ExporterSettings::setLastOutput(const QString &exportVarName, const QString &path)
{
    setValue(kOutput, exportVarName, path);
}

QJsonObject ExporterSettings::pandocOptions() const
{
    // Read as one object, bypassing value/setValue; when never stored it is an empty object.
    return m_object.value(kPandoc).toObject();
}

void ExporterSettings::setPandocOptions(const QJsonObject &options)
{
    // Replaces every stored pandoc option at once; nothing is merged.
    m_object.insert(kPandoc, options);
}

QJsonValue ExporterSettings::value(const QString &section, const QString &key) const
{
    // Undefined when the section or key is missing; each typed getter turns that into its own
    // fallback.
    return m_object.value(section).toObject().value(key);
}

void ExporterSettings::setValue(const QString &section, const QString &key, const QJsonValue &v)
{
    // QJsonObject::value returns a copy, so the changed section has to be inserted again to reach
    // m_object. This also creates the section when it is absent.
    QJsonObject object = m_object.value(section).toObject();
    object.insert(key, v);
    m_object.insert(section, object);
}
