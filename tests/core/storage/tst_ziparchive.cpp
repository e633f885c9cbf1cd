// Reading archives never trusts what the archive declares: sizes are capped per entry, for the
// whole archive and against the compressed size, and the refusal names the entry.

#include "core/storage/ziparchive.h"

#include <QTest>

Q_DECLARE_METATYPE(ZipLimits)

class tst_ziparchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldRefuseAnArchiveThatUnpacksPastALimit_data()
    {
        QTest::addColumn<ZipLimits>("limits");
        QTest::addColumn<QString>("reason");
        const quint64 mib = quint64(1) << 20;
        // The archive: a.txt of 1 MiB of text and b.txt of 2 MiB of zeros (a few KiB packed).
        QTest::newRow("an entry larger than the entry cap")
            << ZipLimits{mib + mib / 2, 64 * mib, 1100, mib} << "b.txt: its declared size of 2097152 bytes is more than an entry may hold";
        QTest::newRow("entries together declaring more than the archive cap, refused before unpacking")
            << ZipLimits{64 * mib, 2 * mib, 1100, mib} << "it would unpack to more than 2 MB, more than can be opened safely";
        QTest::newRow("an entry unpacking to far more than its compressed size")
            << ZipLimits{64 * mib, 64 * mib, 100, mib} << "b.txt: it unpacks to more than 100 times its compressed size";
    }

    void shouldRefuseAnArchiveThatUnpacksPastALimit()
    {
        QFETCH(ZipLimits, limits);
        QFETCH(QString, reason);
        QByteArray text;
        for (int i = 0; text.size() < (1 << 20); ++i)
            text += QByteArray::number(i * 7919) + ' ';
        text.truncate(1 << 20);
        const ZipWriteResult built = buildZipArchive({{QStringLiteral("a.txt"), text},
                                                      {QStringLiteral("b.txt"), QByteArray(2 << 20, '\0')}});
        QVERIFY2(built.ok, qPrintable(built.error));

        const ZipReadResult read = readZipArchive(built.bytes, limits);
        QVERIFY(read.isZip);
        QVERIFY(!read.ok);
        QCOMPARE(read.error, reason);

        // The same archive within the default limits reads back whole.
        const ZipReadResult whole = readZipArchive(built.bytes);
        QVERIFY2(whole.ok, qPrintable(whole.error));
        QCOMPARE(whole.entries.size(), 2);
        QCOMPARE(whole.entries.at(1).second.size(), 2 << 20);
    }

    void shouldCapTheWholeArchiveAtAFewHundredMegabytesAtMost()
    {
        const ZipLimits limits;
        QVERIFY(limits.maxTotalSize <= quint64(384) << 20);
        QVERIFY(limits.maxTotalSize >= quint64(64) << 20);
        QVERIFY(limits.maxEntrySize <= limits.maxTotalSize);
    }
};

QTEST_GUILESS_MAIN(tst_ziparchive)
#include "tst_ziparchive.moc"
