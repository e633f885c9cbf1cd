/*
 * Tests that a background save writes from a snapshot taken when it starts and hands its outcome
 * back through finished, where applySaveOutcome applies it to the project as it is by then. One
 * test changes the outline while the worker writes and checks that only items in the snapshot get
 * a lastPath, then lets a plain save catch up; the other checks that wait() delivers finished
 * before it returns and not again later.
 */
#include "core/storage/backgroundsave.h"
#include "sampleproject.h"
#include "common/testhelpers.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testhelpers::readFile;

namespace {
namespace O = Enums::Outline;
}

class tst_backgroundsave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // GIVEN a save writing from its snapshot WHEN the writer removes one text and adds another
    // meanwhile THEN the outcome applies to the items still there and the next save catches up.
    void shouldApplyItsOutcomeToTheProjectAsItIsThen()
    {
        QTemporaryDir dir;
        Project project;
        storagetest::buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("B.plq")));
        outlineItem *root = project.mdlOutline()->rootItem();
        // The sample root has 3 children; Doomed then goes to row 3 and Kept to row 4.
        const int before = root->childCount();
        outlineItem *doomed = storagetest::addItem(root, QStringLiteral("Doomed"), QStringLiteral("md"));
        outlineItem *kept = storagetest::addItem(root, QStringLiteral("Kept"), QStringLiteral("md"));
        kept->setData(O::text, QStringLiteral("kept text"));

        BackgroundSave save;
        QSignalSpy finished(&save, &BackgroundSave::finished);
        // With project as the context object, the lambda runs on project's thread when the queued
        // signal arrives.
        QObject::connect(&save, &BackgroundSave::finished, &project,
                         [&project](const SaveSnapshot &snapshot, const SaveOutcome &outcome) {
                             applySaveOutcome(project, snapshot, outcome);
                         });
        QVERIFY(save.start(takeSaveSnapshot(project, false)));
        // While the first save runs, a second start returns false.
        QVERIFY(!save.start(takeSaveSnapshot(project, false))); // one at a time
        // The removal comes after the snapshot was taken, so the worker still writes the doomed
        // item from its copy.
        QVERIFY(project.mdlOutline()->removeIndex(project.mdlOutline()->indexFromItem(doomed)));
        storagetest::addItem(root, QStringLiteral("Added meanwhile"), QStringLiteral("md"));
        // QTRY keeps processing events for up to 20,000 ms, which is how the queued finished
        // reaches the spy.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // Argument 0 of finished is the snapshot and argument 1 the outcome.
        const SaveOutcome outcome = finished.first().at(1).value<SaveOutcome>();
        QVERIFY2(outcome.result.ok, qPrintable(outcome.result.error));

        // lastPath is relative to the folder "B" beside B.plq and is set only when the outcome is
        // applied.
        QVERIFY(!kept->lastPath().isEmpty());
        QCOMPARE(readFile(dir.filePath(QStringLiteral("B/")) + kept->lastPath()).contains("kept text"), true);
        // With Doomed removed, Kept moves to row 3 and "Added meanwhile" sits at row 4, which is
        // before + 1.
        QVERIFY(root->child(before + 1)->lastPath().isEmpty()); // not in the snapshot: not yet written

        // A plain save on this thread writes the item the snapshot did not contain.
        QVERIFY(saveProject(project, false).ok);
        Project reloaded;
        settings().reset();
        QVERIFY(loadProject(reloaded, project.path()).opened);
        // before + 2 = 5: the three sample items, Kept and the item added meanwhile.
        QCOMPARE(reloaded.mdlOutline()->rootItem()->childCount(), before + 2);
        QCOMPARE(reloaded.mdlOutline()->rootItem()->child(before + 1)->title(), QStringLiteral("Added meanwhile"));
    }

    void waitingDeliversTheOutcomeBeforeReturning()
    {
        QTemporaryDir dir;
        Project project;
        storagetest::buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("W.plq")));
        BackgroundSave save;
        QSignalSpy finished(&save, &BackgroundSave::finished);
        QVERIFY(save.start(takeSaveSnapshot(project, false)));
        // wait blocks until the worker has finished and the outcome has been delivered.
        save.wait();
        QVERIFY(!save.isRunning());
        QCOMPARE(finished.count(), 1);
        // The marker file already holds its contents, so the writing had completed before wait
        // returned.
        QCOMPARE(readFile(project.path()), QByteArray("1"));
        // The thread's own finished signal, still queued, delivers nothing a second time.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
    }
};

QTEST_MAIN(tst_backgroundsave)
#include "tst_backgroundsave.moc"
