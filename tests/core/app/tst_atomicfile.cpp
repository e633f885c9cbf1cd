#include "core/app/atomicfile.h"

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
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const WriteResult denied = writeFileAtomically(path, "new");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (denied.ok)
            QSKIP("running with privileges that ignore folder permissions");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(tst_AtomicFile)
#include "tst_atomicfile.moc"
