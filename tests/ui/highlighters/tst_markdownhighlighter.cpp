/*
 * Checks the Markdown highlighter on a QTextEdit: the style and size each token gets, focus-mode
 * dimming, time spent on a long line of unclosed markers, and that highlighting built up keystroke
 * by keystroke ends up the same as a full rehighlight. The Editor helper sets a 12-point default
 * size and turns the event loop once before the text goes in, so the first full pass is done. The
 * highlighting helper records each block's user state and layout formats, so two passes can be
 * compared block by block. Work the highlighter leaves to the event loop is reached through
 * processEvents or QTRY macros, after the keystroke.
 */
#include "common/countinghighlighter.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "ui/highlighters/markdownhighlighter.h"
#include "ui/highlighters/textwidgeteditor.h"
#include "ui/style/style.h"
#include "highlightertesthelpers.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace highlightertest;

namespace {

// A text edit with a 12-point font and a Markdown highlighter.
struct Editor
{
    QTextEdit edit;
    TextWidgetEditor *adapter = new TextWidgetEditor(&edit);
    // This stays null until the constructor has given the adapter its font size and focus-mode
    // setting. The highlighter is built only after that.
    MarkdownHighlighter *highlighter = nullptr;

    explicit Editor(const QString &text = QString(), bool refusesFocusMode = false)
    {
        adapter->setDefaultFontSize(12);
        adapter->setRefusesFocusMode(refusesFocusMode);
        highlighter = new MarkdownHighlighter(adapter, &edit);
        QCoreApplication::processEvents(); // the first full pass
        // The text goes in after the first pass, so it is highlighted as a change.
        edit.setPlainText(text);
    }
    QTextCharFormat at(const QString &needle, int offset = 0) const
    {
        return formatAt(edit.document(), positionOf(edit.document(), needle) + offset);
    }
    // After moving the cursor this forces a full pass, because focus mode depends on where the
    // cursor stands and the test does not wait for a cursor move to be picked up.
    void putCursorAt(const QString &needle)
    {
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(positionOf(edit.document(), needle));
        edit.setTextCursor(cursor);
        highlighter->rehighlight();
    }
};

// Every block's state and formats.
QList<std::pair<int, QList<QTextLayout::FormatRange>>> highlighting(const QTextDocument *document)
{
    // Each entry pairs a block's user state with its formats, in block order, so two snapshots
    // line up index by index.
    QList<std::pair<int, QList<QTextLayout::FormatRange>>> blocks;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
        blocks.append({block.userState(), block.layout()->formats()});
    return blocks;
}

bool dimmed(const QTextCharFormat &format)
{
    // Focus mode dims text with a foreground of alpha 75. No foreground, or any other alpha,
    // counts as clear.
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().color().alpha() == 75;
}

using Check = std::function<bool(const QTextCharFormat &)>;

} // namespace

