/*
 * Tests the CLI's replace command against a project built in-process from searchfixture. One text
 * is given a character reference, and two files that are not project members are added to the
 * project folder. Because init rebuilds everything in one shared temporary folder, no test sees
 * another's replacements. Results are read back through the CLI's info JSON with textOf, and
 * SHA-256 hashes of every file under the folder show which files a run changed.
 */
#include "core/search/searchfixture.h"
#include "core/storage/loadsave.h"
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

QProcessEnvironment cliEnvironment()
{
    // One runtime folder is kept for the whole run, so the path given to every child stays valid.
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

testhelpers::CliRun cli(const QStringList &arguments)
{
    return testhelpers::runCli(arguments, cliEnvironment());
}

// Every file under root (dot-folders too) with a hash of its bytes.
QMap<QString, QByteArray> hashes(const QString &root)
{
    // Hidden is included so the .git folder counts. Keys are paths relative to root, values are
    // hex SHA-256 digests, and equal maps mean no file was added, removed or changed.
    QMap<QString, QByteArray> result;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        result.insert(QDir(root).relativeFilePath(path),
                      QCryptographicHash::hash(testhelpers::readFile(path), QCryptographicHash::Sha256).toHex());
    }
    return result;
}

QByteArray contents(const QString &root, const QString &relative)
{
    return testhelpers::readFile(QDir(root).filePath(relative));
}

QString textOf(const QString &path, const QString &id)
{
    const testhelpers::CliRun run = cli({QStringLiteral("info"), path});
    // Depth-first walk over the info outline with a vector as the stack.
    std::vector<QJsonObject> stack{QJsonDocument::fromJson(run.out).object().value(QStringLiteral("outline")).toObject()};
    while (!stack.empty()) {
        const QJsonObject item = stack.back();
        stack.pop_back();
        if (item.value(QStringLiteral("ID")).toString() == id)
            return item.value(QStringLiteral("text")).toString();
        for (const QJsonValue &child : item.value(QStringLiteral("children")).toArray())
            stack.push_back(child.toObject());
    }
    // An absent item yields a text that names its ID, so a failing comparison shows which item was
    // missing instead of an empty string.
    return QStringLiteral("<no item %1>").arg(id);
}

} // namespace

