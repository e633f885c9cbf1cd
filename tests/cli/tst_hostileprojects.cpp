// Projects received from elsewhere, damaged or hostile, read and saved through pellucidan-cli:
// nothing outside the project's own member files is ever written, moved or removed.
#include "common/testhelpers.h"
#include "../core/storage/storagetesthelpers.h"
#include "common/testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testhelpers::readFile;
using testhelpers::writeFile;
using Run = testhelpers::CliRun;

QProcessEnvironment cliEnvironment()
{
    // Static, so every run in the process shares one runtime folder, removed at exit.
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

Run cli(const QStringList &arguments)
{
    return testhelpers::runCli(arguments, cliEnvironment());
}

QJsonObject info(const QString &path)
{
    // If the output is not a JSON object, as after a failed open, the result is an empty object,
    // which callers test with isEmpty.
    return QJsonDocument::fromJson(cli({QStringLiteral("info"), path}).out).object();
}

QJsonObject firstItem(const QJsonObject &project)
{
    // An outline without children gives an empty object, whose values then read as empty or null.
    return project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray().at(0).toObject();
}

// Every file below root, by path relative to root, with its bytes.
QMap<QString, QByteArray> tree(const QString &root)
{
    // Unlike the snapshots taken around a filled disk, nothing is left out here, so any stray file
    // written anywhere under root shows up.
    QMap<QString, QByteArray> result;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        result.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return result;
}

// Copies a fixture (marker and folder) four folders deep, so that an escape of up to four
// levels still lands inside the temporary folder where the test can see it.
QString placeFixture(const QTemporaryDir &dir, const QString &fixtureDir, const QString &marker)
{
    // The fixture goes to a/b/c/d below the temporary folder, so an escape of up to four levels
    // still lands where tree sees it.
    const QString deep = dir.filePath(QStringLiteral("a/b/c/d"));
    QDir().mkpath(deep);
    // The project folder shares the marker's base name: "P.plq" gives "P".
    const QString name = QFileInfo(marker).completeBaseName();
    storagetest::copyTree(fixtureDir + QLatin1Char('/') + marker, deep + QLatin1Char('/') + marker);
    // A fixture with no folder of that name beside its marker gets only the marker copied.
    if (QFileInfo(fixtureDir + QLatin1Char('/') + name).isDir())
        storagetest::copyTree(fixtureDir + QLatin1Char('/') + name, deep + QLatin1Char('/') + name);
    return deep + QLatin1Char('/') + marker;
}

} // namespace

