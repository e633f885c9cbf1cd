// Runs the built pellucidan-cli on a project written through the storage layer.
#include "core/models/flatdata.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "outlinebuilder.h"
#include "common/testhelpers.h"
#include "common/requirements.h"

#include <QFile>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each case starts the built CLI as a child process in an isolated environment. The two project
// files are written once in initTestCase and then shared by every case.
class tst_CompileCommand : public QObject
{
    Q_OBJECT

private:
    // Holds the project files, compile outputs, hand-written settings files and the redirected XDG
    // folders. Everything is deleted when the test object goes away.
    QTemporaryDir m_dir;
    QString m_project;
    QString m_emptyProject;

    // status stays -1 unless the run sets it, so a missing exit code never compares equal to 0, 1
    // or 2.
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };

    // Adds the "compile" subcommand in front of the arguments. It waits up to 120000 ms per run,
    // since the pandoc cases can be slow.
    Run cli(const QStringList &arguments, const QByteArray &path = QByteArray())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The user's own exporter.ini must not leak into the tests.
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        // The configuration folder is redirected as well, so neither location can come from the
        // user's own setup.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        // A null array, the default, keeps the inherited PATH. A non-null one replaces PATH, so
        // the CLI can be made to find no external programs.
        if (!path.isNull())
            env.insert(QStringLiteral("PATH"), QString::fromLocal8Bit(path));
        const testhelpers::CliRun run = testhelpers::runCli(
            QStringList{QStringLiteral("compile")} + arguments, env, QByteArray(), 120000);
        return Run{run.status, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
    }

    // Returns the saved path, or an empty string if saving failed, which initTestCase checks.
    // Settings are reset first so values left by earlier code do not reach the project.
    QString writeProject(const QString &name, bool withTexts)
    {
        settings().reset();
        Project project;
        flatData::initFlatData(project.mdlFlatData());
        // The title is stored in the project info. None of the expected outputs below contain it.
        flatData::setValue(project.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("The Keeper"));
        outlineItem *root = project.mdlOutline()->rootItem();
        if (withTexts) {
            auto folder = std::make_unique<outlineItem>(project.mdlOutline(), QStringLiteral("Part One"),
                                                        QStringLiteral("folder"));
            auto text = std::make_unique<outlineItem>(project.mdlOutline(), QStringLiteral("Scene"),
                                                      QStringLiteral("md"));
            // Straight double quotes and three dots let the settings-file case see the quote and
            // ellipsis transforms, while the default compiles must leave them as written.
            text->setData(Enums::Outline::text, QStringLiteral("The \"lamp\" was lit... at dusk."));
            folder->appendChild(std::move(text));
            root->appendChild(std::move(folder));
        }
        const QString path = m_dir.filePath(name + QStringLiteral(".plq"));
        project.setPath(path);
        const ProjectSaveResult saved = saveProject(project, false);
        return saved.ok ? path : QString();
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Test mode points QStandardPaths at test-specific locations before any project is written.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_project = writeProject(QStringLiteral("book"), true);
        QVERIFY(!m_project.isEmpty());
        m_emptyProject = writeProject(QStringLiteral("empty"), false);
        QVERIFY(!m_emptyProject.isEmpty());
    }

    void compilesToTheBuiltInFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("expected");
        // Default settings print the folder title and the text without rewriting quotes or dots.
        // The Markdown row puts "# " before the title, and the HTML row escapes the quotes as
        // &quot;.
        QTest::newRow("txt") << "txt" << QByteArray("Part One\nThe \"lamp\" was lit... at dusk.\n");
        QTest::newRow("md") << "md" << QByteArray("# Part One\nThe \"lamp\" was lit... at dusk.\n");
        QTest::newRow("full name") << "Pellucidan:Markdown" << QByteArray("# Part One\nThe \"lamp\" was lit... at dusk.\n");
        QTest::newRow("html") << "html" << QByteArray("<h1>Part One</h1>\n<p>The &quot;lamp&quot; was lit... at dusk.</p>\n");
    }
    void compilesToTheBuiltInFormats()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, expected);
        // The data tag names the output file, with spaces replaced: "full name" becomes
        // "out-full-name".
        const QString out = m_dir.filePath(QStringLiteral("out-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        const Run run = cli({m_project, QStringLiteral("--format"), format, QStringLiteral("-o"), out});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(readAll(out), expected);
    }

    void settingsFileChangesTheCompile()
    {
        const QString settingsFile = m_dir.filePath(QStringLiteral("exporter.ini"));
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"Transform": {"Ellipse": true, "DoubleQuotes": "\u00ab___\u00bb"}})");
        file.close();
        const QString out = m_dir.filePath(QStringLiteral("typo.txt"));
        const Run run = cli({m_project, QStringLiteral("--format=txt"), QStringLiteral("-o"), out,
                             QStringLiteral("--settings"), settingsFile});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(QString::fromUtf8(readAll(out)), QStringLiteral("Part One\nThe «lamp» was lit… at dusk.\n"));
    }

    // Three failures: an empty project, a pattern that cannot compile, and docx with no pandoc on
    // PATH. Each must exit with 1 and a readable message on stderr. The first two also must not
    // create the output file.
    void failuresExitWithOneAndAClearMessage()
    {
        const QString out = m_dir.filePath(QStringLiteral("never.txt"));
        Run run = cli({m_emptyProject, QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("-o"), out});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("No content. Nothing saved.")), qPrintable(run.err));
        QVERIFY(!QFile::exists(out));

        const QString settingsFile = m_dir.filePath(QStringLiteral("badregexp.ini"));
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"Transform\": {\"Custom\": [[true, \"(unclosed\", \"x\", true]]}}");
        file.close();
        run = cli({m_project, QStringLiteral("--format"), QStringLiteral("md"), QStringLiteral("-o"), out,
                   QStringLiteral("--settings"), settingsFile});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Could not process regular expression")), qPrintable(run.err));
        QVERIFY(!QFile::exists(out));

        // PATH is set to a folder that is never created, so no external program can be found.
        run = cli({m_project, QStringLiteral("--format"), QStringLiteral("docx"), QStringLiteral("-o"), out},
                  m_dir.filePath(QStringLiteral("no-programs")).toLocal8Bit());
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("pandoc is not installed")), qPrintable(run.err));
    }

    // Mistakes in the command line itself exit with 2, not 1. The last row misspells --format.
    void usageMistakesExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no format") << QStringList{"book.plq", "-o", "x"};
        QTest::newRow("unknown format") << QStringList{"book.plq", "--format", "doc", "-o", "x"};
        QTest::newRow("no output") << QStringList{"book.plq", "--format", "md"};
        QTest::newRow("unknown option") << QStringList{"book.plq", "--fromat", "md"};
    }
    void usageMistakesExitWithTwo()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(cli(arguments).status, 2);
    }

    // Each listed format is indented by two spaces and shows its short name in parentheses.
    // Formats that cannot work are flagged in square brackets; with the emptied PATH, DocX reports
    // that pandoc is missing.
    void listsFormatsAndMarksMissingPrograms()
    {
        Run run = cli({QStringLiteral("--list")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("  Pellucidan:Plain text  (txt)\n")));
        QVERIFY(run.out.contains(QStringLiteral("  Pellucidan:OPML  [not implemented yet]\n")));
        run = cli({QStringLiteral("--list")}, m_dir.filePath(QStringLiteral("no-programs")).toLocal8Bit());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("  Pandoc:DocX  (docx)  [missing: pandoc]\n")), qPrintable(run.out));
    }

    // Skips this case, or fails it under CI, when pandoc is absent. An .odt file is a zip archive,
    // so a successful run starts with "PK".
    void pandocFormatsThroughTheCommandLine()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        const QString out = m_dir.filePath(QStringLiteral("book.odt"));
        Run run = cli({m_project, QStringLiteral("--format"), QStringLiteral("odt"), QStringLiteral("-o"), out});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(readAll(out).startsWith("PK"));
        const QString pdf = m_dir.filePath(QStringLiteral("book.pdf"));
        run = cli({m_project, QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("-o"), pdf});
        // The PDF outcome depends on weasyprint. Without it the run must exit with 1, name
        // weasyprint and leave no file behind.
        if (QStandardPaths::findExecutable(QStringLiteral("weasyprint")).isEmpty()) {
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains(QStringLiteral("weasyprint")), qPrintable(run.err));
            QVERIFY(!QFile::exists(pdf));
        } else {
            QVERIFY2(run.status == 0, qPrintable(run.err));
        }
    }
};

QTEST_MAIN(tst_CompileCommand)
#include "tst_compilecommand.moc"
