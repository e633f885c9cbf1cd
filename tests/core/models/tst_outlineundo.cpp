/*
 * Checks that every kind of outline edit wrapped by outlineUndo becomes exactly one step on the
 * project's undo stack, and that undoing and redoing it restores the outline byte for byte. A
 * Project owns the model. Fixture fills it with a fixed tree carrying metadata, a revision, a last
 * path and awkward whitespace, and state() snapshots the XML plus per-item counts. run() performs
 * one edit per Op through outlineUndo::shape, order or values, handing over a title, the IDs of
 * the touched items and the edit as a lambda. Further tests cover a merge's metadata, typing
 * between steps, edits that change nothing, and a model with no project.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/outlineundo.h"
#include "core/models/project.h"
#include "core/settings/settings.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

using namespace Enums;

namespace {

// One value per edit kind; each is a data row of the main test and a case in Fixture::run.
enum class Op {
    Merge,
    SplitAtMark,
    SplitAtCursor,
    Delete,
    DeleteFolderAndItsText,
    MoveUp,
    MoveDown,
    DragIntoFolder,
    DragCopy,
    Paste,
    PasteIntoEmptyFolder,
    AddText,
    Duplicate,
    Rename,
    SetPOV,
    SetStatus,
    SetLabel,
};

// Root: Part (folder: Scene 1, Scene 2, Scene 3), Notes (folder: Idea), Epilogue (text), Empty (folder)
struct Fixture {
    // Declared first, because the model pointer and the tester below are initialised from it in
    // member order.
    Project project;
    // The project's outline model; steps for edits on it are expected on project.undoStack().
    outlineModel *model = project.mdlOutline();
    QAbstractItemModelTester tester{model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    outlineItem *part = nullptr, *s1 = nullptr, *s2 = nullptr, *s3 = nullptr;
    outlineItem *notes = nullptr, *idea = nullptr, *epilogue = nullptr, *empty = nullptr;

    // Builds Part, Notes, Epilogue and Empty under the root. Scene 2 starts with blank lines and
    // holds trailing spaces and a CR, and Scene 3 has non-ASCII letters, so an exact restore has
    // to keep them all.
    Fixture()
    {
        part = add(folderItem(u"Part"_qs), nullptr);
        s1 = add(textItem(u"Scene 1"_qs, u"First para.\n\nSecond para.\n"_qs), part);
        s2 = add(textItem(u"Scene 2"_qs, u"\n\nThird para.  \r\nwith a CR"_qs), part);
        s3 = add(textItem(u"Scene 3"_qs, u"Fourth \u00e9t\u00e9 para."_qs), part);
        notes = add(folderItem(u"Notes"_qs), nullptr);
        idea = add(textItem(u"Idea"_qs, u"An idea."_qs), notes);
        epilogue = add(textItem(u"Epilogue"_qs, u"The end."_qs), nullptr);
        empty = add(folderItem(u"Empty"_qs), nullptr);
        // Metadata and a history that an undone edit must give back exactly.
        s1->setData(Outline::POV, u"3"_qs);
        s1->setData(Outline::status, u"2"_qs);
        s1->setData(Outline::label, u"1"_qs);
        s1->setData(Outline::summarySentence, u"One line"_qs);
        s1->setData(Outline::notes, u"{C:3:} meets\tsomeone"_qs);
        s1->setData(Outline::setGoal, u"500"_qs);
        s1->setData(Outline::customIcon, u"flag"_qs);
        s1->setLastPath(u"outline/1-Part/2-Scene-1.md"_qs);
        s2->appendRevision(1000, u"An older version"_qs);
        s2->setData(Outline::compile, 0);
    }

    // Appends under parent, or under the root when parent is nullptr, and returns the new item.
    outlineItem *add(std::unique_ptr<outlineItem> item, outlineItem *parent)
    {
        return model->appendItem(std::move(item), parent ? model->indexFromItem(parent) : QModelIndex());
    }
    static std::unique_ptr<outlineItem> folderItem(const QString &title)
    {
        return std::make_unique<outlineItem>(nullptr, title, u"folder"_qs);
    }
    static std::unique_ptr<outlineItem> textItem(const QString &title, const QString &body)
    {
        auto item = std::make_unique<outlineItem>(nullptr, title, u"md"_qs);
        item->setData(Outline::text, body);
        return item;
    }

    // The outline as the project keeps it: every item, value, revision, place and ID, plus the
    // counts that follow from them.
    QByteArray state() const
    {
        // saveToXML with no file still returns the XML it produced.
        QByteArray out = model->saveToXML().data;
        // Walks depth first with an explicit stack. Children pop in reverse order, which is fine
        // because only equality of two snapshots matters.
        std::vector<const outlineItem *> stack{model->rootItem()};
        while (!stack.empty()) {
            const outlineItem *item = stack.back();
            stack.pop_back();
            // Adds "ID:words/chars " for each item, so a stale count shows up even when the XML
            // matches.
            out += item->ID().toUtf8() + ':' + QByteArray::number(item->wordCount()) + '/'
                   + QByteArray::number(item->charCount()) + ' ';
            for (const outlineItem *child : item->children())
                stack.push_back(child);
        }
        return out;
    }

    void run(Op op)
    {
        // Collects the current IDs of the items an edit touches, in the order given.
        const auto ids = [](std::initializer_list<const outlineItem *> items) {
            QStringList list;
            for (const outlineItem *item : items)
                list << item->ID();
            return list;
        };
        const auto index = [this](const outlineItem *item) { return model->indexFromItem(item); };
        switch (op) {
        case Op::Merge:
            // s1 takes in s2 and s3, so Part is left with one child.
            outlineUndo::shape(model, u"Merge"_qs, ids({s1, s2, s3}), [&] { s1->mergeWith({s2, s3}); });
            break;
        case Op::SplitAtMark:
            outlineUndo::shape(model, u"Split"_qs, ids({part}), [&] { part->split(u"para"_qs); });
            break;
        case Op::SplitAtCursor:
            // Position 13 is just past "First para.\n\n" (11 + 2 characters), so the second part
            // starts at "Second para.".
            outlineUndo::shape(model, u"Split"_qs, ids({s1}), [&] { s1->splitAt(13, 0); });
            break;
        case Op::Delete:
            // Removes from two parents at once: s2 from Part and Epilogue from the root.
            outlineUndo::shape(model, u"Delete"_qs, ids({s2, epilogue}),
                               [&] { model->removeIndexes({index(s2), index(epilogue)}); });
            break;
        case Op::DeleteFolderAndItsText:
            // Idea and its own folder Notes are both listed.
            outlineUndo::shape(model, u"Delete"_qs, ids({idea, notes}),
                               [&] { model->removeIndexes({index(idea), index(notes)}); });
            break;
        case Op::MoveUp:
            outlineUndo::order(model, u"Move Up"_qs, ids({part}),
                               [&] { model->moveRows(index(part), 2, 1, index(part), 1); });
            break;
        case Op::MoveDown:
            outlineUndo::order(model, u"Move Down"_qs, ids({part, model->rootItem()}), [&] {
                // Scene 1 moves before row 2, which puts it after Scene 2; then Part moves after
                // Notes at the top, so Part and the root are both named.
                model->moveRows(index(part), 0, 1, index(part), 2);
                model->moveRows(QModelIndex(), 0, 1, QModelIndex(), 2);
            });
            break;
        case Op::DragIntoFolder:
            // What a view does: the drop inserts the dragged items, then the view removes them.
            outlineUndo::shape(model, u"Drag and Drop"_qs, ids({s1, s3}), [&] {
                std::unique_ptr<QMimeData> data(model->mimeData({index(s1), index(s3)}));
                // Persistent indexes follow s1 and s3 through the rows the drop inserts, so the
                // later removal still hits the originals.
                const QPersistentModelIndex first(index(s1)), last(index(s3));
                // Row 0 of Notes, ahead of Idea.
                QVERIFY(model->dropMimeData(data.get(), Qt::MoveAction, 0, 0, index(notes)));
                model->removeIndexes({first, last});
            });
            break;
        case Op::DragCopy:
            outlineUndo::shape(model, u"Drag and Drop"_qs, ids({part}), [&] {
                // Part itself is copied, with its three scenes inside.
                std::unique_ptr<QMimeData> data(model->mimeData({index(part)}));
                QVERIFY(model->dropMimeData(data.get(), Qt::CopyAction, -1, 0, index(notes)));
            });
            break;
        case Op::Paste: {
            // The data is taken before the step opens. No IDs are named, because the step concerns
            // items not yet present.
            std::unique_ptr<QMimeData> data(model->mimeData({index(s2), index(idea)}));
            // Dropped on the text s1, the copies go right after it.
            outlineUndo::shape(model, u"Paste"_qs, {},
                               [&] { model->dropMimeData(data.get(), Qt::CopyAction, -1, 0, index(s1)); });
            break;
        }
        case Op::PasteIntoEmptyFolder: {
            std::unique_ptr<QMimeData> data(model->mimeData({index(idea)}));
            outlineUndo::shape(model, u"Paste"_qs, {},
                               [&] { model->dropMimeData(data.get(), Qt::CopyAction, -1, 0, index(empty)); });
            break;
        }
        case Op::AddText:
            // The new text goes into the folder that had no children.
            outlineUndo::shape(model, u"New Text"_qs, {}, [&] { add(textItem(u"New"_qs, QString()), empty); });
            break;
        case Op::Duplicate: {
            // A duplicate is a paste of a copy into the copied items' place; its text is nested.
            std::unique_ptr<QMimeData> data(model->mimeData({index(part)}));
            // The nested Paste step has to fold into Duplicate, because the main test expects a
            // single step on the stack.
            outlineUndo::shape(model, u"Duplicate"_qs, {}, [&] {
                outlineUndo::shape(model, u"Paste"_qs, {},
                                   [&] { model->dropMimeData(data.get(), Qt::CopyAction, -1, 0, index(part)); });
            });
            break;
        }
        case Op::Rename:
            // Only Notes' title column is recorded by the values call.
            outlineUndo::values(model, u"Rename"_qs, ids({notes}), {Outline::title},
                                [&] { model->setData(index(notes), u"Research"_qs); });
            break;
        case Op::SetPOV:
        case Op::SetStatus:
        case Op::SetLabel: {
            // s1 held 3, 2 or 1 in the chosen column and s3 held nothing; both end at 4.
            const int column = op == Op::SetPOV ? Outline::POV : op == Op::SetStatus ? Outline::status : Outline::label;
            outlineUndo::values(model, u"Set"_qs, ids({s1, s3}), {column}, [&] {
                model->setData(index(s1).siblingAtColumn(column), u"4"_qs);
                model->setData(index(s3).siblingAtColumn(column), u"4"_qs);
            });
            break;
        }
        }
    }
};

} // namespace

// Lets Op travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Op)

class tst_outlineUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Every test starts from reset settings, and then the revision behaviour below is set.
        settings().reset();
        // Merging and splitting rewrite texts: each of those writes adds a revision.
        settings().setRevisionsKeep(true);
        settings().setRevisionsSmartRemove(false);
    }

    void everyOutlineEditIsUndoneAndRedoneExactly_data()
    {
        QTest::addColumn<Op>("op");
        QTest::newRow("merging three scenes") << Op::Merge;
        QTest::newRow("splitting every text of a folder at a mark") << Op::SplitAtMark;
        QTest::newRow("splitting a text at the cursor") << Op::SplitAtCursor;
        QTest::newRow("deleting items of two folders") << Op::Delete;
        QTest::newRow("deleting a folder together with its text") << Op::DeleteFolderAndItsText;
        QTest::newRow("moving a scene up") << Op::MoveUp;
        QTest::newRow("moving items down in two folders") << Op::MoveDown;
        QTest::newRow("dragging two scenes into another folder") << Op::DragIntoFolder;
        QTest::newRow("dragging a copy of a folder") << Op::DragCopy;
        QTest::newRow("pasting two items after a scene") << Op::Paste;
        QTest::newRow("pasting into an empty folder") << Op::PasteIntoEmptyFolder;
        QTest::newRow("adding a text to an empty folder") << Op::AddText;
        QTest::newRow("duplicating a folder") << Op::Duplicate;
        QTest::newRow("renaming a folder") << Op::Rename;
        QTest::newRow("setting the POV of two scenes") << Op::SetPOV;
        QTest::newRow("setting the status of two scenes") << Op::SetStatus;
        QTest::newRow("setting the label of two scenes") << Op::SetLabel;
    }

    void everyOutlineEditIsUndoneAndRedoneExactly()
    {
        QFETCH(Op, op);
        Fixture f;
        QUndoStack *stack = f.project.undoStack();
        // The two snapshots must differ, or an edit that did nothing would pass every later
        // comparison.
        const QByteArray before = f.state();
        f.run(op);
        const QByteArray after = f.state();
        QVERIFY2(after != before, "the edit changed nothing");
        // Exactly one step, even for a nested Duplicate or a drop followed by a removal.
        QCOMPARE(stack->count(), 1);

        // Twice round, so that a step undone and redone can be undone again.
        for (int round = 0; round < 2; ++round) {
            stack->undo();
            QCOMPARE(f.state(), before);
            stack->redo();
            QCOMPARE(f.state(), after);
        }
        // Nothing of the project's IDs is handed out again by the round trips.
        const int next = f.model->nextAvailableID();
        stack->undo();
        QVERIFY(f.model->nextAvailableID() >= next);
    }

    void anUndoneMergeGivesBackBothTextsAndTheirMetadata()
    {
        Fixture f;
        const QString s1ID = f.s1->ID(), s2ID = f.s2->ID();
        // Whole XML forms of s1 and s2, including POV, notes, goal, revision and compile flag,
        // kept to compare after the undo.
        const QByteArray s1Form = f.s1->toXML(), s2Form = f.s2->toXML();
        f.run(Op::Merge);
        QCOMPARE(f.part->childCount(), 1);
        f.project.undoStack()->undo();
        QCOMPARE(f.part->childCount(), 3);
        // Looked up by their saved IDs, which the undo must give back.
        QCOMPARE(f.model->getItemByID(s1ID)->toXML(), s1Form);
        QCOMPARE(f.model->getItemByID(s2ID)->toXML(), s2Form);
        // The CR, the trailing spaces and the leading blank lines come back unchanged.
        QCOMPARE(f.model->getItemByID(s2ID)->text(), u"\n\nThird para.  \r\nwith a CR"_qs);
    }

    void editsMadeAfterAStepSurviveItsUndoAndRedo()
    {
        // Typing is not a step of the history: undoing a merge and redoing it must give back
        // what was typed into the merged text meanwhile.
        Fixture f;
        f.run(Op::Merge);
        // Set straight on the item, outside outlineUndo, so no step is added for it.
        f.s1->setData(Outline::text, u"Typed after the merge."_qs);
        const QByteArray typed = f.state();
        f.project.undoStack()->undo();
        f.project.undoStack()->redo();
        QCOMPARE(f.state(), typed);
    }

    void anEditThatChangesNothingLeavesNoStep()
    {
        Fixture f;
        // A move into one's own folder is refused by the model.
        outlineUndo::shape(f.model, u"Drag and Drop"_qs, {f.part->ID()}, [&] {
            std::unique_ptr<QMimeData> data(f.model->mimeData({f.model->indexFromItem(f.part)}));
            QVERIFY(!f.model->dropMimeData(data.get(), Qt::MoveAction, 0, 0, f.model->indexFromItem(f.s1)));
        });
        outlineUndo::values(f.model, u"Rename"_qs, {f.notes->ID()}, {Outline::title},
                            [&] { f.model->setData(f.model->indexFromItem(f.notes), u"Notes"_qs); });
        QCOMPARE(f.project.undoStack()->count(), 0);
    }

    void aModelWithoutAProjectSimplyEdits()
    {
        // A bare model with no Project around it; outlineUndo still has to run the edit.
        outlineModel model;
        auto *item = model.appendItem(Fixture::textItem(u"T"_qs, u"A##B"_qs));
        // "A##B" split at "##" leaves two items at the root.
        outlineUndo::shape(&model, u"Split"_qs, {item->ID()}, [&] { item->split(u"##"_qs); });
        QCOMPARE(model.rootItem()->childCount(), 2);
    }
};

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_outlineUndo)
#include "tst_outlineundo.moc"