class tst_hostileprojects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built");
    }

    void checkAndSaveLeaveEveryOtherFileAlone_data()
    {
        QTest::addColumn<QString>("fixtureDir");
        QTest::addColumn<QString>("marker");
        // Rows come from every .plq found at any depth under both the ordinary and the hostile
        // fixture sets, each named by its path relative to the set, carrying the folder that holds
        // it and its file name.
        for (const QString &set : {QStringLiteral("projects"), QStringLiteral("hostile")}) {
            const QString root = testpaths::testData(u"/") + set;
            QDirIterator it(root, {QStringLiteral("*.plq")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo marker(it.next());
                QTest::newRow(qPrintable(QDir(root).relativeFilePath(marker.filePath())))
                    << marker.absolutePath() << marker.fileName();
            }
        }
    }
    void checkAndSaveLeaveEveryOtherFileAlone()
    {
        QFETCH(QString, fixtureDir);
        QFETCH(QString, marker);
        QTemporaryDir dir;
        const QString path = placeFixture(dir, fixtureDir, marker);
        // Both paths are relative to the temporary folder so they match tree's keys: for "P.plq"
        // they are "a/b/c/d/P/" and "a/b/c/d/P.plq".
        const QString folderPrefix = QStringLiteral("a/b/c/d/") + QFileInfo(marker).completeBaseName() + QLatin1Char('/');
        const QString markerPath = QStringLiteral("a/b/c/d/") + marker;

        const QJsonObject before = info(path);
        QVERIFY2(!before.isEmpty(), "the fixture does not open");
        QSet<QString> members;
        // memberFiles are relative to the project folder; prefixing them gives tree keys, and
        // these plus the marker are the only files the save may change.
        for (const QJsonValue &member : before.value(QStringLiteral("memberFiles")).toArray())
            members.insert(folderPrefix + member.toString());
        const auto start = tree(dir.path());

        const Run check = cli({QStringLiteral("check"), path});
        // check may report findings with exit 1, so 0 and 1 are both accepted; either way it must
        // write nothing at all.
        QVERIFY2(check.status == 0 || check.status == 1, check.err.constData());
        QCOMPARE(tree(dir.path()), start);

        const Run save = cli({QStringLiteral("save"), path});
        QVERIFY2(save.status == 0, save.err.constData());
        const auto end = tree(dir.path());
        // Each file that existed before and is neither a member nor the marker must hold the same
        // bytes after the save.
        for (auto it = start.cbegin(); it != start.cend(); ++it) {
            if (members.contains(it.key()) || it.key() == markerPath)
                continue;
            QVERIFY2(end.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" changed or vanished")));
        }
        // Each file after the save must lie inside the project folder, be the marker, or have
        // existed before.
        for (auto it = end.cbegin(); it != end.cend(); ++it) {
            QVERIFY2(it.key().startsWith(folderPrefix) || it.key() == markerPath || start.contains(it.key()),
                     qPrintable(it.key() + QStringLiteral(" was written outside the project")));
        }
        // What was read comes back the same after the save.
        QJsonObject after = info(path);
        // The whole outline must read back identical; characters are compared only by count.
        QCOMPARE(after.value(QStringLiteral("outline")), before.value(QStringLiteral("outline")));
        QCOMPARE(after.value(QStringLiteral("characters")).toArray().size(),
                 before.value(QStringLiteral("characters")).toArray().size());
    }

    void textsOfUnknownOrMissingTypeAreReadAsTextsAndKept_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("a type the format cannot write") << "unknown-type" << "outline/0-Scene.md" << "Words that must survive.";
        QTest::newRow("no type line at all") << "missing-type" << "outline/0-X.md" << "A text without a type line.";
    }
    void textsOfUnknownOrMissingTypeAreReadAsTextsAndKept()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // Each row's fixture is a folder under the hostile set holding a P.plq project.
        const QString path = placeFixture(dir, testpaths::testData(u"/hostile/") + fixture, QStringLiteral("P.plq"));
        const Run check = cli({QStringLiteral("check"), path});
        // check flags the item with exit 1 and names its file in stderr, but the load still keeps
        // the text.
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains(file.toUtf8()), check.err.constData());
        QCOMPARE(cli({QStringLiteral("save"), path}).status, 0);
        const QString full = QFileInfo(path).absolutePath() + QStringLiteral("/P/") + file;
        QVERIFY(QFileInfo(full).isFile());
        // After the save the same file still exists and still ends with the original words, and
        // info reads it as an md text.
        QVERIFY(readFile(full).endsWith(text.toUtf8()));
        const QJsonObject item = firstItem(info(path));
        QCOMPARE(item.value(QStringLiteral("type")).toString(), QStringLiteral("md"));
        QCOMPARE(item.value(QStringLiteral("text")).toString(), text);
        // A second check passes, so the save rewrote the file in a form the format accepts.
        QCOMPARE(cli({QStringLiteral("check"), path}).status, 0);
    }

    void setRefusesTypesTheFormatCannotStore()
    {
        QTemporaryDir dir;
        const QString path = placeFixture(dir, testpaths::testData(u"/hostile/foreign-files"), QStringLiteral("P.plq"));
        const auto start = tree(dir.path());
        // "Markdown", "html" and the empty string are each refused for item 1 with exit 1 and
        // exactly one stderr line, and nothing under the folder changes; "md" is then accepted,
        // proving the refusals came from the type alone.
        for (const QString &type : {QStringLiteral("Markdown"), QStringLiteral("html"), QString()}) {
            const Run run = cli({QStringLiteral("set"), path, QStringLiteral("1"), QStringLiteral("type"), type});
            QCOMPARE(run.status, 1);
            QCOMPARE(run.err.count('\n'), 1);
        }
        QCOMPARE(tree(dir.path()), start);
        QCOMPARE(cli({QStringLiteral("set"), path, QStringLiteral("1"), QStringLiteral("type"), QStringLiteral("md")}).status, 0);
    }

    void idsFromFilesNeverLeadOutsideTheProject()
    {
        QTemporaryDir dir;
        // The fixture's files hold IDs meant to reach outside the project; placeFixture's depth
        // keeps any such write inside the temporary folder, where the ESCAPED check finds it.
        const QString path = placeFixture(dir, testpaths::testData(u"/hostile/escaping-ids"), QStringLiteral("P.plq"));
        const Run check = cli({QStringLiteral("check"), path});
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains("characters/0-Anna_Grey.txt"), check.err.constData());
        QCOMPARE(cli({QStringLiteral("save"), path}).status, 0);
        for (const QString &file : tree(dir.path()).keys())
            QVERIFY2(!file.contains(QLatin1String("ESCAPED")), qPrintable(file));
        const QJsonObject project = info(path);
        QStringList names;
        for (const QJsonValue &character : project.value(QStringLiteral("characters")).toArray()) {
            names.append(character.toObject().value(QStringLiteral("name")).toString());
            const QString id = character.toObject().value(QStringLiteral("ID")).toString();
            // Each saved ID must be a non-negative integer in plain decimal form: "07" fails
            // because it prints back as "7", and "../x" fails because it reads as 0 and prints
            // back as "0".
            QVERIFY2(!id.isEmpty() && id.toInt() >= 0 && QString::number(id.toInt()) == id, qPrintable(id));
        }
        // Sorting makes the comparison independent of the order in which characters are listed.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Anna Grey"), QStringLiteral("Bob")}));
        QCOMPARE(project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray().size(), 2);
        QCOMPARE(cli({QStringLiteral("check"), path}).status, 0);
    }

    void foreignFilesNeitherBlockTheLoadNorAreTouched()
    {
        QTemporaryDir dir;
        const QString path = placeFixture(dir, testpaths::testData(u"/hostile/foreign-files"), QStringLiteral("P.plq"));
        const Run check = cli({QStringLiteral("check"), path});
        QVERIFY2(check.status == 0, check.err.constData());
        const QJsonObject project = info(path);
        // Files the format does not own neither stop the load nor join the project: only 10 member
        // files and 1 character are reported.
        QCOMPARE(project.value(QStringLiteral("memberFiles")).toArray().size(), 10);
        QCOMPARE(project.value(QStringLiteral("characters")).toArray().size(), 1);
    }

    void emptyRevisionsFileLoadsAsNoRevisions()
    {
        QTemporaryDir dir;
        const QString path = placeFixture(dir, testpaths::testData(u"/hostile/empty-revisions"), QStringLiteral("P.plq"));
        const Run check = cli({QStringLiteral("check"), path});
        QCOMPARE(check.status, 1);
        // check reports the empty revisions.xml with exit 1, yet the load itself records no error,
        // treating it as no revisions, and the save succeeds.
        QVERIFY2(check.err.contains("revisions.xml"), check.err.constData());
        QCOMPARE(info(path).value(QStringLiteral("loadErrors")).toArray(), QJsonArray());
        QCOMPARE(cli({QStringLiteral("save"), path}).status, 0);
    }

    void htmlTextsKeepTheirParagraphs()
    {
        QTemporaryDir dir;
        const QString path = placeFixture(dir, testpaths::testData(u"/hostile/html-text"), QStringLiteral("P.plq"));
        const QJsonObject item = firstItem(info(path));
        QCOMPARE(item.value(QStringLiteral("type")).toString(), QStringLiteral("md"));
        // An HTML text is read as md with its two paragraphs separated by one blank line; trimmed
        // ignores surrounding whitespace.
        QCOMPARE(item.value(QStringLiteral("text")).toString().trimmed(), QStringLiteral("One\n\nTwo"));
    }

    void outOfRangeNumbersAreLeftOut()
    {
        QTemporaryDir dir;
        const QString path = placeFixture(dir, testpaths::testData(u"/hostile/out-of-range-numbers"), QStringLiteral("P.plq"));
        const Run check = cli({QStringLiteral("check"), path});
        QCOMPARE(check.status, 1);
        // check names both out-of-range fields; the loaded item then has a null setGoal and an
        // empty label while its word count is still read.
        QVERIFY2(check.err.contains("setGoal") && check.err.contains("label"), check.err.constData());
        const QJsonObject item = firstItem(info(path));
        QCOMPARE(item.value(QStringLiteral("setGoal")), QJsonValue(QJsonValue::Null));
        QCOMPARE(item.value(QStringLiteral("label")).toString(), QString());
        QCOMPARE(item.value(QStringLiteral("wordCount")).toInt(), 3);
    }

    // Creating or saving into a folder that already holds files keeps each of them; a file at
    // the place of a member stops the command unless --force, which moves it aside.
    void newAndSaveToKeepWhatTheFolderHolds_data()
    {
        QTest::addColumn<QStringList>("command");
        // Both rows write the project R.plq; the second copies Source.plq there with save --to.
        QTest::newRow("new") << QStringList{QStringLiteral("new"), QStringLiteral("R.plq")};
        QTest::newRow("save --to") << QStringList{QStringLiteral("save"), QStringLiteral("Source.plq"), QStringLiteral("--to"),
                                                  QStringLiteral("R.plq")};
    }
    void newAndSaveToKeepWhatTheFolderHolds()
    {
        QFETCH(QStringList, command);
        QTemporaryDir dir;
        // Source.plq is created for every row, though only the save --to row reads it.
        QCOMPARE(cli({QStringLiteral("new"), dir.filePath(QStringLiteral("Source.plq"))}).status, 0);
        // Relative .plq arguments become paths inside the temporary folder, for example "R.plq"
        // becomes the folder's R.plq.
        for (QString &argument : command) {
            if (argument.endsWith(QLatin1String(".plq")))
                argument = dir.filePath(argument);
        }
        // Three foreign files are placed in R's folder before R exists: a non-member text in
        // outline, an image, and a file shaped like an outline item.
        writeFile(dir.filePath(QStringLiteral("R/outline/research-notes.txt")), "notes");
        writeFile(dir.filePath(QStringLiteral("R/characters/portrait.png")), "\x89PNG");
        writeFile(dir.filePath(QStringLiteral("R/outline/3-Old.md")), "ID: 3\ntype: md\n\n\nold text");
        const auto foreign = tree(dir.filePath(QStringLiteral("R")));
        QCOMPARE(cli(command).status, 0);
        const auto after = tree(dir.filePath(QStringLiteral("R")));
        // Each foreign file must keep its bytes; files the command adds are allowed.
        for (auto it = foreign.cbegin(); it != foreign.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());

        // A clash with a member name: refused, nothing changed; --force moves the file aside.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("R.plq"))));
        // Removing R.plq lets the same command run again on the folder, which now holds a file
        // named like the member labels.txt.
        writeFile(dir.filePath(QStringLiteral("R/labels.txt")), "Mine: #123456\n");
        const auto clashing = tree(dir.path());
        const Run refused = cli(command);
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("labels.txt") && refused.err.contains("--force"), refused.err.constData());
        // The refusal must leave the whole temporary folder exactly as it was, not only R.
        QCOMPARE(tree(dir.path()), clashing);
        QCOMPARE(cli(command + QStringList{QStringLiteral("--force")}).status, 0);
        // With --force the clashing file is renamed to labels.txt.old with its bytes intact, and
        // the project then checks clean.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("R/labels.txt.old"))), QByteArray("Mine: #123456\n"));
        QCOMPARE(cli({QStringLiteral("check"), dir.filePath(QStringLiteral("R.plq"))}).status, 0);
    }
};

QTEST_MAIN(tst_hostileprojects)
#include "tst_hostileprojects.moc"
