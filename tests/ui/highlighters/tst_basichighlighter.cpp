/*
 * Checks the basic highlighter on a QTextEdit reached through a TextWidgetEditor adapter: spelling
 * and grammar underlines, reference backgrounds, the default block format, and the colour scheme
 * taken from settings or from a theme. Each test builds its own Editor. The Editor turns the event
 * loop once, so the highlighter's first full pass is over before any text goes in. init() resets
 * settings before every test, with standard paths in test mode. Formats are read back from block
 * layouts through formatAt, so a check sees only what the highlighter laid over the text.
 */
#include "core/app/functions.h"
#include "core/references/references.h"
#include "ui/style/appearance.h"
#include "core/settings/settings.h"
#include "ui/highlighters/basichighlighter.h"
#include "ui/highlighters/textwidgeteditor.h"
#include "ui/style/style.h"
#include "highlightertesthelpers.h"

#include <QJsonValue>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

using namespace highlightertest;

namespace {

// A text edit with a basic highlighter, highlighting from the first change on.
struct Editor
{
    QTextEdit edit;
    // Members are built in declaration order, so the edit exists before the adapter and the
    // highlighter are made with it.
    TextWidgetEditor *adapter = new TextWidgetEditor(&edit);
    BasicHighlighter *highlighter = new BasicHighlighter(adapter, &edit);

    explicit Editor(std::shared_ptr<BasicDictionary> dictionary = nullptr)
    {
        // With the default null dictionary no word is checked, as
        // withoutADictionaryNothingIsUnderlined expects.
        adapter->setDictionary(std::move(dictionary));
        // The first full pass runs from the event loop; until then changes are not coloured.
        QCoreApplication::processEvents();
    }
    // Reads the format at the first occurrence of needle in the plain text, moved on by offset
    // characters. For example, at("{C:3}", 4) reads the closing brace.
    QTextCharFormat at(const QString &needle, int offset = 0) const
    {
        return formatAt(edit.document(), positionOf(edit.document(), needle) + offset);
    }
    // Only the wave underline counts. A format with no underline, or another underline style, is
    // not wavy.
    bool wavy(const QString &needle) const
    {
        return at(needle).underlineStyle() == QTextCharFormat::WaveUnderline;
    }
};

} // namespace

