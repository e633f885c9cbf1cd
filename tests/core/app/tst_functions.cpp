/*
 * Tests the free helper functions of the app core. They cover word and character counts of texts
 * with HTML comments, and recountChange, which updates known counts after an edit and gives no
 * result when it cannot. They also cover lenient conversions of QVariant values, colour and icon
 * helpers, the regular-expression search with its context snippets, and path, file and Git
 * revision lookups. Data-driven cases pair a _data function that fills rows with a test function
 * that reads them with QFETCH. Standard-path test mode is switched on before any test, so the
 * folders created and removed below are not the user's own.
 */
#include "core/app/functions.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QRandomGenerator>
#include <QVariant>

class tst_Functions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void wordCountFollowsBlanksAndComments_data();
    void wordCountFollowsBlanksAndComments();
    void charCountWithAndWithoutSpaces_data();
    void charCountWithAndWithoutSpaces();
    void countsOfAnEditAgreeWithACountOfTheWholeText_data();
    void countsOfAnEditAgreeWithACountOfTheWholeText();
    void countsOfAnEditInALongTextAgreeWithACountOfTheWholeText_data();
    void countsOfAnEditInALongTextAgreeWithACountOfTheWholeText();
    void editsInvolvingCommentsAreCountedWhole();
    void anEditOpeningACommentInATextWithoutOneIsCountedWhole_data();
    void anEditOpeningACommentInATextWithoutOneIsCountedWhole();
    void toIntAcceptsOnlyWholeNumbers_data();
    void toIntAcceptsOnlyWholeNumbers();
    void toFloatReportsJunk();
    void toStringTreatsNoneAsEmpty();
    void progressColours_data();
    void progressColours();
    void mixColorsTruncatesEachComponent();
    void iconColourAndColourIcons();
    void themeIconKnowsItsTable();
    void customIconsAreSortedByCodeValue();
    void randomColourMixedWithWhiteIsPale();
    void uiParseFallsBackToTheDefault();
    void searchContextSnippets_data();
    void searchContextSnippets();
    void searchFindsEveryMatchInOrder();
    void findFirstFileMatchesAtTheStartOfNames();
    void writablePathCreatesTheFolder();
    void gitRevisionFollowsTheBranchReference();
};

void tst_Functions::wordCountFollowsBlanksAndComments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("words");
    QTest::newRow("three words with one and two blanks") << "one two  three" << 3;
    // The comment and its blanks vanish, leaving "word  word", which is two words.
    QTest::newRow("a comment holding two words is dropped") << "word <!-- two words --> word" << 2;
    QTest::newRow("only a multi-line comment") << "<!-- first\nsecond\nthird -->" << 0;
    // An empty comment is not removed: "<!---->" stays one word.
    QTest::newRow("an empty comment counts as one word") << "<!---->" << 1;
    // With the comment gone, "wo" and "rd" join into the single word "word".
    QTest::newRow("a comment glues the words around it") << "wo<!-- x -->rd" << 1;
    // "don't", "well-known", the lone "-" and "end" each count, so there are four words.
    QTest::newRow("contractions and hyphens are one word") << "don't well-known - end" << 4;
    QTest::newRow("no-break and ideographic spaces separate")
        << QStringLiteral("a\u00a0b\u3000c\u2009d") << 4;
    QTest::newRow("tabs and line breaks separate") << "a\tb\nc\r\nd" << 4;
    QTest::newRow("empty text") << "" << 0;
    // Without a closing mark nothing is removed: "<!--", "never" and "closed" are three words.
    QTest::newRow("an unclosed comment is text") << "<!-- never closed" << 3;
    // The second comment spans a line break; only "a", "c" and "f" remain.
    QTest::newRow("two comments") << "a <!-- b --> c <!-- d\ne --> f" << 3;
}

void tst_Functions::wordCountFollowsBlanksAndComments()
{
    QFETCH(QString, text);
    QFETCH(int, words);
    QCOMPARE(wordCount(text), words);
    QCOMPARE(wordAndCharCounts(text).words, words);
}

