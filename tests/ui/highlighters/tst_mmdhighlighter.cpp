/*
 * Checks that MMDHighlighter gives each MultiMarkdown construct its own character format. Each
 * data row pairs a line of text with a piece of it and a predicate on the format found there. The
 * highlighter is attached to a fresh editor for each row, with a 10-point default format, so font
 * sizes can be checked against that base. A separate test runs it on a QPlainTextEdit and checks
 * colour and underline.
 */
#include "ui/highlighters/mmdhighlighter.h"
#include "highlightertesthelpers.h"

#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace highlightertest;

namespace {
using Check = std::function<bool(const QTextCharFormat &)>;

// Builds a Check that passes when the format's foreground colour equals the given Qt colour, for
// rows that test colour alone.
Check colour(Qt::GlobalColor color)
{
    return [color](const QTextCharFormat &f) { return f.foreground().color() == QColor(color); };
}
} // namespace

class tst_MMDHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode sends QStandardPaths lookups to test locations, away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void patternsTakeTheirColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::addColumn<Check>("check");
        QTest::newRow("a level 1 title is bold, 10 points above the base")
            << u"# Title"_qs << u"Title"_qs
            << Check([](const QTextCharFormat &f) { return f.fontWeight() == QFont::Bold && f.fontPointSize() == 20.0; });
        QTest::newRow("a title's marker is light grey") << u"## Two"_qs << u"##"_qs << colour(Qt::lightGray);
        // The piece "b**" picks the letter b between the asterisks; its format must carry the
        // title's 20 points as well as the bold weight.
        QTest::newRow("bold in a title keeps the title's size")
            << u"# A **b** c"_qs << u"b**"_qs
            << Check([](const QTextCharFormat &f) { return f.fontWeight() == QFont::Bold && f.fontPointSize() == 20.0; });
        QTest::newRow("indented code") << u"    code()"_qs << u"code"_qs
            << Check([](const QTextCharFormat &f) { return f.fontFixedPitch() && f.foreground().color() == QColor(Qt::darkGray); });
        QTest::newRow("a block quote") << u"> quoted"_qs << u"quoted"_qs << colour(Qt::blue);
        // The marker's digits "12" are checked, so a marker longer than one digit must be
        // coloured.
        QTest::newRow("an ordered list marker") << u"12. item"_qs << u"12"_qs << colour(Qt::red);
        QTest::newRow("an unordered list marker") << u"- item"_qs << u"-"_qs << colour(Qt::darkRed);
        QTest::newRow("an HTML tag") << u"a <span> b"_qs << u"span"_qs << colour(Qt::darkGreen);
        QTest::newRow("italic text") << u"an *odd* one"_qs << u"odd"_qs
            << Check([](const QTextCharFormat &f) { return f.fontItalic(); });
        QTest::newRow("an inline link's text") << u"see [here](http://x.org)"_qs << u"here"_qs << colour(Qt::darkBlue);
        QTest::newRow("an inline link's target") << u"see [here](http://x.org)"_qs << u"http"_qs
            << Check([](const QTextCharFormat &f) { return f.fontItalic() && f.foreground().color() == QColor(Qt::darkGreen); });
        QTest::newRow("a reference link's identifier") << u"see [here] [ref]"_qs << u"ref"_qs << colour(Qt::darkMagenta);
        QTest::newRow("a reference definition indented by two")
            << u"  [id]: http://x.org \"Title\""_qs << u"http"_qs
            << Check([](const QTextCharFormat &f) { return f.fontItalic() && f.foreground().color() == QColor(Qt::darkGreen); });
        QTest::newRow("a reference definition's title") << u"[id]: http://x.org \"Title\""_qs << u"Title"_qs
            << colour(Qt::darkBlue);
    }
    void patternsTakeTheirColours()
    {
        QFETCH(QString, text);
        QFETCH(QString, where);
        QFETCH(Check, check);
        QTextEdit edit;
        QTextCharFormat base;
        // With a 10-point base, a level 1 title is expected at 20.0 points, ten above it.
        base.setFontPointSize(10);
        auto *highlighter = new MMDHighlighter(&edit, &edit);
        highlighter->setDefaultCharFormat(base);
        edit.setPlainText(text);
        // Runs the highlighter over the text just set, so the formats exist before the check reads
        // them.
        highlighter->rehighlight();
        QVERIFY(check(formatAt(edit.document(), positionOf(edit.document(), where))));
    }

    void aPlainTextWidgetIsHighlightedWithoutUnderlines()
    {
        QPlainTextEdit edit;
        auto *highlighter = new MMDHighlighter(&edit, &edit);
        edit.setPlainText(u"> Zxqvv wrold\n"_qs);
        highlighter->rehighlight();
        // Position 3 falls on the x of "Zxqvv", after the two characters "> ", inside the quoted
        // text that must be blue.
        const QTextCharFormat format = formatAt(edit.document(), 3);
        QCOMPARE(format.foreground().color(), QColor(Qt::blue));
        QCOMPARE(format.underlineStyle(), QTextCharFormat::NoUnderline);
    }
};

QTEST_MAIN(tst_MMDHighlighter)
#include "tst_mmdhighlighter.moc"
