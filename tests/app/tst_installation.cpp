// The program installed into a fresh prefix: the desktop files pass their validators, the MIME
// types name our projects, the man pages and shell completion work, and the installed programs
// find their data under the prefix rather than in the source tree.
#include "common/requirements.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one child process. status stays -1 when the process did not finish in time or did not
// exit normally, so a crash never reads as status 0.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds. On a timeout it returns at once, with the reason in err and no output;
// otherwise it decodes both streams as UTF-8 after the exit.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000)) {
        result.err = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Base name of the installed desktop, metainfo, MIME and icon files.
const QString appId = QStringLiteral("org.pellucidan.Pellucidan");

} // namespace

// initTestCase installs the build once into m_prefix, and every test then checks what landed
// there. m_home is an empty home handed to child processes through environment(). Both folders are
// removed together with the test object.
class tst_Installation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theDesktopFilesPassTheirValidators();
    void projectsAreRecognisedByTheirType_data();
    void projectsAreRecognisedByTheirType();
    void manPagesRenderWithoutWarnings();
    void bashCompletesCommandsAndFormats();
    void theInstalledProgramsFindTheirData();

private:
    QString prefixed(const QString &relative) const { return m_prefix.filePath(relative); }
    QProcessEnvironment environment() const;
    void requireTool(const QString &tool);

    QTemporaryDir m_prefix;
    QTemporaryDir m_home;
};

void tst_Installation::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // Installs from the build folder named at compile time into the temporary prefix; if the
    // install fails, its output becomes the failure message.
    const Run install = run(QStringLiteral("cmake"),
                            {QStringLiteral("--install"), QStringLiteral(PELLUCIDAN_BUILD_DIR),
                             QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.status == 0, qPrintable(install.out + install.err));
    // Each listed file must exist after the install, and the failure message names the missing
    // one.
    for (const QString &file : {QStringLiteral("bin/pellucidan"), QStringLiteral("bin/pellucidan-cli"),
                                QStringLiteral("share/applications/%1.desktop").arg(appId),
                                QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId),
                                QStringLiteral("share/mime/packages/%1.xml").arg(appId),
                                QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(appId),
                                QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
                                QStringLiteral("share/man/man1/pellucidan-cli.1"),
                                QStringLiteral("share/bash-completion/completions/pellucidan-cli"),
                                QStringLiteral("share/pellucidan/sample-projects/The Glassblower's Winter.plq")})
        QVERIFY2(QFileInfo::exists(prefixed(file)), qPrintable(file));
}

QProcessEnvironment tst_Installation::environment() const
{
    // Child processes get the private home and XDG folders, with the prefix's share listed before
    // /usr/share. They also get the offscreen platform, so the GUI can start without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    env.insert(QStringLiteral("XDG_DATA_DIRS"), prefixed(QStringLiteral("share")) + QStringLiteral(":/usr/share"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Run from the prefix, far from the build tree.
    env.insert(QStringLiteral("PATH"), prefixed(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
    return env;
}

// Looks the tool up on PATH; when it is absent, the tool's name and the setup hint go to
// SKIP_OR_FAIL_UNDER_CI.
void tst_Installation::requireTool(const QString &tool)
{
    // scripts/setup installs every one of them; a machine without it cannot check this.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        SKIP_OR_FAIL_UNDER_CI(qPrintable(tool + QStringLiteral(" is not installed (scripts/setup installs it)")));
}

void tst_Installation::theDesktopFilesPassTheirValidators()
{
    requireTool(QStringLiteral("desktop-file-validate"));
    requireTool(QStringLiteral("appstreamcli"));
    const Run desktop = run(QStringLiteral("desktop-file-validate"),
                            {prefixed(QStringLiteral("share/applications/%1.desktop").arg(appId))});
    // Requires empty stdout as well as status 0, so any message the validator prints fails the
    // test even when it exits with zero.
    QVERIFY2(desktop.status == 0 && desktop.out.trimmed().isEmpty(), qPrintable(desktop.out + desktop.err));
    // --no-net keeps appstreamcli off the network while it validates.
    const Run metainfo = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              prefixed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId))});
    QVERIFY2(metainfo.status == 0, qPrintable(metainfo.out + metainfo.err));
}

void tst_Installation::projectsAreRecognisedByTheirType_data()
{
    // Both rows write to the same Novel.plq name, so only the content separates the expected
    // types: the single byte "1" in one row, ten raw bytes in the other.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QTest::newRow("a folder project's marker") << QByteArray("1") << "application/x-pellucidan-project";
    QTest::newRow("a single-file project") << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10)
                                           << "application/x-pellucidan-archive";
}

