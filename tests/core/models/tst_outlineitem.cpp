/*
 * Qt Test cases for outlineItem and outlineModel: word and character counts, goals and compile
 * flags that flow from texts up to folders, revision keeping and thinning, copying, splitting and
 * merging. They also cover the XML form, the refusal of hostile XML, ID renumbering and search.
 * Most tests build a small tree in an outlineModel with appendItem, change it through setData on
 * the model or on an item, and read the results back from the items. Settings are global, so init
 * resets them before each test, and tests that need other revision or counting options set them
 * first.
 */
#include "core/app/functions.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"

#include <QDateTime>
#include <QFont>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <optional>

using namespace Enums;

namespace {
// Returns n copies of "word" separated by single spaces, so words(3) is "word word word" and
// counts as exactly n words, while words(0) is empty.
QString words(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list.append(QStringLiteral("word"));
    return list.join(QLatin1Char(' '));
}

// Builds a parentless item of type "md". A null body, the default, leaves the text unset, while an
// empty but non-null string is still written through setData.
std::unique_ptr<outlineItem> text(const QString &title, const QString &body = QString())
{
    auto item = std::make_unique<outlineItem>(nullptr, title, QStringLiteral("md"));
    if (!body.isNull())
        item->setData(Outline::text, body);
    return item;
}
}

