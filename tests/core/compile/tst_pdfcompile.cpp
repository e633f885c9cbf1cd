// The demo project compiled to PDF with the engine a fresh installation has, read back as text.
#include "core/compile/basicformat.h"
#include "core/compile/compilepipeline.h"
#include "core/compile/exporters.h"
#include "core/compile/exportersettings.h"
#include "core/compile/pandocexporter.h"
#include "core/compile/processrunner.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "common/requirements.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Compiles the bundled demo project to PDF through pandoc and weasyprint and reads the text back
// with pdftotext. It also checks that an engine which is not installed is refused, and that the
// page options become a style sheet.
class tst_pdfcompile : public QObject
{
    Q_OBJECT

private:
    // The copied project and every generated PDF live here and are removed together with the test
    // object.
    QTemporaryDir m_dir;

    // A copy, so the shipped demo is never opened in place.
    QString copyDemo()
    {
        // A project is a .plq file plus a directory of the same name, and both are copied.
        const QString source = QStringLiteral(PELLUCIDAN_SOURCE_DIR "/resources/sample-projects/");
        const QString name = QStringLiteral("The Glassblower's Winter");
        QFile::copy(source + name + QStringLiteral(".plq"), m_dir.filePath(name + QStringLiteral(".plq")));
        QDirIterator it(source + name, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // relativeFilePath keeps the directory layout below the project folder. mkpath runs
            // first because QFile::copy does not create missing parent directories.
            const QString target = m_dir.filePath(name + u'/' + QDir(source + name).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
        return m_dir.filePath(name + QStringLiteral(".plq"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void shouldCompileTheDemoToAReadablePdf()
    {
        // All three tools are needed: pandoc to convert, weasyprint as the engine, and pdftotext
        // to read the result back.
        for (const char *tool : {"pandoc", "weasyprint", "pdftotext"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                SKIP_OR_FAIL_UNDER_CI(qPrintable(QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(QLatin1String(tool))));
        }
        // Puts the global settings back to their defaults before the project is loaded.
        settings().reset();
        Project project;
        const ProjectLoadResult loaded = loadProject(project, copyDemo());
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        // Letters outside Latin-1 must survive the fonts and the engine.
        outlineItem *scene = project.mdlOutline()->getItemByID(QStringLiteral("2"));
        QVERIFY(scene && scene->isText());
        scene->setData(Enums::Outline::text,
                       QString(scene->text() + QStringLiteral("\n\nShe wrote: «Ærøskøbing», Ωμέγα, Жизнь, naïve — done.\n")));

        // The alias "pdf" resolves to pandoc's PDF format, and it must be valid here because
        // weasyprint is installed.
        const FormatLookup found = findFormat(QStringLiteral("pdf"));
        QVERIFY(found.format && found.format->isValid());
        const QString pdf = m_dir.filePath(QStringLiteral("book.pdf"));
        const ExportResult result = found.format->exportTo(CompileSource::fromProject(project), ExporterSettings(), pdf);
        QVERIFY2(result.ok, qPrintable(result.error));

        // "-" sends the extracted text to standard output, encoded as UTF-8.
        const ProcessResult text = runProcess(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY2(text.finishedCleanly(), qPrintable(text.error + QString::fromUtf8(text.standardError)));
        // Justified, hyphenated lines: compare with the white space squeezed and hyphens at line ends joined.
        QString read = QString::fromUtf8(text.standardOutput);
        read.replace(QStringLiteral("-\n"), QString());
        read = read.simplified();
        for (const QString &expected : {QStringLiteral("Part One: Embers"), QStringLiteral("Part Two: The Market"),
                                        QStringLiteral("The workshop was never quiet."),
                                        QStringLiteral("«Ærøskøbing», Ωμέγα, Жизнь, naïve")})
            QVERIFY2(read.contains(expected), qPrintable(expected + QStringLiteral(" missing from: ") + read.left(400)));
        // Each part opens a page, and the pages are numbered.
        const QStringList pages = QString::fromUtf8(text.standardOutput).split(u'\f', Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        int startingParts = 0;
        for (const QString &page : pages) {
            if (page.trimmed().startsWith(QStringLiteral("Part ")))
                ++startingParts;
        }
        QCOMPARE(startingParts, 2);
        QVERIFY2(pages.at(1).contains(QRegularExpression(QStringLiteral("\\n\\s*2\\s*$"))), qPrintable(pages.at(1).right(40)));
    }

    void shouldRefuseAnEngineThatIsNotInstalled()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        Project project;
        // A one-scene project built in memory. std::move hands the item to the root of the
        // outline.
        auto text = std::make_unique<outlineItem>(project.mdlOutline(), QStringLiteral("Scene"), QStringLiteral("md"));
        text->setData(Enums::Outline::text, QStringLiteral("Words."));
        project.mdlOutline()->rootItem()->appendChild(std::move(text));
        ExporterSettings exporterSettings;
        QVERIFY(exporterSettings.loadJson(R"({"Pandoc": {"pdf-engine": "lualatex"}})").ok);
        // The refusal can only be seen where lualatex is absent, so the test stops early where it
        // is installed.
        if (!QStandardPaths::findExecutable(QStringLiteral("lualatex")).isEmpty())
            QSKIP("lualatex is installed here");
        const FormatLookup found = findFormat(QStringLiteral("pdf"));
        const QString pdf = m_dir.filePath(QStringLiteral("never.pdf"));
        const ExportResult result = found.format->exportTo(CompileSource::fromProject(project), exporterSettings, pdf);
        QVERIFY(!result.ok);
        // The error names the missing engine in double quotes, and no PDF is written.
        QVERIFY2(result.error.contains(QStringLiteral("\"lualatex\"")), qPrintable(result.error));
        QVERIFY(!QFile::exists(pdf));
    }

    void shouldTurnThePageOptionsIntoAStyleSheet()
    {
        ExporterSettings exporterSettings;
        // The pdf-engine value is not one the arguments keep, so weasyprint appears instead. The
        // target becomes html5, placed last, with no LaTeX documentclass variable. Page size, font
        // size and line spacing go into a header-includes style, where latex-ls 1.5 shows up as
        // line-height 1.8.
        QVERIFY(exporterSettings.loadJson(R"({"Pandoc": {"pdf-engine": "rm -rf", "latex-ps": "A5", "latex-fs": "11", "latex-ls": "1.5"}})").ok);
        const QStringList args = pandocArguments(exporterSettings, QStringLiteral("pdf"), PandocVersion{2, 17});
        QVERIFY(args.contains(QStringLiteral("--pdf-engine=weasyprint")));
        QCOMPARE(args.last(), QStringLiteral("--to=html5"));
        QString style;
        for (const QString &argument : args) {
            QVERIFY2(!argument.startsWith(QLatin1String("--variable=documentclass")), qPrintable(argument));
            if (argument.startsWith(QLatin1String("--variable=header-includes:")))
                style = argument;
        }
        QVERIFY2(style.contains(QStringLiteral("size: A5;")), qPrintable(style));
        QVERIFY2(style.contains(QStringLiteral("font-size: 11pt;")), qPrintable(style));
        QVERIFY2(style.contains(QStringLiteral("line-height: 1.8;")), qPrintable(style));
        // The language comes with the project's metadata; a variable would override it with
        // the locale's, which may be "C".
        for (const QString &argument : args)
            QVERIFY2(!argument.startsWith(QLatin1String("--variable=lang:")), qPrintable(argument));
    }
};

// QTEST_MAIN builds the application object and runs the private slots, with initTestCase first.
QTEST_MAIN(tst_pdfcompile)
#include "tst_pdfcompile.moc"
