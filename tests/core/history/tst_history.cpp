/*
 * Tests the History navigation list through its public calls. next appends an entry and drops any
 * entries ahead of the current position, back and forward move the position without passing either
 * end, replace overwrites the current entry, and reset empties the list. Each move that changes
 * the position fires the navigated signal with a NavigatedEvent carrying position, count and
 * current entry. Calls made from inside a handler must not grow the list. The last case exercises
 * the Signal class directly: handlers run in connection order, and disconnect removes the newest
 * handler.
 */
#include "core/history/history.h"

#include <QTest>

class tst_History : public QObject
{
    Q_OBJECT

private:
    // Wraps a kind and a value in a two-element QVariantList, so entries compare equal only when
    // both parts match; a null QVariant value still makes a usable entry.
    static QVariant entry(const QString &kind, const QVariant &value)
    {
        return QVariantList{kind, value};
    }

private Q_SLOTS:
    void backTwiceThenNextDropsTheForwardEntries()
    {
        History history;
        history.next(entry(u"character"_qs, 1));
        history.next(entry(u"character"_qs, 2));
        history.next(entry(u"character"_qs, 3));
        // Three entries leave the position at 2; two steps back reach 0, with entries 2 and 3
        // still ahead.
        history.back();
        history.back();
        QCOMPARE(history.position(), 0);
        QCOMPARE(history.entries().at(history.position()), entry(u"character"_qs, 1));
        QVERIFY(history.canGoForward());

        // next from position 0 discards entries 2 and 3 before appending 4, giving [1, 4] with the
        // position at 1.
        history.next(entry(u"character"_qs, 4));
        QCOMPARE(history.count(), 2);
        QCOMPARE(history.position(), 1);
        QVERIFY(!history.canGoForward());
        QVERIFY(history.canGoBack());
    }

    void replaceTakesThePlaceOfTheCurrentEntry()
    {
        History history;
        history.next(entry(u"character"_qs, 1));
        // A null value is a legal entry; replace then overwrites this second entry rather than
        // appending a third.
        history.next(entry(u"character"_qs, QVariant()));
        history.replace(entry(u"character"_qs, 5));
        QCOMPARE(history.count(), 2);
        QCOMPARE(history.entries().last(), entry(u"character"_qs, 5));

        // Replacing while not at the end also drops what follows.
        history.next(entry(u"main"_qs, 0));
        history.back();
        history.back();
        // With three entries and the position moved back to 0, only the overwritten entry 0
        // remains.
        history.replace(entry(u"main"_qs, 1));
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.position(), 0);
    }

    void replaceOnAnEmptyHistoryAddsTheFirstEntry()
    {
        History history;
        // With nothing to overwrite, replace appends, so the list holds one entry at position 0.
        history.replace(entry(u"main"_qs, 3));
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.position(), 0);
        QVERIFY(!history.canGoBack());
    }

    void backAndForwardStopAtTheEnds()
    {
        History history;
        int fired = 0;
        history.navigated.connect([&](const NavigatedEvent &) { ++fired; });
        // On an empty list neither move has anywhere to go, so no event fires.
        history.back();
        history.forward();
        QCOMPARE(fired, 0);

        history.next(entry(u"main"_qs, 0));
        history.next(entry(u"main"_qs, 1));
        QCOMPARE(fired, 2);
        history.forward();
        QCOMPARE(fired, 2);
        // The first back moves from 1 to 0 and fires; the second is already at the start and fires
        // nothing, so the count goes from 2 to 3 only.
        history.back();
        history.back();
        QCOMPARE(fired, 3);
        QCOMPARE(history.position(), 0);
    }

    void navigatingNeverAddsEntries()
    {
        History history;
        // A listener that reacts like the main window: its reaction pushes the place again.
        history.navigated.connect([&](const NavigatedEvent &event) {
            // The nested next calls made here are ignored: after two outer nexts, back, forward
            // and replace only move or overwrite, so the count below stays 2.
            QVERIFY(history.isNavigating());
            if (event.entry)
                history.next(entry(u"echo"_qs, event.position));
        });
        history.next(entry(u"main"_qs, 0));
        history.next(entry(u"main"_qs, 1));
        history.back();
        history.forward();
        history.replace(entry(u"main"_qs, 2));
        QCOMPARE(history.count(), 2);
        QVERIFY(!history.isNavigating());
        // Outside navigation, next works again.
        history.next(entry(u"main"_qs, 3));
        QCOMPARE(history.count(), 3);
    }

    void eventsCarryPositionCountAndEntry()
    {
        History history;
        QList<NavigatedEvent> events;
        history.navigated.connect([&](const NavigatedEvent &event) { events.append(event); });
        history.next(entry(u"plot"_qs, 7));
        history.next(entry(u"world"_qs, 2));
        history.back();
        history.reset();
        // Four events: two nexts, one back and the reset.
        QCOMPARE(events.size(), 4);
        QCOMPARE(events[1].position, 1);
        QCOMPARE(events[1].count, 2);
        QCOMPARE(events[2].position, 0);
        QCOMPARE(*events[2].entry, entry(u"plot"_qs, 7));
        // The reset event reports position 0, count 0 and no entry, and afterwards neither
        // direction is available.
        QCOMPARE(events[3].position, 0);
        QCOMPARE(events[3].count, 0);
        QVERIFY(!events[3].entry.has_value());
        QVERIFY(!history.canGoBack());
        QVERIFY(!history.canGoForward());
    }

    void signalFiresInConnectionOrderAndDisconnectsTheLastHandler()
    {
        Signal signal;
        QStringList calls;
        signal.connect([&](const NavigatedEvent &) { calls << u"first"_qs; });
        signal.connect([&](const NavigatedEvent &) { calls << u"second"_qs; });
        // Handlers run in the order they were connected.
        signal.fire({});
        QCOMPARE(calls, (QStringList{u"first"_qs, u"second"_qs}));

        // disconnect removes the most recently connected handler, so only "first" runs on the next
        // fire.
        QVERIFY(signal.disconnect());
        calls.clear();
        signal.fire({});
        QCOMPARE(calls, QStringList{u"first"_qs});

        QVERIFY(signal.disconnect());
        // With no handler left, disconnect returns false and logs this warning; ignoreMessage both
        // swallows it and fails the test if it is not emitted.
        QTest::ignoreMessage(QtWarningMsg, "disconnect() called on a signal without handlers");
        QVERIFY(!signal.disconnect());
    }
};

QTEST_GUILESS_MAIN(tst_History)
#include "tst_history.moc"