class tst_outlineItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so changes to revision keeping, smart removal or
    // countSpaces made by one test do not carry into the next.
    void init()
    {
        settings().reset();
    }

    // A goal of 100 with 120 words gives a percentage of 120 / 100 = 1.2. The folder has no goal
    // of its own, so it shows its child's goal of 100 in italics, and the counts rise through the
    // folder up to the root.
    void shouldComputeGoalProgressAndSumFolders()
    {
        outlineModel model;
        auto *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("F")));
        auto *t = model.appendItem(text(QStringLiteral("T")), model.indexFromItem(folder));
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        // The spy is attached before the edits, so it records every dataChanged the goal and text
        // changes cause, including those for ancestors.
        model.setData(model.indexFromItem(t, Outline::setGoal), 100);
        model.setData(model.indexFromItem(t, Outline::text), words(120));

        QCOMPARE(t->wordCount(), 120);
        QCOMPARE(t->data(Outline::goal).toInt(), 100);
        QCOMPARE(t->data(Outline::goalPercentage).toDouble(), 1.2);
        QCOMPARE(folder->wordCount(), 120);
        QCOMPARE(folder->data(Outline::goal).toInt(), 100);
        QVERIFY(folder->data(Outline::goal, Qt::FontRole).value<QFont>().italic());
        QCOMPARE(model.rootItem()->wordCount(), 120);

        // The folder's word count cell was announced.
        bool folderWordCountChanged = false;
        for (const auto &args : spy) {
            // The first argument of dataChanged is the top-left index; a match with the folder's
            // word count cell shows that the change reached the folder's row.
            const auto idx = args.at(0).value<QModelIndex>();
            if (idx == model.indexFromItem(folder, Outline::wordCount))
                folderWordCountChanged = true;
        }
        QVERIFY(folderWordCountChanged);

        // A folder's own goal wins over the sum of its children.
        model.setData(model.indexFromItem(folder, Outline::setGoal), 1000);
        QCOMPARE(folder->data(Outline::goal).toInt(), 1000);
        // With the folder's own goal of 1000, its 120 words give 120 / 1000 = 0.12, and the goal
        // is no longer italic since it is not a sum.
        QCOMPARE(folder->data(Outline::goalPercentage).toDouble(), 0.12);
        QVERIFY(!folder->data(Outline::goal, Qt::FontRole).value<QFont>().italic());
        // The expected text writes 1000 in the system locale, so the test holds whatever thousands
        // separator that locale uses.
        QCOMPARE(folder->stats(), QStringLiteral("120 words / 1,000 (12%)").replace(
                                      QStringLiteral("1,000"), QLocale::system().toString(1000)));
    }

    // Each edit changes the text in the middle. The counts are checked against the free functions
    // wordCount and charCount run on the whole body, so any shortcut taken when counting an edit
    // must agree with a full count.
    void shouldKeepExactCountsWhileATextIsTypedInto()
    {
        outlineModel model;
        auto *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("F")));
        auto *t = model.appendItem(text(QStringLiteral("T"), words(50)), model.indexFromItem(folder));
        const QModelIndex cell = model.indexFromItem(t, Outline::text);
        QString body = words(50);
        for (const QString &typed : {QStringLiteral(" more"), QStringLiteral("s"), QStringLiteral(" "),
                                     QStringLiteral("x\ny"), QStringLiteral("<!-- note")}) {
            // words(50) is 50 × 4 letters plus 49 spaces, 249 characters, so the first insertion
            // lands at index 124. The fragments join or split words, add a line break, and open a
            // comment that is never closed.
            body.insert(body.size() / 2, typed);
            model.setData(cell, body);
            QCOMPARE(t->wordCount(), wordCount(body));
            QCOMPARE(t->charCount(), charCount(body));
            QCOMPARE(folder->wordCount(), wordCount(body));
        }
        // A comment opened character by character in the middle, closed, broken and removed:
        // each step's counts are those of the whole text.
        const QString left = words(25) + QLatin1Char(' ');
        const QString right = QLatin1Char(' ') + words(25);
        for (const QString &middle :
             {QStringLiteral("<"), QStringLiteral("<-"), QStringLiteral("<!-"), QStringLiteral("<!--"),
              QStringLiteral("<!-- hidden words -"), QStringLiteral("<!-- hidden words -->"),
              QStringLiteral("<!- hidden words -->"), QString()}) {
            // The last middle, a null QString, leaves two spaces between the halves.
            body = left + middle + right;
            model.setData(cell, body);
            QCOMPARE(t->wordCount(), wordCount(body));
            QCOMPARE(t->charCount(), charCount(body));
        }
        // Counts set from elsewhere are not taken as the text's: the next edit counts it whole.
        model.setData(model.indexFromItem(t, Outline::wordCount), 3);
        // After the direct write of 3, this text edit must give 10, the count of the new text and
        // not of the written value.
        body = words(10);
        model.setData(cell, body);
        QCOMPARE(t->wordCount(), 10);
        // With countSpaces off, the expected character count comes from charCount with false
        // passed for that option.
        settings().setValue(QStringLiteral("countSpaces"), false);
        model.setData(cell, QString(body + QStringLiteral(" a")));
        QCOMPARE(t->charCount(), charCount(body + QStringLiteral(" a"), false));
    }

    // A folder takes no text: setting it through the item changes nothing, emits no dataChanged on
    // the model, and leaves the word count at 0.
    void shouldIgnoreTextOfFolder()
    {
        outlineModel model;
        auto *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("F")));
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        folder->setData(Outline::text, QStringLiteral("some words"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(folder->text(), QString());
        QCOMPARE(folder->wordCount(), 0);
    }

    // A new text is checked for compiling. Unchecking its folder stores 0 in the folder only: the
    // child's own value stays 2, yet its check state reads Unchecked and compile() is false while
    // the ancestor is excluded. Setting the folder back to "2", given as a string, includes the
    // child again.
    void shouldInheritCompileExclusion()
    {
        outlineModel model;
        auto *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("F")));
        auto *t = model.appendItem(text(QStringLiteral("T")), model.indexFromItem(folder));
        QCOMPARE(t->data(Outline::compile, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        model.setData(model.indexFromItem(folder, Outline::compile), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(folder->data(Outline::compile).toInt(), 0);
        QCOMPARE(t->data(Outline::compile, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(t->data(Outline::compile).toInt(), 2);
        QVERIFY(!t->compile());
        folder->setData(Outline::compile, QStringLiteral("2"));
        QVERIFY(t->compile());
    }

    // With keeping on and smart removal off, each text change stores the previous text as a
    // revision. The item starts with no text and the first change stores none, so three changes
    // give two revisions, oldest first. Once keeping is off, the fourth change adds none.
    void shouldKeepRevisionOfPreviousText()
    {
        settings().setRevisionsKeep(true);
        settings().setRevisionsSmartRemove(false);
        auto t = text(QStringLiteral("T"));
        t->setData(Outline::text, QStringLiteral("first"));
        QCOMPARE(t->revisions().size(), 0);
        t->setData(Outline::text, QStringLiteral("second"));
        t->setData(Outline::text, QStringLiteral("third"));
        QCOMPARE(t->revisions().size(), 2);
        QCOMPARE(t->revisions().at(0).text, QStringLiteral("first"));
        QCOMPARE(t->revisions().at(1).text, QStringLiteral("second"));
        settings().setRevisionsKeep(false);
        t->setData(Outline::text, QStringLiteral("fourth"));
        QCOMPARE(t->revisions().size(), 2);
    }

    void shouldThinRevisionsByAge()
    {
        const qint64 now = 1'000'000;
        const QList<outlineItem::Revision> revisions = {
            {now - 200, QStringLiteral("a")}, {now - 70, QStringLiteral("b")},
            {now - 30, QStringLiteral("c")}, {now, QStringLiteral("d")}};
        // With the default rules, c at 30 s old is dropped while a, b and the current d are kept,
        // oldest first.
        const auto kept = outlineItem::thinRevisions(revisions, settings().revisionRules(), now);
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept.at(0).text, QStringLiteral("a"));
        QCOMPARE(kept.at(1).text, QStringLiteral("b"));
        QCOMPARE(kept.at(2).text, QStringLiteral("d"));

        // Older groups come first, so the list stays chronological.
        const QList<outlineItem::Revision> mixed = {
            {now - 90000, QStringLiteral("old")}, {now - 5, QStringLiteral("new")}};
        const auto keptMixed = outlineItem::thinRevisions(mixed, settings().revisionRules(), now);
        QCOMPARE(keptMixed.size(), 2);
        QCOMPARE(keptMixed.at(0).text, QStringLiteral("old"));

        // Without a rule of no limit, revisions older than every limit are dropped.
        const QList<RevisionRule> rules = {{600, 60}};
        // A single rule of {600, 60} covers nothing 90000 s old, so "old" is dropped and only
        // "new" remains.
        QCOMPARE(outlineItem::thinRevisions(mixed, rules, now).size(), 1);
    }

    // Three revisions are added directly. The text change then adds the previous text "start", and
    // with smart removal on, the list comes back thinned to a, c and start.
    void shouldThinStoredRevisionsOnChange()
    {
        settings().setRevisionsKeep(true);
        settings().setRevisionsSmartRemove(true);
        auto t = text(QStringLiteral("T"), QStringLiteral("start"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        t->appendRevision(now - 200, QStringLiteral("a"));
        t->appendRevision(now - 190, QStringLiteral("b"));
        t->appendRevision(now - 100, QStringLiteral("c"));
        t->setData(Outline::text, QStringLiteral("next"));
        // b is 10 s after a; the new revision ("start") is 100 s after c.
        QStringList texts;
        for (const auto &r : t->revisions())
            texts.append(r.text);
        QCOMPARE(texts, (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("start")}));
        // deleteRevision takes a timestamp; removing c's leaves a and start, and clearAllRevisions
        // then empties the list.
        t->deleteRevision(now - 100);
        QCOMPARE(t->revisions().size(), 2);
        t->clearAllRevisions();
        QVERIFY(t->revisions().isEmpty());
    }

    // copy takes the folder with its descendants. The copy has an empty ID and no parent, while
    // its child keeps the original child's ID, revision and text, so the copy's word count is 3. A
    // text without a goal shows only its word count in stats.
    void shouldCopyWithDescendantsAndWithoutOwnID()
    {
        outlineModel model;
        auto *f = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("F")));
        auto *t = model.appendItem(text(QStringLiteral("T"), QStringLiteral("a b c")), model.indexFromItem(f));
        t->appendRevision(100, QStringLiteral("old"));
        f->setData(Outline::summarySentence, QStringLiteral("Short"));
        auto copy = f->copy();
        QVERIFY(copy->ID().isEmpty());
        QVERIFY(!copy->parent());
        QCOMPARE(copy->child(0)->ID(), t->ID());
        QCOMPARE(copy->child(0)->revisions().size(), 1);
        QCOMPARE(copy->data(Outline::summarySentence).toString(), QStringLiteral("Short"));
        QCOMPARE(copy->wordCount(), 3);
        QCOMPARE(t->stats(), QStringLiteral("3 words"));
    }

    // Splitting "A##B##C" at each "##" keeps the first piece in the original item with its title
    // and ID, and inserts two siblings after it titled T_2 and T_3 with new IDs. A text with no
    // mark left cannot be split and returns false. The folder's count is the three one-letter
    // words.
    void shouldSplitAtEveryMark()
    {
        outlineModel model;
        auto *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("F")));
        auto *t = model.appendItem(text(QStringLiteral("T"), QStringLiteral("A##B##C")),
                                   model.indexFromItem(folder));
        QVERIFY(t->split(QStringLiteral("##")));
        QCOMPARE(folder->childCount(), 3);
        QCOMPARE(folder->child(0)->title(), QStringLiteral("T"));
        QCOMPARE(folder->child(0)->text(), QStringLiteral("A"));
        QCOMPARE(folder->child(1)->title(), QStringLiteral("T_2"));
        QCOMPARE(folder->child(1)->text(), QStringLiteral("B"));
        QCOMPARE(folder->child(2)->title(), QStringLiteral("T_3"));
        QCOMPARE(folder->child(2)->text(), QStringLiteral("C"));
        QVERIFY(folder->child(1)->ID() != t->ID());
        QVERIFY(!folder->child(2)->split(QStringLiteral("##")));
        QCOMPARE(folder->wordCount(), 3);
    }

    // Titles with %1, %2 and a lone percent sign must come back with "_2" appended and the percent
    // signs unchanged.
    void splitTitlesKeepPercentSignsLiteral_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("a title holding a first placeholder") << QStringLiteral("Part %1");
        QTest::newRow("a title holding a second placeholder") << QStringLiteral("Act %2");
        QTest::newRow("a title with a percentage") << QStringLiteral("50% done");
    }

    void splitTitlesKeepPercentSignsLiteral()
    {
        QFETCH(QString, title);
        outlineModel model;
        auto *t = model.appendItem(text(title, QStringLiteral("A##B")));
        QVERIFY(t->split(QStringLiteral("##")));
        // The new piece is inserted right after the original under the root, at row 1.
        QCOMPARE(model.rootItem()->child(1)->title(), title + QStringLiteral("_2"));
    }

    void shouldSplitAtPosition()
    {
        outlineModel model;
        auto *t = model.appendItem(text(QStringLiteral("T"), QStringLiteral("0123456789TITLEabcdefghijklmno")));
        // Position 10 and length 5 cut "0123456789TITLEabcdefghijklmno" into three parts: the text
        // before index 10, the five characters "TITLE" that become the new item's title, and the
        // rest as its text.
        t->splitAt(10, 5);
        QCOMPARE(model.rootItem()->childCount(), 2);
        QCOMPARE(t->text(), QStringLiteral("0123456789"));
        auto *second = model.rootItem()->child(1);
        QCOMPARE(second->title(), QStringLiteral("TITLE"));
        QCOMPARE(second->text(), QStringLiteral("abcdefghijklmno"));
        // A length of 0 selects no title, so the new item takes the current title with "_2"
        // appended.
        second->splitAt(3, 0);
        QCOMPARE(model.rootItem()->child(2)->title(), QStringLiteral("TITLE_2"));
    }

    void theCutOfASplitOrAMergeHoldsNoBlankLines_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("mark");     // empty: split at the cursor
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("merged");
        // "First para." has 11 characters, so position 13 is just after the blank line. The blank
        // line is dropped from both sides, and the merge puts back a single \n\n.
        QTest::newRow("the cursor before the second paragraph")
            << u"First para.\n\nSecond para."_qs << QString() << 13 << 0 << u"First para."_qs
            << u"Second para."_qs << u"First para.\n\nSecond para."_qs;
        // "Intro" and \n\n take positions 0 to 6, so position 7 with length 7 selects "Chapter" as
        // the new title. The blank lines after it are dropped, leaving "Body\n".
        QTest::newRow("a selected heading becomes the title")
            << u"Intro\n\nChapter\n\n\nBody\n"_qs << QString() << 7 << 7 << u"Intro"_qs << u"Body\n"_qs
            << u"Intro\n\nBody\n"_qs;
        QTest::newRow("a mark on a line of its own")
            << u"A line\n***\nB line"_qs << u"***"_qs << 0 << 0 << u"A line"_qs << u"B line"_qs
            << u"A line\n\nB line"_qs;
        // Position 6 follows "A\n  \r\n". The line holding only spaces and \r is dropped from the
        // end of the first part, while the four-space indentation of "    code" stays.
        QTest::newRow("blank lines with spaces, and the first line's indentation")
            << u"A\n  \r\n    code"_qs << QString() << 6 << 0 << u"A"_qs << u"    code"_qs << u"A\n\n    code"_qs;
        // With no line break at the cut, "one " keeps its trailing space, and the merge still adds
        // \n\n.
        QTest::newRow("spaces without a line break stay") << u"one two"_qs << QString() << 4 << 0
                                                          << u"one "_qs << u"two"_qs << u"one \n\ntwo"_qs;
    }

    void theCutOfASplitOrAMergeHoldsNoBlankLines()
    {
        QFETCH(QString, body);
        QFETCH(QString, mark);
        QFETCH(int, position);
        QFETCH(int, length);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, merged);
        outlineModel model;
        auto *t = model.appendItem(text(QStringLiteral("T"), body));
        // An empty mark means a split at the cursor with splitAt; otherwise split cuts at the
        // mark, which must succeed.
        if (mark.isEmpty())
            t->splitAt(position, length);
        else
            QVERIFY(t->split(mark));
        QCOMPARE(model.rootItem()->childCount(), 2);
        QCOMPARE(t->text(), first);
        QCOMPARE(model.rootItem()->child(1)->text(), second);
        // Merged back, the two parts are joined by the separator alone.
        t->mergeWith({model.rootItem()->child(1)});
        QCOMPARE(t->text(), merged);
    }

    // Merged texts are appended in the order given, c before b, each joined by \n\n. The merged
    // items leave the model, so the root holds only a with its three words.
    void shouldMergeTextsAndRemoveMergedItems()
    {
        outlineModel model;
        auto *a = model.appendItem(text(QStringLiteral("A"), QStringLiteral("one")));
        auto *b = model.appendItem(text(QStringLiteral("B"), QStringLiteral("two")));
        auto *c = model.appendItem(text(QStringLiteral("C"), QStringLiteral("three")));
        a->mergeWith({c, b});
        QCOMPARE(model.rootItem()->childCount(), 1);
        QCOMPARE(a->text(), QStringLiteral("one\n\nthree\n\ntwo"));
        QCOMPARE(model.rootItem()->wordCount(), 3);

        // A folder that still holds texts is not thrown away by a merge, nor is an ancestor.
        auto *f = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("F")));
        auto *inside = model.appendItem(text(QStringLiteral("I"), QStringLiteral("inside")),
                                        model.indexFromItem(f));
        a->mergeWith({f});
        inside->mergeWith({f});
        QCOMPARE(model.rootItem()->childCount(), 2);
        QCOMPARE(f->childCount(), 1);
    }

    // Titles with accents and an emoji, text with tabs, CRLF, quotes and markup, and notes holding
    // the control character \x01 go through toXML and back through fromXML.
    void shouldRoundTripXmlWithRevisionsAndNonAscii()
    {
        auto folder = std::make_unique<outlineItem>(nullptr, QStringLiteral("Chapitre \u00e9t\u00e9"));
        folder->setData(Outline::ID, QStringLiteral("7"));
        auto t = text(QStringLiteral("Sc\u00e8ne \U0001F600"), QStringLiteral("Line one\nLine\ttwo\r\n\"quoted\" <b>&amp;"));
        t->setData(Outline::ID, QStringLiteral("8"));
        t->setData(Outline::notes, QStringLiteral("bad\x01" "char"));
        t->setData(Outline::setGoal, 50);
        t->appendRevision(1600000000, QStringLiteral("old\nversion \u00fc"));
        t->setLastPath(QStringLiteral("outline/001-x.md"));
        folder->appendChild(std::move(t));

        const QByteArray xml = folder->toXML();
        // Every byte must be below 0x80, so non-ASCII characters and line breaks inside attributes
        // (&#10;) are written as character references. The form has no XML declaration, writes the
        // compile flag 2, and leaves out the word count.
        for (char ch : xml)
            QVERIFY2(uchar(ch) < 0x80, "the XML form is pure ASCII");
        QVERIFY(!xml.startsWith("<?xml"));
        QVERIFY(xml.contains("&#10;"));
        QVERIFY(xml.contains("compile=\"2\""));
        QVERIFY(!xml.contains("wordCount"));

        XmlReadResult result;
        auto back = outlineItem::fromXML(xml, &result);
        QVERIFY(result.ok);
        QVERIFY(back);
        QCOMPARE(back->title(), QStringLiteral("Chapitre \u00e9t\u00e9"));
        QCOMPARE(back->ID(), QStringLiteral("7"));
        QCOMPARE(back->childCount(), 1);
        const outlineItem *c = back->child(0);
        QCOMPARE(c->title(), QStringLiteral("Sc\u00e8ne \U0001F600"));
        QCOMPARE(c->text(), QStringLiteral("Line one\nLine\ttwo\r\n\"quoted\" <b>&amp;"));
        // The control character does not survive the round trip, so the notes come back as
        // "badchar".
        QCOMPARE(c->data(Outline::notes).toString(), QStringLiteral("badchar"));
        QCOMPARE(c->data(Outline::setGoal).toInt(), 50);
        QCOMPARE(c->lastPath(), QStringLiteral("outline/001-x.md"));
        QCOMPARE(c->revisions().size(), 1);
        QCOMPARE(c->revisions().at(0).timestamp, 1600000000);
        QCOMPARE(c->revisions().at(0).text, QStringLiteral("old\nversion \u00fc"));
        // The word count was not written, so it is computed again from the text read back, 6
        // words, and summed into the parent.
        QCOMPARE(c->wordCount(), 6);
        QCOMPARE(back->wordCount(), 6);
    }

    void shouldConvertOldTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // txt and t2t texts are read as type md with the text unchanged, while html text is
        // reduced to its plain words.
        QTest::newRow("plain text becomes markdown") << "txt" << "hello" << "hello";
        QTest::newRow("txt2tags becomes markdown") << "t2t" << "hello" << "hello";
        QTest::newRow("html becomes its plain text") << "html" << "<p>Hello <b>world</b></p>" << "Hello world";
    }

    void shouldConvertOldTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QByteArray xml;
        xml += "<outlineItem title=\"x\" type=\"";
        xml += type.toUtf8();
        xml += "\" text=\"";
        // The text is HTML-escaped so that the html row's markup stays inside the attribute value.
        xml += text.toHtmlEscaped().toUtf8();
        xml += "\"/>";
        auto read = outlineItem::fromXML(xml);
        QVERIFY(read);
        QCOMPARE(read->type(), QStringLiteral("md"));
        QCOMPARE(read->text().trimmed(), expected);
    }

    void shouldRefuseBadXml()
    {
        XmlReadResult result;
        // A truncated document returns null, sets ok to false and gives an error message.
        QVERIFY(!outlineItem::fromXML("<outlineItem title=", &result));
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        // No entity from outside is ever fetched or expanded.
        const QByteArray evil = "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                "<outlineItem title=\"&e;\"/>";
        QVERIFY(!outlineItem::fromXML(evil, &result));
        QVERIFY(!result.ok);
        // b expands to four copies of a, so entity references can multiply the text; the document
        // is refused all the same.
        const QByteArray laughs = "<!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                                  "<outlineItem title=\"&b;\"/>";
        QVERIFY(!outlineItem::fromXML(laughs, &result));
    }

    void shouldRefuseHostileXmlFromFilesAndTheClipboard_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason");
        // Wraps depth opening tags and depth closing tags in an outlineItems element, so a depth
        // of 256 gives 257 levels counting the wrapper.
        const auto nested = [](const char *open, const char *close, int depth) -> QByteArray {
            return QByteArray("<outlineItems>") + QByteArray(open).repeated(depth)
                + QByteArray(close).repeated(depth) + QByteArray("</outlineItems>");
        };
        QTest::newRow("nested entities")
            << QByteArray("<!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                          "<outlineItems><outlineItem title=\"&b;\"/></outlineItems>")
            << "entity declarations are not accepted";
        // Entity declarations are refused even when nothing uses them.
        QTest::newRow("a parameter entity that is never used")
            << QByteArray("<!DOCTYPE x [<!ENTITY % p \"\">]><outlineItems/>") << "entity declarations are not accepted";
        QTest::newRow("an unparsed entity")
            << QByteArray("<!DOCTYPE x [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>]><outlineItems/>")
            << "entity declarations are not accepted";
        QTest::newRow("items nested 257 levels deep")
            << nested("<outlineItem>", "</outlineItem>", 256)
            << "elements are nested deeper than 256 levels";
        // A depth far past the limit must fail with the same reason as one level too many.
        QTest::newRow("items nested 100,000 levels deep")
            << nested("<outlineItem>", "</outlineItem>", 100000)
            << "elements are nested deeper than 256 levels";
    }

    void shouldRefuseHostileXmlFromFilesAndTheClipboard()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        outlineModel model;
        QMimeData data;
        // On the clipboard path, data stored under the model's first mime type is neither decoded
        // nor accepted as a drop.
        data.setData(model.mimeTypes().constFirst(), xml);
        QVERIFY(!model.decodeMimeData(&data));
        QVERIFY(!model.canDropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));

        // The same document as a whole outline, read from a file.
        QByteArray outline = xml;
        // replace changes every occurrence, including opening and closing tags and the empty
        // <outlineItems/>. The document becomes a whole outline, and loading it must fail with the
        // row's reason as error text.
        outline.replace("outlineItems", "outlineItem");
        const OutlineXmlResult loaded = model.loadFromXML(outline);
        QVERIFY(!loaded.ok);
        QCOMPARE(loaded.error, reason);
    }

    void shouldAcceptTheDeepestAllowedNestingAndADoctypeWithoutEntities()
    {
        outlineModel model;
        QByteArray deepest = "<!DOCTYPE outlineItem><outlineItem ID=\"0\">";
        // The root plus 255 nested folders makes 256 levels, the deepest allowed. The DOCTYPE
        // declares no entities and is accepted.
        deepest += QByteArray("<outlineItem type=\"folder\">").repeated(255);
        deepest += QByteArray("</outlineItem>").repeated(255);
        deepest += "</outlineItem>";
        const OutlineXmlResult loaded = model.loadFromXML(deepest);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        int depth = 0;
        // Walking the first child down from the loaded root counts the 255 folders beneath it.
        for (const outlineItem *item = model.rootItem(); item->childCount() > 0; item = item->child(0))
            ++depth;
        QCOMPARE(depth, 255);
    }

    void shouldReadOnlyRevisionTimesWithinTheCalendar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qint64>("seconds");
        // Timestamps are read as numbers of seconds, and a fractional form with spaces around it
        // is accepted, so " 1.5e9 " becomes 1500000000. Values past the last second of year 9999,
        // huge or very negative numbers, nan, inf and empty text are refused.
        QTest::newRow("whole seconds") << "1797414703" << true << qint64(1797414703);
        QTest::newRow("fractional seconds of older files") << " 1.5e9 " << true << qint64(1500000000);
        QTest::newRow("the last second of the year 9999") << "253402300799" << true << qint64(253402300799);
        QTest::newRow("one second later") << "253402300800" << false << qint64(0);
        QTest::newRow("far beyond any whole number") << "1e300" << false << qint64(0);
        QTest::newRow("near the lowest whole number") << "-9.2e18" << false << qint64(0);
        QTest::newRow("not a number") << "nan" << false << qint64(0);
        QTest::newRow("infinity") << "inf" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
    }

    void shouldReadOnlyRevisionTimesWithinTheCalendar()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(qint64, seconds);
        const std::optional<qint64> parsed = outlineItem::parseRevisionTimestamp(text);
        QCOMPARE(parsed.has_value(), readable);
        if (readable)
            QCOMPARE(*parsed, seconds);
        // The item XML form skips a revision whose time cannot be read.
        const QByteArray xml = QByteArray("<outlineItem type=\"md\"><revision timestamp=\"") + text.toUtf8()
            + QByteArray("\" text=\"r\"/></outlineItem>");
        // The same text is used as a revision timestamp in XML. The item still loads, and the
        // revision is kept only when the timestamp parses.
        const auto item = outlineItem::fromXML(xml);
        QVERIFY(item);
        QCOMPARE(item->revisions().size(), readable ? 1 : 0);
    }

    void shouldThinRevisionsWithExtremeTimesWithoutOverflow()
    {
        // Timestamps at the limits of qint64 must not overflow when ages and gaps are computed:
        // the lowest, the highest and one 5 s old are all kept.
        constexpr qint64 lowest = std::numeric_limits<qint64>::min();
        constexpr qint64 highest = std::numeric_limits<qint64>::max();
        const qint64 now = 1'000'000;
        const QList<outlineItem::Revision> revisions = {
            {lowest, QStringLiteral("ancient")}, {now - 5, QStringLiteral("recent")}, {highest, QStringLiteral("future")}};
        // The ancient one is older than every limit (the rule without limit keeps it); the
        // future one is far more than a minute after the recent one.
        QStringList kept;
        for (const auto &r : outlineItem::thinRevisions(revisions, settings().revisionRules(), now))
            kept.append(r.text);
        QCOMPARE(kept, (QStringList{QStringLiteral("ancient"), QStringLiteral("recent"), QStringLiteral("future")}));
    }

    void shouldRenumberRepeatedIDs()
    {
        outlineModel model;
        const QByteArray xml = "<outlineItem title=\"Root\" ID=\"0\" type=\"folder\">"
                               "<outlineItem title=\"a\" ID=\"5\" type=\"md\"/>"
                               "<outlineItem title=\"b\" ID=\"5\" type=\"md\"/>"
                               "<outlineItem title=\"c\" type=\"md\"/>"
                               "</outlineItem>";
        // ignoreMessage makes the test fail if these warnings are not emitted, and keeps them out
        // of the output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("overlapping IDs"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("'b' is given new unique ID"));
        QVERIFY(model.loadFromXML(xml).ok);
        const outlineItem *root = model.rootItem();
        // The first holder of ID 5 keeps it. c, which had no ID, gets 6, the repeated b gets 7,
        // and getItemByID finds both by these IDs.
        QCOMPARE(root->child(0)->ID(), QStringLiteral("5"));
        QCOMPARE(root->child(1)->ID(), QStringLiteral("7"));
        QCOMPARE(root->child(2)->ID(), QStringLiteral("6"));
        QCOMPARE(model.getItemByID(QStringLiteral("5")), root->child(0));
        QCOMPARE(model.getItemByID(QStringLiteral("7")), root->child(1));
    }

    void shouldFindItemsContaining()
    {
        outlineModel model;
        auto *f = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Part One")));
        auto *t = model.appendItem(text(QStringLiteral("Rain"), QStringLiteral("It was RAINING")),
                                   model.indexFromItem(f));
        // Matching ignores case here: "rain" finds the title "Rain" and the text "It was RAINING",
        // listing t once and not its folder.
        QCOMPARE(model.findItemsContaining(QStringLiteral("rain"), {Outline::title, Outline::text}),
                 QStringList{t->ID()});
        // With the third argument true, lowercase "rain" no longer matches the uppercase text.
        QCOMPARE(model.findItemsContaining(QStringLiteral("rain"), {Outline::text}, true),
                 QStringList());
        QCOMPARE(model.findItemsContaining(QStringLiteral("part"), {Outline::title}),
                 QStringList{f->ID()});
        // path joins ancestor titles with " > ", and a child of a top-level item has level 1.
        QCOMPARE(f->path(), QStringLiteral("Part One"));
        QCOMPARE(t->path(), QStringLiteral("Part One > Rain"));
        QCOMPARE(t->level(), 1);
    }
};

QTEST_MAIN(tst_outlineItem)
#include "tst_outlineitem.moc"
