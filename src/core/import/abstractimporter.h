#pragma once

#include "core/import/importnode.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

// One declared option of an importer. The window builds a widget from it; the command line sets
// its value by name. Kinds: "checkbox", "number", "combo", "text" and "label".
struct ImportSetting
{
    QString name;
    QString kind;
    QString label;
    QVariant defaultValue;
    QString tooltip;
    QVariant min;
    QVariant max;
    QString vals; // the drop-down's values, separated by "|"
    QString suffix;

    QStringList values() const { return vals.isEmpty() ? QStringList() : vals.split(u'|'); }
};

// A group of options, shown as one collapsible box in the window.
struct ImportSettingGroup
{
    QString title;
    QList<ImportSetting> settings;
};

// What reading an input gave: the items to create, or why nothing can be imported.
struct ImportReadResult
{
    bool ok = false;
    QString errorTitle; // the title of the message box, e.g. "OPML Import"
    QString error;      // the message a writer reads
    QString detail;     // what exactly went wrong (parser message, file name), for logs and scripts
    std::vector<ImportNode> nodes;

    static ImportReadResult failure(const QString &title, const QString &message,
                                    const QString &detail = QString());
    static ImportReadResult success(std::vector<ImportNode> nodes);
};

// Reads one kind of input into items. Options are declared once by the constructor; their
// values start at the defaults and are set from the window or the command line.
class abstractImporter
{
public:
    virtual ~abstractImporter();

    virtual QString name() const = 0;
    virtual QString description() const { return QString(); }
    // The file dialog's filter, or "<<folder>>" for an importer that reads a folder.
    virtual QString fileFormat() const = 0;
    virtual QString icon() const = 0;
    virtual QString engine() const { return QStringLiteral("Internal"); }
    virtual bool isValid() const { return false; }
    // "Engine:Name", how the window and the command line tell importers apart.
    QString identifier() const { return engine() + u':' + name(); }
    bool readsFolder() const { return fileFormat() == u"<<folder>>"; }

    const QList<ImportSettingGroup> &groups() const { return m_groups; }
    const ImportSetting *getSetting(const QString &name) const;
    QVariant value(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    // Sets an option from text (the command line); false with a reason for an unknown name, a
    // label, or a value the option cannot take.
    bool setValueFromText(const QString &name, const QString &text, QString *error);

    // `parentTitle` is the title of the item the import goes under (the Markdown importer names
    // text found before the first heading after it).
    virtual ImportReadResult read(const QString &path, const QString &parentTitle) = 0;

protected:
    void addGroup(const QString &title);
    void addSetting(const QString &name, const QString &kind, const QString &label,
                    const QVariant &defaultValue = QVariant(), const QString &tooltip = QString(),
                    const QVariant &min = QVariant(), const QVariant &max = QVariant(),
                    const QString &vals = QString(), const QString &suffix = QString());
    void appendGroups(const QList<ImportSettingGroup> &groups) { m_groups += groups; }

private:
    QList<ImportSettingGroup> m_groups;
    QVariantMap m_values;
};

// Reads a whole input file for an importer, refusing what is missing, not a regular file,
// unreadable or too large. On failure `error` says which and why.
bool readImportFile(const QString &path, QByteArray *data, QString *error,
                    qint64 limit = kMaxImportFileSize);
// UTF-8 text without NUL characters (a binary file is refused); line ends made line feeds.
bool decodeImportText(const QByteArray &data, QString *text);