class tst_ReplaceCommand : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves every test, and init empties it.
    QTemporaryDir m_dir;
    QString m_path;
    searchfixture::Ids m_ids;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built");
    }

    // A fresh project for every test: the fixture's material, a reference to Ann, and files
    // that belong to the writer, not to the project.
    void init()
    {
        // removeRecursively deletes the folder itself, so it is created again before the save.
        QVERIFY(QDir(m_dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_dir.path()));
        m_path = m_dir.filePath(QStringLiteral("Book.plq"));
        Project project;
        m_ids = searchfixture::build(project);
        outlineItem *second = project.mdlOutline()->getItemByID(m_ids.second);
        // The second text gets one "rain" and a reference to Ann whose shown name is "Ann", so
        // whole-word and reference options have something to act on.
        second->setData(Enums::Outline::text, QStringLiteral("Ann waits for rain. {C:%1:Ann} never comes.").arg(m_ids.ann));
        project.setPath(m_path);
        // Saved in folder form, so the Book folder exists and the foreign files can be written
        // into it.
        QVERIFY(saveProject(project, false).ok);
        testhelpers::writeFile(m_dir.filePath(QStringLiteral("Book/.git/HEAD")), "ref: refs/heads/main\n");
        testhelpers::writeFile(m_dir.filePath(QStringLiteral("Book/rain notes.odt")), "rain, my own notes on rain");
    }

    void shouldReplaceSaveOnlyChangedFilesAndNeverTouchForeignOnes()
    {
        const QMap<QString, QByteArray> before = hashes(m_dir.path());
        // Keeps each file's old bytes so that files which never held "rain" can be told apart from
        // those allowed to change.
        QMap<QString, QByteArray> oldBytes;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            oldBytes.insert(it.key(), contents(m_dir.path(), it.key()));

        const testhelpers::CliRun run = cli({QStringLiteral("replace"), m_path, QStringLiteral("rain"), QStringLiteral("snow")});
        QVERIFY2(run.status == 0, run.err.constData());
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        // Each output line is an ID, a title and a match count separated by tabs. Characters are
        // prefixed "C:", plots "P:", and the book summaries have their own row.
        QCOMPARE(lines.first(), QStringLiteral("%1\tHarbour\t2").arg(m_ids.scene).toUtf8());
        QVERIFY2(lines.contains(QStringLiteral("%1\tSecond\t1").arg(m_ids.second).toUtf8()), run.out.constData());
        QVERIFY2(lines.contains(QStringLiteral("C:%1\tAnn\t2").arg(m_ids.ann).toUtf8()), run.out.constData());
        QVERIFY2(lines.contains(QStringLiteral("P:%1\tStorm\t1").arg(m_ids.storm).toUtf8()), run.out.constData());
        QVERIFY2(lines.contains(QByteArray("summary\tBook summaries\t1")), run.out.constData());
        // The rows checked add up to 2 + 1 + 2 + 1 + 1 = 7, so the eighth match is in a sixth item
        // not checked line by line.
        QCOMPARE(lines.last(), QByteArray("Replaced 8 matches in 6 items."));

        // Matching is case-sensitive by default, so "Rain again." is kept while both lowercase
        // "rain" become "snow".
        QCOMPARE(textOf(m_path, m_ids.scene), QStringLiteral("The snow fell (slowly). Rain again.\nhotdogs and snow."));
        QCOMPARE(textOf(m_path, m_ids.second), QStringLiteral("Ann waits for snow. {C:%1:Ann} never comes.").arg(m_ids.ann));
        // Foreign files, and every member without a match, keep their bytes.
        const QMap<QString, QByteArray> after = hashes(m_dir.path());
        QCOMPARE(contents(m_dir.path(), QStringLiteral("Book/rain notes.odt")), QByteArray("rain, my own notes on rain"));
        QCOMPARE(after.value(QStringLiteral("Book/.git/HEAD")), before.value(QStringLiteral("Book/.git/HEAD")));
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // Files that once held "rain" may change. Every other file, members and foreign ones
            // alike, must keep its hash.
            if (!oldBytes.value(it.key()).contains("rain"))
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        }
        // The rewritten project must still pass check.
        QCOMPARE(cli({QStringLiteral("check"), m_path}).status, 0);
    }

    void shouldWriteNothingOnADryRun()
    {
        const QMap<QString, QByteArray> before = hashes(m_dir.path());
        const testhelpers::CliRun run = cli({QStringLiteral("replace"), m_path, QStringLiteral("rain"), QStringLiteral("snow"),
                                             QStringLiteral("--dry-run")});
        QVERIFY2(run.status == 0, run.err.constData());
        QVERIFY(run.out.contains(QStringLiteral("%1\tHarbour\t2").arg(m_ids.scene).toUtf8()));
        QVERIFY(run.out.trimmed().endsWith("Would replace 8 matches in 6 items (dry run, nothing written)."));
        // Every file keeps its hash: a dry run only reports.
        QCOMPARE(hashes(m_dir.path()), before);
    }

    void shouldFollowTheMatchingOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("sceneAfter");
        QTest::addColumn<QString>("secondAfter");

        const QString scene = QStringLiteral("The rain fell (slowly). Rain again.\nhotdogs and rain.");
        const QString second = QStringLiteral("Ann waits for rain. {C:%1:Ann} never comes.");
        // With --preserve-case, "Rain" becomes "Snow" and "rain" becomes "snow".
        QTest::newRow("ignoring case and preserving it")
            << QStringList{"--ignore-case", "--preserve-case"} << "RAIN" << "snow"
            << "The snow fell (slowly). Snow again.\nhotdogs and snow."
            << QStringLiteral("Ann waits for snow. {C:%1:Ann} never comes.");
        // "\2 \1" swaps the two groups, so "rain fell" becomes "fell rain". --in text limits the
        // change to texts.
        QTest::newRow("a regular expression with a group, only in texts")
            << QStringList{"--regex", "--in", "text"} << "(\\w+) (fell|waits)" << "\\2 \\1"
            << "The fell rain (slowly). Rain again.\nhotdogs and rain." << QStringLiteral("waits Ann for rain. {C:%1:Ann} never comes.");
        // --in-references lets "Ann" inside the reference's shown name change too, while the
        // reference's ID stays.
        QTest::newRow("whole words and references too")
            << QStringList{"--whole-word", "--in-references", "--in", "text"} << "Ann" << "Eve"
            << scene << QStringLiteral("Eve waits for rain. {C:%1:Eve} never comes.");
        QTest::newRow("titles only leave the texts alone")
            << QStringList{"--in", "title"} << "rain" << "snow" << scene << second;
    }

    void shouldFollowTheMatchingOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, sceneAfter);
        QFETCH(QString, secondAfter);
        const testhelpers::CliRun run = cli(QStringList{QStringLiteral("replace"), m_path, find, replacement} + options);
        QVERIFY2(run.status == 0, run.err.constData());
        QCOMPARE(textOf(m_path, m_ids.scene), sceneAfter);
        // secondAfter keeps a "%1" that is filled here with the ID Ann gets in this project.
        QCOMPARE(textOf(m_path, m_ids.second), secondAfter.arg(m_ids.ann));
    }

    void shouldExitWithItsStatusAndChangeNothingOnAProblem_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        // Zero matches is still a success, with an empty stderr and a totals line of zero.
        QTest::newRow("no match is a success")
            << QStringList{"replace", "Book.plq", "drought", "flood"} << 0 << QByteArray();
        QTest::newRow("an invalid pattern")
            << QStringList{"replace", "Book.plq", "(rain", "x", "--regex"} << 1 << QByteArray("Invalid regular expression");
        QTest::newRow("a group the pattern lacks")
            << QStringList{"replace", "Book.plq", "rain", "\\1", "--regex"} << 1 << QByteArray("\\1");
        QTest::newRow("a missing project")
            << QStringList{"replace", "Missing.plq", "rain", "snow"} << 1 << QByteArray("Missing.plq");
        QTest::newRow("a replacement missing") << QStringList{"replace", "Book.plq", "rain"} << 2 << QByteArray("usage");
        QTest::newRow("an empty text to find") << QStringList{"replace", "Book.plq", "", "x"} << 2 << QByteArray("empty");
        QTest::newRow("an unknown option")
            << QStringList{"replace", "Book.plq", "rain", "snow", "--fast"} << 2 << QByteArray("--fast");
        QTest::newRow("an unknown column")
            << QStringList{"replace", "Book.plq", "rain", "snow", "--in", "text,weather"} << 2 << QByteArray("weather");
    }

    void shouldExitWithItsStatusAndChangeNothingOnAProblem()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        for (QString &argument : arguments) {
            if (argument.endsWith(QLatin1String(".plq")))
                argument = m_dir.filePath(argument);
        }
        const QMap<QString, QByteArray> before = hashes(m_dir.path());
        const testhelpers::CliRun run = cli(arguments);
        QCOMPARE(run.status, status);
        if (status == 0) {
            QVERIFY(run.err.isEmpty());
            QCOMPARE(run.out, QByteArray("Replaced 0 matches in 0 items.\n"));
        } else {
            QCOMPARE(run.err.count('\n'), 1);
            // The usage message is not checked for any text, only for being a single line.
            if (message != "usage")
                QVERIFY2(run.err.contains(message), run.err.constData());
        }
        // Every row, the successful no-match one included, must leave every file's bytes
        // unchanged.
        QCOMPARE(hashes(m_dir.path()), before);
    }
};

QTEST_MAIN(tst_ReplaceCommand)
#include "tst_replacecommand.moc"