void tst_Functions::charCountWithAndWithoutSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("withSpaces");
    QTest::addColumn<int>("withoutSpaces");
    QTest::newRow("blank, tab and line break") << "a b\tc\n" << 4 << 3;
    // All ten characters count with spaces; dropping the two blanks leaves eight.
    QTest::newRow("comments are counted") << "<!-- x -->" << 10 << 8;
    QTest::newRow("a character outside the BMP is one")
        << QString::fromUcs4(U"\U0001F600 a") << 3 << 2;
    // The no-break space is counted in neither total, so both totals are 2.
    QTest::newRow("no-break space never counts") << QStringLiteral("a\u00a0b") << 2 << 2;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("information separators and a lone surrogate")
        << QString(u"a\u001fb" + QString(QChar(0xd800)) + u" c") << 5 << 4;
}

void tst_Functions::charCountWithAndWithoutSpaces()
{
    QFETCH(QString, text);
    QFETCH(int, withSpaces);
    QFETCH(int, withoutSpaces);
    QCOMPARE(charCount(text), withSpaces);
    // charCount(text) must equal charCount(text, true), so counting spaces is the default.
    QCOMPARE(charCount(text, true), withSpaces);
    QCOMPARE(charCount(text, false), withoutSpaces);
    // wordAndCharCounts gives both counts at once and must agree with the separate functions.
    QCOMPARE(wordAndCharCounts(text).chars.withSpaces, withSpaces);
    QCOMPARE(wordAndCharCounts(text).chars.withoutSpaces, withoutSpaces);
}

void tst_Functions::countsOfAnEditAgreeWithACountOfTheWholeText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("a letter added to a word") << u"one two three"_qs << u"one twoo three"_qs;
    QTest::newRow("a space splits a word") << u"one two three"_qs << u"one t wo three"_qs;
    QTest::newRow("a removed space joins two words") << u"one two three"_qs << u"one twothree"_qs;
    QTest::newRow("typing at the very end") << u"one two"_qs << u"one two th"_qs;
    QTest::newRow("typing at the very start") << u"one two"_qs << u"zone two"_qs;
    QTest::newRow("a line break between words") << u"a b"_qs << u"a\nb"_qs;
    QTest::newRow("an emoji beside a word") << u"go now"_qs << u"go \U0001F600now"_qs;
    QTest::newRow("everything replaced") << u"abc"_qs << u"  x y  "_qs;
    QTest::newRow("emptied") << u"a few words"_qs << QString();
    QTest::newRow("the same text") << u"same"_qs << u"same"_qs;
}

void tst_Functions::countsOfAnEditAgreeWithACountOfTheWholeText()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    for (const bool spaces : {true, false}) {
        // The counts of before are handed in, as a caller keeping running totals would do. The
        // result for the edit must equal a full recount of after, for both ways of counting
        // characters.
        const auto counts = recountChange(before, after, {wordCount(before), charCount(before, spaces)}, spaces);
        QVERIFY(counts);
        QCOMPARE(counts->words, wordCount(after));
        QCOMPARE(counts->chars, charCount(after, spaces));
    }
    // Random typing, deleting and pasting in a longer text.
    QRandomGenerator random(7);
    const QString alphabet = u"ab  c\n\t\u00e9\u00a0."_qs;
    // Repeating the row's text 20 times makes it long enough for edits away from both ends; an
    // empty row stays empty, so its first edit must insert.
    QString text = before.repeated(20);
    for (int step = 0; step < 300; ++step) {
        QString next = text;
        // at lies between 0 and the size inclusive, so an insert can also land at the very end.
        const int at = next.isEmpty() ? 0 : random.bounded(int(next.size()) + 1);
        // About one step in three deletes 1 to 4 characters. The start is clamped to the last
        // character, and QString::remove stops a run that reaches past the end at the end.
        if (random.bounded(3) == 0 && !next.isEmpty())
            next.remove(qMin(at, int(next.size()) - 1), 1 + random.bounded(4));
        else
            next.insert(at, alphabet.at(random.bounded(int(alphabet.size()))));
        // Each step starts from a fresh full count of the current text, so a wrong recount fails
        // at that step instead of being carried on.
        const auto counts = recountChange(text, next, {wordCount(text), charCount(text)}, true);
        QVERIFY(counts);
        QCOMPARE(counts->words, wordCount(next));
        QCOMPARE(counts->chars, charCount(next));
        text = next;
    }
}

