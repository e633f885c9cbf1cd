/*
 * Tests the word and phrase counters and the tokenizer they share, the depth-first read of the
 * outline's texts, and the sortable table model that shows the counts. Each data-driven test turns
 * the result rows into one "text=count" string with rowsText, so a whole ordering is checked in a
 * single comparison. The cancel test passes a Control that carries an atomic flag and a progress
 * callback. The table test wraps the model in QAbstractItemModelTester, so every reset and sort is
 * also checked against the item-model contract.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/search/frequencycount.h"
#include "core/search/frequencytablemodel.h"

#include <QAbstractItemModelTester>
#include <QTest>

using frequency::Row;

namespace {

// Joins the rows as "text=count" pairs in the order given, so an ordering mistake shows in the
// comparison and an empty list gives an empty string.
QString rowsText(const QList<Row> &rows)
{
    QStringList parts;
    for (const Row &row : rows)
        parts.append(QStringLiteral("%1=%2").arg(row.text).arg(row.count));
    return parts.join(QStringLiteral(", "));
}

} // namespace

class tst_FrequencyCount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldSplitTextIntoTokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        // Apostrophes stay part of a token, whether inside it or at its edges.
        QTest::newRow("apostrophes stay inside and around a word")
            << "l'eau and 'word' they'd" << QStringList{"l'eau", "and", "'word'", "they'd"};
        // Commas, dashes, curly quotes and the hyphen in "five-six" all split tokens.
        QTest::newRow("punctuation, dashes and curly quotes separate")
            << "one,two—three “four” five-six" << QStringList{"one", "two", "three", "four", "five", "six"};
        // Digits and underscores are word characters and "!" is not, so "42!" gives "42".
        QTest::newRow("digits and underscores are word characters") << "R2_D2 42!" << QStringList{"R2_D2", "42"};
        // The combining mark must not split the token, so the accented word stays whole.
        QTest::newRow("a decomposed accent stays with its letter")
            << QString::fromUtf8("cafe\xcc\x81 noir") << QStringList{QString::fromUtf8("cafe\xcc\x81"), "noir"};
        QTest::newRow("letters outside the basic plane are word characters")
            << QString::fromUtf8("\xf0\x9d\x90\x80\xf0\x9d\x90\x81 x") << QStringList{QString::fromUtf8("\xf0\x9d\x90\x80\xf0\x9d\x90\x81"), "x"};
        // Empty text gives an empty list, not one empty token.
        QTest::newRow("empty text has no token") << "" << QStringList{};
    }

    void shouldSplitTextIntoTokens()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QCOMPARE(frequency::tokens(text), tokens);
    }

    void shouldCountWords_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("minSize");
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QString>("rows");
        const QString defaults = QStringLiteral("a, and, or");
        // Trace: "and" and "And" are both excluded once lowered, "The" and "the" merge into the=2,
        // and the single counts keep their order of first appearance: cat, dog, then.
        QTest::newRow("by default And and and are excluded and The and the counted together")
            << QStringList{"The cat and the dog. And then"} << 1 << defaults << "the=2, cat=1, dog=1, then=1";
        // The bound is inclusive: "the" (3 characters) is dropped, while "they'd" (6 with its
        // apostrophe) and "went" (4) stay.
        QTest::newRow("a minimum size of 4 leaves out the but keeps they'd")
            << QStringList{"the they'd went"} << 4 << defaults << "they'd=1, went=1";
        // b and c both reach 2, and b came first in the first text, so it leads; a, with 1, comes
        // last.
        QTest::newRow("equal counts keep the order of first appearance")
            << QStringList{"b c a", "c b"} << 1 << QString() << "b=2, c=2, a=1";
        QTest::newRow("Running and running are one word")
            << QStringList{"Running running"} << 1 << defaults << "running=2";
        // Splitting "a, and," leaves an empty entry, which excludes no word, so b and c stay.
        QTest::newRow("a trailing comma excludes nothing more")
            << QStringList{"a b and c"} << 1 << "a, and," << "b=1, c=1";
        QTest::newRow("exclusions are trimmed and compared in lower case")
            << QStringList{"Stone stone sky"} << 1 << "  STONE " << "sky=1";
        // "don'" has 4 characters with its apostrophe and passes; "do" has 2 and is dropped.
        QTest::newRow("the minimum counts the apostrophe as a character")
            << QStringList{"don' do"} << 4 << QString() << "don'=1";
        QTest::newRow("no texts give no rows") << QStringList{} << 1 << defaults << "";
    }

    void shouldCountWords()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, minSize);
        QFETCH(QString, exclude);
        QFETCH(QString, rows);
        // The result is a nullable handle (the cancel test shows it empty when stopped), so it is
        // checked before it is dereferenced.
        const auto counted = frequency::countWords(texts, minSize, exclude);
        QVERIFY(counted);
        QCOMPARE(rowsText(*counted), rows);
    }

    void shouldCountPhrases_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("rows");
        // Trace: "we go", "go home" and "we go home" each occur twice and are kept; "home and" and
        // "and we" occur once and are left out.
        QTest::newRow("repeated runs of two and three words")
            << QStringList{"we go home and we go home"} << 2 << 3 << "we go=2, go home=2, we go home=2";
        // Case is kept in phrases: "Running fast" occurs twice, while "running fast", "fast
        // running" and "fast Running" occur once each.
        QTest::newRow("phrases that differ in case are counted apart")
            << QStringList{"Running fast running fast Running fast"} << 2 << 2 << "Running fast=2";
        // Within each text every pair occurs once; "one two" and "two three" would repeat only
        // across text boundaries.
        QTest::newRow("no phrase spans two texts")
            << QStringList{"one two", "three one", "two three"} << 2 << 2 << "";
        // A from of 3 above a to of 2 gives an empty range, even though "a b" repeats.
        QTest::newRow("a lower bound above the upper bound gives nothing")
            << QStringList{"a b a b a b"} << 3 << 2 << "";
        QTest::newRow("runs seen once are left out")
            << QStringList{"x y z", "x y"} << 2 << 3 << "x y=2";
        // With equal counts, shorter runs come first, so both pairs come before the three-word
        // run.
        QTest::newRow("equal counts: shorter runs of a text come before longer ones")
            << QStringList{"p q r", "p q r"} << 2 << 3 << "p q=2, q r=2, p q r=2";
        // Trace: "c d" occurs three times in the second text; "a b" and "d c" tie at 2, and "a b"
        // appears first.
        QTest::newRow("a higher count comes first")
            << QStringList{"a b c a b", "c d c d c d"} << 2 << 2 << "c d=3, a b=2, d c=2";
        // A lower bound of 0 gives single words here, with no empty phrase: x=2 and nothing else.
        QTest::newRow("a lower bound of 0 counts from single words")
            << QStringList{"x x"} << 0 << 1 << "x=2";
    }

    void shouldCountPhrases()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, rows);
        const auto counted = frequency::countPhrases(texts, from, to);
        QVERIFY(counted);
        QCOMPARE(rowsText(*counted), rows);
    }

    void shouldStopWhenCancelled()
    {
        // With the flag already set, both counters must return an empty result rather than partial
        // rows.
        std::atomic_bool cancel = true;
        frequency::Control control;
        control.cancel = &cancel;
        QVERIFY(!frequency::countWords({"a b"}, 1, QString(), control));
        QVERIFY(!frequency::countPhrases({"a b a b"}, 2, 2, control));

        cancel = false;
        qsizetype last = 0, total = 0;
        // The callback keeps the last done/total pair; last equal to total shows that the final
        // report marks completion.
        control.progress = [&](qsizetype done, qsizetype all) { last = done; total = all; };
        QVERIFY(frequency::countPhrases({"a b", "a b"}, 2, 3, control));
        QVERIFY(total > 0);
        QCOMPARE(last, total);
    }

    void shouldReadEveryItemDepthFirst()
    {
        outlineModel model;
        const auto add = [&](outlineItem *parent, const QString &text, const QString &type) {
            auto owned = std::make_unique<outlineItem>(&model, text, type);
            outlineItem *item = owned.get();
            parent->appendChild(std::move(owned));
            item->setData(Enums::Outline::text, text);
            return item;
        };
        outlineItem *folder = add(model.rootItem(), QStringLiteral("folder"), QStringLiteral("folder"));
        add(folder, QStringLiteral("child"), QStringLiteral("md"));
        add(model.rootItem(), QStringLiteral("after"), QStringLiteral("md"));
        // Depth first: the root, the folder, the folder's child, then the sibling added after it.
        const QStringList texts = frequency::outlineTexts(&model);
        // The root and the folder hold no text of their own.
        QCOMPARE(texts, (QStringList{"", "", "child", "after"}));
    }

    void shouldSortTheTableWithSelectionsFollowingTheirRows_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("expected");
        QTest::newRow("by text, ascending") << 0 << Qt::AscendingOrder << "ant=2, bee=10, cat=9";
        QTest::newRow("by text, descending") << 0 << Qt::DescendingOrder << "cat=9, bee=10, ant=2";
        // As numbers: 10 after 9, which a text comparison would put first.
        QTest::newRow("by frequency, ascending") << 1 << Qt::AscendingOrder << "ant=2, cat=9, bee=10";
        QTest::newRow("by frequency, descending") << 1 << Qt::DescendingOrder << "bee=10, cat=9, ant=2";
    }

    void shouldSortTheTableWithSelectionsFollowingTheirRows()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, expected);
        FrequencyTableModel model(QStringLiteral("Word"));
        // The tester checks every index and signal the model produces during setRows and sort, and
        // fails the test on a broken contract.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows({{QStringLiteral("cat"), 9}, {QStringLiteral("bee"), 10}, {QStringLiteral("ant"), 2}});
        // A persistent index on bee's count cell; after the sort it must follow bee's row, which
        // is how selections stay with their rows.
        const QPersistentModelIndex bee = model.index(1, 1);
        model.sort(column, order);
        QCOMPARE(rowsText(model.rows()), expected);
        QCOMPARE(model.index(bee.row(), 0).data().toString(), QStringLiteral("bee"));
        QCOMPARE(bee.data().toInt(), 10);
        // There is no column 2, so a sort on it must leave the rows where they were.
        model.sort(2, order); // no such column: nothing moves
        QCOMPARE(rowsText(model.rows()), expected);
        model.setRows({});
        QCOMPARE(model.rowCount(), 0);
        // Clearing the rows must invalidate the persistent index instead of leaving it on a row
        // that is gone.
        QVERIFY(!bee.isValid());
    }
};

QTEST_GUILESS_MAIN(tst_FrequencyCount)
#include "tst_frequencycount.moc"
