/*
 * Tests the application-wide backup settings read and written through appSettings. Each test
 * starts from user settings isolated in a temporary folder. Values are written straight into
 * QSettings to check how stored booleans, numbers and text are read back. Counts that are not
 * numbers, or are zero or below, fall back to 10, and counts above 1000 are capped at 1000; the
 * setters are also checked.
 */
#include "core/settings/appsettings.h"
#include "common/testhelpers.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class tst_AppSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Runs before every test, so each one starts with no stored values.
    void init() { testhelpers::isolateUserSettings(m_dir); }

    void backupsAreOnWithTenKeptByDefault()
    {
        QVERIFY(appSettings::backupOnClose());
        QCOMPARE(appSettings::backupCount(), 10);
    }

    void storedValuesAreReadSafely_data()
    {
        QTest::addColumn<QVariant>("onClose");
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("expectedOnClose");
        QTest::addColumn<int>("expectedCount");
        QTest::newRow("booleans and a number") << QVariant(false) << QVariant(3) << false << 3;
        // A settings file stores values as text, so "false" and "4" must still read as a boolean
        // and a number.
        QTest::newRow("texts as a settings file keeps them") << QVariant(u"false"_qs) << QVariant(u"4"_qs) << false << 4;
        QTest::newRow("\"true\" text") << QVariant(u"true"_qs) << QVariant(1) << true << 1;
        QTest::newRow("a count that is no number") << QVariant(true) << QVariant(u"many"_qs) << true << 10;
        // Zero, like any count below one or any text that is not a number, reads as the default
        // 10.
        QTest::newRow("a count of zero would delete every backup") << QVariant(true) << QVariant(0) << true << 10;
        QTest::newRow("a negative count") << QVariant(true) << QVariant(-5) << true << 10;
        QTest::newRow("a huge count is capped") << QVariant(true) << QVariant(1000000) << true << 1000;
    }

    void storedValuesAreReadSafely()
    {
        QFETCH(QVariant, onClose);
        QFETCH(QVariant, count);
        QFETCH(bool, expectedOnClose);
        QFETCH(int, expectedCount);
        QSettings store(u"pellucidan"_qs, u"pellucidan"_qs);
        store.setValue(u"backupOnClose"_qs, onClose);
        store.setValue(u"backupCount"_qs, count);
        store.sync();
        QCOMPARE(appSettings::backupOnClose(), expectedOnClose);
        QCOMPARE(appSettings::backupCount(), expectedCount);
    }

    void settersKeepTheCountInRange()
    {
        // A stored zero reads as the default 10, but a zero given to the setter is raised to 1.
        appSettings::setBackupCount(0);
        QCOMPARE(appSettings::backupCount(), 1);
        appSettings::setBackupOnClose(false);
        QVERIFY(!appSettings::backupOnClose());
    }
};

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
