/*
 * Turns the table of pandoc settings into pandoc command-line arguments. The table is built once,
 * and each entry carries its JSON key, its argument text, the formats it serves and the pandoc
 * versions that offer it. pandocOptionsFor keeps the entries that the running version offers and
 * that match the target format. pandocArguments reads each kept entry's stored value through
 * valueIn, which falls back to the default and clamps numbers, and expands it with arguments. For
 * PDF with weasyprint, htmlPdfArguments swaps the LaTeX paper, font and spacing variables for a
 * CSS page style sent as header-includes.
 */
#include "core/compile/pandocoptions.h"

#include "core/compile/exportersettings.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>

// pandocOptionsFor logs the version in use and the dropped keys under this category, at info
// level.
Q_LOGGING_CATEGORY(lcPandocOptions, "pellucidan.compile.pandocoptions")

namespace {

PandocVersion boundOf(const QString &text)
{
    const QStringList parts = text.split(u'.');
    PandocVersion version;
    version.major = parts.value(0).toInt();
    version.minor = parts.value(1).toInt();
    return version;
}

// The common builder that number and comboBox extend. An empty formats string means every format,
// and an empty minV or maxV means no bound on that side.
pandocSetting checkBox(const char *key, const char *arg, const char *formats, const QString &label,
                       bool def, const char *minV, const char *maxV, const char *group)
{
    pandocSetting s;
    s.key = QLatin1String(key);
    s.arg = QLatin1String(arg);
    s.kind = pandocSetting::CheckBox;
    s.formats = QLatin1String(formats);
    s.label = label;
    s.defaultValue = def;
    s.minVersion = QLatin1String(minV);
    s.maxVersion = QLatin1String(maxV);
    s.group = QLatin1String(group);
    return s;
}

// The false default that checkBox sets is replaced by the integer default. The suffix is appended
// after the number when the argument is built, as in "pt" for font size.
pandocSetting number(const char *key, const char *arg, const char *formats, const QString &label,
                     int def, int min, int max, const char *suffix, const char *minV,
                     const char *maxV, const char *group)
{
    pandocSetting s = checkBox(key, arg, formats, label, false, minV, maxV, group);
    s.kind = pandocSetting::Number;
    s.defaultValue = def;
    s.min = min;
    s.max = max;
    s.suffix = QLatin1String(suffix);
    return s;
}

// values is split on '|', and the first value becomes the default. For example,
// "weasyprint|pdflatex|lualatex|xelatex" defaults to weasyprint.
pandocSetting comboBox(const char *key, const char *arg, const char *formats, const QString &label,
                       const char *values, const char *minV, const char *maxV, const char *group)
{
    pandocSetting s = checkBox(key, arg, formats, label, false, minV, maxV, group);
    s.kind = pandocSetting::ComboBox;
    s.values = QString::fromLatin1(values).split(u'|');
    s.defaultValue = s.values.first();
    return s;
}

QList<pandocSetting> buildTable()
{
    // appliesTo matches by substring, so this list also admits any target contained in one of
    // these words.
    const char *html = "html slidy dzslides revealjs slideous s5 html5";
    // Each key is the name of the entry in the stored JSON options. Some pairs replace each other
    // across versions: latex-engine is offered up to 1.19 and pdf-engine from 2.0, and base-header
    // up to 2.7 and shift-heading from 2.8. Entries whose arg starts with "EXT" are read by key in
    // pandocArguments rather than passed as arguments.
    return {
        checkBox("standalone", "--standalone", "", QCoreApplication::translate("pandocSettings", "Standalone document (not just a fragment)"),
                 true, "", "", "General"),
        checkBox("TOC", "--toc", "", QCoreApplication::translate("pandocSettings", "Include a table of contents."), false, "", "",
                 "Table of Content"),
        number("TOC-depth", "--toc-depth=", "",
               QCoreApplication::translate("pandocSettings", "Number of sections level to include in TOC: "), 3, 1, 6, "", "1.10", "",
               "Table of Content"),
        checkBox("smart", "--smart", "", QCoreApplication::translate("pandocSettings", "Typographically correct output"), false, "",
                 "1.19.2.4", "General"),
        checkBox("normalize", "--normalize", "", QCoreApplication::translate("pandocSettings", "Normalize the document (cleaner)"), false,
                 "1.8", "1.19.2.4", "General"),
        number("base-header", "--base-header-level=", "",
               QCoreApplication::translate("pandocSettings", "Specify the base level for headers: "), 1, 1, 99, "", "1.5", "2.7.3", "General"),
        number("shift-heading", "--shift-heading-level-by=", "",
               QCoreApplication::translate("pandocSettings", "Specify the base level for headers: "), 0, 0, 99, "", "2.8", "", "General"),
        checkBox("disable-YAML", "EXT-yaml_metadata_block", "",
                 QCoreApplication::translate("pandocSettings", "Disable YAML metadata block.\nUse that if you get YAML related error."),
                 false, "1.12", "", "General"),
        checkBox("hard-line-breaks", "EXT+hard_line_breaks", "",
                 QCoreApplication::translate("pandocSettings", "Enable the support on markdown for line break on new line."), false, "1.16",
                 "", "General"),
        checkBox("ref-link", "--reference-links", "markdown rst",
                 QCoreApplication::translate("pandocSettings", "Use reference-style links instead of inline links"), false, "", "", "format"),
        checkBox("atx", "--atx-headers", "markdown asciidoc", QCoreApplication::translate("pandocSettings", "Use ATX-style headers"), false,
                 "1.9", "2.11.1", "format"),
        checkBox("atx-heading", "--markdown-headings=atx", "markdown asciidoc",
                 QCoreApplication::translate("pandocSettings", "Use ATX-style headers"), false, "2.11.2", "", "format"),
        checkBox("self-contained", "--self-contained", html,
                 QCoreApplication::translate("pandocSettings", "Self-contained HTML files, with no dependencies"), false, "1.9", "", "format"),
        checkBox("q-tags", "--html-q-tags", html, QCoreApplication::translate("pandocSettings", "Use <q> tags for quotes in HTML"), false,
                 "1.10", "", "format"),
        comboBox("latex-engine", "--latex-engine=", "pdf", QCoreApplication::translate("pandocSettings", "LaTeX engine used to produce the PDF."),
                 "pdflatex|lualatex|xelatex", "1.9", "1.19.2.4", "format"),
        // weasyprint first: it is what a fresh installation has; a LaTeX engine stays the
        // writer's choice when one is installed.
        comboBox("pdf-engine", "--pdf-engine=", "pdf", QCoreApplication::translate("pandocSettings", "Engine used to produce the PDF."),
                 "weasyprint|pdflatex|lualatex|xelatex", "2.0", "", "format"),
        checkBox("epub3", "EXTepub3", "epub", QCoreApplication::translate("pandocSettings", "Convert to ePUB3"), false, "1.10", "", "format"),
        comboBox("latex-ps", "--variable=papersize:", "pdf latex", QCoreApplication::translate("pandocSettings", "Paper size:"),
                 "letter|A4|A5", "1.4", "", "format"),
        number("latex-fs", "--variable=fontsize:", "pdf latex", QCoreApplication::translate("pandocSettings", "Font size:"), 12, 8, 88, "pt",
               "1.4", "", "format"),
        comboBox("latex-class", "--variable=documentclass:", "pdf latex", QCoreApplication::translate("pandocSettings", "Class:"),
                 "article|report|book|memoir", "1.4", "", "format"),
        comboBox("latex-ls", "--variable=linestretch:", "pdf latex", QCoreApplication::translate("pandocSettings", "Line spacing:"),
                 "1|1.25|1.5|2", "1.4", "", "format"),
    };
}

} // namespace

