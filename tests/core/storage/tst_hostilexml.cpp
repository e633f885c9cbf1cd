// Projects received from someone else: hostile XML, forged archives and numbers out of range
// must be refused (or the bad value dropped) with a clear message, never crash or blow up.

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "core/storage/ziparchive.h"
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString hostile(const QString &name)
{
    // Path of a fixture in the hostile-xml test data folder.
    return testpaths::testData(u"/hostile-xml/") + name;
}

// The fixture copied to a throw-away folder, so nothing can touch the source tree.
QString copyOf(const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name);
    QFile::copy(hostile(name), target);
    // Owner read and write replace whatever permissions the source carried, so a read-only fixture
    // does not give a read-only copy.
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

} // namespace

class tst_hostilexml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void shouldRefuseTheProjectWithAClearMessage_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("reason");
        // Each row pairs a fixture with a piece of text the load message and the command line must
        // both contain; the row names say what the fixture holds.
        QTest::newRow("plots declaring nested entities that expand to 30 MB")
            << "entities-plots.plq" << "plots.xml is not valid XML (entity declarations are not accepted)";
        QTest::newRow("world declaring an external entity")
            << "external-entity-world.plq" << "world.opml is not valid XML (entity declarations are not accepted)";
        QTest::newRow("world nested 200,000 levels deep")
            << "deep-world.plq" << "world.opml is not valid XML (elements are nested deeper than 256 levels)";
        QTest::newRow("revisions nested 5,000 levels deep, read with the huge option")
            << "deep-revisions.plq" << "revisions.xml is not valid XML (elements are nested deeper than 256 levels)";
        // Row and column numbers are checked against the size of the table before use: 200000000
        // against a table of 1 row, 2147483647 against 1 column.
        QTest::newRow("legacy archive of 400 bytes whose row is 200,000,000")
            << "legacy-huge-row.plq" << "status.xml cannot be read (row \"200000000\" is outside the table of 1 rows)";
        QTest::newRow("legacy archive whose column is the largest int")
            << "legacy-huge-column.plq" << "labels.xml cannot be read (column \"2147483647\" is outside the table of 1 columns)";
        QTest::newRow("archive entry declaring 2 GiB")
            << "zip-declared-2gib.plq" << "plots.xml: its declared size of 2147483648 bytes is more than an entry may hold";
    }

    void shouldRefuseTheProjectWithAClearMessage()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = copyOf(dir, fixture);

        // settings() is shared across cases; resetting it keeps values from an earlier row out of
        // this load.
        settings().reset();
        Project project;
        const ProjectLoadResult loaded = loadProject(project, path);
        QVERIFY(!loaded.opened);
        QVERIFY2(loaded.message.contains(reason), qPrintable(loaded.message));

        // The command line says the same in one line and exits 1, without crashing.
        const auto run = testhelpers::runCli({QStringLiteral("check"), path},
                                             QProcessEnvironment::systemEnvironment());
        QCOMPARE(run.status, 1);
        // The command line's stderr is bytes, so the reason is compared in its UTF-8 form.
        QVERIFY2(run.err.contains(reason.toUtf8()), run.err.constData());
    }

    void shouldDropRevisionTimesOutsideTheCalendar()
    {
        QTemporaryDir dir;
        settings().reset();
        Project project;
        const ProjectLoadResult loaded = loadProject(project, copyOf(dir, QStringLiteral("revision-timestamps.plq")));
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        const outlineItem *item = project.mdlOutline()->getItemByID(QStringLiteral("2"));
        QVERIFY(item);
        // The project must still open, and item 2 keeps exactly this one revision; any revision
        // with a time outside the calendar has been dropped instead of failing the load.
        const QList<outlineItem::Revision> expected{{1797414703, QStringLiteral("kept")}};
        QCOMPARE(item->revisions(), expected);
    }

    void shouldIgnoreRevisionRulesWithAbsurdSpacings()
    {
        QTemporaryDir dir;
        settings().reset();
        Project project;
        const ProjectLoadResult loaded = loadProject(project, copyOf(dir, QStringLiteral("rule-interval.plq")));
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        // Only one rule is left, with no first value and a spacing of 604800; rules with absurd
        // spacings are dropped while the project opens.
        const QList<RevisionRule> expected{{std::nullopt, 604800}};
        QCOMPARE(settings().revisionRules(), expected);
    }
};

QTEST_MAIN(tst_hostilexml)
#include "tst_hostilexml.moc"