void tst_Functions::countsOfAnEditInALongTextAgreeWithACountOfTheWholeText_data()
{
    // Long texts are compared in blocks of characters: edits on and around block edges.
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    // The positions straddle 512, 1024 and 4096 and include the very start. Each is paired with an
    // inserted letter, an inserted blank, a one-character delete and a three-character
    // replacement.
    for (const int at : {0, 1, 510, 511, 512, 513, 1023, 1024, 1025, 2000, 4095, 4096})
        for (const auto &[removed, inserted] : {std::pair{0, u"x"_qs}, std::pair{0, u" "_qs},
                                                std::pair{1, QString()}, std::pair{3, u"new words"_qs}})
            QTest::addRow("%d removed and \"%s\" typed at %d", removed, qPrintable(inserted), at)
                << at << removed << inserted;
}

void tst_Functions::countsOfAnEditInALongTextAgreeWithACountOfTheWholeText()
{
    QFETCH(int, at);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    // Each repeat is 38 characters long, so the text is 4560 characters long, enough for every
    // position in the data.
    const QString before = u"the keeper walked along the shore \u00e9t\u00e9\n"_qs.repeated(120);
    for (const bool fromEnd : {false, true}) {
        // From the end the edit is mirrored: at 4096 with 3 removed gives 4560 - 4096 - 3 = 461,
        // so the edit ends 4096 characters before the end.
        const int position = fromEnd ? int(before.size()) - at - removed : at;
        const QString after = QString(before).replace(position, removed, inserted);
        // The text holds no comment, so saying it may hold one and saying it holds none must give
        // the same counts.
        for (const bool mayHaveComment : {true, false}) {
            const auto counts = recountChange(before, after, {wordCount(before), charCount(before)},
                                              true, mayHaveComment);
            QVERIFY(counts);
            QCOMPARE(counts->words, wordCount(after));
            QCOMPARE(counts->chars, charCount(after));
        }
    }
}

void tst_Functions::editsInvolvingCommentsAreCountedWhole()
{
    // Closing a comment changes which words count across its whole span. recountChange therefore
    // gives no result, and the caller must count the whole text.
    QVERIFY(!recountChange(u"a <!-- b"_qs, u"a <!-- b -->"_qs, {2, 6}, true));
    // Breaking the opening mark turns the comment back into text; this also gives no result.
    QVERIFY(!recountChange(u"a <!-- b -->"_qs, u"a <!- b -->"_qs, {1, 10}, true));
}

void tst_Functions::anEditOpeningACommentInATextWithoutOneIsCountedWhole_data()
{
    // The text before holds no comment; each edit completes the mark in another way.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // 300 copies of "word " put 1500 characters on each side, so the edit lies far from both ends.
    const QString far = u"word "_qs.repeated(300);
    QTest::newRow("the mark typed whole") << far + u"a b"_qs + far << far + u"a <!--b"_qs + far;
    QTest::newRow("its opening bracket typed last") << far + u"a !-- b"_qs + far
                                                    << far + u"a <!-- b"_qs + far;
    QTest::newRow("its last dash typed last") << far + u"a <!- b"_qs + far
                                              << far + u"a <!-- b"_qs + far;
    QTest::newRow("its middle dash typed last") << far + u"a <!-x- b"_qs + far
                                                << far + u"a <!-- b"_qs + far;
    QTest::newRow("a space between its halves deleted") << far + u"a <! -- b"_qs + far
                                                         << far + u"a <!-- b"_qs + far;
    QTest::newRow("at the very start") << u"!-- b"_qs + far << u"<!-- b"_qs + far;
    QTest::newRow("at the very end") << far + u"<!-"_qs << far + u"<!--"_qs;
}

void tst_Functions::anEditOpeningACommentInATextWithoutOneIsCountedWhole()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Checks the premise of each row, that before holds no opening mark.
    QVERIFY(!opensComment(before));
    // false says before holds no comment. The edit still completes an opening mark, so no counts
    // may be returned.
    QVERIFY(!recountChange(before, after, {wordCount(before), charCount(before)}, true, false));
}

void tst_Functions::toIntAcceptsOnlyWholeNumbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain number") << QVariant(QStringLiteral("12")) << 12;
    // Text must be a whole number. Decimal text and trailing junk give 0, while blanks around the
    // number and a sign are accepted.
    QTest::newRow("decimal text") << QVariant(QStringLiteral("1.5")) << 0;
    QTest::newRow("empty text") << QVariant(QString()) << 0;
    QTest::newRow("null") << QVariant() << 0;
    QTest::newRow("signed with blanks") << QVariant(QStringLiteral("  -7 ")) << -7;
    QTest::newRow("plus sign") << QVariant(QStringLiteral("+3")) << 3;
    QTest::newRow("junk") << QVariant(QStringLiteral("12abc")) << 0;
    // A double is truncated toward zero rather than rounded: 2.9 gives 2 and -2.9 gives -2.
    QTest::newRow("a double is truncated") << QVariant(2.9) << 2;
    QTest::newRow("a negative double is truncated toward zero") << QVariant(-2.9) << -2;
    QTest::newRow("an integer stays") << QVariant(42) << 42;
    // A number too large for int gives 2147483647, the largest int, instead of 0.
    QTest::newRow("huge text saturates") << QVariant(QStringLiteral("99999999999999999999999")) << 2147483647;
}

