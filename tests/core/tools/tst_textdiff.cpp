/*
 * Tests SequenceMatcher on character codes, then textdiff's word runs, line pairing, entry
 * numbering and HTML output. The helpers describe and kinds turn each result into a short string,
 * so that each data row can state its expectation in a few characters.
 */
#include "core/tools/sequencematcher.h"
#include "core/tools/textdiff.h"

#include <QTest>

using textdiff::Entry;
using textdiff::Run;

Q_DECLARE_METATYPE(QList<Run>)

namespace {
// Converts each UTF-16 unit to its int code, which is the element type SequenceMatcher compares.
QList<int> codes(const QString &letters)
{
    QList<int> result;
    for (QChar c : letters)
        result.append(c.unicode());
    return result;
}

// "=abc" for an equal run, "-x+y" for a replacement, in opcode order.
QString describe(const QString &a, const QString &b)
{
    QString out;
    // Opcode ranges are half-open, so a2 - a1 is a run's length. An Equal run can read from a
    // alone, because it holds the same elements in a and b.
    for (const SequenceMatcher::Opcode &op : SequenceMatcher(codes(a), codes(b)).opcodes()) {
        switch (op.tag) {
        case SequenceMatcher::Tag::Equal: out += u'=' + a.mid(op.a1, op.a2 - op.a1); break;
        case SequenceMatcher::Tag::Delete: out += u'-' + a.mid(op.a1, op.a2 - op.a1); break;
        case SequenceMatcher::Tag::Insert: out += u'+' + b.mid(op.b1, op.b2 - op.b1); break;
        case SequenceMatcher::Tag::Replace:
            out += u'-' + a.mid(op.a1, op.a2 - op.a1) + u'+' + b.mid(op.b1, op.b2 - op.b1);
            break;
        }
    }
    return out;
}

// Uses the kind's integer value as an index into "CRA~". This relies on the order Common, Removed,
// Added, Changed noted in the data columns below.
QString kinds(const QList<Entry> &entries)
{
    QString out;
    for (const Entry &e : entries)
        out += QStringLiteral("CRA~").at(int(e.kind));
    return out;
}
}

