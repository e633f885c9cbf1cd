#pragma once

#include "core/compile/compilepipeline.h"

#include <QList>
#include <QPair>
#include <QString>

class ExporterSettings;

// What a format produced: the compiled text (text formats), or why nothing was produced.
// `warning` carries what an outside program reported while still succeeding.
struct ExportResult
{
    bool ok = false;
    QString text;
    QString error;
    QString warning;
    QString source; // the Markdown an HTML preview was made from (its first tab)
};

// One output format of an exporter. The widgets of the export dialog only show and edit the
// settings object; everything a format does beyond that lives here, without widgets.
class basicFormat
{
public:
    explicit basicFormat(const QString &name, const QString &description = QString(),
                         const QString &icon = QString());
    virtual ~basicFormat();
    basicFormat(const basicFormat &) = delete;
    basicFormat &operator=(const basicFormat &) = delete;

    QString name;
    QString description; // rich text
    QString icon;        // theme icon name
    bool implemented = false;
    QString InvalidBecause;
    // Whether the export dialog shows a settings panel and a preview panel for this format.
    struct Requirements
    {
        bool Settings = false;
        bool Preview = false;
    } requirements;

    // Where the last export's path is stored under "Output", the file dialog's filter and the
    // suffix added to a name typed without one.
    QString exportVarName;
    QString fileFilter;
    QString defaultSuffix;

    // The name shown in lists: not implemented formats say so.
    QString displayName() const;

    virtual bool isValid() const { return true; }
    // True for formats whose outside program writes the output file itself (ePub, DocX...).
    virtual bool writesFile() const { return false; }

    // Separator fields show a line feed as "\n" and read it back.
    virtual QList<QPair<QString, QString>> shortcodes() const;
    QString escapes(const QString &text) const;
    QString descapes(const QString &text) const;

    // The compiled result as text (a preview shows it; a text export writes it).
    virtual ExportResult output(const CompileSource &source, const ExporterSettings &settings) const;
    // Compiles and writes `path` atomically. An empty compile writes nothing and fails with
    // "No content. Nothing saved."; so does every other failure, with its own reason.
    virtual ExportResult exportTo(const CompileSource &source, const ExporterSettings &settings,
                                  const QString &path) const;

    // The folder that holds the project file at `projectFile`.
    static QString projectPath(const QString &projectFile);
    static QString noContentMessage();
};
