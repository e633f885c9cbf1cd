#include "core/app/version.h"

#include <QTest>

class tst_Version : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void versionStartsWithTheReleaseNumber() { QVERIFY(getVersion().startsWith(u"0.16.1")); }
};

QTEST_GUILESS_MAIN(tst_Version)
#include "tst_version.moc"
