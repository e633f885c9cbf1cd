/*
 * Keeps a project's settings as a map of JSON values under the names in keyList. reset fills the
 * map with defaults, load overwrites it from the project's settings text, and save writes it back.
 * load takes only known keys, then patches older layouts: a missing tree icon size, missing editor
 * keys and irregular revision rule keys. It also applies the cursor blinking choice. Typed getters
 * read from the map with fallbacks and clamp values a hand-edited file could make harmful.
 * settings() hands out one instance shared by the whole process.
 */
#include "core/settings/settings.h"

#include "core/app/jsonwriter.h"

#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcSettings, "pellucidan.settings")

namespace {

const QStringList &keyList()
{
    // save writes each of these keys, and load and setValue accept only these and the hidden keys.
    static const QStringList list = {
        QStringLiteral("viewSettings"),
        QStringLiteral("fullscreenSettings"),
        QStringLiteral("dict"),
        QStringLiteral("spellcheck"),
        QStringLiteral("corkSizeFactor"),
        QStringLiteral("folderView"),
        QStringLiteral("lastTab"),
        QStringLiteral("openIndexes"),
        QStringLiteral("progressChars"),
        QStringLiteral("countSpaces"),
        QStringLiteral("autoSave"),
        QStringLiteral("autoSaveDelay"),
        QStringLiteral("autoSaveNoChanges"),
        QStringLiteral("autoSaveNoChangesDelay"),
        QStringLiteral("saveOnQuit"),
        QStringLiteral("outlineViewColumns"),
        QStringLiteral("corkBackground"),
        QStringLiteral("corkStyle"),
        QStringLiteral("fullScreenTheme"),
        QStringLiteral("defaultTextType"),
        QStringLiteral("textEditor"),
        QStringLiteral("revisions"),
        QStringLiteral("frequencyAnalyzer"),
        QStringLiteral("viewMode"),
        QStringLiteral("saveToZip"),
        QStringLiteral("dontShowDeleteWarning"),
    };
    return list;
}

// Keys a project carries only once they are set, so that projects which never needed them
// keep the settings text older versions wrote and read.
const QStringList &hiddenKeyList()
{
    static const QStringList list = {
        QStringLiteral("highestCharacterID"),
    };
    return list;
}

QString applicationFontText()
{
    // QGuiApplication::font needs a GUI application; without one a default-constructed QFont gives
    // the text.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::font().toString();
    return QFont().toString();
}

// Editor keys that older projects may lack, with the values they get on load.
QJsonObject textEditorLateDefaults()
{
    // reset and load both add these values, so new and older projects end up with the same editor
    // keys.
    return QJsonObject{
        {QStringLiteral("textAlignment"), 0},      {QStringLiteral("cursorWidth"), 1},
        {QStringLiteral("cursorNotBlinking"), false}, {QStringLiteral("maxWidth"), 600},
        {QStringLiteral("marginsLR"), 0},          {QStringLiteral("marginsTB"), 20},
        {QStringLiteral("backgroundTransparent"), false},
        {QStringLiteral("alwaysCenter"), false},   {QStringLiteral("focusMode"), false},
    };
}

// A thousand years of 366 days, in seconds: the largest spacing a rule may have.
constexpr double maxRuleSeconds = 1000.0 * 366 * 24 * 3600;

QString ruleKey(const std::optional<qint64> &age)
{
    // The rule with no age limit is stored under "null".
    return age ? QString::number(*age) : QStringLiteral("null");
}

// Rule keys as stored: whole numbers and "null". Keys that are neither are dropped, since no
// age limit can be read from them.
QJsonObject normaliseRules(const QJsonObject &rules)
{
    QJsonObject result;
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        const QString key = it.key().trimmed();
        // "None", an empty key and a blank key all mean no age limit and merge into "null"; when
        // several exist, the last in key order wins.
        if (key == u"null" || key == u"None" || key.isEmpty()) {
            result.insert(QStringLiteral("null"), it.value());
            continue;
        }
        bool ok = false;
        // " 600 " becomes "600" once trimmed, and "0600" also becomes "600"; keys that normalise
        // alike overwrite each other.
        const qint64 age = key.toLongLong(&ok);
        if (!ok) {
            qCWarning(lcSettings) << "Ignoring a revision rule with the age limit" << it.key();
            continue;
        }
        result.insert(QString::number(age), it.value());
    }
    return result;
}

} // namespace

