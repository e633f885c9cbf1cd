/*
 * Tests the exporter registry and the pandoc-backed formats. It covers lookup by name or alias,
 * availability levels, version parsing, the options and command lines built from settings, project
 * metadata, and what an export does when pandoc fails, warns, hangs or is absent. Most tests that
 * run pandoc first write a shell script named pandoc and put its directory at the head of PATH, so
 * each outcome can be forced. The real* tests and pdfNeedsALatexEngine need an installed pandoc
 * instead. initTestCase builds one outline and set of facts that the tests share, and cleanup
 * restores PATH and clears the custom pandoc path after every test, so one test's script cannot
 * reach the next.
 */
#include "core/compile/basicformat.h"
#include "core/compile/converters.h"
#include "core/compile/exporters.h"
#include "core/compile/exportersettings.h"
#include "core/compile/markdowntohtml.h"
#include "core/compile/pandocexporter.h"
#include "core/compile/pellucidanexporter.h"
#include "core/storage/ziparchive.h"
#include "outlinebuilder.h"
#include "common/requirements.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_PandocExporter : public QObject
{
    Q_OBJECT

private:
    // Holds every generated script directory and output file, and is removed together with the
    // test object.
    QTemporaryDir m_dir;
    // The PATH from before any test changed it, restored by cleanup after each test.
    QByteArray m_path;
    // Owns the outline items that m_source.root points into, so it has to live as long as m_source
    // is used.
    OutlineBuilder m_outline;
    CompileSource m_source;

    // Looks the exporter up by name on each call, so every test reaches the same registry object
    // whose custom path cleanup resets.
    pandocExporter *pandoc() const { return static_cast<pandocExporter *>(getExporterByName(QStringLiteral("Pandoc"))); }
    pandocFormat *format(const QString &name) const
    {
        // Takes the plain format name such as "DocX", not the display name.
        return static_cast<pandocFormat *>(pandoc()->getFormatByName(name));
    }

    // A stand-in pandoc first on the search path: it answers --version, then runs `body`.
    QString fakePandoc(const QString &name, const QByteArray &body)
    {
        // Each caller passes its own name, so every script gets a separate directory and no test
        // overwrites another's script.
        const QString dir = m_dir.filePath(name);
        QDir().mkpath(dir);
        QFile script(dir + QStringLiteral("/pandoc"));
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        // The script answers --version with a fixed line so the version checks see pandoc 2.19.2.
        // For any other call it reads all of standard input with cat before running the body, so
        // the compiled text written to it is consumed.
        script.write("#!/bin/sh\nif [ \"$1\" = \"--version\" ]; then echo 'pandoc 2.19.2'; exit 0; fi\n"
                     "cat > /dev/null\n" + body + "\n");
        script.close();
        // Owner read, write and execute are enough for this test process to run the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // PATH is replaced rather than extended: the script's directory comes first so it is found
        // before any pandoc in /usr/bin, and /usr/bin and /bin stay so that sh, cat, echo and
        // sleep still resolve.
        qputenv("PATH", dir.toLocal8Bit() + ":/usr/bin:/bin");
        return dir;
    }

    // Runs whichever pandoc is on PATH to turn a written file back into plain text. It returns an
    // empty string after a 60000 ms timeout or a nonzero exit, which then makes the callers'
    // contains checks fail.
    static QString pandocReads(const QString &file, const QString &from)
    {
        QProcess process;
        process.start(QStringLiteral("pandoc"), {QStringLiteral("--from=") + from,
                                                 QStringLiteral("--to=plain"), file});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so settings written during the run
        // stay away from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("pellucidan-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_pandocexporter"));
        QVERIFY(m_dir.isValid());
        m_path = qgetenv("PATH");
        // The outline is one folder "Part One" holding two text items.
        // builtInHtmlIsAFragmentFromTheMarkdownCompile expects the folder title as the first
        // heading, followed by the first scene.
        auto *part = m_outline.folder(m_outline.root(), QStringLiteral("Part One"));
        m_outline.text(part, QStringLiteral("Scene"), QStringLiteral("The lighthouse keeper waited."));
        m_outline.text(part, QStringLiteral("Scene 2"), QStringLiteral("Nobody came ashore."));
        m_source.root = m_outline.root();
        // The title has spaces on both sides, and realPandocCarriesTheBookFacts expects it trimmed
        // to "The Keeper".
        m_source.facts.title = QStringLiteral("  The Keeper ");
        m_source.facts.author = QStringLiteral("A. Writer");
    }

    void cleanup()
    {
        qputenv("PATH", m_path);
        // An empty string clears the custom path, so the next test starts with only PATH lookup.
        pandoc()->setCustomPath(QString());
    }

    // Registry and formats ------------------------------------------------------------------

    void registryListsBothExportersAndTheirFormatsInOrder()
    {
        // Exactly two exporters are registered, with the built-in one at index 0; other tests rely
        // on that index.
        QCOMPARE(exporters().size(), 2);
        QCOMPARE(exporters().at(0)->name, QStringLiteral("Pellucidan"));
        QCOMPARE(exporters().at(1)->name, QStringLiteral("Pandoc"));
        QStringList names;
        for (basicFormat *f : exporters().at(0)->exportTo())
            names << f->name;
        QCOMPARE(names, (QStringList{"Plain text", "Markdown", "HTML", "OPML"}));
        names.clear();
        for (basicFormat *f : pandoc()->exportTo())
            names << f->name;
        QCOMPARE(names, (QStringList{"Markdown", "LaTeX", "HTML", "ePub", "OpenDocument", "DocX",
                                     "PDF", "reST", "OPML"}));
        basicFormat *opml = exporters().at(0)->getFormatByName(QStringLiteral("OPML"));
        // OPML is listed but not implemented. Its display name gains a suffix, and a lookup by
        // that display name finds nothing, so only the plain name reaches the format.
        QVERIFY(!opml->implemented);
        QCOMPARE(opml->displayName(), QStringLiteral("OPML (not implemented yet)"));
        QVERIFY(!exporters().at(0)->getFormatByName(opml->displayName()));
        // The built-in exporter reports 2, the same level availabilityLevels expects once pandoc
        // is found on PATH.
        QCOMPARE(exporters().at(0)->isValid(), 2);
    }

    void formatsAreFoundByFullNameOrAlias_data()
    {
        QTest::addColumn<QString>("formatName");
        QTest::addColumn<QString>("exporter");
        QTest::addColumn<QString>("format");
        // Short aliases reach the built-in formats unless written as "pandoc-…". "Exporter:Format"
        // names both parts. An unknown alias finds neither part, while an unknown format of a
        // known exporter still returns the exporter with no format.
        QTest::newRow("txt is the built-in plain text") << "txt" << "Pellucidan" << "Plain text";
        QTest::newRow("md is the built-in Markdown") << "md" << "Pellucidan" << "Markdown";
        QTest::newRow("pandoc-md is pandoc's Markdown") << "pandoc-md" << "Pandoc" << "Markdown";
        QTest::newRow("odt is OpenDocument") << "odt" << "Pandoc" << "OpenDocument";
        QTest::newRow("full name with a colon") << "Pandoc:DocX" << "Pandoc" << "DocX";
        QTest::newRow("unknown alias") << "doc" << "" << "";
        QTest::newRow("unknown format of a known exporter") << "Pandoc:Word" << "Pandoc" << "";
    }
    void formatsAreFoundByFullNameOrAlias()
    {
        QFETCH(QString, formatName);
        QFETCH(QString, exporter);
        QFETCH(QString, format);
        const FormatLookup found = findFormat(formatName);
        // A null exporter or format is compared as an empty string, matching the empty columns of
        // the data rows.
        QCOMPARE(found.exporter ? found.exporter->name : QString(), exporter);
        QCOMPARE(found.format ? found.format->name : QString(), format);
    }

    void availabilityLevels()
    {
        // An empty directory alone on PATH, so no pandoc can be found through PATH.
        const QString empty = m_dir.filePath(QStringLiteral("nothing"));
        QDir().mkpath(empty);
        qputenv("PATH", empty.toLocal8Bit());
        // With a custom path to a file that does not exist, both the exporter and the converter
        // report 0.
        pandoc()->setCustomPath(m_dir.filePath(QStringLiteral("no/such/pandoc")));
        QCOMPARE(pandoc()->isValid(), 0);
        QCOMPARE(pandocConverter::isValid(), 0);
        // fakePandoc puts its directory on PATH, so PATH is emptied again at once. The script can
        // then be reached only through the custom path, which gives level 1, makes runCmd return
        // that path, and yields the version from the script's --version answer.
        const QString custom = fakePandoc(QStringLiteral("custom"), "exit 0");
        qputenv("PATH", empty.toLocal8Bit());
        pandoc()->setCustomPath(custom + QStringLiteral("/pandoc"));
        QCOMPARE(pandoc()->isValid(), 1);
        QCOMPARE(pandocConverter::runCmd(), custom + QStringLiteral("/pandoc"));
        QCOMPARE(pandoc()->version(), QStringLiteral("pandoc 2.19.2"));
        // A second script on PATH while the custom path is still set raises the level to 2.
        fakePandoc(QStringLiteral("onpath"), "exit 0");
        QCOMPARE(pandoc()->isValid(), 2);
    }

    void builtInHtmlIsAFragmentFromTheMarkdownCompile()
    {
        // markdownToHtml gives body elements only, each block ending in a newline, with no
        // document wrapper.
        QCOMPARE(markdownToHtml(QStringLiteral("# A\n\n*b*\n")), QStringLiteral("<h1>A</h1>\n<p><em>b</em></p>\n"));
        auto *html = static_cast<HTML *>(exporters().at(0)->getFormatByName(QStringLiteral("HTML")));
        // The built-in HTML of the shared outline also starts directly with the folder's heading
        // and the first scene's paragraph, with no head section before them.
        const ExportResult result = html->output(m_source, ExporterSettings());
        QVERIFY(result.ok);
        QVERIFY(result.text.startsWith(QStringLiteral("<h1>Part One</h1>\n<p>The lighthouse")));
    }

    void anEmptyCompileWritesNothing()
    {
        // An empty outline: both the first built-in format (Plain text) and pandoc's DocX return
        // the same error and leave no file at the target path.
        OutlineBuilder empty;
        CompileSource source;
        source.root = empty.root();
        const QString path = m_dir.filePath(QStringLiteral("empty.txt"));
        for (basicFormat *f : {exporters().at(0)->exportTo().at(0), static_cast<basicFormat *>(format(QStringLiteral("DocX")))}) {
            const ExportResult result = f->exportTo(source, ExporterSettings(), path);
            QVERIFY(!result.ok);
            QCOMPARE(result.error, QStringLiteral("No content. Nothing saved."));
            QVERIFY(!QFile::exists(path));
        }
    }

    // Options and command lines -------------------------------------------------------------

    void versionLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        // The parser reads only the first two numbers after "pandoc ". Any other program name, or
        // an empty line, gives 0.0, and a third or fourth component is ignored.
        QTest::newRow("a release") << "pandoc 2.19.2" << 2 << 19;
        QTest::newRow("two numbers") << "pandoc 3.1" << 3 << 1;
        QTest::newRow("another program's name") << "pandoc.exe 2.5" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void versionLine()
    {
        QFETCH(QString, line);
        QFETCH(int, major);
        QFETCH(int, minor);
        const PandocVersion version = PandocVersion::parse(line);
        QCOMPARE(version.major, major);
        QCOMPARE(version.minor, minor);
    }

    void optionsOfferedByVersion_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("keys");
        // The order of the keys is checked too. At 2.19 markdown offers only atx-heading, while
        // 2.11.4 also gets atx. An unparsed version (0.0) gets a short list with smart. 1.19 epub
        // has smart, normalize and base-header in place of shift-heading, and adds epub3.
        QTest::newRow("2.19 markdown") << "pandoc 2.19" << "markdown"
            << QStringList{"standalone", "TOC", "TOC-depth", "shift-heading", "disable-YAML",
                           "hard-line-breaks", "ref-link", "atx-heading"};
        QTest::newRow("2.19 pdf") << "pandoc 2.19" << "pdf"
            << QStringList{"standalone", "TOC", "TOC-depth", "shift-heading", "disable-YAML",
                           "hard-line-breaks", "pdf-engine", "latex-ps", "latex-fs", "latex-class",
                           "latex-ls"};
        QTest::newRow("2.11 markdown gets both header styles") << "pandoc 2.11.4" << "markdown"
            << QStringList{"standalone", "TOC", "TOC-depth", "shift-heading", "disable-YAML",
                           "hard-line-breaks", "ref-link", "atx", "atx-heading"};
        QTest::newRow("unknown version, rst") << "junk" << "rst"
            << QStringList{"standalone", "TOC", "smart", "ref-link"};
        QTest::newRow("1.19 epub") << "pandoc 1.19.2.4" << "epub"
            << QStringList{"standalone", "TOC", "TOC-depth", "smart", "normalize", "base-header",
                           "disable-YAML", "hard-line-breaks", "epub3"};
    }
    void optionsOfferedByVersion()
    {
        QFETCH(QString, line);
        QFETCH(QString, target);
        QFETCH(QStringList, keys);
        QStringList offered;
        for (const pandocSetting &option : pandocOptionsFor(target, PandocVersion::parse(line)))
            offered << option.key;
        QCOMPARE(offered, keys);
    }

    void commandLines_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pandocJson");
        QTest::addColumn<QStringList>("expected");
        // epub3 set to true turns the target into --to=epub3, and TOC adds --toc. Across all three
        // rows, --toc-depth=3 and --shift-heading-level-by=0 appear although no row sets them.
        QTest::newRow("epub3 replaces the epub target") << "epub" << R"({"epub3": true, "TOC": true})"
            << QStringList{"--from=markdown", "--to=epub3", "--standalone", "--toc",
                           "--toc-depth=3", "--shift-heading-level-by=0"};
        // For pdf, --to=latex is placed after every option and variable. The engine and paper size
        // pass through, and documentclass article and linestretch 1 appear without being set.
        QTest::newRow("pdf runs as latex, after the options") << "pdf" << R"({"latex-fs": "99", "latex-ps": "A5", "pdf-engine": "pdflatex"})"
            << QStringList{"--from=markdown", "--standalone", "--toc-depth=3",
                           "--shift-heading-level-by=0", "--pdf-engine=pdflatex",
                           "--variable=papersize:A5", "--variable=fontsize:88pt",
                           "--variable=documentclass:article", "--variable=linestretch:1",
                           "--to=latex"};
        // disable-YAML and hard-line-breaks become extensions on --from, removing
        // yaml_metadata_block and adding hard_line_breaks. standalone false drops --standalone,
        // and q-tags becomes --html-q-tags after the other options.
        QTest::newRow("input extensions join the input format") << "html"
            << R"({"disable-YAML": true, "hard-line-breaks": true, "standalone": false, "q-tags": true})"
            << QStringList{"--from=markdown-yaml_metadata_block+hard_line_breaks", "--to=html",
                           "--toc-depth=3", "--shift-heading-level-by=0", "--html-q-tags"};
    }
    void commandLines()
    {
        QFETCH(QString, target);
        QFETCH(QString, pandocJson);
        QFETCH(QStringList, expected);
        ExporterSettings settings;
        // The row's options are wrapped under the "Pandoc" key, and the load has to succeed for
        // the arguments to be meaningful.
        QVERIFY(settings.loadJson("{\"Pandoc\": " + pandocJson.toUtf8() + "}").ok);
        QCOMPARE(pandocArguments(settings, target, PandocVersion{2, 19}), expected);
    }

    void metadataFromTheProjectFacts_data()
    {
        QTest::addColumn<bool>("hasTitle");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // With no title set at all the metadata title is "Untitled", while a title set to empty
        // stays empty, so facts tell an unset title from an empty one. Empty title and author give
        // no --variable arguments. Titles and authors are trimmed and come first as variables,
        // then as metadata. Date and language appear only as metadata, at the end.
        QTest::newRow("a project without a title item is Untitled")
            << false << QString() << QString() << QString() << QString() << QStringList{"--metadata=title:Untitled"};
        QTest::newRow("an empty title stays empty")
            << true << QString() << QString() << QString() << QString() << QStringList{"--metadata=title:"};
        QTest::newRow("the author is metadata too, both trimmed")
            << true << " Book " << "Me " << QString() << QString()
            << QStringList{"--variable=title:Book", "--variable=author:Me", "--metadata=title:Book",
                           "--metadata=author:Me"};
        QTest::newRow("date and language follow")
            << true << "Book" << "A. Writer" << "2024-05-01" << "fr-FR"
            << QStringList{"--variable=title:Book", "--variable=author:A. Writer", "--metadata=title:Book",
                           "--metadata=author:A. Writer", "--metadata=date:2024-05-01", "--metadata=lang:fr-FR"};
    }
    void metadataFromTheProjectFacts()
    {
        QFETCH(bool, hasTitle);
        QFETCH(QString, title);
        QFETCH(QString, author);
        QFETCH(QString, date);
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        ProjectFacts facts;
        if (hasTitle)
            facts.title = title;
        facts.author = author;
        facts.date = date;
        facts.language = language;
        QCOMPARE(pandocMetadataArguments(facts), expected);
    }

    void bookLanguageComesFromTheDictionaryNeverTheCLocale_data()
    {
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QString>("language");
        // A dictionary is written "backend:tag". The tag's underscore becomes a hyphen, and only
        // language and region are kept, so a variant such as "frami" is dropped. An empty tag, or
        // one named C, falls back to the interface language.
        QTest::newRow("an Enchant dictionary") << "enchant:fr_FR" << "fr-FR";
        QTest::newRow("a language alone") << "wordfreq:de" << "de";
        QTest::newRow("a dictionary with a variant") << "enchant:de_DE_frami" << "de-DE";
        // The tests run in the C locale with no translation: the interface speaks U.S. English.
        QTest::newRow("no dictionary: the interface's language") << "" << "en-US";
        QTest::newRow("a dictionary named after the C locale") << "enchant:C" << "en-US";
    }
    void bookLanguageComesFromTheDictionaryNeverTheCLocale()
    {
        QFETCH(QString, dictionary);
        QFETCH(QString, language);
        QCOMPARE(ProjectFacts::languageOf(dictionary), language);
    }

    // Running pandoc ------------------------------------------------------------------------

    void aFailingPandocIsAnErrorWithItsReport()
    {
        // The script reports on standard error and exits with status 3.
        fakePandoc(QStringLiteral("fails"), "echo 'pandoc: something broke' >&2\nexit 3");
        const QString path = m_dir.filePath(QStringLiteral("kept.docx"));
        // An existing file at the target has to survive a failed export unchanged.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        const ExportResult result = format(QStringLiteral("DocX"))->exportTo(m_source, ExporterSettings(), path);
        QVERIFY(!result.ok);
        // The error starts with the return code and also carries the standard error text and the
        // command line with each argument in single quotes.
        QVERIFY2(result.error.startsWith(QStringLiteral("ERROR on export\nReturn code: 3\n")), qPrintable(result.error));
        QVERIFY(result.error.contains(QStringLiteral("Stderr content:\npandoc: something broke")));
        QVERIFY(result.error.contains(QStringLiteral("'--to=docx'")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content"));
        // The temporary file pandoc was told to write is gone.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kept")).size(), 1);
    }

    void aWarningKeepsTheOutputOfTextAndFileFormats()
    {
        // The script warns on standard error, writes "PK" into whatever file --output= names,
        // prints "converted" on standard output and exits with 0. A warning alone keeps the result
        // ok. LaTeX, a text format, saves pandoc's standard output, while OpenDocument depends on
        // the --output file.
        fakePandoc(QStringLiteral("warns"),
                   "echo '[WARNING] odd' >&2\n"
                   "for a in \"$@\"; do case \"$a\" in --output=*) echo PK > \"${a#--output=}\";; esac; done\n"
                   "echo converted\nexit 0");
        const QString text = m_dir.filePath(QStringLiteral("warned.tex"));
        ExportResult result = format(QStringLiteral("LaTeX"))->exportTo(m_source, ExporterSettings(), text);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.warning.startsWith(QStringLiteral("WARNING on export\nReturn code: 0")));
        QFile written(text);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().trimmed(), QByteArray("converted"));
        const QString file = m_dir.filePath(QStringLiteral("warned.odt"));
        result = format(QStringLiteral("OpenDocument"))->exportTo(m_source, ExporterSettings(), file);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.warning.startsWith(QStringLiteral("WARNING on export")));
        QVERIFY(QFile::exists(file));
    }

    void aMissingPandocIsAnError()
    {
        // PATH holds only an empty directory, and cleanup has already cleared the custom path, so
        // no pandoc is found at all. Both the exporter and the converter then fail.
        const QString empty = m_dir.filePath(QStringLiteral("nothing"));
        QDir().mkpath(empty);
        qputenv("PATH", empty.toLocal8Bit());
        const ExportResult result = format(QStringLiteral("Markdown"))->output(m_source, ExporterSettings());
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("No command for pandoc."));
        const auto converted = pandocConverter::convert(QStringLiteral("<p>x</p>"), QStringLiteral("html"), QStringLiteral("plain"));
        QVERIFY(!converted.ok);
        // Without pandoc the converters fall back to Qt's rich-text engine.
        QCOMPARE(HTML2MD(QStringLiteral("<h1>Title</h1><p>Some <b>bold</b> text</p>")).value_or(QString()),
                 QStringLiteral("Title\nSome bold text"));
    }

    void aHangingPandocIsStoppedAfterTheTimeOut()
    {
        // The script sleeps 30 s while the calls allow 500 ms. Both calls have to return with an
        // error well before the script would end.
        const QString dir = fakePandoc(QStringLiteral("hangs"), "sleep 30");
        QElapsedTimer clock;
        clock.start();
        const PandocResult result = pandoc()->convert(QStringLiteral("x"), {}, ProjectFacts(), QString(), 500);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("did not finish")), qPrintable(result.error));
        QVERIFY(clock.elapsed() < 20000);
        const auto converted = pandocConverter::convert(QStringLiteral("x"), QStringLiteral("markdown"), QStringLiteral("html"), {}, {}, 500);
        QVERIFY(!converted.ok);
    }

    void converterFailsOnAnyStandardErrorOrExitStatus_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Unlike the exporter, which keeps a warning, the converter fails on any standard error
        // output even with exit status 0 and text on standard output. It also fails on a silent
        // nonzero exit. HTML2MD then returns no value instead of using the fallback that
        // aMissingPandocIsAnError shows.
        QTest::newRow("warning on standard error") << QByteArray("echo out; echo warn >&2; exit 0");
        QTest::newRow("silent failure") << QByteArray("exit 4");
    }
    void converterFailsOnAnyStandardErrorOrExitStatus()
    {
        QFETCH(QByteArray, body);
        // The data tag, with spaces turned into hyphens, gives each row its own script directory.
        fakePandoc(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'), body);
        const auto converted = pandocConverter::convert(QStringLiteral("<p>x</p>"), QStringLiteral("html"), QStringLiteral("markdown"));
        QVERIFY(!converted.ok);
        QVERIFY(!converted.error.isEmpty());
        QVERIFY(!HTML2MD(QStringLiteral("<p>x</p>")).has_value());
    }

    void realPandocWritesFilesItReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        // Needs a real pandoc: the exported file, read back by pandoc as the given input format,
        // has to contain both scenes' sentences.
        QTest::newRow("DocX") << "DocX" << "docx";
        QTest::newRow("OpenDocument") << "OpenDocument" << "odt";
        QTest::newRow("ePub") << "ePub" << "epub";
    }
    void realPandocWritesFilesItReadsBack()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        QFETCH(QString, name);
        QFETCH(QString, from);
        const QString path = m_dir.filePath(QStringLiteral("book") + format(name)->defaultSuffix);
        const ExportResult result = format(name)->exportTo(m_source, ExporterSettings(), path);
        QVERIFY2(result.ok, qPrintable(result.error));
        const QString text = pandocReads(path, from);
        QVERIFY2(text.contains(QStringLiteral("The lighthouse keeper waited.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Nobody came ashore.")));
    }

    // What a reader's library shows: the book's title, author and language.
    void realPandocCarriesTheBookFacts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("expected");
        // member names the file inside the ZIP container that holds the facts. An empty member
        // marks the PDF row, which is read with pdfinfo. ePub's title, creator and date are
        // matched from ">" onward, so the opening tag is not compared.
        QTest::newRow("DocX core properties") << "DocX" << "docProps/core.xml"
            << QStringList{"<dc:title>The Keeper</dc:title>", "<dc:creator>A. Writer</dc:creator>",
                           "<dc:language>fr-FR</dc:language>"};
        QTest::newRow("ePub package document") << "ePub" << "EPUB/content.opf"
            << QStringList{">The Keeper</dc:title>", ">A. Writer</dc:creator>",
                           "<dc:language>fr-FR</dc:language>", ">2024-05-01</dc:date>"};
        QTest::newRow("PDF document information") << "PDF" << QString()
            << QStringList{"Title:           The Keeper", "Author:          A. Writer"};
    }
    void realPandocCarriesTheBookFacts()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        QFETCH(QString, name);
        QFETCH(QString, member);
        QFETCH(QStringList, expected);
        // For PDF, a format reports invalid when no engine is present.
        if (!format(name)->isValid())
            SKIP_OR_FAIL_UNDER_CI("No PDF engine is installed");
        // A copy, so the language and date added here do not reach the shared source used by the
        // other tests.
        CompileSource source = m_source;
        source.facts.language = QStringLiteral("fr-FR");
        source.facts.date = QStringLiteral("2024-05-01");
        const QString path = m_dir.filePath(QStringLiteral("facts") + format(name)->defaultSuffix);
        const ExportResult result = format(name)->exportTo(source, ExporterSettings(), path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QString shown;
        if (member.isEmpty()) {
            if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
                SKIP_OR_FAIL_UNDER_CI("pdfinfo is not installed (scripts/setup installs poppler-utils)");
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {path});
            QVERIFY(info.waitForFinished(60000));
            shown = QString::fromUtf8(info.readAllStandardOutput());
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const ZipReadResult zip = readZipArchive(file.readAll());
            QVERIFY2(zip.ok, qPrintable(zip.error));
            // The archive is scanned for the member by name. If no entry matches, shown stays
            // empty and every expected fragment fails.
            for (const auto &[entry, bytes] : zip.entries) {
                if (entry == member)
                    shown = QString::fromUtf8(bytes);
            }
        }
        for (const QString &text : expected)
            QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + shown));
        // No element may hold the bare value C, which keeps the C locale of the test run out of
        // the book's facts.
        QVERIFY2(!shown.contains(QStringLiteral(">C<")), qPrintable(shown));
    }

    void realPandocTextFormats()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        // Unlike the built-in fragment, pandoc's HTML is a full document whose title element
        // carries the trimmed title.
        const ExportResult html = format(QStringLiteral("HTML"))->output(m_source, ExporterSettings());
        QVERIFY2(html.ok, qPrintable(html.error));
        QVERIFY(html.text.contains(QStringLiteral("<title>The Keeper</title>")));
        QVERIFY(html.text.contains(QStringLiteral("The lighthouse keeper waited.")));
        // With a real pandoc, HTML2MD gives "#" headings and asterisk emphasis rather than the
        // fallback's plain lines.
        QCOMPARE(HTML2MD(QStringLiteral("<h1>Title</h1><p><em>x</em></p>")).value_or(QString()).trimmed(),
                 QStringLiteral("# Title\n\n*x*"));
    }

    void pdfNeedsALatexEngine()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        // The expected outcome depends on whether the PDF format finds its engine. With it, the
        // file starts with the "%PDF-" signature. Without it, the error names weasyprint and asks
        // for it to be installed, and no file is left.
        pandocFormat *pdf = format(QStringLiteral("PDF"));
        const QString path = m_dir.filePath(QStringLiteral("book.pdf"));
        const ExportResult result = pdf->exportTo(m_source, ExporterSettings(), path);
        if (pdf->isValid()) {
            QVERIFY2(result.ok, qPrintable(result.error));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.read(5) == "%PDF-");
        } else {
            QVERIFY(!result.ok);
            QVERIFY2(result.error.contains(QStringLiteral("weasyprint")) && result.error.contains(QStringLiteral("install")),
                     qPrintable(result.error));
            QVERIFY(!QFile::exists(path));
        }
    }
};

// QTEST_MAIN builds the application object and runs the private slots, with initTestCase first and
// cleanup after each test.
QTEST_MAIN(tst_PandocExporter)
#include "tst_pandocexporter.moc"
