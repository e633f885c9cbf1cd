/*
 * Tests finding and replacing text across a project. A Replacer is built from the text to find,
 * the replacement and ReplaceFlags. projectReplace::find records the fields and matches as a
 * ReplacePlan, and makeCommand turns that plan, optionally filtered by one bit per match, into an
 * undoable command. One data-driven test checks the exact text after each kind of replacement in a
 * single outline text. The other tests use the shared fixture to check that every searched model
 * is reached, that undo restores every value, that revisions and later edits are respected, and
 * that the preview model shows and selects matches.
 */
#include "core/search/projectreplace.h"
#include "core/search/replacecommand.h"
#include "core/search/replacepreviewmodel.h"
#include "core/search/replacer.h"
#include "core/search/searchoptions.h"
#include "searchfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <vector>

// Lets ReplaceFlags travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(ReplaceFlags)

using namespace Enums;

namespace {

// Every value of every model of the project, as text, in model order: two snapshots are equal
// exactly when no field changed.
QStringList snapshot(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList values;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            // Each value is prefixed with its row and column, so a value that moved shows as a
            // difference even when the texts match.
            values.append(QStringLiteral("%1/%2:").arg(row).arg(column) + index.data(Qt::EditRole).toString());
            // The children of any cell are walked too, so nested rows are included in the
            // snapshot.
            if (model->hasChildren(index))
                values.append(snapshot(model, index));
        }
    }
    return values;
}

QStringList snapshot(const Project &project)
{
    QStringList values;
    for (const QAbstractItemModel *model : project.models())
        values.append(snapshot(model));
    // The outline's texts and revisions are not all in the generic walk's roles.
    std::vector<const outlineItem *> stack{project.mdlOutline()->rootItem()};
    // An explicit stack gives the same depth-first order on each call, which is all the equality
    // check needs.
    while (!stack.empty()) {
        const outlineItem *item = stack.back();
        stack.pop_back();
        values.append(item->ID() + QStringLiteral(" text:") + item->text());
        for (const outlineItem *child : item->children())
            stack.push_back(child);
    }
    return values;
}

// The arguments are positional and follow the order of the five fields set below.
ReplaceFlags flags(bool regex, bool caseSensitive, bool wholeWord, bool preserveCase, bool inReferences)
{
    ReplaceFlags f;
    f.regex = regex;
    f.caseSensitive = caseSensitive;
    f.wholeWord = wholeWord;
    f.preserveCase = preserveCase;
    f.inReferences = inReferences;
    return f;
}

} // namespace

