/*
 * Runs the pellucidan-cli executable as a child process and checks what it does to project files:
 * creating projects from templates, the JSON printed by info, set, save in folder or zip form,
 * check, and the exit codes. Most tests create a project with "new" in a temporary folder and read
 * it back through "info". Some compare whole-folder snapshots from tree to prove that a failing
 * command wrote nothing. Two tests also load the project in-process with loadProject, after
 * resetting the shared settings, so they can reach items and their files directly. The last two
 * start the CLI through QProcess so they can act while it waits on standard input, or kill it in
 * the middle of a save.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "common/testhelpers.h"
#include "common/requirements.h"
#include "common/testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/syscall.h>

namespace {

// Qt warns on stderr when the runtime folder is unset; give the children one.
QProcessEnvironment cliEnvironment()
{
    // A static folder lives until the test program exits, so every child gets the same existing
    // runtime path. A local QTemporaryDir would be deleted as soon as this function returned, and
    // the path handed to the children would point at nothing.
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

using Run = testhelpers::CliRun;
using testhelpers::readFile;
using testhelpers::writeFile;

Run cli(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    // Input goes on to runCli and reaches the child's standard input. The set tests use it for a
    // "-" value, where "three small words" becomes the text.
    return testhelpers::runCli(arguments, cliEnvironment(), input);
}

QJsonObject info(const QString &path)
{
    // A failing info only logs its stderr. Empty or invalid output then parses to an empty object,
    // so the caller's own comparisons fail and say what was missing.
    const Run run = cli({QStringLiteral("info"), path});
    if (run.status != 0)
        qWarning() << run.err;
    return QJsonDocument::fromJson(run.out).object();
}

QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> result;
    // Hidden is included so .git and other dot-folders are part of the snapshot. Keys are paths
    // relative to root, so two snapshots of the same root are equal only when no file was added,
    // removed or changed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        result.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return result;
}

} // namespace

class tst_projectcommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends QStandardPaths lookups made in this process, such as those behind the
        // in-process loadProject calls, to test locations instead of the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // Every test runs the built CLI, so a missing binary fails the whole run here with one
        // clear message.
        QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built");
    }

    void newBuildsTheTemplateOutline()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Novel.plq"));
        const Run run = cli({QStringLiteral("new"), path, QStringLiteral("--template"), QStringLiteral("Novel")});
        QVERIFY2(run.status == 0, run.err.constData());
        // The marker of a folder-form project holds only the bytes "1", while the zip form starts
        // with "PK" instead.
        QCOMPARE(readFile(path), QByteArray("1"));
        const QJsonObject project = info(path);
        QCOMPARE(project.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(project.value(QStringLiteral("zip")).toBool(), false);
        QCOMPARE(project.value(QStringLiteral("loadErrors")).toArray().size(), 0);
        const QJsonArray chapters = project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray();
        // The Novel template has 20 chapter folders of 5 scenes each.
        QCOMPARE(chapters.size(), 20);
        QCOMPARE(chapters.at(19).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Chapter 20"));
        QCOMPARE(chapters.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("folder"));
        const QJsonArray scenes = chapters.at(0).toObject().value(QStringLiteral("children")).toArray();
        QCOMPARE(scenes.size(), 5);
        QCOMPARE(scenes.at(4).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Scene 5"));
        QCOMPARE(scenes.at(4).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("md"));
        // Each scene's own goal is 500, and a chapter's goal of 2500 is the sum over its 5 scenes.
        QCOMPARE(scenes.at(4).toObject().value(QStringLiteral("setGoal")).toDouble(), 500.0);
        QCOMPARE(chapters.at(0).toObject().value(QStringLiteral("goal")).toInt(), 2500);
        // This is compared as a QJsonValue so the key must be present and equal to 0.0, since no
        // words exist yet. An absent key would give an undefined value and fail.
        QCOMPARE(project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("goalPercentage")), QJsonValue(0.0));
        const QJsonArray labels = project.value(QStringLiteral("labels")).toArray();
        QCOMPARE(labels.size(), 5);
        QCOMPARE(labels.at(3).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Scene"));
        QCOMPARE(labels.at(3).toObject().value(QStringLiteral("color")).toString(), QStringLiteral("#ff0000"));
        QCOMPARE(project.value(QStringLiteral("statuses")).toArray().size(), 4);
        QCOMPARE(project.value(QStringLiteral("settings")).toObject().value(QStringLiteral("viewMode")).toString(), QStringLiteral("fiction"));
        // Only the number of keys in info and summary is fixed here, not their names or values.
        QCOMPARE(project.value(QStringLiteral("info")).toObject().keys().size(), 8);
        QCOMPARE(project.value(QStringLiteral("summary")).toObject().keys().size(), 5);
    }

    void newResearchPaperIsSimpleWithThreeTexts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Paper.plq"));
        QCOMPARE(cli({QStringLiteral("new"), path, QStringLiteral("--template"), QStringLiteral("Research paper"), QStringLiteral("--zip")}).status, 0);
        // "PK" is the signature that starts a zip archive, so --zip wrote the marker as an
        // archive.
        QVERIFY(readFile(path).startsWith("PK"));
        const QJsonObject project = info(path);
        QCOMPARE(project.value(QStringLiteral("zip")).toBool(), true);
        QCOMPARE(project.value(QStringLiteral("settings")).toObject().value(QStringLiteral("viewMode")).toString(), QStringLiteral("simple"));
        const QJsonArray texts = project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(2).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Section 3"));
        QCOMPARE(texts.at(2).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("md"));
        QCOMPARE(texts.at(2).toObject().value(QStringLiteral("setGoal")).toDouble(), 1000.0);
    }

    void foreignFilesSurviveCreationSaveAsAndConversion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Book.plq"));
        // Foreign files are placed in the project folder before it exists as a project, so "new"
        // must create around them.
        writeFile(dir.filePath(QStringLiteral("Book/.git/HEAD")), "ref: refs/heads/main\n");
        writeFile(dir.filePath(QStringLiteral("Book/notes.odt")), "research");
        QCOMPARE(cli({QStringLiteral("new"), path, QStringLiteral("--template"), QStringLiteral("Short Story")}).status, 0);
        QCOMPARE(cli({QStringLiteral("new"), path}).status, 1); // never over an existing project

        const QString copy = dir.filePath(QStringLiteral("Copy.plq"));
        // Copy's folder already holds different foreign files, which the save to it must keep as
        // they are.
        writeFile(dir.filePath(QStringLiteral("Copy/.git/HEAD")), "other\n");
        writeFile(dir.filePath(QStringLiteral("Copy/notes.odt")), "copy notes");
        QCOMPARE(cli({QStringLiteral("save"), path, QStringLiteral("--to"), copy}).status, 0);
        // Converts the copy to the zip form, so its folder keeps the members of the earlier folder
        // save.
        QCOMPARE(cli({QStringLiteral("save"), copy, QStringLiteral("--zip")}).status, 0);
        QVERIFY(readFile(copy).startsWith("PK"));
        // The folder still holds the members of the earlier folder save, which this archive
        // project does not own; identical ones are taken over, the others need --force.
        const QString firstID = info(copy).value(QStringLiteral("outline")).toObject().value(QStringLiteral("children"))
                                    .toArray().at(0).toObject().value(QStringLiteral("ID")).toString();
        QCOMPARE(cli({QStringLiteral("set"), copy, firstID, QStringLiteral("summarySentence"), QStringLiteral("Changed.")}).status, 0);
        // Without --force the folder save is refused with status 1, and the marker is left in zip
        // form.
        QCOMPARE(cli({QStringLiteral("save"), copy, QStringLiteral("--folder")}).status, 1);
        QVERIFY(readFile(copy).startsWith("PK"));
        QCOMPARE(cli({QStringLiteral("save"), copy, QStringLiteral("--folder"), QStringLiteral("--force")}).status, 0);
        // The forced save turned the marker back into the folder form.
        QCOMPARE(readFile(copy), QByteArray("1"));
        // Members the forced save replaced are kept beside the new ones as *.old files in the
        // outline folder.
        QVERIFY(!QDir(dir.filePath(QStringLiteral("Copy/outline"))).entryList({QStringLiteral("*.old")}).isEmpty());
        for (const QString &name : {QStringLiteral("Book"), QStringLiteral("Copy")}) {
            QVERIFY(QFileInfo::exists(dir.filePath(name + QStringLiteral("/.git/HEAD"))));
            QVERIFY(QFileInfo::exists(dir.filePath(name + QStringLiteral("/notes.odt"))));
        }
        // The Short Story template has 10 top-level items, and the conversions kept all of them.
        QCOMPARE(info(copy).value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray().size(), 10);
        QCOMPARE(cli({QStringLiteral("check"), copy}).status, 0);
    }

    void setChangesOneColumnThroughTheItem()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("S.plq"));
        QCOMPARE(cli({QStringLiteral("new"), path, QStringLiteral("--template"), QStringLiteral("Short Story")}).status, 0);
        const QJsonArray before = info(path).value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray();
        const QString id = before.at(0).toObject().value(QStringLiteral("ID")).toString();

        // The "-" value makes set read the text from standard input, here the input bytes given to
        // cli.
        QCOMPARE(cli({QStringLiteral("set"), path, id, QStringLiteral("text"), QStringLiteral("-")}, "three small words").status, 0);
        const QJsonObject first = info(path).value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray().at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("text")).toString(), QStringLiteral("three small words"));
        QCOMPARE(first.value(QStringLiteral("wordCount")).toInt(), 3);
        // Three words against the text's goal of 1000 give 3 / 1000 = 0.003, so goalPercentage is
        // a fraction, not a percentage.
        QCOMPARE(first.value(QStringLiteral("goalPercentage")).toDouble(), 3.0 / 1000.0);

        // Snapshot of every file, so the three failing calls below can be shown to have written
        // nothing.
        const auto untouched = tree(dir.path());
        Run run = cli({QStringLiteral("set"), path, QStringLiteral("999"), QStringLiteral("text"), QStringLiteral("x")});
        QCOMPARE(run.status, 1);
        // A problem is reported as exactly one line on stderr.
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(cli({QStringLiteral("set"), path, id, QStringLiteral("nosuchcolumn"), QStringLiteral("x")}).status, 1);
        // A missing value is a usage error (2), unlike an unknown item or column, which are
        // problems with the project (1).
        QCOMPARE(cli({QStringLiteral("set"), path, id}).status, 2);
        QCOMPARE(tree(dir.path()), untouched);
    }

    void usageAndProblemsHaveTheirExitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Status 2 marks usage errors found before any project is read, and 1 marks a project that
        // cannot be opened.
        QTest::newRow("new without a path") << QStringList{"new"} << 2;
        QTest::newRow("new with an unknown template") << QStringList{"new", "X.plq", "--template", "Epic"} << 2;
        QTest::newRow("new with an unknown option") << QStringList{"new", "X.plq", "--fast"} << 2;
        QTest::newRow("info without a path") << QStringList{"info"} << 2;
        QTest::newRow("save with both forms") << QStringList{"save", "X.plq", "--zip", "--folder"} << 2;
        QTest::newRow("info of a missing project") << QStringList{"info", "missing.plq"} << 1;
        QTest::newRow("check of a missing project") << QStringList{"check", "missing.plq"} << 1;
    }
    void usageAndProblemsHaveTheirExitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir dir;
        // Relative project names are moved into the temporary folder so that nothing lands in the
        // working directory. The emptiness check then proves that, for example, "new X.plq --fast"
        // fails before creating X.plq.
        for (QString &argument : arguments) {
            if (argument.endsWith(QLatin1String(".plq")))
                argument = dir.filePath(argument);
        }
        const Run run = cli(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void checkListsLoadErrorsAndInfoStillPrints()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("P.plq"));
        QCOMPARE(cli({QStringLiteral("new"), path}).status, 0);
        // Removing one member of a freshly created folder project produces a single load error.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("P/plots.xml"))));
        const Run check = cli({QStringLiteral("check"), path});
        // check exits 1 and names the member, yet info still succeeds and lists it under
        // loadErrors.
        QCOMPARE(check.status, 1);
        QVERIFY(check.err.contains("plots.xml"));
        const Run run = cli({QStringLiteral("info"), path});
        QCOMPARE(run.status, 0);
        QCOMPARE(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("loadErrors")).toArray(), QJsonArray{QStringLiteral("plots.xml")});

        // A marker with content that is not a project stops info entirely: status 1, no JSON on
        // stdout, and an error naming the marker.
        writeFile(path, "not a project");
        const Run bad = cli({QStringLiteral("info"), path});
        QCOMPARE(bad.status, 1);
        QVERIFY(bad.out.isEmpty());
        QVERIFY(bad.err.contains("P.plq"));
    }

    void setRefusesToOverwriteATextChangedMeanwhileUnlessForced_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("refused") << false;
        QTest::newRow("with --force") << true;
    }

    // The command reads its value from standard input after loading: another program edits
    // the text's file while it waits.
    void setRefusesToOverwriteATextChangedMeanwhileUnlessForced()
    {
        QFETCH(bool, force);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("O.plq"));
        QCOMPARE(cli({QStringLiteral("new"), path, QStringLiteral("--template"), QStringLiteral("Novella")}).status, 0);
        QString id;
        QString file;
        {
            // The in-process load is scoped so this Project is gone before the CLI starts. It only
            // supplies the first text of the first folder and the path of its file.
            Project project;
            // Clears the shared settings object before loading, so state from an earlier
            // in-process load does not carry over.
            settings().reset();
            QVERIFY(loadProject(project, path).opened);
            const outlineItem *text = project.mdlOutline()->rootItem()->child(0)->child(0);
            id = text->ID();
            file = dir.filePath(QStringLiteral("O/") + text->lastPath());
        }
        QVERIFY(QFileInfo(file).isFile());

        QStringList arguments = {QStringLiteral("set"), path, id, QStringLiteral("text"), QStringLiteral("-")};
        if (force)
            arguments.append(QStringLiteral("--force"));
        QProcess process;
        process.setProcessEnvironment(cliEnvironment());
        process.start(testpaths::binDir(u"/pellucidan-cli"), arguments);
        QVERIFY(process.waitForStarted());
        // Blocked in read() on file descriptor 0, whatever number read has on this machine.
        QFile syscall(QStringLiteral("/proc/%1/syscall").arg(process.processId()));
        if (!syscall.open(QIODevice::ReadOnly) || syscall.readAll().isEmpty())
            SKIP_OR_FAIL_UNDER_CI("the system call a process waits in cannot be seen here");
        // The prefix for read() with its first argument, the file descriptor, equal to 0, which is
        // standard input. SYS_read supplies this machine's number for read.
        const QByteArray readingInput = QByteArray::number(SYS_read) + " 0x0 ";
        auto waitingForInput = [&] {
            QFile state(syscall.fileName());
            return state.open(QIODevice::ReadOnly) && state.readAll().startsWith(readingInput);
        };
        // Polls for up to 20 seconds until the child has loaded the project and is blocked reading
        // its value.
        QTRY_VERIFY_WITH_TIMEOUT(waitingForInput(), 20000);

        const QByteArray theirs = readFile(file) + "Words from another program.\n";
        // The other program's change lands after the CLI loaded the file and before it gets its
        // value.
        writeFile(file, theirs);
        process.write("Our words.");
        // Closing the write channel gives the child end-of-file, so its read of standard input
        // returns "Our words." and the command goes on.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        const QByteArray err = process.readAllStandardError();

        Project project;
        settings().reset();
        QVERIFY(loadProject(project, path).opened);
        if (force) {
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(project.mdlOutline()->getItemByID(id)->text(), QStringLiteral("Our words."));
        } else {
            QCOMPARE(process.exitCode(), 1);
            QVERIFY2(err.contains("changed by another program") && err.contains(QFile::encodeName(file))
                         && err.contains("--force"),
                     err.constData());
            // A refused set leaves the other program's bytes exactly as written.
            QCOMPARE(readFile(file), theirs);
        }
    }

    // Saves killed at random moments always leave a project that loads cleanly, with every
    // text in its old or its new state.
    void killedSavesLeaveALoadableProject()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("K.plq"));
        QCOMPARE(cli({QStringLiteral("new"), path, QStringLiteral("--template"), QStringLiteral("Novella")}).status, 0);
        const QJsonObject start = info(path);
        const QString id = start.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray()
                               .at(0).toObject().value(QStringLiteral("children")).toArray().at(0).toObject()
                               .value(QStringLiteral("ID")).toString();
        QVERIFY(!id.isEmpty());

        // The kill moments come from a seed, printed so that a failure can be replayed:
        // PELLUCIDAN_KILL_SEED=N tst_projectcommands killedSavesLeaveALoadableProject
        bool seeded = false;
        // toUInt leaves seeded false when the variable is unset or not a number, and then a fresh
        // seed is drawn from the system generator.
        const quint32 given = qEnvironmentVariable("PELLUCIDAN_KILL_SEED").toUInt(&seeded);
        const quint32 seed = seeded ? given : QRandomGenerator::system()->generate();
        qInfo("Kill moments from PELLUCIDAN_KILL_SEED=%u", seed);
        QRandomGenerator random(seed);

        QElapsedTimer clock;
        clock.start();
        // The binary path is worked out once, outside the loop.
        const QByteArray cliPath = testpaths::binDir(u"/pellucidan-cli").toUtf8();
        // Starts with the empty text the item has after creation. Each set round then appends its
        // value before it runs, since a killed set may or may not have landed.
        QStringList accepted = {QString()};
        int killed = 0;
        // At most 40 rounds, and no new round starts once 60 seconds have passed.
        for (int round = 0; round < 40 && clock.elapsed() < 60000; ++round) {
            QStringList arguments;
            QString value;
            // Every fourth round (3, 7, 11, …) is a save, and the form alternates: round 3 gives
            // --zip, round 7 gives --folder, round 11 gives --zip again.
            if (round % 4 == 3) {
                arguments = {QStringLiteral("save"), path, round % 8 == 3 ? QStringLiteral("--zip") : QStringLiteral("--folder")};
            } else {
                // Each value is long. Round 0 gives the 8 characters "Round 0 " repeated 2000
                // times, 16000 characters in all.
                value = QStringLiteral("Round %1 ").arg(round).repeated(2000);
                arguments = {QStringLiteral("set"), path, id, QStringLiteral("text"), value};
                accepted.append(value);
            }
            QProcess process;
            process.setProcessEnvironment(cliEnvironment());
            process.start(QString::fromUtf8(cliPath), arguments);
            QVERIFY(process.waitForStarted());
            // bounded(5, 250) waits between 5 and 249 milliseconds. A child still running then is
            // killed, and the following wait reaps it.
            if (!process.waitForFinished(random.bounded(5, 250))) {
                process.kill();
                ++killed;
            }
            process.waitForFinished();

            Project project;
            settings().reset();
            // After every round, killed or not, the project must load with no errors, its text
            // must be one accepted value, and all 10 top-level items must be there.
            const ProjectLoadResult loaded = loadProject(project, path);
            QVERIFY2(loaded.opened, qPrintable(loaded.message));
            QVERIFY2(loaded.errors.isEmpty(), qPrintable(loaded.errors.join(QLatin1Char(','))));
            const outlineItem *item = project.mdlOutline()->getItemByID(id);
            QVERIFY(item);
            QVERIFY2(accepted.contains(item->text()), "a text is neither in its old nor in its new state");
            QCOMPARE(project.mdlOutline()->rootItem()->childCount(), 10);
        }
        qInfo("%d of the saves were killed", killed);
    }
};

QTEST_MAIN(tst_projectcommands)
#include "tst_projectcommands.moc"
