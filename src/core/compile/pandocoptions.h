#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class ExporterSettings;

// The installed pandoc's major and minor version; 0.0 when unknown.
struct PandocVersion
{
    int major = 0;
    int minor = 0;
    // Reads "pandoc 2.19.2 ..." from the start of the version line; anything else gives 0.0.
    static PandocVersion parse(const QString &versionLine);
    bool operator<(const PandocVersion &other) const
    {
        return major != other.major ? major < other.major : minor < other.minor;
    }
    QString toString() const { return QStringLiteral("%1.%2").arg(major).arg(minor); }
};

// One option of the page "Pandoc".
struct pandocSetting
{
    enum Kind { CheckBox, Number, ComboBox };

    QString key;
    QString arg;     // the pandoc argument, or a marker starting with "EXT" for a format change
    Kind kind = CheckBox;
    QString formats; // space-separated pandoc targets; empty: every format
    QString label;
    QJsonValue defaultValue; // bool, int or the first value
    int min = 0;
    int max = 99;
    QStringList values;
    QString suffix;
    QString minVersion; // "major.minor[...]"; empty: no bound
    QString maxVersion;
    QString group; // "General", "Table of Content" or "format" (the format's own group)

    bool isExtension() const { return arg.startsWith(QLatin1String("EXT")); }
    bool appliesTo(const QString &toFormat) const;
    bool isOffered(const PandocVersion &version) const;
    // The stored value of the option (in the `Pandoc` member), checked and brought in range,
    // or the default: a bool, a decimal text, or one of `values`.
    QJsonValue valueIn(const QJsonObject &stored) const;
    // The argument this option adds to a command line, or nothing (unticked check box).
    QStringList arguments(const QJsonValue &value) const;
};

// Every option in its fixed order (the panel's and the command line's).
const QList<pandocSetting> &pandocSettings();

// The options the panel shows for a target and a version, in table order, and the keys
// left out because of the version (logged by the panel).
QList<pandocSetting> pandocOptionsFor(const QString &toFormat, const PandocVersion &version,
                                      QStringList *dropped = nullptr);

// The arguments after the program name for converting Markdown to `toFormat`: the input
// format with its extensions, the target and the offered options (PDF runs through LaTeX, or
// through HTML with the weasyprint engine).
// Output file and metadata come after these (see pandocMetadataArguments).
QStringList pandocArguments(const ExporterSettings &settings, const QString &toFormat,
                            const PandocVersion &version);

// The LaTeX page options of a PDF turned into a style sheet for an HTML engine.
QString pdfStyleSheet(const QString &paperSize, const QString &fontSize, const QString &lineStretch);
// The arguments of a PDF through HTML made from those through LaTeX (before "--to").
QStringList htmlPdfArguments(const QStringList &latexArguments);