void tst_Installation::projectsAreRecognisedByTheirType()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    requireTool(QStringLiteral("update-mime-database"));
    requireTool(QStringLiteral("xdg-mime"));
    // Rebuilds the MIME cache under the prefix from the installed package. A "Failed" line on
    // stderr fails the test even with status 0.
    const Run update = run(QStringLiteral("update-mime-database"), {prefixed(QStringLiteral("share/mime"))});
    QVERIFY2(update.status == 0 && !update.err.contains(QStringLiteral("Failed")), qPrintable(update.err));

    const QString file = m_home.filePath(QStringLiteral("Novel.plq"));
    QFile out(file);
    // Truncate is needed because every row reuses the same file in m_home. xdg-mime then runs with
    // environment(), whose XDG_DATA_DIRS leads with the prefix.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    const Run query = run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), file},
                          environment());
    // Keeps only the text before the first ';', so "a/b; x" compares as "a/b".
    QCOMPARE(query.out.trimmed().section(u';', 0, 0), type);
}

void tst_Installation::manPagesRenderWithoutWarnings()
{
    requireTool(QStringLiteral("groff"));
    for (const QString &page : {QStringLiteral("pellucidan.1"), QStringLiteral("pellucidan-cli.1")}) {
        // -ww turns on every groff warning and -z discards the output, so the page only has to
        // format cleanly; any text on stderr fails it.
        const Run render = run(QStringLiteral("groff"),
                               {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"),
                                prefixed(QStringLiteral("share/man/man1/") + page)});
        QVERIFY2(render.status == 0 && render.err.isEmpty(), qPrintable(page + u'\n' + render.err));
    }
}

void tst_Installation::bashCompletesCommandsAndFormats()
{
    // The framework is looked up at its fixed system path rather than on PATH, which is why
    // requireTool is not used here.
    const QString framework = QStringLiteral("/usr/share/bash-completion/bash_completion");
    if (!QFileInfo::exists(framework))
        SKIP_OR_FAIL_UNDER_CI("bash-completion is not installed (scripts/setup installs it)");
    // Sources the framework and then the installed script, and fakes two completions. The first
    // completes the second word "co" with the cursor at 17: the 14-character command name, a space
    // and two letters. The second completes the fifth word "e" after --format. Each completion
    // echoes COMPREPLY on its own line.
    const QString script = QStringLiteral(
        "source %1; source %2;"
        "COMP_WORDS=(pellucidan-cli co); COMP_CWORD=1; COMP_LINE='pellucidan-cli co'; COMP_POINT=17;"
        "_pellucidan_cli; echo \"${COMPREPLY[*]}\";"
        "COMP_WORDS=(pellucidan-cli compile x.plq --format e); COMP_CWORD=4;"
        "COMP_LINE='pellucidan-cli compile x.plq --format e'; COMP_POINT=${#COMP_LINE};"
        "_pellucidan_cli; echo \"${COMPREPLY[*]}\"")
        .arg(framework, prefixed(QStringLiteral("share/bash-completion/completions/pellucidan-cli")));
    const Run completion = run(QStringLiteral("bash"), {QStringLiteral("-c"), script}, environment());
    QVERIFY2(completion.status == 0, qPrintable(completion.err));
    const QStringList lines = completion.out.split(u'\n', Qt::SkipEmptyParts);
    // There must be exactly two reply lines, each with a single candidate; splitting on spaces
    // makes any extra candidate fail the comparison.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).split(u' '), (QStringList{QStringLiteral("compile")}));
    QCOMPARE(lines.at(1).split(u' '), (QStringList{QStringLiteral("epub")}));
}

void tst_Installation::theInstalledProgramsFindTheirData()
{
    const QProcessEnvironment env = environment();
    // The installed command-line program must check the installed sample project, run straight
    // from the prefix.
    const Run cli = run(prefixed(QStringLiteral("bin/pellucidan-cli")),
                        {QStringLiteral("check"),
                         prefixed(QStringLiteral("share/pellucidan/sample-projects/The Glassblower's Winter.plq"))},
                        env);
    QVERIFY2(cli.status == 0, qPrintable(cli.err));

    const QString log = m_home.filePath(QStringLiteral("run.log"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(prefixed(QStringLiteral("bin/pellucidan")), {QStringLiteral("-L"), log});
    QVERIFY(app.waitForStarted(20000));
    // The expected line uses the canonical path of the prefix's data folder, with any links in the
    // temporary path resolved.
    const QString expected = QStringLiteral("* Data folder: ") + QDir(prefixed(QStringLiteral("share/pellucidan"))).canonicalPath();
    // Re-reads the whole log on each call, returning an empty string while the file cannot be
    // opened yet.
    auto logText = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // Polls until the data-folder line appears or 30 seconds pass.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(expected), 30000);
    // Only the log matters, so the program is killed rather than closed, then reaped before the
    // final read.
    app.kill();
    QVERIFY(app.waitForFinished(30000));
    // No part of the log may name the source tree; this is checked after the program has stopped
    // writing.
    QVERIFY2(!logText().contains(QStringLiteral(PELLUCIDAN_SOURCE_DIR)), qPrintable(logText()));
}

QTEST_GUILESS_MAIN(tst_Installation)
#include "tst_installation.moc"