PandocVersion PandocVersion::parse(const QString &versionLine)
{
    // Compiled once for all calls. "pandoc 2.19.2" gives 2.19, while a line that does not start
    // with "pandoc " and a number leaves a default-constructed version.
    static const QRegularExpression pattern(QStringLiteral("^pandoc (\\d+)\\.(\\d+).*"));
    PandocVersion version;
    const QRegularExpressionMatch match = pattern.match(versionLine);
    if (match.hasMatch()) {
        version.major = match.captured(1).toInt(); // unreadable (too long) gives 0
        version.minor = match.captured(2).toInt();
    }
    return version;
}

// A substring test on the whole formats string decides. With "pdf latex", both "pdf" and "latex"
// match, and "markdown" matches "markdown rst".
bool pandocSetting::appliesTo(const QString &toFormat) const
{
    if (formats.isEmpty())
        return true;
    if (formats.contains(toFormat))
        return true;
    const QStringList words = formats.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (word.contains(toFormat))
            return true;
    }
    return false;
}

bool pandocSetting::isOffered(const PandocVersion &version) const
{
    if (!minVersion.isEmpty() && version < boundOf(minVersion))
        return false;
    if (!maxVersion.isEmpty() && boundOf(maxVersion) < version)
        return false;
    return true;
}