ProjectSettings::ProjectSettings()
{
    reset();
}

QStringList ProjectSettings::keys()
{
    return keyList();
}

bool ProjectSettings::isKey(const QString &key)
{
    return keyList().contains(key);
}

void ProjectSettings::reset()
{
    // Clearing first also drops hidden keys such as highestCharacterID until they are set or
    // loaded again.
    m_values.clear();
    m_values.insert(QStringLiteral("viewSettings"),
                    QJsonObject{
                        {QStringLiteral("Tree"),
                         QJsonObject{{QStringLiteral("Icon"), QStringLiteral("Nothing")},
                                     {QStringLiteral("Text"), QStringLiteral("Compile")},
                                     {QStringLiteral("Background"), QStringLiteral("Nothing")},
                                     {QStringLiteral("InfoFolder"), QStringLiteral("Nothing")},
                                     {QStringLiteral("InfoText"), QStringLiteral("Nothing")},
                                     {QStringLiteral("iconSize"), 24}}},
                        {QStringLiteral("Cork"),
                         QJsonObject{{QStringLiteral("Icon"), QStringLiteral("Nothing")},
                                     {QStringLiteral("Text"), QStringLiteral("Nothing")},
                                     {QStringLiteral("Background"), QStringLiteral("Nothing")},
                                     {QStringLiteral("Corner"), QStringLiteral("Label")},
                                     {QStringLiteral("Border"), QStringLiteral("Nothing")}}},
                        {QStringLiteral("Outline"),
                         QJsonObject{{QStringLiteral("Icon"), QStringLiteral("Nothing")},
                                     {QStringLiteral("Text"), QStringLiteral("Compile")},
                                     {QStringLiteral("Background"), QStringLiteral("Nothing")}}},
                    });
    m_values.insert(QStringLiteral("fullscreenSettings"),
                    QJsonObject{{QStringLiteral("autohide-top"), true},
                                {QStringLiteral("autohide-bottom"), true},
                                {QStringLiteral("autohide-left"), true}});
    m_values.insert(QStringLiteral("dict"), QJsonValue::Null);
    m_values.insert(QStringLiteral("spellcheck"), false);
    m_values.insert(QStringLiteral("corkSizeFactor"), 100);
    m_values.insert(QStringLiteral("folderView"), QStringLiteral("cork"));
    m_values.insert(QStringLiteral("lastTab"), 0);
    m_values.insert(QStringLiteral("openIndexes"), QJsonArray{QString(QLatin1String(""))});
    m_values.insert(QStringLiteral("progressChars"), false);
    m_values.insert(QStringLiteral("countSpaces"), true);
    m_values.insert(QStringLiteral("autoSave"), false);
    m_values.insert(QStringLiteral("autoSaveDelay"), 5);
    m_values.insert(QStringLiteral("autoSaveNoChanges"), true);
    m_values.insert(QStringLiteral("autoSaveNoChangesDelay"), 5);
    m_values.insert(QStringLiteral("saveOnQuit"), true);
    m_values.insert(QStringLiteral("outlineViewColumns"), QJsonArray{0, 5, 8, 9, 11, 12, 13, 7});
    m_values.insert(QStringLiteral("corkBackground"),
                    QJsonObject{{QStringLiteral("color"), QStringLiteral("#926239")},
                                {QStringLiteral("image"), QStringLiteral("writingdesk")}});
    m_values.insert(QStringLiteral("corkStyle"), QStringLiteral("new"));
    m_values.insert(QStringLiteral("fullScreenTheme"), QStringLiteral("spacedreams"));
    m_values.insert(QStringLiteral("defaultTextType"), QStringLiteral("md"));
    QJsonObject textEditor{
        {QStringLiteral("background"), QString(QLatin1String(""))},
        {QStringLiteral("fontColor"), QString(QLatin1String(""))},
        {QStringLiteral("font"), applicationFontText()},
        {QStringLiteral("misspelled"), QStringLiteral("#F00")},
        {QStringLiteral("lineSpacing"), 100},
        {QStringLiteral("tabWidth"), 20},
        {QStringLiteral("indent"), false},
        {QStringLiteral("spacingAbove"), 5},
        {QStringLiteral("spacingBelow"), 5},
    };
    // The late defaults go in here as well, so a fresh project already has every key that load
    // would add.
    const QJsonObject late = textEditorLateDefaults();
    for (auto it = late.begin(); it != late.end(); ++it)
        textEditor.insert(it.key(), it.value());
    m_values.insert(QStringLiteral("textEditor"), textEditor);
    m_values.insert(QStringLiteral("revisions"),
                    QJsonObject{{QStringLiteral("keep"), false},
                                {QStringLiteral("smartremove"), true},
                                {QStringLiteral("rules"),
                                 QJsonObject{{QStringLiteral("600"), 60},
                                             {QStringLiteral("3600"), 600},
                                             {QStringLiteral("86400"), 3600},
                                             {QStringLiteral("2592000"), 86400},
                                             {QStringLiteral("null"), 604800}}}});
    m_values.insert(QStringLiteral("frequencyAnalyzer"),
                    QJsonObject{{QStringLiteral("wordMin"), 1},
                                {QStringLiteral("wordExclude"), QStringLiteral("a, and, or")},
                                {QStringLiteral("phraseMin"), 2},
                                {QStringLiteral("phraseMax"), 5}});
    m_values.insert(QStringLiteral("viewMode"), QStringLiteral("fiction"));
    m_values.insert(QStringLiteral("saveToZip"), false);
    m_values.insert(QStringLiteral("dontShowDeleteWarning"), false);
}

