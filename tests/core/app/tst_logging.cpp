/*
 * Tests the logging module: log file names built from a pattern, verbosity mapped to a threshold,
 * levels inherited through dotted logger names, the lines written to a log file, and pruning of
 * old logs. Two categories are declared, one inside the program's "pellucidan" tree and one
 * outside it. cleanup calls logging::shutdown after each test function, so a file opened by one
 * test is not carried into the next.
 */
#include "core/app/logging.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_LOGGING_CATEGORY(lcTest, "pellucidan.tests.logging")
Q_LOGGING_CATEGORY(lcForeign, "someone.else")

class tst_Logging : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { logging::shutdown(); }

    void logNames_data();
    void logNames();
    void thresholdsFromVerbosity();
    void loggerTreeDecidesWhatPasses();
    void fileLinesAndThresholds();
    void unwritableLogFileIsReportedNotFatal();
    void pruningKeepsYoungerFiles();
    void defaultLogFileLivesInTheLogsFolder();
};

void tst_Logging::logNames_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // Every row uses process id 12345 and 1 May 2024 at 13:45:10.123. "%#" becomes the id and "%%"
    // a literal percent sign, while a hash or percent sign with nothing to replace is left as it
    // is.
    QTest::newRow("process id") << "/tmp/run-%#.log" << "/tmp/run-12345.log";
    QTest::newRow("default pattern")
        << "%Y-%m-%d_%H-%M-%S_pellucidan#%#.log" << "2024-05-01_13-45-10_pellucidan#12345.log";
    QTest::newRow("a doubled percent sign keeps the hash") << "a%%#b" << "a%#b";
    QTest::newRow("two ids") << "%#-%#" << "12345-12345";
    QTest::newRow("a plain hash stays") << "#x" << "#x";
    // 2024 is a leap year: 31 + 29 + 31 + 30 days before May, plus 1, gives day 122; "%y" is the
    // last two digits of the year.
    QTest::newRow("day of year and short year") << "%j-%y" << "122-24";
    QTest::newRow("a trailing percent stays") << "log%" << "log%";
}

void tst_Logging::logNames()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    const QDateTime now(QDate(2024, 5, 1), QTime(13, 45, 10, 123));
    QCOMPARE(logging::formatLogName(pattern, 12345, now), expected);
}

void tst_Logging::thresholdsFromVerbosity()
{
    // Each step of verbosity lowers the threshold by 10, from 30 at 1 to 10 at 3, and 4 gives 0 or
    // less.
    QCOMPARE(logging::thresholdFromVerbosity(1), 30);
    QCOMPARE(logging::thresholdFromVerbosity(2), 20);
    QCOMPARE(logging::thresholdFromVerbosity(3), 10);
    QVERIFY(logging::thresholdFromVerbosity(4) <= 0);
    QCOMPARE(logging::levelName(logging::Error), QStringLiteral("ERROR"));
    QCOMPARE(logging::formatTerminalLine(logging::Warning, QStringLiteral("careful")),
             QStringLiteral("WARNING> careful"));
}

void tst_Logging::loggerTreeDecidesWhatPasses()
{
    logging::setLoggerLevel(QString(), logging::Warning);
    logging::setLoggerLevel(QStringLiteral("pellucidan"), logging::Debug);
    logging::setLoggerLevel(QStringLiteral("qt"), logging::Debug);
    // A logger takes the level of its nearest named ancestor by dotted segments, so
    // pellucidan.core.storage gets Debug from pellucidan.
    QCOMPARE(logging::effectiveLevel(QStringLiteral("pellucidan.core.storage")), int(logging::Debug));
    QCOMPARE(logging::effectiveLevel(QStringLiteral("qt.qpa.xcb")), int(logging::Debug));
    QCOMPARE(logging::effectiveLevel(QStringLiteral("default")), int(logging::Warning));
    // "pellucidanx" is not under "pellucidan", because only whole segments match, so it falls back
    // to the root level set with the empty name.
    QCOMPARE(logging::effectiveLevel(QStringLiteral("pellucidanx")), int(logging::Warning));
}

void tst_Logging::fileLinesAndThresholds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    logging::setUp(logging::Critical + 10); // keep the terminal quiet
    QVERIFY(logging::logToFile(logging::Debug, dir.filePath(QStringLiteral("run-%#.log"))));
    const QString path = logging::getLogFilePath();
    // The "%#" in the pattern has been replaced by this process's id.
    QCOMPARE(path, dir.filePath(QStringLiteral("run-%1.log").arg(QCoreApplication::applicationPid())));

    qCDebug(lcTest) << "a debug line";
    qCWarning(lcForeign) << "a foreign warning";
    qCInfo(lcForeign) << "a foreign info, dropped by the root level";
    qCCritical(lcTest) << "an error line";
    // The file is read only after shutdown, and it must hold the four lines checked below.
    logging::shutdown();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Each line starts with a date, a time with milliseconds after a comma, and " - ".
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d{3} - "));
    // Four lines: the note naming the file, then the three messages that pass; the foreign info
    // line is not among them.
    QCOMPARE(lines.size(), 4);
    for (const QString &line : lines)
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.at(0).endsWith(QStringLiteral(" - pellucidan - INFO - Logging to file: ") + path));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" - pellucidan.tests.logging - DEBUG - a debug line")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral(" - someone.else - WARNING - a foreign warning")));
    // A critical message is written with the level name ERROR.
    QVERIFY(lines.at(3).endsWith(QStringLiteral(" - pellucidan.tests.logging - ERROR - an error line")));
}

void tst_Logging::unwritableLogFileIsReportedNotFatal()
{
    logging::setUp(logging::Critical + 10);
    // A path in a folder that does not exist makes logToFile return false instead of stopping the
    // program, and no log file path is kept.
    QVERIFY(!logging::logToFile(logging::Debug, QStringLiteral("/nonexistent-folder/x/run.log")));
    QVERIFY(logging::getLogFilePath().isNull());
}

void tst_Logging::pruningKeepsYoungerFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("old.log")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a-folder")));
    // Both calls pass a time measured from the file's own metadata change time, so the result does
    // not depend on when the test runs.
    const QDateTime changed = QFileInfo(file.fileName()).metadataChangeTime();

    // A status change 34 days and 23 hours ago: kept.
    QCOMPARE(logging::pruneLogs(dir.path(), changed.addSecs(35 * 86400 - 3600)), 0);
    QVERIFY(file.exists());
    // 35 days: deleted; the folder stays.
    QCOMPARE(logging::pruneLogs(dir.path(), changed.addSecs(35 * 86400 + 1)), 1);
    // Only files are counted: a-folder is neither counted nor removed, and 35 * 86400 + 1 =
    // 3,024,001 seconds is just past the limit.
    QVERIFY(!file.exists());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a-folder"))).isDir());
}

void tst_Logging::defaultLogFileLivesInTheLogsFolder()
{
    const QString pattern = logging::getDefaultLogFile();
    // The default is a pattern in the logs folder, with the same placeholders as the
    // default-pattern row of logNames.
    QVERIFY(pattern.endsWith(QStringLiteral("/logs/%Y-%m-%d_%H-%M-%S_pellucidan#%#.log")));
    // The folder that will hold the log files already exists.
    QVERIFY(QFileInfo(QFileInfo(pattern).absolutePath()).isDir());
}

QTEST_GUILESS_MAIN(tst_Logging)
#include "tst_logging.moc"
