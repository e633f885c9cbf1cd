/*
 * Tests the references namespace, which finds, resolves and renders links of the form
 * {letter:id:text} or {letter:id} pointing at texts, characters, plots and world elements of a
 * Project. A Story fixture builds a small project whose names hold HTML-special characters, so the
 * expected strings also check escaping; each test makes a fresh Story. The tests cover recognising
 * and scanning references, building them, short descriptions of targets, tooltips, links, reverse
 * lookups, full HTML pages and highlight colours.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/references/referenceinfos.h"
#include "core/references/references.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace references;
namespace OC = Enums::Outline;
namespace CC = Enums::Character;

namespace {

// A small story: a folder holding a chapter, a top-level text, two characters, a plot and a
// world element inside another. Names hold HTML-special characters on purpose.
struct Story
{
    Project project;
    // These point at outline items that appendItem has taken over through their unique_ptr; the
    // tests use part as a starting item for findReferencesTo.
    outlineItem *part = nullptr;
    outlineItem *chapter = nullptr;
    outlineItem *other = nullptr;

    Story()
    {
        // Row 0 of the labels and of the statuses is empty, so the value "1" set on the chapter
        // below names "Idea" and "First draft", as the text page shows.
        for (const char *label : {"", "Idea"})
            project.mdlLabels()->appendRow(new QStandardItem(QString::fromLatin1(label)));
        for (const char *status : {"", "First draft"})
            project.mdlStatus()->appendRow(new QStandardItem(QString::fromLatin1(status)));

        characterModel *characters = project.mdlCharacter();
        // Anna becomes character 0 and Bob character 1, the IDs that the references in these tests
        // use.
        Character *anna = characters->addCharacter(2, u"Anna <Grey>"_qs);
        anna->setData(CC::motivation, u"Revenge & more"_qs);
        anna->setData(CC::goal, u"Find the lighthouse"_qs);
        anna->setData(CC::summarySentence, u"A keeper."_qs);
        anna->setData(CC::summaryPara, u"She keeps\nthe light."_qs);
        characters->addCharacterInfo(anna->ID(), u"Eyes"_qs, u"green"_qs);
        characters->addCharacter(0, u"Bob"_qs);

        outlineModel *outline = project.mdlOutline();
        // The outline items get IDs 1, 2 and 3 in this order: the folder, the chapter inside it
        // and Other; ID 0 is the invisible root, which the tests expect not to resolve.
        part = outline->appendItem(std::make_unique<outlineItem>(nullptr, u"Part <One>"_qs, u"folder"_qs));
        chapter = outline->appendItem(std::make_unique<outlineItem>(nullptr, u"Chapter & 1"_qs, u"md"_qs),
                                      outline->indexFromItem(part));
        other = outline->appendItem(std::make_unique<outlineItem>(nullptr, u"Other"_qs, u"md"_qs));
        // Anna as POV puts the chapter under "POV of:" on her page.
        chapter->setData(OC::POV, anna->ID());
        chapter->setData(OC::label, u"1"_qs);
        chapter->setData(OC::status, u"1"_qs);
        chapter->setData(OC::summarySentence, u"Short one."_qs);
        chapter->setData(OC::summaryFull, u"Line one\nLine two"_qs);
        // The notes hold a long-form Bob reference and a lower-case {w:1}; the page shows the
        // latter as plain text, yet findReferencesTo counts it as a reference to Paris.
        chapter->setData(OC::notes, u"Meets {C:1:Bob} at {w:1}"_qs);
        chapter->setData(OC::text, u"Some words here."_qs);
        // A lower-case long form and a short form of Anna, which findReferencesTo reports as two
        // hits in this item.
        other->setData(OC::notes, u"{c:0:Anna} again {C:0}"_qs);

        plotModel *plots = project.mdlPlots();
        plots->addPlot(u"Quest"_qs);
        const QModelIndex quest = plots->index(0, Enums::Plot::name);
        plots->addPlotPerso(quest, anna->ID());
        plots->addPlotPerso(quest, u"7"_qs); // no such character
        plots->item(0, Enums::Plot::description)->setText(u"Going <north>"_qs);
        plots->item(0, Enums::Plot::result)->setText(u"Found it"_qs);
        // The first step gets a summary and a meta value, the second only a name, which the plot
        // page shows in bold with nothing after it.
        const QModelIndex step = plots->addSubPlot(quest);
        plots->setData(step, u"Start"_qs);
        plots->setData(step.siblingAtColumn(Enums::PlotStep::summary), u"It begins"_qs);
        plots->setData(step.siblingAtColumn(Enums::PlotStep::meta), u"Act 1"_qs);
        plots->setData(plots->addSubPlot(quest), u"Bare step"_qs);

        worldModel *world = project.mdlWorld();
        QStandardItem *earth = world->addItem(u"Earth"_qs);
        // Paris, ID 1, sits under Earth, ID 0, so its short path and tooltip show "Earth".
        QStandardItem *paris = world->addItem(u"Paris"_qs, earth);
        // The description links Anna through a long form with empty text and breaks a line, which
        // the page turns into a link and a <br>.
        world->setData(paris->index().siblingAtColumn(Enums::World::description),
                       u"City of {C:0:}\nand light"_qs);
        world->setData(paris->index().siblingAtColumn(Enums::World::passion), u"Art"_qs);
    }
};

// Collects the value of every href attribute in the HTML, in order, so the page test can check
// that each one resolves.
QStringList hrefs(const QString &html)
{
    static const QRegularExpression href(u"href=\"([^\"]*)\""_qs);
    QStringList targets;
    for (const QRegularExpressionMatch &m : href.globalMatch(html))
        targets.append(m.captured(1));
    return targets;
}

} // namespace

class tst_References : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row is valid only when the whole string is exactly one reference; a line or paragraph
    // separator inside it, a missing brace, trailing text or a non-numeric ID each reject it.
    void recognisesWholeReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("id");
        QTest::newRow("long form with free text") << u"{C:3:Anna}"_qs << true << u"C"_qs << u"3"_qs;
        QTest::newRow("long form, empty text") << u"{T:12:}"_qs << true << u"T"_qs << u"12"_qs;
        QTest::newRow("short form") << u"{C:3}"_qs << true << u"C"_qs << u"3"_qs;
        QTest::newRow("no colon after the letter") << u"{C3}"_qs << false << QString() << QString();
        QTest::newRow("an ID that is not a number") << u"{C:x:}"_qs << false << QString() << QString();
        QTest::newRow("broken across lines") << u"{C:3:An\nna}"_qs << false << QString() << QString();
        QTest::newRow("broken across paragraphs") << u"{C:3:An\u2029na}"_qs << false << QString() << QString();
        QTest::newRow("no closing brace") << u"{C:3:Anna"_qs << false << QString() << QString();
        QTest::newRow("text after the reference") << u"{C:3:} and more"_qs << false << QString() << QString();
        QTest::newRow("empty") << QString() << false << QString() << QString();
    }
    void recognisesWholeReferences()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, letter);
        QFETCH(QString, id);
        QCOMPARE(isReference(text), valid);
        const QRegularExpressionMatch m = RegEx().match(text);
        // isReference and a full-length match of RegEx must agree; groups 1 and 2 carry the letter
        // and the ID.
        QCOMPARE(m.hasMatch() && m.capturedLength() == text.size(), valid);
        if (valid) {
            QCOMPARE(m.captured(1), letter);
            QCOMPARE(m.captured(2), id);
            // shortInfos parses the same letter and ID even when no item has that ID, as with text
            // 12.
            Story story;
            QCOMPARE(shortInfos(story.project, text).ID, id);
            QCOMPARE(shortInfos(story.project, text).type, letter);
        }
    }

    // The rows hold cases that a scanner can get wrong: a reference inside free text, an unclosed
    // reference before a closed one, a line break, and digits followed by letters.
    void scanningFindsWhatTheExpressionFinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("two references in a sentence") << u"See {T:12:} and {W:2:Paris}."_qs;
        QTest::newRow("a brace inside the free text") << u"{C:1:{T:2:} x}"_qs;
        QTest::newRow("an unclosed one before a closed one") << u"{C:1: oops {P:2}"_qs;
        QTest::newRow("a line break inside the first") << u"{C:1:a\n{T:2:}"_qs;
        QTest::newRow("digits glued to the text") << u"{C:12abc} {C:}"_qs;
        QTest::newRow("nothing") << u"plain {text} here"_qs;
    }
    void scanningFindsWhatTheExpressionFinds()
    {
        QFETCH(QString, text);
        QList<QPair<qsizetype, qsizetype>> expected;
        for (const QRegularExpressionMatch &m : RegEx().globalMatch(text))
            expected.append({m.capturedStart(), m.capturedLength()});
        QList<QPair<qsizetype, qsizetype>> found;
        for (const Match &m : findAll(text))
            found.append({m.start, m.length});
        // findAll must return the same start and length as RegEx().globalMatch, match for match in
        // the same order; RegExNonCapturing must find something exactly when they do.
        QCOMPARE(found, expected);
        QCOMPARE(RegExNonCapturing().globalMatch(text).hasNext(), !expected.isEmpty());
    }

    void aLongLineOfUnclosedReferencesIsScannedInLinearTime()
    {
        // Each repeat is five characters and opens a reference that never closes, so nothing may
        // be found, and the scan must finish within two seconds.
        const QString line = u"{C:1:"_qs.repeated(40000); // 200,000 characters
        QElapsedTimer timer;
        timer.start();
        QVERIFY(findAll(line).isEmpty());
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    void buildsReferences()
    {
        QCOMPARE(textReference(u"12"_qs), u"{T:12:}"_qs);
        // With true, the builders stop after the second colon and leave out the closing brace.
        QCOMPARE(textReference(u"12"_qs, true), u"{T:12:"_qs);
        QCOMPARE(characterReference(u"3"_qs), u"{C:3:}"_qs);
        QCOMPARE(plotReference(u"0"_qs, true), u"{P:0:"_qs);
        QCOMPARE(worldReference(u"5"_qs), u"{W:5:}"_qs);
        QVERIFY(isReference(worldReference(u"5"_qs)));
    }

    void shortInfosDescribeTheTarget_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        using S = ShortInfos::Status;
        // For a text, the path runs from the top folder down to the item itself, with names
        // unescaped; for a world element, the path is its parent only.
        QTest::newRow("a text inside a folder") << u"{T:2:}"_qs << int(S::Found) << u"text"_qs
                                               << u"Chapter & 1"_qs << u"Part <One> > Chapter & 1"_qs;
        QTest::newRow("a folder") << u"{T:1}"_qs << int(S::Found) << u"folder"_qs << u"Part <One>"_qs
                                  << u"Part <One>"_qs;
        QTest::newRow("a character") << u"{C:1:whatever}"_qs << int(S::Found) << QString() << u"Bob"_qs << QString();
        QTest::newRow("a plot") << u"{P:0:}"_qs << int(S::Found) << QString() << u"Quest"_qs << QString();
        QTest::newRow("a nested world element") << u"{W:1:}"_qs << int(S::Found) << QString() << u"Paris"_qs
                                                << u"Earth"_qs;
        // Unknown covers a missing ID, the root and an unknown letter; a string that is no
        // reference at all is NotAReference.
        QTest::newRow("a deleted text") << u"{T:9:}"_qs << int(S::Unknown) << QString() << QString() << QString();
        QTest::newRow("the invisible root") << u"{T:0:}"_qs << int(S::Unknown) << QString() << QString() << QString();
        QTest::newRow("an unknown letter") << u"{X:1:}"_qs << int(S::Unknown) << QString() << QString() << QString();
        QTest::newRow("not a reference") << u"Anna"_qs << int(S::NotAReference) << QString() << QString() << QString();
    }
    void shortInfosDescribeTheTarget()
    {
        QFETCH(QString, ref);
        QFETCH(int, status);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, path);
        Story story;
        const ShortInfos infos = shortInfos(story.project, ref);
        QCOMPARE(int(infos.status), status);
        QCOMPARE(infos.kind, kind);
        QCOMPARE(infos.title, title);
        QCOMPARE(infos.path, path);
        // title returns the found name, and a null QString rather than merely an empty one when
        // the target is not found.
        QCOMPARE(references::title(story.project, ref), infos.found() ? title : QString());
        QCOMPARE(references::title(story.project, ref).isNull(), !infos.found());
    }

    void tooltipsDescribeTheTarget_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("tooltip");
        // Tooltips escape every name; texts and folders add an italic path, a nested world element
        // adds its parent in grey, and an unresolved reference is shown as written.
        QTest::newRow("a text") << u"{T:2:}"_qs
                                << u"Text: <b>Chapter &amp; 1</b><br><i>Part &lt;One&gt; &gt; Chapter &amp; 1</i>"_qs;
        QTest::newRow("a folder") << u"{T:1:}"_qs << u"Folder: <b>Part &lt;One&gt;</b><br><i>Part &lt;One&gt;</i>"_qs;
        QTest::newRow("a character") << u"{C:0:}"_qs << u"Character: <b>Anna &lt;Grey&gt;</b>"_qs;
        QTest::newRow("a plot") << u"{P:0:}"_qs << u"Plot: <b>Quest</b>"_qs;
        QTest::newRow("a top-level world element has no path") << u"{W:0:}"_qs << u"World: <b>Earth</b>"_qs;
        QTest::newRow("a nested world element")
            << u"{W:1:}"_qs << u"World: <b>Paris</b> <span style=\"color:gray;\">(Earth)</span>"_qs;
        QTest::newRow("a reference to nothing") << u"{C:9:}"_qs << u"<b>Unknown reference:</b> {C:9:}."_qs;
        QTest::newRow("not a reference, escaped") << u"<i>x</i>"_qs << u"Not a reference: &lt;i&gt;x&lt;/i&gt;."_qs;
    }
    void tooltipsDescribeTheTarget()
    {
        QFETCH(QString, ref);
        QFETCH(QString, tooltip);
        Story story;
        QCOMPARE(references::tooltip(story.project, ref), tooltip);
    }

    void linksAreNamedAfterTheirTargets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // Each resolved reference becomes a link whose href is the reference and whose text is the
        // target's title; an unresolved one stays as written, and the text around it and inside
        // the href is escaped.
        QTest::newRow("a text and a world element, a missing item left as it is")
            << u"In {T:2:} at {W:1:}, not {T:9:}."_qs
            << u"In <a href=\"{T:2:}\">Chapter &amp; 1</a> at <a href=\"{W:1:}\">Paris</a>, not {T:9:}."_qs;
        QTest::newRow("text around references is escaped")
            << u"a<b {C:1:<x>}"_qs << u"a&lt;b <a href=\"{C:1:&lt;x&gt;}\">Bob</a>"_qs;
        QTest::newRow("no references") << u"plain"_qs << u"plain"_qs;
    }
    void linksAreNamedAfterTheirTargets()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        Story story;
        QCOMPARE(linkifyAllRefs(story.project, text), html);
    }

    void refToLinkAndBasicFormat()
    {
        Story story;
        // refToLink links a found target, returns an unresolved reference unchanged and gives a
        // null string for anything that is not a reference.
        QCOMPARE(refToLink(story.project, u"{P:0:}"_qs), u"<a href=\"{P:0:}\">Quest</a>"_qs);
        QCOMPARE(refToLink(story.project, u"{P:4:}"_qs), u"{P:4:}"_qs);
        QVERIFY(refToLink(story.project, u"Quest"_qs).isNull());
        QCOMPARE(basicFormat(story.project, QString()), QString());
        // basicFormat escapes the text, turns line breaks into <br> and links references, here the
        // short form pointing at Bob.
        QCOMPARE(basicFormat(story.project, u"One & two\nwith {C:1}"_qs),
                 u"One &amp; two<br>with <a href=\"{C:1}\">Bob</a>"_qs);
    }

    void findReferencesToIgnoresCaseAndListsBothForms()
    {
        Story story;
        // Other's notes hold the long form in lower case and the short form: listed twice.
        QCOMPARE(findReferencesTo(story.project, u"{C:0:}"_qs), QStringList({u"3"_qs, u"3"_qs}));
        // The query's free text and letter case do not matter: the chapter's {w:1} counts as a
        // reference to {W:1:Paris}.
        QCOMPARE(findReferencesTo(story.project, u"{W:1:Paris}"_qs), QStringList({u"2"_qs}));
        QCOMPARE(findReferencesTo(story.project, u"{C:1}"_qs), QStringList({u"2"_qs}));
        // Starting from the part folder, the last argument decides the result: false finds
        // nothing, true finds the chapter inside the folder.
        QCOMPARE(findReferencesTo(story.project, u"{C:1:}"_qs, story.part, false), QStringList());
        QCOMPARE(findReferencesTo(story.project, u"{C:1:}"_qs, story.part, true), QStringList({u"2"_qs}));
        // Nothing refers to the plot, and a string that is not a reference matches nothing.
        QCOMPARE(findReferencesTo(story.project, u"{P:0:}"_qs), QStringList());
        QCOMPARE(findReferencesTo(story.project, u"not one"_qs), QStringList());
    }

    void listReferencesLinksTheReferringItems()
    {
        Story story;
        // The default heading is "Referenced in:"; a given heading is used as written with no
        // colon added, and no referring item gives an empty string.
        QCOMPARE(listReferences(story.project, u"{W:1:}"_qs),
                 u"<h2>Referenced in:</h2><ul><li><a href=\"{T:2:}\">Chapter &amp; 1</a></li></ul>"_qs);
        QCOMPARE(listReferences(story.project, u"{C:1:}"_qs, u"Seen in"_qs),
                 u"<h2>Seen in</h2><ul><li><a href=\"{T:2:}\">Chapter &amp; 1</a></li></ul>"_qs);
        QCOMPARE(listReferences(story.project, u"{P:0:}"_qs), QString());
    }

    void pagesShowTheFieldsOfEachKind_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The stats count three words in "Some words here.", and the path links every step from
        // the folder down to the chapter.
        QTest::newRow("a text") << u"{T:2:}"_qs
            << QStringList{u"<h1>Chapter &amp; 1</h1>"_qs,
                           u"<b>Path:</b> <a href=\"{T:1:}\">Part &lt;One&gt;</a> &gt; <a href=\"{T:2:}\">Chapter &amp; 1</a><br>"_qs,
                           u"<b>Stats:</b> 3 words<br>"_qs,
                           u"<b>POV:</b> <a href=\"{C:0:}\">Anna &lt;Grey&gt;</a><br>"_qs,
                           u"<b>Status:</b> First draft<br>"_qs, u"<b>Label:</b> Idea<br>"_qs,
                           u"<b>Short summary:</b> Short one.<br>"_qs,
                           u"<b>Long summary:</b><br>Line one<br>Line two<br>"_qs,
                           u"<b>Notes:</b><br>Meets <a href=\"{C:1:Bob}\">Bob</a> at {w:1}<br>"_qs}
            << QStringList{u"Referenced in:"_qs};
        // Other has none of these fields set, so their lines are left out, while its notes are
        // still shown.
        QTest::newRow("a text without POV, status, label or summaries") << u"{T:3:}"_qs
            << QStringList{u"<h1>Other</h1>"_qs, u"<b>Notes:</b><br>"_qs}
            << QStringList{u"POV:"_qs, u"Status:"_qs, u"Label:"_qs, u"summary:"_qs};
        // Empty fields such as conflict and epiphany are left out; the Eyes entry from
        // addCharacterInfo lands under detailed info, and the chapter she is POV of is listed.
        QTest::newRow("a character") << u"{C:0:}"_qs
            << QStringList{u"<h1>Anna &lt;Grey&gt;</h1>"_qs,
                           u"Go to <a href=\"{C:0:}\">Anna &lt;Grey&gt;</a>."_qs,
                           u"<h2>Basic info</h2>"_qs, u"<b>Motivation:</b> Revenge &amp; more<br>"_qs,
                           u"<b>Goal:</b> Find the lighthouse<br>"_qs,
                           u"<b>Short summary:</b><br>A keeper.<br>"_qs,
                           u"<b>Longer summary:</b><br>She keeps<br>the light.<br>"_qs,
                           u"<h2>Detailed info</h2><b>Eyes:</b> green<br>"_qs,
                           u"<h2>POV of:</h2><ul><li><a href=\"{T:2:}\">Chapter &amp; 1</a></li></ul>"_qs,
                           u"<h2>Referenced in:</h2>"_qs}
            << QStringList{u"Conflict:"_qs, u"Epiphany:"_qs};
        // The list of characters skips the missing character 7, and since nothing refers to the
        // plot there is no references section.
        QTest::newRow("a plot") << u"{P:0:}"_qs
            << QStringList{u"<h1>Quest</h1>"_qs, u"Go to <a href=\"{P:0:}\">Quest</a>."_qs,
                           u"<h2>Characters</h2><ul><li><a href=\"{C:0:}\">Anna &lt;Grey&gt;</a></li></ul>"_qs,
                           u"<h2>Description</h2><p>Going &lt;north&gt;</p>"_qs,
                           u"<h2>Result</h2><p>Found it</p>"_qs,
                           u"<li><b>Start</b>: It begins <span style=\"color:gray;\">(Act 1)</span></li>"_qs,
                           u"<li><b>Bare step</b></li>"_qs}
            << QStringList{u"{C:7:}"_qs, u"Referenced in:"_qs};
        QTest::newRow("a world element") << u"{W:1:}"_qs
            << QStringList{u"<h1>Paris</h1>"_qs, u"Go to <a href=\"{W:1:}\">Paris</a>."_qs,
                           u"<h2>Description</h2><p>City of <a href=\"{C:0:}\">Anna &lt;Grey&gt;</a><br>and light</p>"_qs,
                           u"<h2>Passion</h2><p>Art</p>"_qs,
                           u"<h2>Referenced in:</h2><ul><li><a href=\"{T:2:}\">Chapter &amp; 1</a></li></ul>"_qs}
            << QStringList{u"<h2>Conflict</h2>"_qs};
        QTest::newRow("a reference to nothing") << u"{W:8:}"_qs
            << QStringList{u"Unknown reference: {W:8:}."_qs} << QStringList{u"<h1>"_qs};
        QTest::newRow("not a reference") << u"<b>"_qs
            << QStringList{u"Not a reference: &lt;b&gt;."_qs} << QStringList{u"<b>"_qs};
    }
    void pagesShowTheFieldsOfEachKind()
    {
        QFETCH(QString, ref);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Story story;
        // infos builds the whole HTML page for the reference; each expected piece must appear in
        // it and each excluded one must not.
        const QString page = infos(story.project, ref);
        for (const QString &part : present)
            QVERIFY2(page.contains(part), qPrintable(u"missing "_qs + part + u"\nin "_qs + page));
        for (const QString &part : absent)
            QVERIFY2(!page.contains(part), qPrintable(u"unexpected "_qs + part + u"\nin "_qs + page));
        // Every link of a page leads somewhere that exists.
        for (const QString &target : hrefs(page))
            QVERIFY2(shortInfos(story.project, target).found(), qPrintable(target));
    }

    void highlightColoursMixThePureColourIntoTheWindow()
    {
        const QColor window(Qt::white);
        // Each highlight mixes a pure colour into the window: against white, the channels the pure
        // colour lacks fall to 178, giving text blue, character yellow, plot red and world green.
        QCOMPARE(TextHighlightColor(window), QColor(178, 178, 255));
        QCOMPARE(CharacterHighlightColor(window), QColor(255, 255, 178));
        QCOMPARE(PlotHighlightColor(window), QColor(255, 178, 178));
        QCOMPARE(WorldHighlightColor(window), QColor(178, 255, 178));
        // A letter with no highlight of its own gives an invalid colour.
        QVERIFY(!highlightColor(QLatin1Char('X'), window).isValid());
    }
};

QTEST_MAIN(tst_References)
#include "tst_references.moc"
