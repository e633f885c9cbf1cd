#include "core/app/version.h"

#include <QRegularExpression>
#include <QTest>

class tst_Version : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The version shown in the logs, the lock files and About is the one the build declares
    // (CMake's project version), followed at most by a revision: bumping one without the other
    // fails here.
    void versionIsTheBuildsReleaseNumber()
    {
        const QString version = getVersion();
        const QRegularExpression form(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(QStringLiteral(PELLUCIDAN_PROJECT_VERSION)) + QStringLiteral("(-[0-9a-f]+)?")));
        QVERIFY2(form.match(version).hasMatch(), qPrintable(version + QStringLiteral(" for " PELLUCIDAN_PROJECT_VERSION)));
    }
};

QTEST_GUILESS_MAIN(tst_Version)
#include "tst_version.moc"
