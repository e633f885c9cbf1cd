/*
 * Tests concatenate, which walks an outline and joins titles, texts and separators into a
 * CompileResult, and processText, which rewrites a single text. Outlines come from OutlineBuilder,
 * and settings come from setters or from JSON through loadJson. The expected strings pin where
 * separators go, the title markup at each depth, which items a cleared compile flag removes, how
 * per-level lists apply, and the order in which transformations run. A pattern that cannot compile
 * must make the whole result fail and leave it empty.
 */
#include "core/compile/compilepipeline.h"
#include "core/compile/exportersettings.h"
#include "outlinebuilder.h"

#include <QJsonArray>
#include <QTest>

using Key = ExporterSettings::ContentKey;

class tst_CompilePipeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Default settings show folder titles and texts but not text titles, and every separator is
    // "\n". Each text ends with its own line feed, so the separator between consecutive items
    // shows up as a blank line.
    void twoFoldersOfTexts_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain text writes bare titles")
            << int(TitleStyle::Plain) << QStringLiteral("A\nt1 text\n\nt2 text\n\nB\nt3 text\n");
        QTest::newRow("markdown puts a hash before each folder title")
            << int(TitleStyle::Markdown)
            << QStringLiteral("# A\nt1 text\n\nt2 text\n\n# B\nt3 text\n");
    }
    void twoFoldersOfTexts()
    {
        QFETCH(int, style);
        QFETCH(QString, expected);
        OutlineBuilder b;
        auto *a = b.folder(b.root(), QStringLiteral("A"));
        b.text(a, QStringLiteral("t1"), QStringLiteral("t1 text"));
        b.text(a, QStringLiteral("t2"), QStringLiteral("t2 text"));
        auto *bFolder = b.folder(b.root(), QStringLiteral("B"));
        b.text(bFolder, QStringLiteral("t3"), QStringLiteral("t3 text"));
        const CompileResult result = concatenate(b.root(), ExporterSettings(), TitleStyle(style));
        QVERIFY(result.ok);
        QCOMPARE(result.text, expected);
    }

    // A text left out still has a separator on each side. "first\n" is followed by "*\n", nothing
    // for the hidden text, "*\n" again, then "third\n".
    void separatorsStayAroundATextLeftOut()
    {
        OutlineBuilder b;
        b.text(b.root(), QStringLiteral("one"), QStringLiteral("first"));
        b.text(b.root(), QStringLiteral("two"), QStringLiteral("hidden"), false);
        b.text(b.root(), QStringLiteral("three"), QStringLiteral("third"));
        ExporterSettings settings;
        settings.setSeparator(ExporterSettings::Separator::TT, QStringLiteral("*\n"));
        const CompileResult result = concatenate(b.root(), settings, TitleStyle::Plain);
        QCOMPARE(result.text, QStringLiteral("first\n*\n*\nthird\n"));
    }

    // Nothing under the hidden folder appears, even the items whose own compile flag is on.
    void aFolderLeftOutHidesItsWholeSubtree()
    {
        OutlineBuilder b;
        auto *hidden = b.folder(b.root(), QStringLiteral("Hidden"), false);
        auto *inner = b.folder(hidden, QStringLiteral("Inner"));
        b.text(inner, QStringLiteral("deep"), QStringLiteral("deep text"));
        b.text(hidden, QStringLiteral("shallow"), QStringLiteral("shallow text"));
        b.text(b.root(), QStringLiteral("kept"), QStringLiteral("kept text"));
        const CompileResult result = concatenate(b.root(), ExporterSettings(), TitleStyle::Plain);
        QCOMPARE(result.text, QStringLiteral("\nkept text\n")); // FT separator, then the text
    }

    // With ignoreCompile set, the flags on both the folder and its text are ignored, so both
    // appear.
    void ignoringTheCompileStatusIncludesEverything()
    {
        OutlineBuilder b;
        auto *hidden = b.folder(b.root(), QStringLiteral("Hidden"), false);
        b.text(hidden, QStringLiteral("t"), QStringLiteral("text"), false);
        ExporterSettings settings;
        settings.setIgnoreCompile(true);
        QCOMPARE(concatenate(b.root(), settings, TitleStyle::Plain).text,
                 QStringLiteral("Hidden\ntext\n"));
    }

    // The number of hashes equals the depth plus one. TextTitle is switched on so that the text at
    // depth 2 shows its title with three hashes.
    void secondLevelFolderGetsTwoHashes()
    {
        OutlineBuilder b;
        auto *part = b.folder(b.root(), QStringLiteral("Part"));
        auto *chapter = b.folder(part, QStringLiteral("Chapter"));
        auto *scene = b.text(chapter, QStringLiteral("Scene"), QStringLiteral("Words."));
        Q_UNUSED(scene);
        ExporterSettings settings;
        settings.setSimpleFlag(Key::TextTitle, true);
        QCOMPARE(concatenate(b.root(), settings, TitleStyle::Markdown).text,
                 QStringLiteral("# Part\n## Chapter\n### Scene\nWords.\n"));
    }

    // Only the text body goes through the ellipsis transform: "So..." becomes "So…", while the
    // titles keep their three dots.
    void titlesAreNeverTransformed()
    {
        OutlineBuilder b;
        auto *folder = b.folder(b.root(), QStringLiteral("And then..."));
        b.text(folder, QStringLiteral("Wait..."), QStringLiteral("So..."));
        ExporterSettings settings;
        settings.setTransformFlag(QStringLiteral("Ellipse"), true);
        settings.setSimpleFlag(Key::TextTitle, true);
        QCOMPARE(concatenate(b.root(), settings, TitleStyle::Plain).text,
                 QStringLiteral("And then...\nWait...\nSo…\n"));
    }

    // setMore switches from the single flags to per-level lists, where the index is the item's
    // depth below the root.
    void detailedModeChoosesPerDepth()
    {
        OutlineBuilder b;
        auto *part = b.folder(b.root(), QStringLiteral("Part"));
        auto *chapter = b.folder(part, QStringLiteral("Chapter"));
        auto *deeper = b.folder(chapter, QStringLiteral("Deeper"));
        b.text(deeper, QStringLiteral("Scene"), QStringLiteral("Words."));
        ExporterSettings settings;
        settings.setMore(true);
        // Level 0 folders hidden, level 1 shown; level 2 and 3 are beyond the lists and fall
        // back to what a new panel row shows (folder titles on, text titles off, text on).
        settings.setLevelFlags(Key::FolderTitle, {false, true});
        settings.setLevelFlags(Key::TextTitle, {false, false});
        settings.setLevelFlags(Key::TextText, {true, true});
        QCOMPARE(concatenate(b.root(), settings, TitleStyle::Markdown).text,
                 QStringLiteral("## Chapter\n### Deeper\nWords.\n"));
    }

    // levelFlags(key, n) always returns n entries. It cuts the stored list when n is smaller and
    // pads it with defaults when n is larger. In the compile, F at depth 0 has its title hidden. T
    // at depth 1 shows its title but not its body, and Top at depth 0 shows only its body, after
    // one "\n" separator.
    void deeperSettingsListsOnAShallowerOutline()
    {
        ExporterSettings settings;
        QVERIFY(settings
                    .loadJson(R"({"Content": {"More": true,
                                   "FolderTitle": [false, true, true, false],
                                   "TextTitle": [false, true, false, true],
                                   "TextText": [true, false, true, true]}})")
                    .ok);
        // A panel for a two-level outline shows the first two entries and drops the rest.
        QCOMPARE(settings.levelFlags(Key::FolderTitle, 2), (QList<bool>{false, true}));
        QCOMPARE(settings.levelFlags(Key::TextTitle, 2), (QList<bool>{false, true}));
        // A panel for a deeper outline keeps the defaults beyond the stored entries.
        QCOMPARE(settings.levelFlags(Key::TextText, 6),
                 (QList<bool>{true, false, true, true, true, true}));

        OutlineBuilder b;
        auto *folder = b.folder(b.root(), QStringLiteral("F"));
        b.text(folder, QStringLiteral("T"), QStringLiteral("body"));
        b.text(b.root(), QStringLiteral("Top"), QStringLiteral("top body"));
        QCOMPARE(concatenate(b.root(), settings, TitleStyle::Plain).text,
                 QStringLiteral("T\n\ntop body\n"));
    }

    // Each row gives a settings JSON, an input text and the expected processText result, which
    // always ends with an appended line feed.
    void processText_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults only append a line feed")
            << "{}" << QStringLiteral("a  b...") << QStringLiteral("a  b...\n");
        QTest::newRow("runs of spaces become one, a tab stays")
            << R"({"Transform": {"Spaces": true}})" << QStringLiteral("one    two\tthree  four")
            << QStringLiteral("one two\tthree four\n");
        // The dash rule runs first and the ellipsis takes three dots. "a---b...." therefore
        // becomes "a—b" followed by "…" and the fourth dot.
        QTest::newRow("dash runs before ellipsis")
            << R"({"Transform": {"Dash": true, "Ellipse": true}})" << QStringLiteral("a---b....")
            << QStringLiteral("a—b….\n");
        QTest::newRow("guillemets around each quoted word")
            << R"({"Transform": {"DoubleQuotes": "\u00ab___\u00bb"}})"
            << QStringLiteral("\"one\" and \"two\"") << QStringLiteral("«one» and «two»\n");
        // Pairing works within one line. A quote with no partner on its own line is left straight,
        // and the next line starts pairing afresh.
        QTest::newRow("an unpaired double quote stays")
            << R"({"Transform": {"DoubleQuotes": "\u00ab___\u00bb"}})"
            << QStringLiteral("\"a\" then \"b") << QStringLiteral("«a» then \"b\n");
        QTest::newRow("quotes on two lines are not paired")
            << R"({"Transform": {"DoubleQuotes": "\u00ab___\u00bb"}})"
            << QStringLiteral("say \"hi\nthere\" now") << QStringLiteral("say \"hi\nthere\" now\n");
        QTest::newRow("pairing starts again on the next line")
            << R"({"Transform": {"DoubleQuotes": "\u00ab___\u00bb"}})"
            << QStringLiteral("\"open\n\"b\" and \"c\"") << QStringLiteral("\"open\n«b» and «c»\n");
        // Single quotes alternate between opening and closing with no notion of apostrophes. The
        // quote in "it's" opens, the one in "Tom's" closes, and 'book' gets a fresh pair.
        QTest::newRow("apostrophes pair like any single quote")
            << R"({"Transform": {"SingleQuote": "\u2018___\u2019"}})"
            << QStringLiteral("it's Tom's 'book'") << QStringLiteral("it‘s Tom’s ‘book’\n");
        QTest::newRow("a plain row replaces only full stops")
            << R"({"Transform": {"Custom": [[true, ".", "!", false]]}})"
            << QStringLiteral("Yes. No, maybe.") << QStringLiteral("Yes! No, maybe!\n");
        QTest::newRow("rows run in order, each seeing the last one's result")
            << R"({"Transform": {"Custom": [[true, "cat", "dog", false], [true, "dog", "wolf", false]]}})"
            << QStringLiteral("cat and dog") << QStringLiteral("wolf and wolf\n");
        QTest::newRow("a disabled row is skipped")
            << R"({"Transform": {"Custom": [[false, "cat", "dog", false]]}})"
            << QStringLiteral("cat") << QStringLiteral("cat\n");
        // The C++ string escapes twice: "\\\\w" becomes \\w in JSON and \w in the pattern. "\\\\2
        // at \\\\1" becomes the replacement \2 at \1, which swaps the two groups.
        QTest::newRow("a pattern row refers to groups with a backslash and number")
            << "{\"Transform\": {\"Custom\": [[true, \"(\\\\w+)@(\\\\w+)\", \"\\\\2 at \\\\1\", true]]}}"
            << QStringLiteral("me@home, you@work") << QStringLiteral("home at me, work at you\n");
        // The custom row turns each ' into ", and only then does the double-quote pairing turn "a"
        // into «a».
        QTest::newRow("custom rows run before the quotes")
            << "{\"Transform\": {\"DoubleQuotes\": \"\\u00ab___\\u00bb\", \"Custom\": [[true, \"'\", \"\\\"\", false]]}}"
            << QStringLiteral("'a'") << QStringLiteral("«a»\n");
        // Backslashes in quote marks are written literally and never read as group references.
        QTest::newRow("quote marks with backslashes are written as they are")
            << R"({"Transform": {"DoubleQuotes": "\\1___\\2"}})" << QStringLiteral("\"x\"")
            << QStringLiteral("\\1x\\2\n");
    }
    void processText()
    {
        QFETCH(QString, settings);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        ExporterSettings object;
        QVERIFY(object.loadJson(settings.toUtf8()).ok);
        const CompileResult result = ::processText(input, object);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.text, expected);
    }

    // Both rows make the pattern row fail: one has an unclosed group, and the other refers to
    // group 2 when the pattern has only group 1.
    void invalidPatternStopsTheWholeCompile_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("unbalanced parenthesis") << QStringLiteral("(a") << QStringLiteral("b");
        QTest::newRow("reference to a missing group") << QStringLiteral("(a)") << QStringLiteral("\\2");
    }
    void invalidPatternStopsTheWholeCompile()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        OutlineBuilder b;
        b.text(b.root(), QStringLiteral("t"), QStringLiteral("abc"));
        ExporterSettings settings;
        settings.setCustomReplacements({{true, pattern, replacement, true}});
        const CompileResult result = concatenate(b.root(), settings, TitleStyle::Plain);
        QVERIFY(!result.ok);
        // On failure no partial text is kept. The error starts with a fixed prefix, and the
        // details follow after the line feed.
        QVERIFY(result.text.isEmpty());
        QVERIFY2(result.error.startsWith(QStringLiteral("Could not process regular expression: \n")),
                 qPrintable(result.error));
    }

    // An empty outline succeeds with empty text here. Turning that into an error is left to
    // callers such as the CLI's "No content" message.
    void emptyOutlineCompilesToNothing()
    {
        OutlineBuilder b;
        const CompileResult result = concatenate(b.root(), ExporterSettings(), TitleStyle::Plain);
        QVERIFY(result.ok);
        QVERIFY(result.text.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_CompilePipeline)
#include "tst_compilepipeline.moc"