QJsonValue pandocSetting::valueIn(const QJsonObject &stored) const
{
    const QJsonValue value = stored.value(key);
    switch (kind) {
    case CheckBox:
        if (value.isBool())
            return value;
        // A nonzero number counts as ticked. Any other type, or a missing key, falls back to the
        // default.
        if (value.isDouble())
            return value.toDouble() != 0;
        return defaultValue;
    // Numbers may be stored as JSON numbers or as strings. Both end up as a string clamped to
    // [min, max]: for latex-fs (8 to 88), a stored "100" gives "88", "abc" gives the default "12",
    // and a missing key also gives "12".
    case Number: {
        bool ok = false;
        int n = 0;
        if (value.isDouble()) {
            n = value.toInt();
            ok = true;
        } else if (value.isString()) {
            n = value.toString().trimmed().toInt(&ok);
        }
        if (!ok)
            n = defaultValue.toInt();
        // What a spin box with this range would show.
        return QString::number(qBound(min, n, max));
    }
    // The match is exact and case-sensitive, so a stored "a4" for the paper size is not among
    // "letter|A4|A5" and gives the default "letter".
    case ComboBox:
        if (value.isString() && values.contains(value.toString()))
            return value;
        return defaultValue;
    }
    return defaultValue;
}

// Expects a value already normalised by valueIn, since numbers are read with toString. Example:
// latex-fs with "12" gives "--variable=fontsize:12pt". An unticked check box gives no argument at
// all.
QStringList pandocSetting::arguments(const QJsonValue &value) const
{
    switch (kind) {
    case CheckBox: return value.toBool() ? QStringList{arg} : QStringList();
    case Number: return {arg + value.toString() + suffix};
    case ComboBox: return {arg + value.toString()};
    }
    return {};
}

const QList<pandocSetting> &pandocSettings()
{
    // Built on first use, so the labels are translated with whatever translator is installed at
    // that moment and are not updated afterwards.
    static const QList<pandocSetting> table = buildTable();
    return table;
}

// Only settings that the version does not offer go into dropped. Settings that the version offers
// but that do not apply to toFormat are left out silently. dropped may be null.
QList<pandocSetting> pandocOptionsFor(const QString &toFormat, const PandocVersion &version,
                                      QStringList *dropped)
{
    QList<pandocSetting> options;
    QStringList left;
    for (const pandocSetting &setting : pandocSettings()) {
        if (!setting.isOffered(version)) {
            left.append(setting.key);
            continue;
        }
        if (setting.appliesTo(toFormat))
            options.append(setting);
    }
    qCInfo(lcPandocOptions).noquote() << "Using pandoc settings: " + version.toString()
                                             + ", dropping: " + left.join(QStringLiteral(", "));
    if (dropped)
        *dropped = left;
    return options;
}

QString pdfStyleSheet(const QString &paperSize, const QString &fontSize, const QString &lineStretch)
{
    const QString size = paperSize.isEmpty() ? QStringLiteral("A4") : paperSize;
    const QString font = fontSize.isEmpty() ? QStringLiteral("12pt") : fontSize;
    bool ok = false;
    // The line height is 1.2 times the stretch, printed with three significant digits, so 1.25
    // gives 1.5 and 2 gives 2.4. An unparsable or non-positive stretch gives 1.2. The size and
    // font defaults of A4 and 12pt apply when the setting is missing.
    const double stretch = lineStretch.toDouble(&ok);
    // A book page: running page numbers, every top-level heading on a new page, justified and
    // hyphenated paragraphs (the document's language drives the hyphenation).
    return QStringLiteral(
               "<style>\n"
               "@page { size: %1; margin: 2.5cm 2.2cm 2.8cm 2.2cm;"
               " @bottom-center { content: counter(page); font-size: 9pt; } }\n"
               "@page :first { @bottom-center { content: none; } }\n"
               "html { font-family: 'DejaVu Serif', 'Noto Serif', serif; font-size: %2;"
               " line-height: %3; hyphens: auto; color: black; }\n"
               "body { margin: 0; padding: 0; max-width: none; }\n"
               "header#title-block-header { margin-top: 30%; text-align: center; break-after: page; }\n"
               "header#title-block-header p { text-align: center; text-indent: 0; }\n"
               "h1 { break-before: page; margin-top: 3cm; }\n"
               "h1, h2, h3 { hyphens: manual; break-after: avoid; }\n"
               "p { text-align: justify; margin: 0; text-indent: 1.5em; orphans: 2; widows: 2; }\n"
               "h1 + p, h2 + p, h3 + p, h4 + p, hr + p { text-indent: 0; }\n"
               "hr { border: none; text-align: center; margin: 1em 0; }\n"
               "hr::after { content: '* * *'; }\n"
               "</style>")
        .arg(size, font, QString::number(ok && stretch > 0 ? 1.2 * stretch : 1.2, 'g', 3));
}