void ProjectSettings::initDefaultValues(const QString &baseColor, const QString &textColor)
{
    QJsonObject editor = m_values.value(QStringLiteral("textEditor")).toObject();
    // Only empty colours are filled, so a colour already held in the map is kept.
    if (editor.value(QStringLiteral("background")).toString().isEmpty())
        editor.insert(QStringLiteral("background"), baseColor);
    if (editor.value(QStringLiteral("fontColor")).toString().isEmpty())
        editor.insert(QStringLiteral("fontColor"), textColor);
    m_values.insert(QStringLiteral("textEditor"), editor);
}

QString ProjectSettings::save() const
{
    QJsonObject all;
    // Every known key is written from the map; the hidden ones follow below.
    for (const QString &key : keyList())
        all.insert(key, m_values.value(key));
    for (const QString &key : hiddenKeyList()) {
        const QJsonValue value = m_values.value(key);
        // Hidden keys appear only when they hold a real value, so projects that never set them
        // keep the same text.
        if (!value.isUndefined() && !value.isNull())
            all.insert(key, value);
    }
    return toSortedAsciiJson(all, 4);
}

ProjectSettings::LoadResult ProjectSettings::load(const QString &text)
{
    if (text.isEmpty()) {
        // Empty text leaves the current values untouched and returns a default LoadResult.
        qCCritical(lcSettings) << "Cannot load settings.";
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {false, QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset)};
    if (!document.isObject())
        return {false, QStringLiteral("the settings are not a JSON object")};

    const QJsonObject object = document.object();
    // Keys outside both lists are ignored. A key absent from the text keeps the value it already
    // had, normally the default from reset.
    for (const QString &key : keyList() + hiddenKeyList()) {
        if (object.contains(key))
            m_values.insert(key, object.value(key));
    }

    if (object.contains(QStringLiteral("viewSettings"))) {
        QJsonObject view = m_values.value(QStringLiteral("viewSettings")).toObject();
        const QJsonValue tree = view.value(QStringLiteral("Tree"));
        // Only a Tree object without iconSize gets 24; a Tree that is not an object stays as
        // loaded.
        if (tree.isObject() && !tree.toObject().contains(QStringLiteral("iconSize"))) {
            QJsonObject treeObject = tree.toObject();
            treeObject.insert(QStringLiteral("iconSize"), 24);
            view.insert(QStringLiteral("Tree"), treeObject);
            m_values.insert(QStringLiteral("viewSettings"), view);
        }
    }

    if (object.contains(QStringLiteral("textEditor"))) {
        const QJsonValue stored = m_values.value(QStringLiteral("textEditor"));
        if (stored.isObject()) {
            QJsonObject editor = stored.toObject();
            const QJsonObject late = textEditorLateDefaults();
            for (auto it = late.begin(); it != late.end(); ++it) {
                // Stored editor keys win; only the missing ones take the late defaults.
                if (!editor.contains(it.key()))
                    editor.insert(it.key(), it.value());
            }
            m_values.insert(QStringLiteral("textEditor"), editor);
        }
        // This runs whenever the text has a textEditor entry, even one that is not an object. In
        // that case cursorNotBlinking reads as false and the cursor blinks.
        applyCursorBlinking();
    }

    if (object.contains(QStringLiteral("revisions"))) {
        QJsonObject revisions = m_values.value(QStringLiteral("revisions")).toObject();
        const QJsonValue rules = revisions.value(QStringLiteral("rules"));
        if (rules.isObject()) {
            // Keys are normalised on load so that revisionRules meets only whole numbers and
            // "null".
            revisions.insert(QStringLiteral("rules"), normaliseRules(rules.toObject()));
            m_values.insert(QStringLiteral("revisions"), revisions);
        }
    }
    return {};
}

