// Writers meeting a real full disk (a small tmpfs, filled): every command that fails to write
// says so and exits 1, and the files that stood before stand unchanged.
#include "common/testhelpers.h"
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
using Run = testhelpers::CliRun;

Run cli(const QStringList &arguments)
{
    // The folder is static, so every run in the process shares one runtime and home folder,
    // removed only when the test exits.
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_RUNTIME_DIR point at that folder, so the runs read no user's settings and leave
    // nothing in the real runtime folder.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("HOME"), runtime.path());
    return testhelpers::runCli(arguments, environment);
}

// Every file below root but the filler, by relative path, with its bytes.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> result;
    // Hidden and System are included so that dot files such as the lock count in the comparison,
    // and Subdirectories reaches the project's member folders.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The filler is left out so that a snapshot taken before disk.fill() can equal one taken
        // after.
        if (relative != u".filler")
            result.insert(relative, readFile(path));
    }
    return result;
}

QString firstItemID(const QString &marker)
{
    // The first outline child's ID comes from the info command's JSON; a missing outline, child or
    // ID falls through the JSON conversions to an empty string, which the caller checks.
    const QJsonObject project = QJsonDocument::fromJson(cli({QStringLiteral("info"), marker}).out).object();
    return project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray()
        .at(0).toObject().value(QStringLiteral("ID")).toString();
}

} // namespace

class tst_fulldisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built");
    }

    void aSaveOnAFullDiskLeavesTheProjectAsItWas_data()
    {
        // Four rows cross an archive project (--zip) or a folder project with either a set that
        // changes a text or a save that changes nothing.
        QTest::addColumn<bool>("zip");
        QTest::addColumn<bool>("change");
        QTest::newRow("a text set in an archive project") << true << true;
        QTest::newRow("an archive project saved again") << true << false;
        QTest::newRow("a text set in a folder project") << false << true;
        QTest::newRow("a folder project saved again (only its marker is written)") << false << false;
    }
    void aSaveOnAFullDiskLeavesTheProjectAsItWas()
    {
        QFETCH(bool, zip);
        QFETCH(bool, change);
        testhelpers::SmallDisk disk(256 * 1024);
        PELLUCIDAN_REQUIRE_SMALL_DISK(disk);
        // The project itself lives on the small disk, so the failing command has to write there.
        const QString marker = disk.filePath(QStringLiteral("Z.plq"));
        QStringList create{QStringLiteral("new"), marker, QStringLiteral("--template"), QStringLiteral("Short Story")};
        if (zip)
            create.append(QStringLiteral("--zip"));
        const Run made = cli(create);
        QVERIFY2(made.status == 0, made.err.constData());
        const QString id = firstItemID(marker);
        QVERIFY(!id.isEmpty());
        // A file outside the project stands as a witness that the failed command touches nothing
        // beyond its own files.
        testhelpers::writeFile(disk.filePath(QStringLiteral("sentinel/notes.txt")), "the writer's own notes");
        // The snapshot is taken before the disk is filled, which is why tree leaves the filler
        // out.
        const auto before = tree(disk.path());
        QVERIFY(disk.fill());

        const Run set = change ? cli({QStringLiteral("set"), marker, id, QStringLiteral("text"), QStringLiteral("x")})
                               : cli({QStringLiteral("save"), marker});
        // The failed write must be reported with exit 1 and a "not saved" message, never reported
        // as success.
        QCOMPARE(set.status, 1);
        QVERIFY2(set.err.contains("not saved"), set.err.constData());
        auto after = tree(disk.path());
        after.remove(QStringLiteral("Z.plq.lock")); // the lock is gone with the command
        // Keys are compared first so that a failure names the files that appeared or vanished
        // before any contents are compared.
        QCOMPARE(after.keys(), before.keys());
        QCOMPARE(after, before);
        QCOMPARE(QFileInfo(marker).size(), before.value(QStringLiteral("Z.plq")).size());
    }

    void aBackupOntoAFullDiskFailsAndLeavesNoFile()
    {
        // The project sits on an ordinary temporary folder; only the backup target is full.
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("P.plq"));
        QCOMPARE(cli({QStringLiteral("new"), marker, QStringLiteral("--template"), QStringLiteral("Short Story")}).status, 0);
        testhelpers::SmallDisk disk;
        PELLUCIDAN_REQUIRE_SMALL_DISK(disk);
        QVERIFY(disk.fill());
        const Run backup = cli({QStringLiteral("backup"), marker, QStringLiteral("--to"), disk.path()});
        QCOMPARE(backup.status, 1);
        QVERIFY2(backup.err.contains("no backup"), backup.err.constData());
        // The full disk must hold no file at all besides the filler, so no partial backup is left.
        QCOMPARE(tree(disk.path()), (QMap<QString, QByteArray>()));
    }

    void aCompileOntoAFullDiskFailsAndLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("P.plq"));
        QCOMPARE(cli({QStringLiteral("new"), marker, QStringLiteral("--template"), QStringLiteral("Short Story")}).status, 0);
        testhelpers::SmallDisk disk;
        PELLUCIDAN_REQUIRE_SMALL_DISK(disk);
        QVERIFY(disk.fill());
        const QString output = disk.filePath(QStringLiteral("book.md"));
        const Run compiled = cli({QStringLiteral("compile"), marker, QStringLiteral("--format"), QStringLiteral("md"),
                                  QStringLiteral("-o"), output});
        QCOMPARE(compiled.status, 1);
        // The output file is checked by name before the whole tree, so that a leftover book.md is
        // reported directly.
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(tree(disk.path()), (QMap<QString, QByteArray>()));
    }
};

QTEST_GUILESS_MAIN(tst_fulldisk)
#include "tst_fulldisk.moc"
