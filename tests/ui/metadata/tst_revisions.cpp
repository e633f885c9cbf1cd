/*
 * Tests the revisions panel on its own, on a project with one item. init gives the item a current
 * text and one revision at time 1000 that differs in a single word ("fast" instead of "slowly").
 * It binds the panel to the model and the item's index, and shows it. The tests cover how ages are
 * worded, the list's order and stored data, the diff markup, restore, delete and clear-all, ages
 * that keep ticking through an injectable clock, the layout, the note shown when revisions are
 * off, and the saved state.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/metadata/revisions.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Enums;

class tst_revisions : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> project;
    // A top-level widget owned here; cleanup destroys it before the project whose model it shows.
    std::unique_ptr<revisions> panel;
    outlineItem *item = nullptr;

    outlineModel &model() { return *project->mdlOutline(); }

    // Clicks the centre of the entry's rectangle, selecting it as a user would; selecting an entry
    // shows its comparison.
    void clickEntry(int row)
    {
        QListWidget *list = panel->list;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        settings().reset();
        project = std::make_unique<Project>();
        item = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Scene"_qs, u"md"_qs));
        item->setData(Outline::text, u"First line\nThe glass cooled slowly\nLast line"_qs);
        item->appendRevision(1000, u"First line\nThe glass cooled fast\nLast line"_qs);
        panel = std::make_unique<revisions>();
        panel->setModel(&model());
        // The model is set before the item's index, which is looked up in that model.
        panel->setCurrentModelIndex(model().indexFromItem(item));
        panel->resize(500, 500);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }

    void cleanup()
    {
        panel.reset();
        project.reset();
    }

    // Elapsed seconds paired with the expected words. A unit is used only once it is strictly
    // exceeded: 3600 gives 60 minutes but 3601 gives 1 hour, and 60 gives 60 seconds but 61 gives
    // 1 minute. Counts are rounded down, so 36 hours is 1 day. A negative age reads as 0 seconds.
    void agesReadInWords_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        QTest::newRow("36 hours is one day") << qint64(36 * 3600) << u"1 day ago"_qs;
        QTest::newRow("2 days and 5 hours") << qint64(2 * 86400 + 5 * 3600) << u"2 days ago"_qs;
        QTest::newRow("exactly an hour is still minutes") << qint64(3600) << u"60 minutes ago"_qs;
        QTest::newRow("61 seconds is one minute") << qint64(61) << u"1 minute ago"_qs;
        QTest::newRow("a minute is still seconds") << qint64(60) << u"60 seconds ago"_qs;
        QTest::newRow("one second") << qint64(1) << u"1 second ago"_qs;
        QTest::newRow("an hour and a bit") << qint64(3601) << u"1 hour ago"_qs;
        QTest::newRow("three hours") << qint64(3 * 3600 + 5) << u"3 hours ago"_qs;
        QTest::newRow("400 days is a year") << qint64(400) * 86400 << u"1 year ago"_qs;
        QTest::newRow("800 days are two years") << qint64(800) * 86400 << u"2 years ago"_qs;
        QTest::newRow("31 days is a month") << qint64(31) * 86400 << u"1 month ago"_qs;
        QTest::newRow("100 days is three months") << qint64(100) * 86400 << u"3 months ago"_qs;
        QTest::newRow("a time in the future reads as now") << qint64(-50) << u"0 seconds ago"_qs;
    }
    void agesReadInWords()
    {
        QFETCH(qint64, elapsed);
        QFETCH(QString, text);
        // A fixed now keeps the results independent of the real clock; readableDelta takes both
        // times.
        const qint64 now = 1'700'000'000;
        QCOMPARE(revisions::readableDelta(now - elapsed, now), text);
    }

    void entriesAreNewestFirstWithTheirTimes()
    {
        // With the revision from init, this gives times 500, 1000 and 2000, which must be listed
        // newest first: 2000, 1000, 500.
        item->appendRevision(500, u"older"_qs);
        item->appendRevision(2000, u"newer"_qs);
        // Rebuilds the list at once instead of waiting for it to follow the model.
        panel->update();
        QCOMPARE(panel->list->count(), 3);
        QCOMPARE(panel->list->item(0)->data(Qt::UserRole).toLongLong(), 2000);
        QCOMPARE(panel->list->item(2)->data(Qt::UserRole).toLongLong(), 500);
        // Qt::UserRole holds the time in seconds since the epoch; UserRole + 1 holds that time as
        // a formatted date.
        QCOMPARE(panel->list->item(0)->data(Qt::UserRole + 1).toString(),
                 QDateTime::fromSecsSinceEpoch(2000).toString(u"yyyy-MM-dd HH:mm:ss"_qs));
    }

    // Restore is disabled until an entry is chosen. By default, unchanged lines such as "First
    // line" are left out, and triggering actDiffOnly brings them back.
    void oneChangedWordShowsOldInRedNewInGreen()
    {
        QVERIFY(!panel->btnRestore->isEnabled());
        clickEntry(0);
        const QString html = panel->view->text();
        QCOMPARE(html.count(u"color: blue"), 1);
        // The revision is older, so its word "fast" is shown as removed in red and the current
        // word "slowly" as added in green.
        QVERIFY2(html.contains(u"<span style='color:red; background:yellow;'>fast</span>"), qPrintable(html));
        QVERIFY(html.contains(u"<span style='color:green; background:yellow;'>slowly</span>"));
        QVERIFY(!html.contains(u"First line"));
        QVERIFY(panel->btnRestore->isEnabled());

        panel->actDiffOnly->trigger();
        QVERIFY(panel->view->text().contains(u"First line"));
    }

    void ancientVersionShowsTheOldTextAlone()
    {
        clickEntry(0);
        // Showing the version gives the old text alone, with its newlines as <br>, and disables
        // the options that apply only to a diff.
        panel->actShowVersion->trigger();
        QVERIFY(!panel->actShowSpaces->isEnabled());
        QVERIFY(!panel->actDiffOnly->isEnabled());
        QCOMPARE(panel->view->text(), u"First line<br>The glass cooled fast<br>Last line"_qs);
        // Going back to the diff enables those options again.
        panel->actShowDiff->trigger();
        QVERIFY(panel->actDiffOnly->isEnabled());
        QVERIFY(panel->view->text().contains(u"color:green"));
    }

    void restorePutsTheVersionBackAndKeepsTheCurrentText_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("revisions kept") << true;
        QTest::newRow("revisions not kept") << false;
    }
    // In both settings, restore puts the revision's text into the item and saves the replaced text
    // as a revision. The list grows from 1 to 2 entries only after a pause, which QTRY_COMPARE
    // waits out.
    void restorePutsTheVersionBackAndKeepsTheCurrentText()
    {
        QFETCH(bool, keep);
        settings().setRevisionsKeep(keep);
        const QString current = item->text();
        clickEntry(0);
        QTest::mouseClick(panel->btnRestore, Qt::LeftButton);
        QCOMPARE(item->text(), u"First line\nThe glass cooled fast\nLast line"_qs);
        bool saved = false;
        for (const outlineItem::Revision &revision : item->revisions())
            saved = saved || revision.text == current;
        QVERIFY2(saved, "the replaced text is a revision of its own");
        // The list follows after its pause and offers the replaced text.
        QTRY_COMPARE(panel->list->count(), 2);
    }

    // With revisions at 2000 and 1000, deleting the selected newest leaves one. clearAll then
    // removes the rest. The item's data changes at once, while the list catches up after its
    // pause.
    void deleteAndClearAllEmptyTheListAfterThePause()
    {
        item->appendRevision(2000, u"newer"_qs);
        panel->update();
        clickEntry(0);
        QTest::mouseClick(panel->btnDelete, Qt::LeftButton);
        QCOMPARE(item->revisions().size(), 1);
        QTRY_COMPARE(panel->list->count(), 1);
        clickEntry(0);
        panel->clearAll();
        QVERIFY(item->revisions().isEmpty());
        QTRY_COMPARE(panel->list->count(), 0);
        // The buttons stay until another entry is shown.
        QVERIFY(panel->btnRestore->isEnabled());
        QTest::mouseClick(panel->btnRestore, Qt::LeftButton); // nothing left to restore: no harm
        // The text is still the one from init, so restoring with nothing left changes nothing.
        QCOMPARE(item->text(), u"First line\nThe glass cooled slowly\nLast line"_qs);
    }

    void agesMoveOnWhileThePanelIsShown()
    {
        qint64 now = 1'700'000'000;
        item->appendRevision(now - 58, u"just now"_qs);
        // The clock reads now by reference, so changing now below moves the panel's idea of the
        // present. 58 seconds becomes 61 (1 minute), then 121 (2 minutes).
        panel->setClock([&now] { return now; });
        panel->update();
        QCOMPARE(panel->list->item(0)->text(), u"58 seconds ago"_qs);
        // refreshesAges reports whether ages are being updated; it is true while shown and false
        // while hidden.
        QVERIFY(panel->refreshesAges());
        now += 3;
        QTRY_COMPARE(panel->list->item(0)->text(), u"1 minute ago"_qs);
        // The selection stays while the ages change.
        clickEntry(0);
        now += 60;
        QTRY_COMPARE(panel->list->item(0)->text(), u"2 minutes ago"_qs);
        QVERIFY(panel->list->item(0)->isSelected());
        // Hidden, it does not tick.
        panel->hide();
        QVERIFY(!panel->refreshesAges());
        panel->show();
        QVERIFY(panel->refreshesAges());
        // Clears the clock before returning, since the lambda refers to the local now, which is
        // gone once the test ends.
        panel->setClock({});
    }

    void theComparisonGetsMostOfTheHeight()
    {
        clickEntry(0);
        // Widget 1 of the splitter is the comparison. It must get at least half the height while
        // the list keeps at least 80 pixels.
        QWidget *comparison = panel->splitter->widget(1);
        QVERIFY2(comparison->height() >= panel->splitter->height() / 2,
                 qPrintable(u"%1 of %2"_qs.arg(comparison->height()).arg(panel->splitter->height())));
        QVERIFY(panel->list->height() >= 80);
    }

    void saysWhyWhenRevisionsAreOff_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("revisions kept: nothing to say") << true;
        QTest::newRow("revisions off: the panel says so") << false;
    }
    void saysWhyWhenRevisionsAreOff()
    {
        QFETCH(bool, keep);
        // The setting changes while the panel is shown, so the label is checked only after the
        // panel has been hidden and shown again.
        settings().setRevisionsKeep(keep);
        panel->hide();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        QCOMPARE(panel->lblRevisionsOff->isVisible(), !keep);
        if (!keep)
            QCOMPARE(panel->lblRevisionsOff->text(), u"Revisions are off. Turn them on in Settings › Revisions."_qs);
    }

    void stateRoundTripsAndDisablesDependentOptions()
    {
        // Saving right after restoring returns the same four flags. This state leaves
        // actShowSpaces disabled.
        panel->restoreState({false, true, true, false});
        QCOMPARE(panel->saveState(), (QList<bool>{false, true, true, false}));
        QVERIFY(!panel->actShowSpaces->isEnabled());
    }
};

QTEST_MAIN(tst_revisions)
#include "tst_revisions.moc"