void ProjectSettings::setCursorFlashTimeHandler(std::function<void(int)> handler)
{
    m_cursorFlashTimeHandler = std::move(handler);
}

void ProjectSettings::applyCursorBlinking()
{
    const bool steady = subValue(QStringLiteral("textEditor"), QStringLiteral("cursorNotBlinking")).toBool();
    // A steady cursor means a flash time of 0; otherwise the default flash time is used.
    const int flashTime = steady ? 0 : m_defaultCursorFlashTime;
    // A handler set through setCursorFlashTimeHandler takes precedence over the style hints;
    // without a handler or a GUI application nothing changes.
    if (m_cursorFlashTimeHandler) {
        m_cursorFlashTimeHandler(flashTime);
    } else if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    }
}

QJsonValue ProjectSettings::value(const QString &key) const
{
    // A missing key gives Undefined rather than Null, so callers can tell an unset key from a
    // stored null such as dict's default.
    return m_values.value(key, QJsonValue(QJsonValue::Undefined));
}

void ProjectSettings::setValue(const QString &key, const QJsonValue &value)
{
    // Hidden keys can be set here, though setSubValue accepts only the visible ones.
    if (!isKey(key) && !hiddenKeyList().contains(key)) {
        qCWarning(lcSettings) << "Unknown project setting" << key;
        return;
    }
    m_values.insert(key, value);
}

QJsonValue ProjectSettings::subValue(const QString &key, const QString &subKey) const
{
    return m_values.value(key).toObject().value(subKey);
}

void ProjectSettings::setSubValue(const QString &key, const QString &subKey, const QJsonValue &value)
{
    if (!isKey(key)) {
        qCWarning(lcSettings) << "Unknown project setting" << key;
        return;
    }
    // A value that is not an object reads as an empty object, so setting a sub-key replaces it
    // with a one-key object.
    QJsonObject object = m_values.value(key).toObject();
    object.insert(subKey, value);
    m_values.insert(key, object);
}

QString ProjectSettings::viewSetting(const QString &view, const QString &item) const
{
    return subValue(QStringLiteral("viewSettings"), view).toObject().value(item).toString();
}

void ProjectSettings::setViewSetting(const QString &view, const QString &item, const QJsonValue &value)
{
    // The view's object is read, changed in one item and written back whole through setSubValue.
    QJsonObject viewObject = subValue(QStringLiteral("viewSettings"), view).toObject();
    viewObject.insert(item, value);
    setSubValue(QStringLiteral("viewSettings"), view, viewObject);
}

bool ProjectSettings::countSpaces() const
{
    // The fallback applies only when the stored value is not a boolean, for instance when it is
    // missing.
    return value(QStringLiteral("countSpaces")).toBool(true);
}

bool ProjectSettings::saveToZip() const
{
    return value(QStringLiteral("saveToZip")).toBool(false);
}

void ProjectSettings::setSaveToZip(bool zip)
{
    setValue(QStringLiteral("saveToZip"), zip);
}

QString ProjectSettings::defaultTextType() const
{
    return value(QStringLiteral("defaultTextType")).toString(QStringLiteral("md"));
}

bool ProjectSettings::autoSave() const
{
    return value(QStringLiteral("autoSave")).toBool(false);
}

// The delays come from a file anyone can edit: 0 would save without pause and huge values
// overflow the timers, so they are held to sane ranges (minutes up to a day, seconds up to an hour).
int ProjectSettings::autoSaveDelay() const
{
    const double minutes = value(QStringLiteral("autoSaveDelay")).toDouble(5);
    // For example 0 gives 1, 2000 gives 1440, 7.9 gives 7, and a non-number gives 5.
    return std::isfinite(minutes) ? int(std::clamp(minutes, 1.0, 24.0 * 60.0)) : 5;
}

