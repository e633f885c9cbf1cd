/*
 * Tests the metadata text helpers: formatMetaData writes a "name: value" entry padded to a column,
 * parseMMDFile reads such entries and the body after them into a MetaDocument, asMap folds
 * repeated names, and slugify turns a title into a slug. Each data-driven test pairs a _data slot
 * that adds rows with a slot of the same stem that reads each row through QFETCH. Several tests
 * format text first and then parse it, so both directions are checked against each other.
 */
#include "core/storage/metadatatext.h"

#include <QElapsedTimer>
#include <QTest>

class tst_metadatatext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatsAlignedEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("expected");
        // With tab 15 the value starts after tab+1 characters: "title:" is 6 characters plus 10
        // blanks, and "ID:" is 3 plus 13.
        QTest::newRow("title in an outline file") << "title" << "Opening" << 15 << "title:          Opening\n";
        QTest::newRow("ID in an outline file") << "ID" << "12" << 15 << "ID:             12\n";
        // Continuation lines get tab+1 blanks (16 here) in front of their own text, so the two
        // blanks before "b" are kept on output.
        QTest::newRow("three lines of notes keep their column")
            << "notes" << "a\n  b\nc" << 15
            << "notes:          a\n                  b\n                c\n";
        // Each colon in a name becomes "_.._", and the padding counts the escaped length: 16
        // characters plus 5 blanks make 21, which is tab+1.
        QTest::newRow("a colon in a name is escaped")
            << "Place: birth" << "Paris" << 20 << "Place_.._ birth:     Paris\n";
        QTest::newRow("an empty name is written as None") << "" << "x" << 12 << "None:        x\n";
        QTest::newRow("a name longer than the tab gets no blanks")
            << "Paragraph Summary too long" << "v" << 20 << "Paragraph Summary too long:v\n";
        QTest::newRow("a summary continues after thirteen blanks")
            << "Full" << "one\ntwo" << 12 << "Full:        one\n             two\n";
    }
    void formatsAlignedEntries()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, tab);
        QFETCH(QString, expected);
        // A formatted entry ends with a newline, so entries can be joined by plain concatenation.
        QCOMPARE(formatMetaData(name, value, tab), expected);
    }

    void readsEntriesAndBody()
    {
        // The last entry already ends with "\n", so the added "\n\n" leaves blank lines before the
        // body, and the parser drops them.
        const QString text = formatMetaData(QStringLiteral("title"), QStringLiteral("Opening"), 15)
            + formatMetaData(QStringLiteral("notes"), QStringLiteral("a\n  b\nc"), 15)
            + formatMetaData(QStringLiteral("None"), QStringLiteral("v"), 15) + QStringLiteral("\n\nFirst line\n\nLast");
        const MetaDocument doc = parseMMDFile(text);
        QCOMPARE(doc.entries.size(), 3);
        QCOMPARE(doc.entries.at(0), qMakePair(QStringLiteral("title"), QStringLiteral("Opening")));
        // Inner indentation of a continuation line does not survive.
        QCOMPARE(doc.entries.at(1), qMakePair(QStringLiteral("notes"), QStringLiteral("a\nb\nc")));
        // An entry named "None" reads back with an empty name, which mirrors how an empty name is
        // written.
        QCOMPARE(doc.entries.at(2).first, QString());
        QCOMPARE(doc.body, QStringLiteral("First line\n\nLast"));
    }

    void keepsTheLastEntryWithoutLineBreak()
    {
        // The final entry has no closing line break, yet it is still kept and no body is produced.
        const MetaDocument doc = parseMMDFile(QStringLiteral("Name:   Ann\nColor:  #ff0000"));
        QCOMPARE(doc.entries.size(), 2);
        QCOMPARE(doc.value(QStringLiteral("Color")), QStringLiteral("#ff0000"));
        QVERIFY(doc.body.isEmpty());
    }

    void keepsAContinuedLastEntryWithoutLineBreak()
    {
        const MetaDocument doc = parseMMDFile(QStringLiteral("Full:        one\n             two"));
        QCOMPARE(doc.value(QStringLiteral("Full")), QStringLiteral("one\ntwo"));
    }

    void emptyTextGivesAnEmptyBody()
    {
        // A header followed only by blank lines gives an empty body.
        const MetaDocument doc = parseMMDFile(formatMetaData(QStringLiteral("ID"), QStringLiteral("3"), 15) + "\n\n");
        QCOMPARE(doc.value(QStringLiteral("ID")), QStringLiteral("3"));
        QCOMPARE(doc.body, QString());
    }

    // A text handed over (read at load) keeps its buffer for the body: it must read as a copy does.
    void readsAHandedOverTextAsACopy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("body") << QStringLiteral("ID: 1\n\nBody\n\nmore");
        QTest::newRow("extra blank line") << QStringLiteral("ID: 1\n\n\nBody");
        QTest::newRow("two extra blank lines") << QStringLiteral("ID: 1\n\n\n\nBody");
        QTest::newRow("header only") << QStringLiteral("ID: 1\ntitle: x");
        QTest::newRow("blank lines only") << QStringLiteral("ID: 1\n\n\n");
        QTest::newRow("no header") << QStringLiteral("\nBody only");
        QTest::newRow("empty") << QString();
    }

    void readsAHandedOverTextAsACopy()
    {
        QFETCH(QString, text);
        const MetaDocument copied = parseMMDFile(text);
        QString handed = text;
        // detach gives handed its own buffer, so the moved parse works on storage that text does
        // not share.
        handed.detach();
        const MetaDocument moved = parseMMDFile(std::move(handed));
        QCOMPARE(moved.entries, copied.entries);
        QCOMPARE(moved.body, copied.body);
        QCOMPARE(moved.body.isEmpty(), copied.body.isEmpty());
    }

    void ignoresStrayHeaderLines()
    {
        // A line that starts with blanks outside a continuation is skipped, and it does not end
        // the header.
        const MetaDocument doc = parseMMDFile(QStringLiteral("  two blanks: not an entry\ntitle: x\n\n"));
        QCOMPARE(doc.entries.size(), 1);
        QCOMPARE(doc.value(QStringLiteral("title")), QStringLiteral("x"));
    }

    void mapKeepsFirstPositionAndLastValue()
    {
        const MetaDocument doc = parseMMDFile(QStringLiteral("a: 1\nb: 2\na: 3\n"));
        const MetaEntries map = doc.asMap();
        QCOMPARE(map.size(), 2);
        // "a" stays at its first position, 0, but takes the value of its later entry, "3", while
        // entries keeps all three lines.
        QCOMPARE(map.at(0), qMakePair(QStringLiteral("a"), QStringLiteral("3")));
        QCOMPARE(doc.entries.size(), 3);
    }

    void readsATextOfManyEntriesInLinearTime()
    {
        // 100,000 distinct names: a name-by-name search per entry would take minutes.
        QString text;
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("name%1: value %1\n").arg(i);
        text += QStringLiteral("name7: again\n\nbody");
        QElapsedTimer timer;
        timer.start();
        const MetaDocument doc = parseMMDFile(text);
        const MetaEntries map = doc.asMap();
        // The 5000 ms bound covers both the parse and asMap.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
        QCOMPARE(map.size(), 100000);
        // The braced pair is wrapped in parentheses because its comma would otherwise split the
        // macro arguments. The repeated "name7" stays at index 7 and takes the later value.
        QCOMPARE(map.at(7), (MetaEntries::value_type{QStringLiteral("name7"), QStringLiteral("again")}));
        QCOMPARE(doc.body, QStringLiteral("body"));
    }

    void slugs_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("slug");
        // "É" and "!" each become a dash, and letters that are not accented are kept.
        QTest::newRow("accents and punctuation become dashes") << QStringLiteral("Élan vital!") << "-lan_vital-";
        QTest::newRow("white space becomes underscores") << "a b\tc\nd\re\vf\fg" << "a_b_c_d_e_f_g";
        // The emoji is stored as a surrogate pair but still yields a single dash.
        QTest::newRow("a character outside the basic plane is one dash") << QStringLiteral("x\U0001F600y") << "x-y";
        QTest::newRow("title with its ID") << "Scene-4" << "Scene-4";
    }
    void slugs()
    {
        QFETCH(QString, title);
        QFETCH(QString, slug);
        QCOMPARE(slugify(title), slug);
    }
};

// The test runs without a GUI application, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_metadatatext)
#include "tst_metadatatext.moc"
