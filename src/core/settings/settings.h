#pragma once

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One rule of revision thinning: revisions younger than maxAge seconds (no limit when empty) are
// kept at least `interval` seconds apart.
struct RevisionRule
{
    std::optional<qint64> maxAge;
    double interval = 0;
    bool operator==(const RevisionRule &other) const = default;
};

// The settings of the open project (settings.txt inside it): every key, its default, and the
// exact JSON text the project stores. One store per process; see settings().
class ProjectSettings
{
public:
    ProjectSettings();

    // Every key back to its default; "font" is taken from the current application font.
    void reset();
    // Fills the editor colours left empty with the given colour names (the style's base and text).
    void initDefaultValues(const QString &baseColor, const QString &textColor);

    // The JSON text of the whole store: sorted keys, four-space indent, pure ASCII.
    QString save() const;

    struct LoadResult
    {
        bool ok = true;
        QString error;
    };
    // Applies a settings text: each known key present replaces its value; then the fix-ups of
    // older projects. Empty text is logged and changes nothing; a parse error is returned.
    LoadResult load(const QString &text);

    // The 26 keys, in save order.
    static QStringList keys();
    static bool isKey(const QString &key);

    QJsonValue value(const QString &key) const;
    // Unknown keys are refused with a warning: they would never be saved. Besides the keys
    // above, "highestCharacterID" (the highest character ID the project ever used) is saved
    // once it is set.
    void setValue(const QString &key, const QJsonValue &value);
    // One entry of a map-valued key ("textEditor", "viewSettings", "revisions"...).
    QJsonValue subValue(const QString &key, const QString &subKey) const;
    void setSubValue(const QString &key, const QString &subKey, const QJsonValue &value);
    // viewSettings[view][item], e.g. viewSetting("Tree", "Icon").
    QString viewSetting(const QString &view, const QString &item) const;
    void setViewSetting(const QString &view, const QString &item, const QJsonValue &value);

    // Typed helpers for the keys read most often.
    bool countSpaces() const;
    bool saveToZip() const;
    void setSaveToZip(bool zip);
    QString defaultTextType() const;
    bool autoSave() const;
    int autoSaveDelay() const;
    bool autoSaveNoChanges() const;
    int autoSaveNoChangesDelay() const;
    bool saveOnQuit() const;
    QString textEditorSetting(const QString &key) const;
    bool revisionsKeep() const;
    void setRevisionsKeep(bool keep);
    bool revisionsSmartRemove() const;
    void setRevisionsSmartRemove(bool smart);
    // Sorted by age, the no-limit rule last.
    QList<RevisionRule> revisionRules() const;
    void setRevisionRules(const QList<RevisionRule> &rules);
    QList<int> outlineViewColumns() const;
    void setOutlineViewColumns(const QList<int> &columns);

    // Cursor blinking follows "cursorNotBlinking" after a load: 0 when set, else this value
    // (the flash time remembered at start-up).
    void setDefaultCursorFlashTime(int msecs) { m_defaultCursorFlashTime = msecs; }
    int defaultCursorFlashTime() const { return m_defaultCursorFlashTime; }
    // Replaces the way the flash time is applied (default: QStyleHints of the application).
    void setCursorFlashTimeHandler(std::function<void(int)> handler);

private:
    void applyCursorBlinking();

    QHash<QString, QJsonValue> m_values;
    int m_defaultCursorFlashTime = 1000;
    std::function<void(int)> m_cursorFlashTimeHandler;
};

// The process-wide store of the open project.
ProjectSettings &settings();