class tst_BasicHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test starts from default settings, so a value one data row writes does not leak into
    // the next.
    void init() { settings().reset(); }

    void theLastWordIsCheckedOnceTheCursorLeavesIt_data()
    {
        // Each row is a different way to move the cursor off the word being typed.
        QTest::addColumn<int>("leave"); // 0: click to the start, 1: Return, 2: a space
        QTest::newRow("moving to the start") << 0;
        QTest::newRow("pressing Return") << 1;
        QTest::newRow("typing a space") << 2;
    }
    void theLastWordIsCheckedOnceTheCursorLeavesIt()
    {
        QFETCH(int, leave);
        Editor editor(std::make_shared<WordListDictionary>(QStringList{u"hello"_qs, u"world"_qs}));
        // The cursor is still at the end of "wrold", so that word counts as being typed.
        QTest::keyClicks(&editor.edit, u"hello wrold"_qs);
        QVERIFY(!editor.wavy(u"hello"_qs));
        QVERIFY2(!editor.wavy(u"wrold"_qs), "the word being typed is left alone");

        if (leave == 0)
            editor.edit.moveCursor(QTextCursor::Start);
        else if (leave == 1)
            QTest::keyClick(&editor.edit, Qt::Key_Return);
        else
            QTest::keyClick(&editor.edit, Qt::Key_Space);
        // The macro keeps running the event loop while it polls, because the check of the word
        // just left may come from a queued re-highlight rather than from the keystroke.
        QTRY_VERIFY(editor.wavy(u"wrold"_qs));
        // No misspelled colour is set in this test, so this is the colour the highlighter uses
        // once settings are reset.
        QCOMPARE(editor.at(u"wrold"_qs).underlineColor(), QColor(Qt::red));
        QVERIFY(!editor.wavy(u"hello"_qs));
    }

    void problemsAreUnderlinedInTheColourOfTheirType_data()
    {
        QTest::addColumn<QString>("type");
        // An invalid colour in this column marks a type that should get no underline.
        QTest::addColumn<QColor>("color"); // invalid: not underlined
        QTest::newRow("spelling, in the editor's misspelled colour") << u"misspelling"_qs << QColor(Qt::blue);
        QTest::newRow("grammar keeps its own colour") << u"grammar"_qs << QColor(0, 0, 255);
        QTest::newRow("style") << u"style"_qs << QColor(0, 255, 0);
        QTest::newRow("typographical") << u"typographical"_qs << QColor(255, 255, 0);
        QTest::newRow("a type not in the table") << u"made-up"_qs << QColor();
    }
    void problemsAreUnderlinedInTheColourOfTheirType()
    {
        QFETCH(QString, type);
        QFETCH(QColor, color);
        BasicMatch match;
        // The match covers positions 4 to 8 of "One sentnce here.", and its end is exclusive.
        // Position 6 lies inside it, and positions 3 and 9 lie just outside.
        match.start = 4;
        match.end = 9;
        match.locqualityissuetype = type;
        Editor editor(std::make_shared<FixedMatchesDictionary>(QList<BasicMatch>{match}));
        // The colour is set before the text goes in, so the first highlighting of the text already
        // uses it for spelling problems.
        editor.highlighter->setMisspelledColor(Qt::blue);
        editor.edit.setPlainText(u"One sentnce here."_qs);
        const QTextCharFormat inside = formatAt(editor.edit.document(), 6);
        // A type with no colour in the table gets no underline, so no edge checks follow.
        if (!color.isValid()) {
            QCOMPARE(inside.underlineStyle(), QTextCharFormat::NoUnderline);
            return;
        }
        QCOMPARE(inside.underlineStyle(), QTextCharFormat::WaveUnderline);
        QCOMPARE(inside.underlineColor(), color);
        QCOMPARE(formatAt(editor.edit.document(), 3).underlineStyle(), QTextCharFormat::NoUnderline);
        QCOMPARE(formatAt(editor.edit.document(), 9).underlineStyle(), QTextCharFormat::NoUnderline);
    }

    void withoutADictionaryNothingIsUnderlined()
    {
        Editor editor;
        // Neither word would pass a dictionary, yet with none set no word is underlined.
        editor.edit.setPlainText(u"Zxqv wrold.\n"_qs);
        QVERIFY(!editor.wavy(u"Zxqv"_qs));
    }

    void referencesGetTheBackgroundOfTheirType_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QColor>("background");
        // The expected tints come from the window colour, the same colour the highlighter is
        // checked against.
        const QColor window(style::window());
        QTest::newRow("a text") << u"{T:12:}"_qs << references::TextHighlightColor(window);
        QTest::newRow("a character, short form") << u"{C:3}"_qs << references::CharacterHighlightColor(window);
        QTest::newRow("a plot with free text") << u"{P:1:The quest}"_qs << references::PlotHighlightColor(window);
        QTest::newRow("a world element") << u"{W:0:}"_qs << references::WorldHighlightColor(window);
    }
    void referencesGetTheBackgroundOfTheirType()
    {
        QFETCH(QString, ref);
        QFETCH(QColor, background);
        Editor editor;
        // Light text, as on a dark writing theme, whatever the window's colours.
        QPalette palette = editor.edit.palette();
        palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        editor.edit.setPalette(palette);
        // "{C3}" has no colon after the letter, so it must not be taken as a reference. The last
        // check below holds it to that.
        editor.edit.setPlainText(u"See "_qs + ref + u" here, not {C3}."_qs);
        // The first and last characters of the reference are checked, so the styling must cover
        // both braces.
        for (int offset : {0, int(ref.size()) - 1}) {
            const QTextCharFormat format = editor.at(ref, offset);
            QCOMPARE(format.background().color(), background);
            // Its own ink: the page's light text would not read on the tint.
            QVERIFY(format.hasProperty(QTextFormat::ForegroundBrush));
            // 4.5 to 1 is the WCAG minimum contrast for normal text.
            QVERIFY2(appearance::contrastRatio(format.foreground().color(), background) >= 4.5,
                     qPrintable(format.foreground().color().name()));
            QVERIFY(format.fontFixedPitch());
            // References are set in a fixed-pitch DemiBold font on top of their tint.
            QCOMPARE(format.fontWeight(), int(QFont::DemiBold));
        }
        QVERIFY(!editor.at(u" here"_qs).hasProperty(QTextFormat::BackgroundBrush));
        QVERIFY(!editor.at(u"{C3}"_qs).hasProperty(QTextFormat::BackgroundBrush));
    }

    // The adapter wraps a bare QTextDocument with no widget. Highlighting must still run, with the
    // adapter's cursor position standing in for a text cursor.
    void aDocumentWithoutAWidgetIsHighlighted()
    {
        QTextDocument document;
        TextWidgetEditor adapter(&document);
        adapter.setDictionary(std::make_shared<WordListDictionary>(QStringList{u"see"_qs}));
        auto *highlighter = new BasicHighlighter(&adapter, &document);
        QCoreApplication::processEvents();
        document.setPlainText(u"see {W:2:} zxqv"_qs);
        // The text went in at the cursor, which now stands after it; move it away.
        adapter.setCursorPosition(0);
        // With the cursor at 0, the last word is no longer the one being typed, so this pass
        // checks it.
        highlighter->rehighlight();
        // Position 4 is the opening brace of "{W:2:}".
        QCOMPARE(formatAt(&document, 4).background().color(),
                 references::WorldHighlightColor(QColor(style::window())));
        // Position 11 is the "z" of "zxqv". That word is missing from the one-word dictionary.
        QCOMPARE(formatAt(&document, 11).underlineStyle(), QTextCharFormat::WaveUnderline);
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        // The adapter's cursor is put at the end before the insert. The appended "mor", at
        // position 16 onwards, then counts as the word being typed and stays without an underline.
        adapter.setCursorPosition(cursor.position());
        cursor.insertText(u" mor"_qs);
        QCOMPARE(formatAt(&document, 16).underlineStyle(), QTextCharFormat::NoUnderline);
    }

    void everyParagraphTakesTheDefaultBlockFormatOnce()
    {
        Editor editor;
        editor.edit.setPlainText(u"One\nTwo\nThree"_qs);
        QTextBlockFormat format;
        // The format is set after the text, so the highlighter must apply it to blocks that
        // already exist.
        format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        format.setTextIndent(20);
        editor.highlighter->setDefaultBlockFormat(format);
        for (QTextBlock b = editor.edit.document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().textIndent(), 20.0);
        // Blocks that already have it are not changed again: no new undo steps.
        const int steps = editor.edit.document()->availableUndoSteps();
        // A second full pass must not add undo steps, so blocks that already have the format are
        // skipped.
        editor.highlighter->rehighlight();
        QCOMPARE(editor.edit.document()->availableUndoSteps(), steps);
        // An edit after the format is set must leave it on the block that was typed in.
        QTest::keyClicks(&editor.edit, u"x"_qs);
        QCOMPARE(editor.edit.document()->lastBlock().blockFormat().textIndent(), 20.0);
    }

    void colourSchemeFollowsTheSettingsOrTheTheme_data()
    {
        QTest::addColumn<QVariantMap>("textEditor");
        QTest::addColumn<QVariantMap>("theme");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("the editor's colours")
            << QVariantMap{{u"fontColor"_qs, u"#102030"_qs}, {u"background"_qs, u"#f0e0d0"_qs}}
            << QVariantMap() << QColor(0x10, 0x20, 0x30) << QColor(0xf0, 0xe0, 0xd0);
        // The transparent flag makes the highlighter use the window colour, whatever the
        // background setting says.
        QTest::newRow("a transparent background shows the window")
            << QVariantMap{{u"fontColor"_qs, u"#102030"_qs}, {u"background"_qs, u"#f0e0d0"_qs},
                           {u"backgroundTransparent"_qs, true}}
            << QVariantMap() << QColor(0x10, 0x20, 0x30) << QColor(style::window());
        // At opacity 50, the black foreground panel over the #646464 page gives 100 × 0.5 + 0 ×
        // 0.5 = 50 per channel, which is the expected (50, 50, 50).
        QTest::newRow("a theme: the text panel over the page at its opacity")
            << QVariantMap()
            << QVariantMap{{u"Text/Color"_qs, u"#ffffff"_qs}, {u"Foreground/Color"_qs, u"#000000"_qs},
                           {u"Background/Color"_qs, u"#646464"_qs}, {u"Foreground/Opacity"_qs, 50}}
            << QColor(Qt::white) << QColor(50, 50, 50);
    }
    void colourSchemeFollowsTheSettingsOrTheTheme()
    {
        QFETCH(QVariantMap, textEditor);
        QFETCH(QVariantMap, theme);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        // The values are written to settings before the Editor is built. updateColorScheme then
        // reads them together with the theme passed to the adapter.
        for (auto it = textEditor.cbegin(); it != textEditor.cend(); ++it)
            settings().setSubValue(u"textEditor"_qs, it.key(), QJsonValue::fromVariant(it.value()));
        Editor editor;
        editor.adapter->setTheme(theme);
        editor.highlighter->updateColorScheme();
        QCOMPARE(editor.highlighter->defaultTextColor(), text);
        QCOMPARE(editor.highlighter->backgroundColor(), background);
        // The markup colour is expected to be text and background mixed by mixColors at 0.3.
        QCOMPARE(editor.highlighter->markupColor(), mixColors(text, background, 0.3));
        // Links keep the theme's hue but stay readable on the page.
        QCOMPARE(editor.highlighter->linkColor(), appearance::readableOn(QColor(style::link()), background));
        QVERIFY(appearance::contrastRatio(editor.highlighter->linkColor(), background) >= 4.5);
    }
};

// QTEST_MAIN creates the QApplication that the widgets in these tests need.
QTEST_MAIN(tst_BasicHighlighter)
#include "tst_basichighlighter.moc"