// Takes the argument list built for LaTeX. The paper size, font size and line stretch become CSS,
// the document class is dropped because HTML has no use for it, and every other argument, such as
// --from and --pdf-engine, is kept in order.
QStringList htmlPdfArguments(const QStringList &latexArguments)
{
    QStringList args;
    QString paper, font, stretch;
    for (const QString &argument : latexArguments) {
        if (argument.startsWith(QLatin1String("--variable=papersize:")))
            paper = argument.section(u':', 1);
        else if (argument.startsWith(QLatin1String("--variable=fontsize:")))
            font = argument.section(u':', 1);
        else if (argument.startsWith(QLatin1String("--variable=linestretch:")))
            stretch = argument.section(u':', 1);
        else if (!argument.startsWith(QLatin1String("--variable=documentclass:")))
            args.append(argument);
    }
    // The style sheet goes in through header-includes, which places it in the HTML head that
    // weasyprint renders.
    args.append(QStringLiteral("--variable=header-includes:") + pdfStyleSheet(paper, font, stretch));
    // Hyphenation needs the document's language: it comes with the metadata (the project's
    // dictionary), never from the locale, which may be "C".
    // weasyprint logs every CSS property of pandoc's page style it does not print; a successful
    // run is quiet, and failures still come back through the exit status.
    args.append(QStringLiteral("--pdf-engine-opt=--quiet"));
    // Appended last, after the caller has removed "--to=pdf", so HTML is the only target in the
    // list.
    args.append(QStringLiteral("--to=html5"));
    return args;
}

QStringList pandocArguments(const ExporterSettings &settings, const QString &toFormat,
                            const PandocVersion &version)
{
    // The stored values are read against the options offered for this format and version only.
    const QJsonObject stored = settings.pandocOptions();
    const QList<pandocSetting> options = pandocOptionsFor(toFormat, version);
    // Returns false for a key that is not offered, for example disable-YAML before pandoc 1.12, so
    // that version never sees the extension.
    auto ticked = [&](const QString &key) {
        for (const pandocSetting &option : options) {
            if (option.key == key)
                return option.valueIn(stored).toBool();
        }
        return false;
    };

    // Extensions are appended to the reader name, for example
    // "--from=markdown-yaml_metadata_block+hard_line_breaks".
    QString from = QStringLiteral("--from=markdown");
    if (ticked(QStringLiteral("disable-YAML")))
        from += QLatin1String("-yaml_metadata_block");
    if (ticked(QStringLiteral("hard-line-breaks")))
        from += QLatin1String("+hard_line_breaks");
    QStringList args{from};

    // The epub3 box switches the target only when exporting to epub. Elsewhere it has no effect.
    QString target = toFormat;
    if (toFormat == u"epub" && ticked(QStringLiteral("epub3")))
        target = QStringLiteral("epub3");
    args.append(QStringLiteral("--to=") + target);

    // Check boxes add their argument only when ticked, while every number and combo box offered
    // always adds one.
    for (const pandocSetting &option : options) {
        if (option.isExtension())
            continue;
        args.append(option.arguments(option.valueIn(stored)));
    }

    // pandoc makes a PDF from LaTeX, or from HTML with an HTML engine, when the output file's
    // name ends in .pdf.
    if (toFormat == u"pdf") {
        // Here the target is always "--to=pdf", because only epub is renamed. It is dropped so
        // that pdf is never given to pandoc as a writer name.
        args.removeAll(QStringLiteral("--to=pdf"));
        if (args.contains(QStringLiteral("--pdf-engine=weasyprint")))
            return htmlPdfArguments(args);
        // Without weasyprint, the engine chosen through latex-engine or pdf-engine runs on LaTeX
        // output, and the LaTeX variables stay as they are.
        args.append(QStringLiteral("--to=latex"));
    }
    return args;
}