void tst_Functions::toIntAcceptsOnlyWholeNumbers()
{
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    QCOMPARE(toInt(value), expected);
}

void tst_Functions::toFloatReportsJunk()
{
    bool ok = false;
    // Empty text converts to 0 with ok set to true; only junk such as "abc" clears ok.
    QCOMPARE(toFloat(QString(), &ok), 0.0);
    QVERIFY(ok);
    QCOMPARE(toFloat(QStringLiteral(" 0.25 "), &ok), 0.25);
    QVERIFY(ok);
    QCOMPARE(toFloat(QStringLiteral("1e2"), &ok), 100.0);
    QVERIFY(ok);
    QCOMPARE(toFloat(QStringLiteral("abc"), &ok), 0.0);
    QVERIFY(!ok);
    QCOMPARE(toFloat(QVariant(3), &ok), 3.0);
    QVERIFY(ok);
}

void tst_Functions::toStringTreatsNoneAsEmpty()
{
    QCOMPARE(toString(QVariant()), QString());
    // Only "None" with exactly that case counts as empty; "none" is kept as it is.
    QCOMPARE(toString(QStringLiteral("None")), QString());
    QCOMPARE(toString(QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(toString(5), QStringLiteral("5"));
}

void tst_Functions::progressColours_data()
{
    QTest::addColumn<QVariant>("progress");
    QTest::addColumn<QColor>("colour");
    // The rows fix the edges: below 0.3 is red, from 0.3 to below 0.8 is blue, from 0.8 up to 1.2
    // is dark green, and above 1.2 is orange.
    QTest::newRow("0.29 is red") << QVariant(0.29) << QColor(Qt::red);
    QTest::newRow("0.3 is blue") << QVariant(0.3) << QColor(Qt::blue);
    QTest::newRow("0.79 is blue") << QVariant(0.79) << QColor(Qt::blue);
    QTest::newRow("0.8 is dark green") << QVariant(0.8) << QColor(Qt::darkGreen);
    QTest::newRow("1.2 is dark green") << QVariant(1.2) << QColor(Qt::darkGreen);
    QTest::newRow("1.21 is orange") << QVariant(1.21) << QColor(QStringLiteral("#FFA500"));
    // Empty text and junk text both convert to 0 and so give red.
    QTest::newRow("empty counts as zero") << QVariant(QString()) << QColor(Qt::red);
    QTest::newRow("text is converted") << QVariant(QStringLiteral("0.5")) << QColor(Qt::blue);
    QTest::newRow("junk counts as zero") << QVariant(QStringLiteral("abc")) << QColor(Qt::red);
}

void tst_Functions::progressColours()
{
    QFETCH(QVariant, progress);
    QFETCH(QColor, colour);
    QCOMPARE(colorFromProgress(progress), colour);
}

void tst_Functions::mixColorsTruncatesEachComponent()
{
    // With no ratio the colours are mixed evenly: 255 / 2 = 127.5 is truncated to 127, which is
    // hex 7f.
    QCOMPARE(mixColors(QStringLiteral("#000000"), QStringLiteral("#ffffff")), QStringLiteral("#7f7f7f"));
    // The ratio weights the first colour: blue is 0 * 0.25 + 255 * 0.75 = 191.25, truncated to
    // 191, and red is 200 * 0.25 = 50.
    QCOMPARE(mixColors(QColor(200, 100, 0), QColor(0, 0, 255), 0.25), QColor(50, 25, 191));
    // A ratio of 1.0 returns the first colour alone, and colours given as text come back as hex
    // text.
    QCOMPARE(mixColors(QStringLiteral("red"), QStringLiteral("blue"), 1.0), QStringLiteral("#ff0000"));
}

void tst_Functions::iconColourAndColourIcons()
{
    // An icon made from a colour gives that colour back; an icon holding nothing gives
    // transparent.
    QCOMPARE(iconColor(iconFromColor(QColor(10, 200, 30))), QColor(10, 200, 30));
    QCOMPARE(iconColor(iconFromColorString(QStringLiteral("#ff0000"))), QColor(Qt::red));
    QCOMPARE(iconColor(QIcon()), QColor(Qt::transparent));
    // The colour icon's first available size is 32 by 32.
    QCOMPARE(iconFromColor(Qt::blue).availableSizes().value(0), QSize(32, 32));
}

void tst_Functions::themeIconKnowsItsTable()
{
    QCOMPARE(themeIconName(QStringLiteral("characters")), QStringLiteral("stock_people"));
    QCOMPARE(themeIconName(QStringLiteral("spelling")), QStringLiteral("tools-check-spelling"));
    QCOMPARE(themeIconName(QStringLiteral("label")), QStringLiteral("folder_color_picker"));
    QVERIFY(themeIconName(QStringLiteral("unknown")).isEmpty());
    QVERIFY(themeIcon(QStringLiteral("unknown")).isNull());
    // The table knows twelve names; an unknown name gives an empty name and a null icon.
    QCOMPARE(themeIconNames().size(), 12);
}

void tst_Functions::customIconsAreSortedByCodeValue()
{
    const QStringList icons = customIcons();
    QCOMPARE(icons.size(), 147);
    QCOMPARE(icons.first(), QStringLiteral("application-community"));
    QCOMPARE(icons.last(), QStringLiteral("yellow-folder"));
    QVERIFY(icons.contains(QStringLiteral("calendar-01")));
    QVERIFY(icons.contains(QStringLiteral("calendar-10")));
    // "-" before "_": folder-tag comes before folder_color_picker.
    QVERIFY(icons.indexOf(QStringLiteral("folder-tag")) < icons.indexOf(QStringLiteral("folder_color_picker")));
    QStringList sorted = icons;
    // Case-sensitive sorting compares UTF-16 code values, so a list equal to its sorted copy is in
    // code order.
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(icons, sorted);
    // A set as large as the list means no name appears twice.
    QCOMPARE(QSet<QString>(icons.begin(), icons.end()).size(), icons.size());
}

void tst_Functions::randomColourMixedWithWhiteIsPale()
{
    for (int i = 0; i < 20; ++i) {
        const QColor colour = randomColor(QColor(Qt::white));
        // Each component must be 127 or above; an even mix of 0 with 255 is 127.5, which truncates
        // to 127.
        QVERIFY(colour.red() >= 127 && colour.green() >= 127 && colour.blue() >= 127);
    }
    QVERIFY(randomColor().isValid());
}

void tst_Functions::uiParseFallsBackToTheDefault()
{
    const std::function<std::optional<int>(const QString &)> convert =
        [](const QString &text) -> std::optional<int> {
        bool ok = false;
        const int n = text.toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    };
    // The optional check rejects values that convert but are not positive.
    const std::function<bool(const int &)> positive = [](const int &n) { return n > 0; };
    // Text that converts and passes the check gives its value. Text that does not convert, or a
    // value the check rejects, gives the default 5; with no check, "-3" is kept.
    QCOMPARE((uiParse<int, QString>(QStringLiteral("12"), 5, convert, positive)), 12);
    QCOMPARE((uiParse<int, QString>(QStringLiteral("x"), 5, convert, positive)), 5);
    QCOMPARE((uiParse<int, QString>(QStringLiteral("-3"), 5, convert, positive)), 5);
    QCOMPARE((uiParse<int, QString>(QStringLiteral("-3"), 5, convert)), -3);
}

void tst_Functions::searchContextSnippets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("context");
    // A match at the start of the text gets no leading "[...]" mark.
    QTest::newRow("a match at the start has no leading mark")
        << "word and more" << 0 << 4 << "<b>word</b> and more";
    // A match on a later line shows only its own line, marked with "[...]" on each side.
    QTest::newRow("a match on its own line after the first")
        << "first line\nmatch\nlast" << 11 << 16 << "[...] <b>match</b> [...]";
    QTest::newRow("a match on the first line stops at the break")
        << "say hello\nmore" << 4 << 9 << "say <b>hello</b> [...]";
    QTest::newRow("a match in the middle of one line") << "a b c" << 2 << 3 << "a <b>b</b> c";
}

void tst_Functions::searchContextSnippets()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, context);
    QCOMPARE(getSearchResultContext(text, start, end), context);
}

