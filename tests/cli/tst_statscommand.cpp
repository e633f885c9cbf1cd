/*
 * Runs the built pellucidan-cli as a separate process to test its "stats" command from outside,
 * reading either its JSON or its text output. Every run goes through cli(), which gives the child
 * a throw-away runtime folder. stats() parses the JSON report, and firstTextID walks the outline
 * printed by "info" to find a text to edit. One test makes a project from a template, writes fifty
 * words into its first text with "set", and checks the totals and today's history entry. Another
 * checks the top-level counts of a fixture with no history, and a data-driven test checks the exit
 * code and single error line for each bad call.
 */
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = testhelpers::CliRun;

Run cli(const QStringList &arguments)
{
    static QTemporaryDir runtime; // Qt warns on stderr when the runtime folder is unset
    // A copy of this process's environment, so the child inherits everything else; only the
    // runtime folder is replaced, by the one static folder made on the first call and kept for the
    // whole run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return testhelpers::runCli(arguments, environment);
}

QJsonObject stats(const QString &path)
{
    const Run run = cli({QStringLiteral("stats"), path, QStringLiteral("--json")});
    // The error goes to the test log. Empty or invalid output parses to an empty object, so the
    // caller's own checks are the ones that fail.
    if (run.status != 0)
        qWarning() << run.err;
    return QJsonDocument::fromJson(run.out).object();
}

// The ID of the first text of the outline, depth first.
QString firstTextID(const QJsonObject &item)
{
    // A node of type "md" ends the search at itself even when it has children. Other nodes are
    // searched child by child in order and the first non-empty ID wins; the result is empty when
    // the outline holds no text.
    if (item.value(QStringLiteral("type")).toString() == u"md")
        return item.value(QStringLiteral("ID")).toString();
    for (const QJsonValue &child : item.value(QStringLiteral("children")).toArray()) {
        const QString id = firstTextID(child.toObject());
        if (!id.isEmpty())
            return id;
    }
    return {};
}

} // namespace

class tst_StatsCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Stops the whole run up front when the program is missing, instead of letting every test
        // report a failed process.
        QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built");
    }

    void shouldShowTheWordsASetAddedAsWrittenToday()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Story.plq"));
        QCOMPARE(cli({QStringLiteral("new"), path, QStringLiteral("--template"), QStringLiteral("Short Story")}).status, 0);
        const QJsonObject before = stats(path);
        QVERIFY(before.contains(QStringLiteral("words")));
        QVERIFY(before.value(QStringLiteral("texts")).toInt() > 0);
        QVERIFY(before.contains(QStringLiteral("folders")));
        // A project just made from a template has no writing history yet.
        QCOMPARE(before.value(QStringLiteral("days")).toArray().size(), 0);

        const Run info = cli({QStringLiteral("info"), path});
        const QJsonObject outline = QJsonDocument::fromJson(info.out).object().value(QStringLiteral("outline")).toObject();
        const QString id = firstTextID(outline);
        QVERIFY(!id.isEmpty());
        // Fifty copies of "word" separated by single spaces, with the trailing space trimmed.
        const QString fifty = QString(QStringLiteral("word ")).repeated(50).trimmed();
        const Run set = cli({QStringLiteral("set"), path, id, QStringLiteral("text"), fifty});
        QVERIFY2(set.status == 0, set.err.constData());

        const QJsonObject after = stats(path);
        // The project total must grow by exactly fifty, while today's "written" is only required
        // to be at least fifty.
        QCOMPARE(after.value(QStringLiteral("words")).toInt(), before.value(QStringLiteral("words")).toInt() + 50);
        const QJsonArray days = after.value(QStringLiteral("days")).toArray();
        // Only one day has been edited, so the history holds exactly one entry.
        QCOMPARE(days.size(), 1);
        const QJsonObject today = days.first().toObject();
        QCOMPARE(today.value(QStringLiteral("date")).toString(), QDate::currentDate().toString(Qt::ISODate));
        QVERIFY(today.value(QStringLiteral("written")).toInt() >= 50);
        // Today's entry records the project total as it stood after the edit.
        QCOMPARE(today.value(QStringLiteral("total")).toInt(), after.value(QStringLiteral("words")).toInt());
        QVERIFY(today.contains(QStringLiteral("minutes")));

        // Without --json the report is text; the test only checks that today's ISO date appears in
        // the last seven days shown.
        const Run text = cli({QStringLiteral("stats"), path, QStringLiteral("--days"), QStringLiteral("7")});
        QCOMPARE(text.status, 0);
        QVERIFY2(text.out.contains(QDate::currentDate().toString(Qt::ISODate).toUtf8()), text.out.constData());
    }

    void shouldListTheTopLevelOfAProjectWithoutAHistory()
    {
        const QJsonObject result = stats(testpaths::testData(u"/projects/complete.plq"));
        const QJsonArray parts = result.value(QStringLiteral("topLevel")).toArray();
        QVERIFY(!parts.isEmpty());
        int words = 0;
        for (const QJsonValue &part : parts)
            words += part.toObject().value(QStringLiteral("words")).toInt();
        // The top-level items must add up to the project's word count, so no words are counted
        // outside them or twice.
        QCOMPARE(words, result.value(QStringLiteral("words")).toInt());
        QCOMPARE(result.value(QStringLiteral("days")).toArray().size(), 0);
    }

    // The exit code is 2 for a call that is malformed, and 1 for a well-formed call whose project
    // cannot be opened.
    void shouldRefuseWhatItCannotRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        const QString project = testpaths::testData(u"/projects/complete.plq");
        QTest::newRow("no project") << QStringList{} << 2;
        QTest::newRow("an unknown option") << QStringList{project, QStringLiteral("--weeks")} << 2;
        QTest::newRow("no number after --days") << QStringList{project, QStringLiteral("--days")} << 2;
        QTest::newRow("zero days") << QStringList{project, QStringLiteral("--days"), QStringLiteral("0")} << 2;
        QTest::newRow("more days than a history can hold")
            << QStringList{project, QStringLiteral("--days"), QStringLiteral("99999999")} << 2;
        QTest::newRow("two projects") << QStringList{project, project} << 2;
        QTest::newRow("a project that is not there") << QStringList{QStringLiteral("/nonexistent/P.plq")} << 1;
    }

    void shouldRefuseWhatItCannotRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        // "stats" is put in front of each row's arguments, so the "no project" row runs the bare
        // command.
        const Run run = cli(QStringList{QStringLiteral("stats")} + arguments);
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        // Nothing goes to standard output and exactly one newline goes to standard error: a
        // one-line message.
        QCOMPARE(run.err.count('\n'), 1);
    }
};

// The macro builds a QCoreApplication, which testpaths needs for applicationDirPath to find the
// program.
QTEST_GUILESS_MAIN(tst_StatsCommand)
#include "tst_statscommand.moc"
