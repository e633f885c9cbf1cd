/*
 * Checks writeFileAtomically, which returns a WriteResult whose ok flag and error text the tests
 * read. A second write must replace the whole content, and a failed write must leave the previous
 * file untouched, name the path in its error and leave no extra file beside the target. Failures
 * are forced in three ways: by a missing folder, by a size limit a helper holds for one write, and
 * by a small disk filled beforehand. A symbolic link is written through to its target without
 * being replaced, and a link that points to itself makes the write fail.
 */
#include "core/app/atomicfile.h"
#include "common/testhelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_AtomicFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesAndReplacesWholeFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        // The first write creates the file; the second must replace it rather than append to it,
        // so only "second" is read back.
        QVERIFY(writeFileAtomically(path, "first").ok);
        const WriteResult second = writeFileAtomically(path, "second");
        QVERIFY2(second.ok, qPrintable(second.error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        // Nothing but the target is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.txt")});
    }

    void failureNamesTheFileAndKeepsTheOldOne()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/a.txt"));
        const WriteResult result = writeFileAtomically(missing, "x");
        QVERIFY(!result.ok);
        QVERIFY(result.error.contains(missing));

        const QString path = dir.filePath(QStringLiteral("b.txt"));
        QVERIFY(writeFileAtomically(path, "old").ok);
        // A disk that fills up during the write stops the superuser too.
        WriteResult full;
        {
            // The inner block limits the helper to this single write; the checks that follow run
            // after it has gone out of scope.
            const testhelpers::FileSizeLimit fullDisk(1024);
            full = writeFileAtomically(path, QByteArray(64 * 1024, 'n'));
        }
        QVERIFY(!full.ok);
        QVERIFY2(full.error.contains(path), qPrintable(full.error));
        // Hidden files are listed too, so a leftover temporary file beside b.txt would fail this
        // comparison.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{QStringLiteral("b.txt")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

    void aFullDiskKeepsTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("replacement");
        QTest::newRow("a one-byte replacement") << QByteArray("old text") << QByteArray("1");
        QTest::newRow("a replacement larger than any write buffer") << QByteArray("old") << QByteArray(100'000, 'n');
        QTest::newRow("a new file") << QByteArray() << QByteArray("new");
    }
    void aFullDiskKeepsTheOldFileAndSaysSo()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, replacement);
        testhelpers::SmallDisk disk;
        PELLUCIDAN_REQUIRE_SMALL_DISK(disk);
        const QString path = disk.filePath(QStringLiteral("target.plq"));
        // For the new-file row nothing is written first, so the target does not exist when the
        // filled disk is hit.
        if (!old.isEmpty())
            QVERIFY(writeFileAtomically(path, old).ok);
        QVERIFY(disk.fill());

        const WriteResult result = writeFileAtomically(path, replacement);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(path), qPrintable(result.error));
        // The helper reads back a target that does not exist as the text "<missing>", which is
        // what the new-file row expects.
        QCOMPARE(testhelpers::readFile(path), old.isEmpty() ? QByteArray("<missing>") : old);
        // The listing is sorted by name, and "." sorts before "t", so ".filler" comes first; the
        // new-file row must leave only that file.
        const QStringList expected = old.isEmpty() ? QStringList{QStringLiteral(".filler")}
                                                   : QStringList{QStringLiteral(".filler"), QStringLiteral("target.plq")};
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void aSymbolicLinkIsWrittenThroughAndKept()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("real/Novel.plq"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("real"))));
        QVERIFY(writeFileAtomically(target, "1").ok);
        const QString link = dir.filePath(QStringLiteral("Novel.plq"));
        // The link holds a relative target, resolved from the folder that holds the link, so it
        // points at real/Novel.plq.
        QVERIFY(QFile::link(QStringLiteral("real/Novel.plq"), link));

        const WriteResult written = writeFileAtomically(link, "2");
        QVERIFY2(written.ok, qPrintable(written.error));
        // The write must go through the link: the link stays a link and the real file gets "2".
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(testhelpers::readFile(target), QByteArray("2"));

        const QString loop = dir.filePath(QStringLiteral("loop"));
        // A link that points at itself can never be resolved; the write must fail and the link
        // must still be there.
        QVERIFY(QFile::link(loop, loop));
        QVERIFY(!writeFileAtomically(loop, "x").ok);
        QVERIFY(QFileInfo(loop).isSymLink());
    }
};

QTEST_GUILESS_MAIN(tst_AtomicFile)
#include "tst_atomicfile.moc"
