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
            const testhelpers::FileSizeLimit fullDisk(1024);
            full = writeFileAtomically(path, QByteArray(64 * 1024, 'n'));
        }
        QVERIFY(!full.ok);
        QVERIFY2(full.error.contains(path), qPrintable(full.error));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{QStringLiteral("b.txt")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(tst_AtomicFile)
#include "tst_atomicfile.moc"