void tst_Functions::searchFindsEveryMatchInOrder()
{
    // 2,000 characters in one line, a ten-character match in the middle: 295 on each side.
    QString text(2000, u'x');
    // The match covers 995 to 1005. Of the 995 characters on each side, 700 are cut and replaced
    // by "[...]".
    text.replace(995, 10, QStringLiteral("0123456789"));
    const QList<SearchMatch> matches = search(QRegularExpression(QStringLiteral("0123456789")), text);
    QCOMPARE(matches.size(), 1);
    QCOMPARE(matches.first().start, 995);
    QCOMPARE(matches.first().end, 1005);
    const QString expected = QStringLiteral("[...] ") + QString(295, u'x') +
                             QStringLiteral("<b>0123456789</b>") + QString(295, u'x') +
                             QStringLiteral(" [...]");
    QCOMPARE(matches.first().context(), expected);

    // "banana" holds "a" at 1, 3 and 5, so the third match starts at 5.
    const QList<SearchMatch> several = search(QRegularExpression(QStringLiteral("a")), QStringLiteral("banana"));
    QCOMPARE(several.size(), 3);
    QCOMPARE(several.at(2).start, 5);
    // Empty text yields no matches.
    QVERIFY(search(QRegularExpression(QStringLiteral("a")), QString()).isEmpty());
}