bool ProjectSettings::autoSaveNoChanges() const
{
    return value(QStringLiteral("autoSaveNoChanges")).toBool(true);
}

int ProjectSettings::autoSaveNoChangesDelay() const
{
    const double seconds = value(QStringLiteral("autoSaveNoChangesDelay")).toDouble(5);
    // Same scheme in seconds: 0 gives 1, 9000 gives 3600.
    return std::isfinite(seconds) ? int(std::clamp(seconds, 1.0, 3600.0)) : 5;
}

bool ProjectSettings::saveOnQuit() const
{
    return value(QStringLiteral("saveOnQuit")).toBool(true);
}

QString ProjectSettings::textEditorSetting(const QString &key) const
{
    // Going through QVariant turns numbers and booleans into text as well, so lineSpacing 100
    // reads as "100".
    return subValue(QStringLiteral("textEditor"), key).toVariant().toString();
}

bool ProjectSettings::revisionsKeep() const
{
    return subValue(QStringLiteral("revisions"), QStringLiteral("keep")).toBool(false);
}

void ProjectSettings::setRevisionsKeep(bool keep)
{
    setSubValue(QStringLiteral("revisions"), QStringLiteral("keep"), keep);
}

bool ProjectSettings::revisionsSmartRemove() const
{
    return subValue(QStringLiteral("revisions"), QStringLiteral("smartremove")).toBool(true);
}

void ProjectSettings::setRevisionsSmartRemove(bool smart)
{
    setSubValue(QStringLiteral("revisions"), QStringLiteral("smartremove"), smart);
}

QList<RevisionRule> ProjectSettings::revisionRules() const
{
    QList<RevisionRule> rules;
    const QJsonObject object = subValue(QStringLiteral("revisions"), QStringLiteral("rules")).toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        RevisionRule rule;
        // "null" leaves maxAge empty; other keys that are not whole numbers are skipped.
        if (it.key() != u"null") {
            bool ok = false;
            const qint64 age = it.key().toLongLong(&ok);
            if (!ok)
                continue;
            rule.maxAge = age;
        }
        // A spacing is seconds apart: negative, infinite or absurd values (beyond a thousand
        // years) cannot be meant and would overflow later arithmetic.
        const double interval = it.value().toDouble();
        if (!std::isfinite(interval) || interval < 0 || interval > maxRuleSeconds) {
            qCWarning(lcSettings) << "Ignoring a revision rule with the spacing" << it.value();
            continue;
        }
        rule.interval = interval;
        rules.append(rule);
    }
    // Rules with an age limit come first in ascending order, then the unlimited one: keys 3600,
    // null and 600 sort to 600, 3600, null.
    std::sort(rules.begin(), rules.end(), [](const RevisionRule &a, const RevisionRule &b) {
        if (!a.maxAge || !b.maxAge)
            return bool(a.maxAge) && !b.maxAge;
        return *a.maxAge < *b.maxAge;
    });
    return rules;
}

void ProjectSettings::setRevisionRules(const QList<RevisionRule> &rules)
{
    QJsonObject object;
    for (const RevisionRule &rule : rules) {
        // Spacings that revisionRules would ignore are dropped here without a warning.
        if (!std::isfinite(rule.interval) || rule.interval < 0 || rule.interval > maxRuleSeconds)
            continue;
        // A spacing of 60 is stored as the integer 60, while 7.5 stays 7.5.
        const double whole = std::trunc(rule.interval);
        // Whole spacings stay integers in the file; fractions (60 / count) stay fractions.
        object.insert(ruleKey(rule.maxAge),
                      whole == rule.interval ? QJsonValue(qint64(rule.interval)) : QJsonValue(rule.interval));
    }
    // The whole rules object is replaced, so any rule missing from the list is removed.
    setSubValue(QStringLiteral("revisions"), QStringLiteral("rules"), object);
}

QList<int> ProjectSettings::outlineViewColumns() const
{
    QList<int> columns;
    const QJsonArray array = value(QStringLiteral("outlineViewColumns")).toArray();
    for (const QJsonValue &column : array)
        columns.append(column.toInt());
    return columns;
}

void ProjectSettings::setOutlineViewColumns(const QList<int> &columns)
{
    QJsonArray array;
    for (int column : columns)
        array.append(column);
    setValue(QStringLiteral("outlineViewColumns"), array);
}

ProjectSettings &settings()
{
    // A function-local static: one instance per process, built on the first call.
    static ProjectSettings store;
    return store;
}
