/*
 * Tests for the full-screen editor window, the textnavigation helpers and the locker widget. Each
 * test builds a small outline, either with the Outline helper or inside a Project, and opens a
 * fullScreenEditor on one of its indexes under a throwaway parent widget. It then drives the
 * window with QTest key and mouse events and checks the model, the buttons and the settings
 * afterwards. Settings are reset only once, in initTestCase, so values that one test writes, such
 * as the full-path switch or the theme, stay set for the tests run after it. Windows are held
 * through QPointer so a test can wait with QTRY_VERIFY until Escape has deleted them.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditview.h"
#include "ui/fullscreen/fullscreeneditor.h"
#include "ui/fullscreen/locker.h"
#include "ui/fullscreen/textnavigation.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QTimer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Joins count copies of "word" with single spaces, so a word counter sees exactly count words; a
// count of 0 gives an empty string.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << u"word"_s;
    return list.join(u' ');
}

// An outline: Part1 > [A, B], Empty (folder, nothing inside), Part2 > [Inner (empty folder), C].
struct Outline
{
    outlineModel model;
    // Raw pointers to items that the model owns, so they are only valid while this Outline lives.
    outlineItem *part1, *a, *b, *empty, *part2, *inner, *c;
    // The order of the calls fixes the rows: Part1, Empty and Part2 are top-level rows 0 to 2, A
    // comes before B, and Inner comes before C inside Part2.
    Outline()
    {
        part1 = add(u"Part1"_s, true);
        a = add(u"A"_s, false, part1);
        b = add(u"B"_s, false, part1);
        empty = add(u"Empty"_s, true);
        part2 = add(u"Part2"_s, true);
        inner = add(u"Inner"_s, true, part2);
        c = add(u"C"_s, false, part2);
    }
    outlineItem *add(const QString &title, bool folder, outlineItem *parent = nullptr)
    {
        // Each item is made without a model and typed "folder" or "md", then moved into the model;
        // an invalid parent index puts it at the top level.
        return model.appendItem(std::make_unique<outlineItem>(nullptr, title, folder ? u"folder"_s : u"md"_s),
                                parent ? model.indexFromItem(parent) : QModelIndex());
    }
};

} // namespace

class tst_FullScreenEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode is switched on before the reset, so any standard-path lookup made afterwards
        // resolves to Qt's test locations rather than the user's.
        QStandardPaths::setTestModeEnabled(true);
        settings().reset();
    }

    // Leaving the page on a scrolled Markdown text tears the editor down while its scroll range
    // changes: nothing of the window may be reached then, and every word typed there stays.
    void leavingAScrolledTextKeepsTheTypingAndTheProgram()
    {
        Project project;
        auto owned = std::make_unique<outlineItem>(project.mdlOutline(), u"Long"_s, u"md"_s);
        outlineItem *item = owned.get();
        project.mdlOutline()->rootItem()->appendChild(std::move(owned));
        item->getUniqueID();
        QString text;
        // Sixty headings with paragraphs make the text taller than the editor, so the scroll bar
        // has a real maximum to jump to.
        for (int i = 0; i < 60; ++i)
            text += u"# Heading %1\n\n*Some* words of paragraph %1.\n\n"_s.arg(i);
        item->setData(Enums::Outline::text, text);
        const QModelIndex index = project.mdlOutline()->indexFromItem(item, Enums::Outline::text);
        QWidget parent;
        // A second view on the same index stays open the whole time; at the end it must show
        // exactly what the model holds.
        MDEditView pane(&parent, index);
        parent.show();
        // Each round opens a window, jumps to the end, types "wN " and leaves with Escape, and the
        // loop waits until the window is gone before the next round starts.
        for (int round = 0; round < 20; ++round) {
            QPointer<fullScreenEditor> window = new fullScreenEditor(index, &parent);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->editor->moveCursor(QTextCursor::End);
            // The scroll is set after the cursor move, so the editor is scrolled to its bottom at
            // the moment Escape tears it down.
            window->editor->verticalScrollBar()->setValue(window->editor->verticalScrollBar()->maximum());
            QTest::keyClicks(window->editor, u"w%1 "_s.arg(round));
            QTest::keyClick(window->editor, Qt::Key_Escape);
            QTRY_VERIFY(!window);
        }
        pane.flushCell();
        const QString after = item->data(Enums::Outline::text).toString();
        // Only the tail is checked: rounds 18 and 19 type "w18 " and "w19 ", so the stored text
        // must end with "w18 w19 ".
        QVERIFY(after.endsWith(u"w18 w19 "_s));
        QCOMPARE(pane.toPlainText(), after);
    }

    void navigationSkipsFoldersEmptyOrNot()
    {
        Outline o;
        using namespace textnavigation;
        // From B, the next text skips the Empty and Inner folders and lands on C; C has nothing
        // after it and A has nothing before it.
        QCOMPARE(nextText(o.a), o.b);
        QCOMPARE(nextText(o.b), o.c);
        QCOMPARE(nextText(o.c), nullptr);
        QCOMPARE(previousText(o.c), o.b);
        QCOMPARE(previousText(o.a), nullptr);
        // Asking from a folder gives its first text, and a folder with no texts gives null.
        QCOMPARE(nextText(o.part1), o.a);
        QCOMPARE(firstText(o.empty), nullptr);
    }

    void altRightGoesOverAnEmptyFolderAndStopsAtTheLastText()
    {
        Outline o;
        QWidget parent;
        // B is opened so that A lies behind it, which is why the Previous button must be enabled.
        QPointer<fullScreenEditor> window = new fullScreenEditor(o.model.indexFromItem(o.b), &parent);
        QCOMPARE(window->editor->isVisible(), true);
        QVERIFY(window->btnPrevious->isEnabled());
        // One Alt+Right from B goes over both the empty top-level folder and Inner to reach C,
        // after which Next is disabled.
        QTest::keyClick(window->editor, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(QModelIndex(window->currentIndex()), o.model.indexFromItem(o.c));
        QVERIFY(!window->btnNext->isEnabled());
        // The last text: the key goes on to the editor, the text stays.
        QTest::keyClick(window->editor, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(QModelIndex(window->currentIndex()), o.model.indexFromItem(o.c));
        // Alt+PageUp is the other key that steps backwards, so it takes C back to B.
        QTest::keyClick(window->editor, Qt::Key_PageUp, Qt::AltModifier);
        QCOMPARE(QModelIndex(window->currentIndex()), o.model.indexFromItem(o.b));
        QTest::keyClick(window->editor, Qt::Key_Escape);
        QTRY_VERIFY(!window);
    }

    void aWordLockKeepsTheWriterInUntilTheTargetIsReached()
    {
        Outline o;
        const QModelIndex text = o.model.indexFromItem(o.a, Enums::Outline::text);
        // With 1200 words already present and a target of 500, the lock releases at 1200 + 500 =
        // 1700 words.
        o.model.setData(text, words(1200));
        QWidget parent;
        QPointer<fullScreenEditor> window = new fullScreenEditor(o.model.indexFromItem(o.a), &parent);
        QSignalSpy exited(window.data(), &fullScreenEditor::exited);
        locker *lock = window->lockerWidget;
        lock->spnWordTarget->setValue(500);
        QTest::mouseClick(lock->btnLock, Qt::LeftButton);
        QVERIFY(lock->isLocked());
        QVERIFY(window->btnClose->isHidden());
        QCOMPARE(lock->btnLock->text(), u"500 words remaining"_s);
        // While locked, neither Escape nor F11 closes the window or emits exited.
        QTest::keyClick(window->editor, Qt::Key_Escape);
        QTest::keyClick(window->editor, Qt::Key_F11);
        QVERIFY(window);
        QCOMPARE(exited.count(), 0);

        // 1699 words leaves 1700 - 1699 = 1 word to go, so the lock holds; 1700 releases it and
        // restores the Close button.
        o.model.setData(text, words(1699));
        QVERIFY(lock->isLocked());
        QCOMPARE(lock->btnLock->text(), u"1 words remaining"_s);
        o.model.setData(text, words(1700));
        QVERIFY(!lock->isLocked());
        QCOMPARE(lock->btnLock->text(), u"Lock !"_s);
        QVERIFY(!window->btnClose->isHidden());
        // Once unlocked, Escape emits exited exactly once and the window is deleted.
        QTest::keyClick(window->editor, Qt::Key_Escape);
        QCOMPARE(exited.count(), 1);
        QTRY_VERIFY(!window);
    }

    void timeTargetTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // 5400 seconds shows whole hours and 3599 whole minutes, 125 shows minutes:seconds with no
        // zero padding ("2:5"), and 60 shows plain seconds.
        QTest::newRow("ninety minutes in whole hours") << 90 * 60 << u"~1 h."_s;
        QTest::newRow("just under an hour in whole minutes") << 3599 << u"~59 mn."_s;
        QTest::newRow("two minutes and five seconds") << 125 << u"2:5"_s;
        QTest::newRow("one minute in seconds") << 60 << u"60 s."_s;
    }

    void timeTargetTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(locker::remainingTimeText(seconds), text);
    }

    void aTimeLockShowsTheRemainingTime()
    {
        locker lock;
        lock.rbtnTimeTarget->setChecked(true);
        // The button shows "~1 h. remaining", the same text remainingTimeText gives for 90 * 60
        // seconds, so the spin box counts minutes.
        lock.spnTimeTarget->setValue(90);
        QSignalSpy changed(&lock, &locker::lockChanged);
        QTest::mouseClick(lock.btnLock, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lock.btnLock->text(), u"~1 h. remaining"_s);
        // Unlocking restores the button label and also stops the countdown timer.
        lock.unlock();
        QCOMPARE(lock.btnLock->text(), u"Lock !"_s);
        QVERIFY(!lock.timer->isActive());
    }

    void breadcrumbWithoutTheFullPathShowsOnlyTheText()
    {
        Outline o;
        // With the full path off, the breadcrumb shows only one button for the current text.
        settings().setSubValue(u"fullscreenSettings"_s, u"title-show-full-path"_s, false);
        QWidget parent;
        QPointer<fullScreenEditor> window = new fullScreenEditor(o.model.indexFromItem(o.b), &parent);
        const auto titles = [&window] {
            QStringList texts;
            for (QToolButton *button : window->wPath->findChildren<QToolButton *>())
                texts << button->text();
            return texts;
        };
        QCOMPARE(titles(), QStringList{u"B"_s});
        // The switch is only picked up when the index changes, and the path may be rebuilt later,
        // hence QTRY_COMPARE; the full path for C is Part2 then C.
        settings().setSubValue(u"fullscreenSettings"_s, u"title-show-full-path"_s, true);
        window->setCurrentModelIndex(o.model.indexFromItem(o.c));
        QTRY_COMPARE(titles(), (QStringList{u"Part2"_s, u"C"_s}));
        window->leaveFullscreen();
    }

    void newTextGoesRightAfterTheCurrentOne()
    {
        Outline o;
        QWidget parent;
        QPointer<fullScreenEditor> window = new fullScreenEditor(o.model.indexFromItem(o.a), &parent);
        // The new item must be inserted at row 1 of Part1, right after A and before B, and become
        // the current text.
        QTest::mouseClick(window->btnNew, Qt::LeftButton);
        QCOMPARE(o.part1->childCount(), 3);
        outlineItem *added = o.part1->child(1);
        QCOMPARE(added->title(), u"New"_s);
        QCOMPARE(QModelIndex(window->currentIndex()), o.model.indexFromItem(added));
        QTest::keyClicks(window->editor, u"Fresh"_s);
        // The typed text is checked only after leaving full screen, when it must have reached the
        // model.
        window->leaveFullscreen();
        QCOMPARE(added->data(Enums::Outline::text).toString(), u"Fresh"_s);
    }

    void panelsTakeTheBackgroundWhenTheTextAreaMatchesIt()
    {
        Outline o;
        QWidget parent;
        QPointer<fullScreenEditor> window = new fullScreenEditor(o.model.indexFromItem(o.a), &parent);
        // "Night shift" paints its text area in its background colour.
        const int row = window->cmbThemes->findData(u"nightshift"_s);
        // The theme must be listed in the combo box before setTheme is tried, so a missing theme
        // fails here rather than later.
        QVERIFY(row >= 0);
        // setTheme both stores the name in settings and restyles the top panel with the colour
        // checked below.
        window->setTheme(u"nightshift"_s);
        QCOMPARE(settings().value(u"fullScreenTheme"_s).toString(), u"nightshift"_s);
        QVERIFY(window->topPanel->styleSheet().contains(u"rgba(18, 18, 18, 255)"_s));
        window->leaveFullscreen();
    }
};

QTEST_MAIN(tst_FullScreenEditor)
#include "tst_fullscreeneditor.moc"