class tst_ProjectReplace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldGiveTheExactTextAfterReplacing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<ReplaceFlags>("options");
        QTest::addColumn<QString>("expected"); // the text after; the error text's start for a bad pattern
        QTest::addColumn<bool>("valid");

        // Holds "Rain" capitalised and "rainy", which contains "rain", so the case and whole-word
        // options each give a different result.
        const QString rain = QStringLiteral("The rain fell. Rain again; rainy days.");
        QTest::newRow("plain text is case-sensitive by default")
            << rain << "rain" << "snow" << flags(false, true, false, false, false)
            << "The snow fell. Rain again; snowy days." << true;
        QTest::newRow("ignoring case replaces every spelling")
            << rain << "rain" << "snow" << flags(false, false, false, false, false)
            << "The snow fell. snow again; snowy days." << true;
        // Whole words leave "rainy" untouched, and "Rain" stays because case still counts.
        QTest::newRow("whole words leave longer words alone")
            << rain << "rain" << "snow" << flags(false, true, true, false, false)
            << "The snow fell. Rain again; rainy days." << true;
        // In plain mode the parentheses and period are literal: only the exact "(slowly)." is
        // replaced, not "(slowly)x".
        QTest::newRow("plain text takes parentheses and periods literally")
            << "It fell (slowly). Then (slowly)x" << "(slowly)." << "fast." << flags(false, true, false, false, false)
            << "It fell fast. Then (slowly)x" << true;
        QTest::newRow("a regular expression swaps two words with backslash groups")
            << "Anna Berg and Tom Lind" << "([A-Z]\\w+) ([A-Z]\\w+)" << "\\2, \\1"
            << flags(true, true, false, false, false) << "Berg, Anna and Lind, Tom" << true;
        // Trace: $$ gives a literal dollar, $1 the digits and $0 the whole match, so 5 becomes "$5
        // (5)".
        QTest::newRow("dollar groups, the whole match and a literal dollar")
            << "cost 5 and 12" << "(\\d+)" << "$$$1 ($0)" << flags(true, true, false, false, false)
            << "cost $5 (5) and $12 (12)" << true;
        QTest::newRow("named groups")
            << "2024-05" << "(?<y>\\d{4})-(?<m>\\d\\d)" << "${m}/${y}" << flags(true, true, false, false, false)
            << "05/2024" << true;
        // Each match sets its own case form: all lower gives mara, title case gives Mara, all
        // upper gives MARA, and the mixed aNNa gives the replacement as written.
        QTest::newRow("case preservation follows each match")
            << "anna, Anna, ANNA and aNNa" << "anna" << "mara" << flags(false, false, false, true, false)
            << "mara, Mara, MARA and mara" << true;
        // For a title-case match only the first letter is raised, so McKay keeps its inner
        // capital; for the lowercase match, mcKay becomes mckay.
        QTest::newRow("case preservation keeps inner capitals of a title-case name")
            << "anna saw Anna" << "anna" << "mcKay" << flags(false, false, false, true, false)
            << "mckay saw McKay" << true;
        QTest::newRow("a plain text matches across a line break")
            << "It ended.\nThe next day" << "ended.\nThe" << "ended. The" << flags(false, true, false, false, false)
            << "It ended. The next day" << true;
        QTest::newRow("a pattern joins lines across a line break")
            << "one\ntwo\n\nthree" << "(\\w+)\\n(\\w+)" << "\\1 \\2" << flags(true, true, false, false, false)
            << "one two\n\nthree" << true;
        QTest::newRow("the replacement's backslash-n breaks a line")
            << "a; b" << "; " << "\\n" << flags(true, true, false, false, false) << "a\nb" << true;
        // Trace: only non-empty runs of a are replaced, so banana becomes b-n-n- and aa becomes -,
        // while the empty matches between them change nothing and do not stall the scan.
        QTest::newRow("an empty match is never replaced and never loops")
            << "banana aa" << "a*" << "-" << flags(true, true, false, false, false) << "b-n-n- -" << true;
        // (?=n) only matches empty spans, so the text stays the same and the test expects no
        // command.
        QTest::newRow("a pattern that only matches nothing changes nothing")
            << "banana" << "(?=n)" << "-" << flags(true, true, false, false, false) << "banana" << true;
        // Text inside the braces is skipped, so the Anna in {C:3:Anna} stays.
        QTest::newRow("references are left alone")
            << "Anna met {C:3:Anna} and {T:1:}." << "Anna" << "Mara" << flags(false, true, false, false, false)
            << "Mara met {C:3:Anna} and {T:1:}." << true;
        // The x on each side of the braces is plain text and is replaced.
        QTest::newRow("a match that only touches a reference is still replaced")
            << "x{C:3:y}x" << "x" << "z" << flags(false, true, false, false, false) << "z{C:3:y}z" << true;
        QTest::newRow("also in references when asked")
            << "Anna met {C:3:Anna}." << "Anna" << "Mara" << flags(false, true, false, false, true)
            << "Mara met {C:3:Mara}." << true;
        // Each error row gives only the start of the message, because the test checks it with
        // startsWith.
        QTest::newRow("an invalid pattern is an error and changes nothing")
            << rain << "(rain" << "snow" << flags(true, true, false, false, false)
            << "Invalid regular expression" << false;
        // A replacement that names a group the pattern lacks is rejected up front instead of being
        // written as literal text.
        QTest::newRow("a group the pattern does not capture is an error")
            << rain << "(rain)" << "\\2" << flags(true, true, false, false, false)
            << "The replacement refers to \\2" << false;
        QTest::newRow("an empty text to find is an error")
            << rain << "" << "snow" << flags(false, true, false, false, false) << "There is nothing" << false;
    }

    void shouldGiveTheExactTextAfterReplacing()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(ReplaceFlags, options);
        QFETCH(QString, expected);
        QFETCH(bool, valid);

        Project project;
        searchfixture::build(project);
        outlineItem *item = searchfixture::addItem(project.mdlOutline()->rootItem(), QStringLiteral("T"),
                                                   QStringLiteral("md"));
        item->setData(Outline::text, text);
        SearchOptions columns;
        // Only the outline's text column is searched and the other models are switched off. The
        // fixture's scene text is in that same column, so the checks below read only the new
        // item's text.
        columns.setColumns(Model::Outline, {Outline::text});
        for (Model::Type other : {Model::Character, Model::FlatData, Model::World, Model::Plot})
            columns.setFilterEnabled(other, false);

        const Replacer replacer(find, replacement, options);
        QCOMPARE(replacer.isValid(), valid);
        const ReplacePlan plan = projectReplace::find(project, replacer, columns);
        // For a bad input, the plan carries the error and no match, no command is made, and the
        // text is left as it was.
        if (!valid) {
            QVERIFY2(plan.error.startsWith(expected), qPrintable(plan.error));
            QVERIFY(plan.matches.isEmpty());
            QVERIFY(!projectReplace::makeCommand(project, plan));
            QCOMPARE(item->text(), text);
            return;
        }
        QVERIFY(plan.ok());
        // Applying the replacer straight to the text must agree with what the command later
        // writes.
        QCOMPARE(replacer.apply(text), expected);
        std::unique_ptr<ProjectReplaceCommand> command = projectReplace::makeCommand(project, plan);
        // When nothing would change, makeCommand gives no command, so the undo stack gets no empty
        // step.
        if (expected == text) {
            QVERIFY(!command);
            return;
        }
        QVERIFY(command);
        // release hands ownership to the undo stack, and push runs the command's redo, which is
        // what writes the new text.
        project.undoStack()->push(command.release());
        QCOMPARE(item->text(), expected);
        project.undoStack()->undo();
        QCOMPARE(item->text(), text);
    }

    // The fixture's rain fields in every model must all be found, replaced in one step, and
    // restored exactly by undo.
    void shouldReachEveryModelTheSearchReaches()
    {
        Project project;
        const searchfixture::Ids ids = searchfixture::build(project);
        const QStringList before = snapshot(project);
        const ReplacePlan plan = projectReplace::find(project, Replacer(QStringLiteral("rain"), QStringLiteral("snow")),
                                                      SearchOptions());
        // Scene text twice, the summary, motivation, an info's value, world, a step's summary.
        QStringList places;
        for (const ReplacePlan::Match &m : plan.matches)
            places.append(QString::number(plan.fields.at(m.field).model) + QLatin1Char(':') + plan.fields.at(m.field).id);
        // The scene's capitalised "Rain" is not among the seven and stays in the expected text
        // below, so this replace matches case.
        QCOMPARE(places.size(), 7);

        project.undoStack()->push(projectReplace::makeCommand(project, plan).release());
        const outlineModel *outline = project.mdlOutline();
        QCOMPARE(outline->getItemByID(ids.scene)->text(),
                 QStringLiteral("The snow fell (slowly). Rain again.\nhotdogs and snow."));
        const ::Character *ann = project.mdlCharacter()->getCharacterByID(ids.ann);
        QCOMPARE(ann->data(Enums::Character::motivation).toString(), QStringLiteral("To keep the snow out"));
        // Info 1 is "Likes": its value changes while its description stays.
        QCOMPARE(ann->infos().at(1).value, QStringLiteral("snow"));
        QCOMPARE(ann->infos().at(1).description, QStringLiteral("Likes"));
        QCOMPARE(flatData::value(project.mdlFlatData(), flatData::summaryRow, 1), QStringLiteral("A snowy story."));
        QCOMPARE(project.mdlWorld()->description(project.mdlWorld()->indexByID(ids.harbour)),
                 QStringLiteral("snow everywhere"));
        // The step at child row 1 is the second sub-plot, the one the fixture gave a summary.
        const QStandardItem *steps = project.mdlPlots()->stepsItem(project.mdlPlots()->getIndexFromID(ids.storm));
        QCOMPARE(steps->child(1, PlotStep::summary)->text(), QStringLiteral("then the snow stops"));
        // The book's facts are not a summary: never searched, never replaced.
        QCOMPARE(flatData::value(project.mdlFlatData(), flatData::infoRow, 0), QStringLiteral("Rain Title"));

        project.undoStack()->undo();
        // Undo must restore every value of every model, not only the fields it changed.
        QCOMPARE(snapshot(project), before);
        project.undoStack()->redo();
        QCOMPARE(outline->getItemByID(ids.scene)->text(),
                 QStringLiteral("The snow fell (slowly). Rain again.\nhotdogs and snow."));
    }

    void shouldLeaveOutTheMatchesNotChosen()
    {
        Project project;
        const searchfixture::Ids ids = searchfixture::build(project);
        const ReplacePlan plan = projectReplace::find(project, Replacer(QStringLiteral("rain"), QStringLiteral("snow")),
                                                      SearchOptions());
        QBitArray chosen(int(plan.matches.size()), true);
        chosen.clearBit(0); // the first "rain" of the scene
        // countByItem counts only the chosen matches for each item, so the scene drops from 2 to 1
        // with bit 0 cleared.
        const QList<ReplaceItemCount> counts = projectReplace::countByItem(plan, chosen);
        QCOMPARE(counts.first().id, ids.scene);
        QCOMPARE(counts.first().count, 1);
        QCOMPARE(counts.first().title, QStringLiteral("Harbour"));
        project.undoStack()->push(projectReplace::makeCommand(project, plan, chosen).release());
        QCOMPARE(project.mdlOutline()->getItemByID(ids.scene)->text(),
                 QStringLiteral("The rain fell (slowly). Rain again.\nhotdogs and snow."));
        // With no bit set there is nothing to replace, so no command is made.
        QVERIFY(!projectReplace::makeCommand(project, plan, QBitArray(int(plan.matches.size()), false)));
    }

    void shouldKeepTheOldTextAsARevisionAndUndoByteForByte()
    {
        Project project;
        const searchfixture::Ids ids = searchfixture::build(project);
        // With revisions kept and smart removal off, each text change adds exactly one revision to
        // count; the settings are reset at the end so the next test starts from the defaults.
        settings().setRevisionsKeep(true);
        settings().setRevisionsSmartRemove(false);
        outlineItem *scene = project.mdlOutline()->getItemByID(ids.scene);
        // What a careless round trip would lose: a non-breaking space, CR LF, a character
        // outside the basic plane, trailing spaces.
        const QString original = QStringLiteral("rain\u00a0rain\r\nrain \U0001F327 rain  ");
        scene->setData(Outline::text, original);
        const qsizetype revisionsBefore = scene->revisions().size();
        const QStringList before = snapshot(project);

        QSignalSpy changed(project.mdlOutline(), &QAbstractItemModel::dataChanged);
        const ReplacePlan plan = projectReplace::find(project, Replacer(QStringLiteral("rain"), QStringLiteral("snow")),
                                                      SearchOptions());
        project.undoStack()->push(projectReplace::makeCommand(project, plan).release());
        // Every changed field goes in with a single push, which makes one undo step.
        QCOMPARE(project.undoStack()->count(), 1);
        QCOMPARE(scene->text(), QStringLiteral("snow\u00a0snow\r\nsnow \U0001F327 snow  "));
        QVERIFY(!changed.isEmpty()); // views hear of it through the model
        QCOMPARE(scene->revisions().size(), revisionsBefore + 1);
        QCOMPARE(scene->revisions().last().text, original);

        project.undoStack()->undo();
        QCOMPARE(scene->text(), original);
        // Comparing the UTF-8 bytes as well as the strings shows that the non-breaking space, CR
        // LF, the character outside the basic plane and the trailing spaces all came back
        // unchanged.
        QCOMPARE(scene->text().toUtf8(), original.toUtf8());
        QCOMPARE(snapshot(project), before);
        // The undo is itself an edit of the text: the replaced version is kept as a revision too.
        QCOMPARE(scene->revisions().size(), revisionsBefore + 2);
        QCOMPARE(scene->revisions().last().text, QStringLiteral("snow\u00a0snow\r\nsnow \U0001F327 snow  "));
        settings().reset();
    }

    // Undo must skip a field edited after the replace but still restore the fields that were not
    // touched since.
    void shouldLeaveAFieldChangedAfterTheReplacementAlone()
    {
        Project project;
        const searchfixture::Ids ids = searchfixture::build(project);
        const ReplacePlan plan = projectReplace::find(project, Replacer(QStringLiteral("rain"), QStringLiteral("snow")),
                                                      SearchOptions());
        project.undoStack()->push(projectReplace::makeCommand(project, plan).release());
        outlineItem *scene = project.mdlOutline()->getItemByID(ids.scene);
        // This edit comes after the replace; undo must keep it as typed and still restore Ann's
        // motivation.
        scene->setData(Outline::text, QStringLiteral("typed later"));
        project.undoStack()->undo();
        QCOMPARE(scene->text(), QStringLiteral("typed later"));
        QCOMPARE(project.mdlCharacter()->getCharacterByID(ids.ann)->data(Enums::Character::motivation).toString(),
                 QStringLiteral("To keep the rain out"));
    }

    void shouldShowEachMatchInItsContextOnDemand()
    {
        Project project;
        searchfixture::build(project);
        ReplacePreviewModel model(projectReplace::find(project, Replacer(QStringLiteral("rain"), QStringLiteral("snow")),
                                                       SearchOptions()));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(model.chosenCount(), 7);
        // Row 1 is the scene's second match: the lowercase "rain" on its second line.
        const QModelIndex second = model.index(1, ReplacePreviewModel::ChangeColumn);
        // Only the line of the match, never the next one.
        QCOMPARE(second.data(ReplacePreviewModel::BeforeRole).toString(), QStringLiteral("hotdogs and "));
        QCOMPARE(second.data(ReplacePreviewModel::MatchRole).toString(), QStringLiteral("rain"));
        QCOMPARE(second.data(ReplacePreviewModel::ReplacementRole).toString(), QStringLiteral("snow"));
        QCOMPARE(second.data(ReplacePreviewModel::AfterRole).toString(), QStringLiteral("."));
        // The place column joins the item's title and the field's name.
        QCOMPARE(model.index(0, ReplacePreviewModel::PlaceColumn).data().toString(), QStringLiteral("Harbour > Text"));

        QSignalSpy counted(&model, &ReplacePreviewModel::chosenCountChanged);
        // Unchecking row 0 through the check-state role emits chosenCountChanged with the new
        // count, 7 - 1 = 6.
        QVERIFY(model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(counted.last().first().toInt(), 6);
        QVERIFY(!model.chosen().testBit(0));
        model.setAllChosen(false);
        QCOMPARE(model.chosenCount(), 0);
    }

    // A match deep in a long line must show only a limited span on each side, with flags telling
    // that text was cut.
    void shouldCutALongLineAroundTheMatch()
    {
        ReplacePlan plan;
        // A field built by hand: 500 a, then an X at offset 500, then 500 b, so the context can be
        // cut on both sides.
        plan.fields.append({Model::Outline, QStringLiteral("1"), Outline::text, -1, Outline::text,
                            QString(500, u'a') + QStringLiteral("X") + QString(500, u'b'), QString(), QString()});
        // The one match covers the X at offset 500, in field 0.
        plan.matches.append({0, 500, 1, QStringLiteral("Y")});
        // With a limit of 10, the before and after parts hold 10 characters each, and both cut
        // flags are set because more text lies beyond.
        const ReplacePlan::Context c = plan.context(0, 10);
        QCOMPARE(c.before, QString(10, u'a'));
        QCOMPARE(c.after, QString(10, u'b'));
        QVERIFY(c.cutBefore && c.cutAfter);
    }
};

QTEST_MAIN(tst_ProjectReplace)
#include "tst_projectreplace.moc"