void tst_Functions::findFirstFileMatchesAtTheStartOfNames()
{
    // Names the program does not ship, so only the files made here can match.
    const QString folder = writablePath(QStringLiteral("resources/backgrounds"));
    QFile file(folder + QStringLiteral("/inkstand.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile other(folder + QStringLiteral("/my-inkstand.png"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    // findBackground matches "inkstand.jpg" but not "my-inkstand.png", whose name contains the
    // search text only in its middle.
    QCOMPARE(findBackground(QStringLiteral("inkstand")), file.fileName());
    // findFirstFile takes a regular expression and matches it from the start of the name.
    QCOMPARE(findFirstFile(QStringLiteral("inks.*"), QStringLiteral("resources/backgrounds")),
             file.fileName());
    // "stand" starts neither name, so nothing is found.
    QVERIFY(findBackground(QStringLiteral("stand")).isNull());
    // The name's special characters are taken literally.
    QVERIFY(findBackground(QStringLiteral("ink.tand")).isNull());
    // Removes the files so that later runs start from an empty folder.
    QDir(folder).removeRecursively();
}

void tst_Functions::writablePathCreatesTheFolder()
{
    const QString path = writablePath(QStringLiteral("some/nested/folder"));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(path.endsWith(QStringLiteral("/some/nested/folder")));
    // allPaths gives two folders for a name, the program's own first.
    QCOMPARE(allPaths(QStringLiteral("x")).size(), 2);
    QCOMPARE(allPaths(QStringLiteral("x")).first(), appPath(QStringLiteral("x")));
    QDir(writablePath()).removeRecursively();
}

void tst_Functions::gitRevisionFollowsTheBranchReference()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder without .git has no revision: the result is null, and the text form is empty.
    QVERIFY(getGitRevision(dir.path()).isNull());
    QCOMPARE(getGitRevisionAsString(dir.path()), QString());

    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral(".git/refs/heads")));
    QFile head(dir.filePath(QStringLiteral(".git/HEAD")));
    QVERIFY(head.open(QIODevice::WriteOnly));
    head.write("ref: refs/heads/main\n");
    head.close();
    // HEAD names a branch whose ref file does not exist yet, so the call logs a warning and the
    // text result is "#ERROR". The warning is declared as expected before the call that logs it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to obtain Git revision: ")));
    QCOMPARE(getGitRevisionAsString(dir.path()), QStringLiteral("#ERROR"));

    QFile ref(dir.filePath(QStringLiteral(".git/refs/heads/main")));
    QVERIFY(ref.open(QIODevice::WriteOnly));
    ref.write("0123456789abcdef0123456789abcdef01234567\n");
    ref.close();
    // Once the ref file is written, the revision is its 40 hex digits without the line break.
    QCOMPARE(getGitRevision(dir.path()), QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
    // true shortens it to "#" followed by the first seven digits.
    QCOMPARE(getGitRevisionAsString(dir.path(), true), QStringLiteral("#0123456"));
}

QTEST_MAIN(tst_Functions)
#include "tst_functions.moc"