class tst_textdiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matcherFindsTheLongestBlocksFirst_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("identical sequences") << "abcd" << "abcd" << "=abcd";
        QTest::newRow("both empty") << "" << "" << "";
        QTest::newRow("everything inserted") << "" << "xy" << "+xy";
        QTest::newRow("everything deleted") << "xy" << "" << "-xy";
        QTest::newRow("one element replaced in the middle") << "abxcd" << "abycd" << "=ab-x+y=cd";
        // The 7-long block "abcdefq" is found before the earlier single "q" match. That leaves a's
        // leading q deleted and b's trailing q inserted.
        QTest::newRow("the longest block wins over an earlier short one")
            << "qabcdefq" << "abcdefqq" << "-q=abcdefq+q";
        QTest::newRow("nothing in common") << "abc" << "xyz" << "-abc+xyz";
    }
    void matcherFindsTheLongestBlocksFirst()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        QCOMPARE(describe(a, b), expected);
    }

    void matcherRatiosMeasureLikeness()
    {
        QCOMPARE(SequenceMatcher(codes(u"abcd"_qs), codes(u"abcd"_qs)).ratio(), 1.0);
        // Two matched elements per match over the total length: "bcd" matches, so 2 × 3 / 8 =
        // 0.75. Two empty sequences count as equal, giving 1.0.
        QCOMPARE(SequenceMatcher(codes(u"abcd"_qs), codes(u"bcde"_qs)).ratio(), 0.75);
        QCOMPARE(SequenceMatcher({}, {}).ratio(), 1.0);
        // The bound from counts alone never lies below the true ratio.
        const SequenceMatcher scrambled(codes(u"abcd"_qs), codes(u"dcba"_qs));
        QVERIFY(scrambled.quickRatio() >= scrambled.ratio());
        // quickRatio counts shared elements regardless of order. abcd and dcba share all four, so
        // it reaches 1.0 even though ratio is lower.
        QCOMPARE(scrambled.quickRatio(), 1.0);
    }

    void wordsShowWhatWentAndWhatCame_data()
    {
        QTest::addColumn<QString>("oldLine");
        QTest::addColumn<QString>("newLine");
        QTest::addColumn<QList<Run>>("runs");
        // The spaces go with the unchanged runs, so only the word itself is deleted and inserted.
        QTest::newRow("one word changed")
            << "The cat sat on the mat." << "The dog sat on the mat."
            << QList<Run>{{Run::Same, u"The "_qs}, {Run::Deleted, u"cat"_qs},
                          {Run::Inserted, u"dog"_qs}, {Run::Same, u" sat on the mat."_qs}};
        QTest::newRow("a word added at the end")
            << "Snow fell" << "Snow fell softly"
            << QList<Run>{{Run::Same, u"Snow fell"_qs}, {Run::Inserted, u" softly"_qs}};
        QTest::newRow("a word removed from the start")
            << "Outside snow fell" << "snow fell"
            << QList<Run>{{Run::Deleted, u"Outside "_qs}, {Run::Same, u"snow fell"_qs}};
        // Accented letters count as word characters, so "été" is replaced whole, not letter by
        // letter.
        QTest::newRow("accented words stay whole")
            << "un été chaud" << "un hiver chaud"
            << QList<Run>{{Run::Same, u"un "_qs}, {Run::Deleted, u"été"_qs},
                          {Run::Inserted, u"hiver"_qs}, {Run::Same, u" chaud"_qs}};
    }
    void wordsShowWhatWentAndWhatCame()
    {
        QFETCH(QString, oldLine);
        QFETCH(QString, newLine);
        QFETCH(QList<Run>, runs);
        QCOMPARE(textdiff::compareWords(oldLine, newLine), runs);
    }

    void linesPairChangedLinesAndKeepTheRest_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("expected"); // C common, R removed, A added, ~ changed
        QTest::newRow("no change") << "one\ntwo" << "one\ntwo" << "CC";
        QTest::newRow("a line added") << "one\nthree" << "one\ntwo\nthree" << "CAC";
        QTest::newRow("a line removed") << "one\ntwo\nthree" << "one\nthree" << "CRC";
        QTest::newRow("a word changed in a line")
            << "Snow fell all night long over the town\nend"
            << "Snow fell all day long over the town\nend" << "~C";
        // A line with nothing in common is shown as removed and then added, not as changed.
        QTest::newRow("an unrelated line is no change of the old one")
            << "Snow fell all night\nend" << "Bells rang at noon\nend" << "RAC";
        // The old line is paired with its most similar new line, so "Nothing here" comes out as
        // added before it.
        QTest::newRow("the most alike line is the one paired")
            << "The kiln was cold and dark\nend"
            << "Nothing here\nThe kiln was cold and quiet\nend" << "A~C";
        QTest::newRow("Windows line ends compare like others") << "one\r\ntwo" << "one\ntwo" << "CC";
    }
    void linesPairChangedLinesAndKeepTheRest()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, expected);
        QCOMPARE(kinds(textdiff::compareLines(oldText, newText)), expected);
    }

    void entriesAreNumberedWithChangedLinesCountingTwice()
    {
        const QList<Entry> entries = textdiff::compareLines(
            u"a\nSnow fell all night long\nb"_qs, u"a\nSnow fell all day long\nnew\nb"_qs);
        // Numbers start at 0, and the changed line takes two of them, 1 and 2. So the added line
        // is number 3 and "b" is number 4.
        QCOMPARE(kinds(entries), u"C~AC"_qs);
        QCOMPARE(entries.at(1).number, 1);
        QCOMPARE(entries.at(2).number, 3);
        QCOMPARE(entries.at(3).number, 4);
    }

    void htmlShowsOneChangedWordOldInRedNewInGreen()
    {
        const QString html = textdiff::toHtml(
            textdiff::compareLines(u"first\nThe cat sat\nlast"_qs, u"first\nThe dog sat\nlast"_qs), {});
        // With default options, only the changed line is shown, under a "Line N:" header. Word
        // changes get a yellow background.
        QCOMPARE(html, u"<br><span style='color: blue;'>Line 1:</span><br>The "
                       "<span style='color:red; background:yellow;'>cat</span>"
                       "<span style='color:green; background:yellow;'>dog</span> sat<br>"_qs);
    }

    void htmlOptionsShowTheWholeTextAndSpaces()
    {
        const QList<Entry> entries =
            textdiff::compareLines(u"same\nthe old word\ngone line"_qs, u"same\nthe new  word"_qs);
        // These options show every line, the unchanged ones included, with no "Line" header. A
        // whole removed line is red without the yellow background.
        const QString whole = textdiff::toHtml(entries, {false, false});
        QVERIFY2(whole.startsWith(u"same<br>"), qPrintable(whole));
        QVERIFY(!whole.contains(u"Line "));
        QVERIFY(whole.contains(u"<span style='color:red;'>gone line</span><br>"));
        const QString spaces = textdiff::toHtml(entries, {true, true});
        // Inside a changed run, each space is shown as U+2423 followed by a hair space U+200A.
        QVERIFY2(spaces.contains(u"new\u2423\u200A"), qPrintable(spaces));
        // Unchanged text keeps its plain spaces.
        QVERIFY(spaces.contains(u"the "));
        // The removed line is number 3, because the changed line before it took numbers 1 and 2.
        QVERIFY(spaces.contains(u"<br>3:<br><span style='color:red;'>gone line</span>"));
    }

    void htmlShowsMarkupAsTyped()
    {
        const QString html = textdiff::toHtml(textdiff::compareLines(u"a <b>bold</b> & c"_qs,
                                                                     u"a <b>bolder</b> & c"_qs),
                                              {false, false});
        // < and > are escaped, so the markup shows as typed and never becomes a tag.
        QVERIFY2(html.contains(u"a &lt;b&gt;"), qPrintable(html));
        QVERIFY(!html.contains(u"<b>"));
    }

    void longSingleLineKeepsUnchangedWordsTogether()
    {
        QStringList words;
        for (int i = 0; i < 5000; ++i)
            words.append(QStringLiteral("word%1 the").arg(i % 700));
        const QString oldText = words.join(u' ');
        for (int k : {1000, 2500, 4000})
            words[k] = u"changed"_qs;
        const QList<Entry> entries = textdiff::compareLines(oldText, words.join(u' '));
        // The whole text is one line, so it forms one Changed entry. Its runs must rebuild both
        // texts exactly: Same plus Deleted gives the old text, and Same plus Inserted gives the
        // new one.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().kind, Entry::Changed);
        int changedRuns = 0;
        QString rebuiltOld, rebuiltNew;
        for (const Run &run : entries.first().runs) {
            changedRuns += run.kind != Run::Same;
            if (run.kind != Run::Inserted)
                rebuiltOld += run.text;
            if (run.kind != Run::Deleted)
                rebuiltNew += run.text;
        }
        QCOMPARE(rebuiltOld, oldText);
        QCOMPARE(rebuiltNew, words.join(u' '));
        // Each changed word is one deletion and one insertion, however common the words around.
        QCOMPARE(changedRuns, 6);
    }
};

QTEST_GUILESS_MAIN(tst_textdiff)
#include "tst_textdiff.moc"
