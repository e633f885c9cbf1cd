/*
 * Tests FindBar on a plain QTextEdit in a window that is built again for each test. init resets
 * the shared FindOptions, which would otherwise carry the regex and case toggles from one test to
 * the next. It then places the editor and the bar in one layout. open loads a text and shows the
 * bar with Ctrl+H, and setField replaces a field's content with real keystrokes so the bar reacts
 * as it does to typing. The tests cover decorations from other sources, regex replace-all with
 * groups as one undo step, case-preserving replacement, bad or empty-matching patterns, and
 * matches that follow edits.
 */
#include "core/search/findoptions.h"
#include "ui/editors/findbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// The find bar under a bare text edit, driven by keys as the writer drives it.
class tst_FindBar : public QObject
{
    Q_OBJECT

private:
    // The window owns the text edit and the bar as Qt children. The raw pointers below point into
    // it between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    QTextEdit *m_text = nullptr;
    FindBar *m_bar = nullptr;

    void open(const QString &text)
    {
        m_text->setPlainText(text);
        m_text->setFocus();
        // The shortcut is sent to the text edit, so the test waits until it really has focus.
        QTRY_VERIFY(m_text->hasFocus());
        QTest::keyClick(m_text, Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(m_bar->isVisible());
    }

    void setField(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        // Selecting all and pressing Delete empties the field, so the typed text replaces the old
        // pattern instead of being appended to it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

private Q_SLOTS:
    void init()
    {
        FindOptions::shared().reset();
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        m_text = new QTextEdit(m_window.get());
        m_text->setAcceptRichText(false);
        m_bar = new FindBar(m_window.get());
        m_bar->setEditor(m_text);
        layout->addWidget(m_text);
        layout->addWidget(m_bar);
        m_window->resize(600, 400);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void shouldKeepDecorationsOfOtherKinds()
    {
        m_text->setPlainText(u"one rain two rain"_qs);
        QTextEdit::ExtraSelection line;
        line.cursor = QTextCursor(m_text->document());
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        line.format.setBackground(Qt::lightGray);
        m_text->setExtraSelections({line});

        open(m_text->toPlainText());
        m_text->setExtraSelections({line}); // the document was loaded again
        setField(m_bar->txtFind, u"rain"_qs);
        // Three selections: the full-width line decoration plus one mark for each of the two
        // "rain" matches.
        QCOMPARE(m_text->extraSelections().size(), 3);
        QVERIFY(m_text->extraSelections().first().format.hasProperty(QTextFormat::FullWidthSelection));
        QTest::keyClick(m_bar->txtFind, Qt::Key_Escape);
        // Escape removes only the find marks. The other decoration survives and stays first.
        QCOMPARE(m_text->extraSelections().size(), 1);
        QVERIFY(m_text->extraSelections().first().format.hasProperty(QTextFormat::FullWidthSelection));
    }

    void shouldReplaceAllWithGroupsAsOneUndoStep()
    {
        open(u"Anna Berg\nTom Lind\nthe end"_qs);
        m_bar->btnRegex->click();
        QVERIFY(FindOptions::shared().regex());
        // In "Anna Berg" group 1 is "Anna" and group 2 is "Berg". "the end" has no two capitalised
        // words, so only two lines match.
        setField(m_bar->txtFind, u"([A-Z]\\w+) ([A-Z]\\w+)"_qs);
        QCOMPARE(m_bar->matches().size(), 2);
        // "\2, \1" swaps the groups, so "Anna Berg" becomes "Berg, Anna".
        setField(m_bar->txtReplace, u"\\2, \\1"_qs);
        QTest::mouseClick(m_bar->btnReplaceAll, Qt::LeftButton);
        QCOMPARE(m_text->toPlainText(), u"Berg, Anna\nLind, Tom\nthe end"_qs);
        m_text->undo();
        QCOMPARE(m_text->toPlainText(), u"Anna Berg\nTom Lind\nthe end"_qs);
        // setPlainText clears the undo history. A single undo that restores everything and leaves
        // nothing more to undo proves replace-all was one step.
        QVERIFY(!m_text->document()->isUndoAvailable());
    }

    void shouldPreserveCaseWhenAsked()
    {
        open(u"anna and Anna and ANNA"_qs);
        m_bar->btnCase->click(); // ignore case
        setField(m_bar->txtFind, u"anna"_qs);
        setField(m_bar->txtReplace, u"mara"_qs);
        m_bar->chkPreserveCase->setChecked(true);
        QTest::mouseClick(m_bar->btnReplaceAll, Qt::LeftButton);
        // Each match keeps its own case pattern: lower stays lower, a leading capital stays
        // capital and all caps stays all caps.
        QCOMPARE(m_text->toPlainText(), u"mara and Mara and MARA"_qs);
    }

    void shouldMarkNothingForABadPatternOrANothingMatch()
    {
        open(u"banana"_qs);
        m_bar->btnRegex->click();
        setField(m_bar->txtFind, u"(an"_qs);
        // "(an" has an unclosed group, so the pattern is invalid and the field turns red.
        QCOMPARE(m_bar->txtFind->palette().color(QPalette::Text), QColor(Qt::red));
        QVERIFY(m_bar->matches().isEmpty());
        QVERIFY(m_text->extraSelections().isEmpty());
        // "x*" matches zero characters at every position of "banana". None of those count, so
        // there are no matches.
        setField(m_bar->txtFind, u"x*"_qs);
        QVERIFY(m_bar->matches().isEmpty()); // matches of no characters are not marks
        // With no matches, Return moves nothing and changes nothing.
        QTest::keyClick(m_bar->txtFind, Qt::Key_Return);
        QCOMPARE(m_text->toPlainText(), u"banana"_qs);
        setField(m_bar->txtFind, u"an"_qs);
        // "an" occurs at positions 1 and 3 of "banana", giving two matches. The valid pattern also
        // clears the red.
        QCOMPARE(m_bar->matches().size(), 2);
        QVERIFY(m_bar->txtFind->palette().color(QPalette::Text) != QColor(Qt::red));
    }

    void shouldFollowTheTextAsItChanges()
    {
        open(u"rain"_qs);
        setField(m_bar->txtFind, u"rain"_qs);
        QCOMPARE(m_bar->matches().size(), 1);
        m_text->moveCursor(QTextCursor::End);
        m_text->insertPlainText(u" and rain"_qs);
        // QTRY_COMPARE allows the recount after the edit to happen later rather than at once.
        QTRY_COMPARE(m_bar->matches().size(), 2);
        // From the end of the text the next match wraps to the first, the previous one to the last.
        QTest::keyClick(m_bar->txtFind, Qt::Key_Return);
        // In "rain and rain" the matches start at 0 and 9. The caret is at the end, so the next
        // match wraps to 0.
        QCOMPARE(m_text->textCursor().selectionStart(), 0);
        QTest::keyClick(m_bar->txtFind, Qt::Key_Return, Qt::ShiftModifier);
        // From the selection at 0, Shift+Return searches backward and wraps to the last match at
        // 9.
        QCOMPARE(m_text->textCursor().selectionStart(), 9);
    }
};

QTEST_MAIN(tst_FindBar)
#include "tst_findbar.moc"