class tst_MarkdownHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { settings().reset(); }

    void aSetextHeadingAppearsOnceThePreviousBlockIsHighlightedAgain()
    {
        Editor editor(u"A title"_qs);
        editor.edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&editor.edit, Qt::Key_Return);
        // The "===" turns the line above into a level 1 setext heading. Only the line below
        // changes, though.
        QTest::keyClicks(&editor.edit, u"==="_qs);
        // The previous block is redone from the event loop, never inside the current pass.
        QVERIFY(!editor.at(u"title"_qs).hasProperty(QTextFormat::FontPointSize));
        // A level 1 heading in a 12-point editor shows at 19 points. The macro waits for the
        // queued pass over the previous block.
        QTRY_COMPARE(editor.at(u"title"_qs).fontPointSize(), 19.0);
        QCOMPARE(editor.at(u"title"_qs).fontWeight(), int(QFont::Bold));
        // The heading's first line records its setext state, so the next block can see it.
        QCOMPARE(editor.edit.document()->firstBlock().userState(), int(MarkdownStateSetextHeading1Line1));
    }

    void typingInAParagraphLineLeavesThePreviousLineAlone()
    {
        QTextEdit edit;
        auto *adapter = new TextWidgetEditor(&edit);
        // The counting highlighter tallies how many blocks it highlighted.
        auto *highlighter = new CountingHighlighter(adapter, &edit);
        edit.setPlainText(u"The first line of a paragraph\nand its second line"_qs);
        QCoreApplication::processEvents();
        edit.moveCursor(QTextCursor::End);
        // Only the keystroke's own work is counted from here on.
        highlighter->highlighted = 0;
        QTest::keyClick(&edit, Qt::Key_S);
        QCoreApplication::processEvents(); // a re-highlighting of the previous line would run here
        // One block means only the typed line was highlighted. No extra pass ran over the first
        // line of the paragraph.
        QCOMPARE(highlighter->highlighted, 1);
    }

    void typingLeavesTheHighlightingOfAFullPass_data()
    {
        QTest::addColumn<QString>("text");
        // A null value sends the cursor to the end of the text.
        QTest::addColumn<QString>("after"); // the cursor goes after this, or to the end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::newRow("a letter in a paragraph's second line") << u"one\ntwo"_qs << QString() << u"x"_qs << 0;
        QTest::newRow("a letter under a line ending in a hard break")
            << u"one  \ntwo"_qs << QString() << u"x"_qs << 0;
        QTest::newRow("a hard break typed above a paragraph line")
            << u"one\ntwo"_qs << u"one"_qs << u"  "_qs << 0;
        QTest::newRow("a paragraph line made a list item") << u"one\ntwo"_qs << u"one\n"_qs << u"- "_qs << 0;
        QTest::newRow("an underline typed under a title") << u"Title\n"_qs << QString() << u"==="_qs << 0;
        // Three Backspaces delete the "===", then an "x" is typed, so the title loses its
        // underline.
        QTest::newRow("an underline broken") << u"Title\n==="_qs << QString() << u"x"_qs << 3;
        QTest::newRow("a table divider typed under a header")
            << u"| a | b |\n"_qs << QString() << u"|---|---|"_qs << 0;
        // One Backspace at the start of "two" joins it to the line above, which ends in a hard
        // break.
        QTest::newRow("a line joined to the one above") << u"one  \ntwo"_qs << u"one  \n"_qs << QString() << 1;
        // The Return splits "one two  " right after "one", so the hard break moves to the new
        // second line.
        QTest::newRow("a line split in two") << u"one two  \nthree"_qs << u"one"_qs << u"\n"_qs << 0;
        QTest::newRow("a blank line typed between two lines") << u"one\ntwo"_qs << u"one"_qs << u"\n"_qs << 0;
    }

    void typingLeavesTheHighlightingOfAFullPass()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        Editor editor(text);
        QCoreApplication::processEvents();
        QTextCursor cursor = editor.edit.textCursor();
        // A null after puts the cursor at the end. Otherwise it goes just past the first
        // occurrence of after: "one" in "one\ntwo" puts it at 3, before the newline.
        cursor.setPosition(after.isNull() ? int(text.size()) : positionOf(editor.edit.document(), after) + int(after.size()));
        editor.edit.setTextCursor(cursor);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(&editor.edit, Qt::Key_Backspace);
        // A newline becomes a Return key press, so the edit splits the block the way a writer's
        // Return would. Every other character is typed on its own.
        for (const QChar c : typed) {
            if (c == u'\n')
                QTest::keyClick(&editor.edit, Qt::Key_Return);
            else
                QTest::keyClicks(&editor.edit, QString(c));
        }
        // The state and formats are recorded after the queued passes, then compared with a fresh
        // full pass over the same text.
        QCoreApplication::processEvents(); // the queued re-highlighting of previous lines
        const auto typedHighlighting = highlighting(editor.edit.document());
        editor.highlighter->rehighlight();
        QCoreApplication::processEvents();
        const auto fullPass = highlighting(editor.edit.document());
        // The same block count, then the same state and formats block by block, proves the
        // keystrokes left the highlighting a full pass would give.
        QCOMPARE(typedHighlighting.size(), fullPass.size());
        for (qsizetype i = 0; i < fullPass.size(); ++i) {
            QVERIFY2(typedHighlighting.at(i).first == fullPass.at(i).first,
                     qPrintable(u"state of block %1"_qs.arg(i)));
            QVERIFY2(typedHighlighting.at(i).second == fullPass.at(i).second,
                     qPrintable(u"formats of block %1"_qs.arg(i)));
        }
    }

    void tokensTakeTheirStyles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::addColumn<Check>("check");
        // In a 12-point editor, level 1 shows at 19 points and level 2 at 17. Level 6 sets no size
        // and is only bold.
        QTest::newRow("a level 1 heading in a 12-point editor shows at 19 points")
            << u"# Big"_qs << u"Big"_qs << Check([](const QTextCharFormat &f) { return f.fontPointSize() == 19.0; });
        QTest::newRow("a level 2 heading at 17 points")
            << u"## Less"_qs << u"Less"_qs << Check([](const QTextCharFormat &f) { return f.fontPointSize() == 17.0; });
        QTest::newRow("a level 6 heading keeps the size around it")
            << u"###### Small"_qs << u"Small"_qs
            << Check([](const QTextCharFormat &f) { return !f.hasProperty(QTextFormat::FontPointSize) && f.fontWeight() == QFont::Bold; });
        QTest::newRow("emphasis is italic")
            << u"Some *soft* words"_qs << u"soft"_qs << Check([](const QTextCharFormat &f) { return f.fontItalic(); });
        QTest::newRow("strong is bold")
            << u"Some **hard** words"_qs << u"hard"_qs << Check([](const QTextCharFormat &f) { return f.fontWeight() == QFont::Bold; });
        // The markers themselves stay at normal weight and get the markup foreground.
        QTest::newRow("the markup of strong takes the markup colour")
            << u"Some **hard** words"_qs << u"**hard"_qs
            << Check([](const QTextCharFormat &f) { return f.fontWeight() != QFont::Bold && f.hasProperty(QTextFormat::ForegroundBrush); });
        // Code drops from the 12-point default to 11 points, in the Monospace family.
        QTest::newRow("code is monospace, a point smaller")
            << u"Run `make` now"_qs << u"make"_qs
            << Check([](const QTextCharFormat &f) { return f.fontFamilies().toStringList() == QStringList{u"Monospace"_qs} && f.fontPointSize() == 11.0; });
        QTest::newRow("a link takes the link colour")
            << u"Go [there](http://example.org) now"_qs << u"there"_qs
            << Check([](const QTextCharFormat &f) { return f.foreground().color() == QColor(style::link()); });
        QTest::newRow("strikethrough")
            << u"A ~~gone~~ word"_qs << u"gone"_qs << Check([](const QTextCharFormat &f) { return f.fontStrikeOut(); });
        QTest::newRow("indentation is monospace")
            << u"- item\n    continued"_qs << u"    continued"_qs
            << Check([](const QTextCharFormat &f) { return f.fontFamilies().toStringList().contains(u"Monospace"_qs); });
        QTest::newRow("a character reference in a heading keeps the heading's size")
            << u"# Meet {C:1:Anna}"_qs << u"{C:1"_qs
            << Check([](const QTextCharFormat &f) {
                   return f.fontPointSize() == 19.0 && f.fontFixedPitch() && f.fontWeight() == QFont::DemiBold
                       && f.background().color() == references::CharacterHighlightColor(QColor(style::window()));
               });
        // Inline styles inside a heading combine with it rather than replacing its size.
        QTest::newRow("bold inside a heading keeps the heading's size")
            << u"# A **bold** move"_qs << u"bold"_qs
            << Check([](const QTextCharFormat &f) { return f.fontPointSize() == 19.0 && f.fontWeight() == QFont::Bold; });
    }
    void tokensTakeTheirStyles()
    {
        QFETCH(QString, text);
        QFETCH(QString, where);
        QFETCH(Check, check);
        Editor editor(text);
        QVERIFY(check(editor.at(where)));
    }

    void focusModeDimsTheTextOutOfFocus_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<QString>("dimmedParts");
        QTest::addColumn<QString>("clearParts");
        // The cursor stands in "Second".
        QTest::newRow("sentence: the first and third sentences and other paragraphs")
            << u"sentence"_qs << false << u"First|Third|Elsewhere"_qs << u"Second|sentence two"_qs;
        QTest::newRow("paragraph: other paragraphs only")
            << u"paragraph"_qs << false << u"Elsewhere"_qs << u"First|Second|Third"_qs;
        QTest::newRow("line: the cursor's line") << u"line"_qs << false << u"Elsewhere"_qs << u"First|Second|Third"_qs;
        QTest::newRow("off") << QString() << false << QString() << u"First|Second|Third|Elsewhere"_qs;
        QTest::newRow("a field that refuses focus mode")
            << u"sentence"_qs << true << QString() << u"First|Second|Third|Elsewhere"_qs;
    }
    void focusModeDimsTheTextOutOfFocus()
    {
        QFETCH(QString, mode);
        QFETCH(bool, refuses);
        QFETCH(QString, dimmedParts);
        QFETCH(QString, clearParts);
        if (!mode.isEmpty())
            settings().setSubValue(u"textEditor"_qs, u"focusMode"_qs, mode);
        // Two paragraphs: three sentences in the first and one in the second. With refuses set,
        // the adapter turns focus mode down.
        Editor editor(u"First one. Second *sentence two*! Third one?\n\nElsewhere we go."_qs, refuses);
        editor.edit.resize(2000, 400); // one visual line per paragraph
        editor.edit.show();
        // "cond" first occurs inside "Second", so the cursor stands in the first paragraph's
        // second sentence.
        editor.putCursorAt(u"cond"_qs);
        // Parts are separated by "|". An empty list, as in the "off" row, checks nothing.
        for (const QString &part : dimmedParts.split(u'|', Qt::SkipEmptyParts))
            QVERIFY2(dimmed(editor.at(part)), qPrintable(part));
        for (const QString &part : clearParts.split(u'|', Qt::SkipEmptyParts))
            QVERIFY2(!dimmed(editor.at(part)), qPrintable(part));
    }

    void aLongLineOfUnclosedMarkersDoesNotStall()
    {
        // 200,000 characters of markers that never close.
        const QString line = u"*_`[<~{C:1: **a __b "_qs.repeated(10000);
        // The pattern is 20 characters long, so 10,000 repeats make 200,000.
        QCOMPARE(line.size(), 200000);
        Editor editor;
        QElapsedTimer timer;
        timer.start();
        editor.edit.setPlainText(line);
        editor.highlighter->rehighlight();
        // The generous 10-second bound only catches a stall, not a slowdown.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }

    void everyKindOfBlockIsFormattedWithoutWarnings()
    {
        // Any warning printed during this test makes it fail.
        QTest::failOnWarning(QRegularExpression(u".*"_qs));
        // One line of every inline kind, then a quote, lists, a rule, a table and a fenced code
        // block, each separated by blank lines.
        Editor editor(u"# T\n\nA *a* **b** `c` [d](e) <f> &amp; ~~g~~ {++h++}\n\n> q\n\n1. n\n- b\n\n---\n"
                      u"\n| x | y |\n|---|---|\n| 1 | 2 |\n\n```\ncode\n```\n"_qs);
        // The first "a*" is the "a" inside "*a*".
        QVERIFY(editor.at(u"a*"_qs).fontItalic());
        // The "| 1" row belongs to the table, whose cells are set in Monospace.
        QVERIFY(editor.at(u"| 1"_qs).fontFamilies().toStringList().contains(u"Monospace"_qs));
    }
};

// QTEST_MAIN creates the QApplication that the QTextEdit in each test needs.
QTEST_MAIN(tst_MarkdownHighlighter)
#include "tst_markdownhighlighter.moc"
