/*
 * Exercises outlineModel, a tree model of folders and texts, through small trees checked on every
 * change by QAbstractItemModelTester. Each test builds items with the folder and text helpers and
 * edits the model through its public calls: append, remove, setData, mime drag and drop, XML load
 * and save, and search. It then asserts on IDs, word counts, row order and signals. The shared
 * Fixture gives a fixed tree whose IDs 1 to 5 follow the append order, so many checks name items
 * by those numbers. initTestCase runs first and switches the settings to test paths before
 * resetting them.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Enums;

namespace {
// Makes a detached folder item with no parent; the unique_ptr hands ownership to the model call
// that receives it.
std::unique_ptr<outlineItem> folder(const QString &title)
{
    return std::make_unique<outlineItem>(nullptr, title, QStringLiteral("folder"));
}

// Makes a detached text item of type md. The body is written only when non-empty, and each body's
// words feed the word counts checked below.
std::unique_ptr<outlineItem> text(const QString &title, const QString &body = QString())
{
    auto item = std::make_unique<outlineItem>(nullptr, title, QStringLiteral("md"));
    if (!body.isEmpty())
        item->setData(Outline::text, body);
    return item;
}

// Root: A (folder: A1 text, A2 folder: A21 text), B text
struct Fixture {
    // Declared before the tester, so the model is built before it and destroyed after it, and the
    // tester never watches a dead model.
    outlineModel model;
    // Checks the model's consistency after every insert, remove and data change, and fails the
    // running QtTest function on any breach.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // Pointers handed back by appendItem, used to find each item's index again.
    outlineItem *a = nullptr, *a1 = nullptr, *a2 = nullptr, *a21 = nullptr, *b = nullptr;
    // Appending in this order gives IDs 1 to 5 to A, A1, A2, A21 and B. A1 has 2 words, A21 has 1
    // and B has 3, so the tree holds 6 in all.
    Fixture()
    {
        a = model.appendItem(folder(QStringLiteral("A")));
        a1 = model.appendItem(text(QStringLiteral("A1"), QStringLiteral("one two")), model.indexFromItem(a));
        a2 = model.appendItem(folder(QStringLiteral("A2")), model.indexFromItem(a));
        a21 = model.appendItem(text(QStringLiteral("A21"), QStringLiteral("three")), model.indexFromItem(a2));
        b = model.appendItem(text(QStringLiteral("B"), QStringLiteral("four five six")));
    }
};
}

class tst_outlineModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at separate test locations, so resetting the settings does
    // not touch the user's own files.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        settings().reset();
    }

    // A fresh item does not take a freed ID: B's 5 is freed, yet C gets 6 and a lookup of 5 fails.
    // Without B the word count drops from 6 to 3. The deepest item, A21, sits at level 3 (A, A2,
    // A21).
    void shouldHandOutIncreasingIDs()
    {
        Fixture f;
        QCOMPARE(f.a->ID(), QStringLiteral("1"));
        QCOMPARE(f.b->ID(), QStringLiteral("5"));
        f.model.removeIndex(f.model.indexFromItem(f.b));
        auto *c = f.model.appendItem(text(QStringLiteral("C")));
        QCOMPARE(c->ID(), QStringLiteral("6"));
        QCOMPARE(f.model.getItemByID(QStringLiteral("6")), c);
        QVERIFY(!f.model.getItemByID(QStringLiteral("5")));
        QCOMPARE(f.model.rootItem()->wordCount(), 3);
        QCOMPARE(f.model.maxLevel(), 3);
        QCOMPARE(f.model.getItemByID(QStringLiteral("4"), f.a2), nullptr);
    }

    // After a load the next ID is one above the highest ID read, 57 + 1 = 58, even though the
    // deeper item carries the lower 3. Root to y spans two levels and "a b" is two words; an empty
    // model reports level 0.
    void shouldAnswerNextIDAfterLoad()
    {
        outlineModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.loadFromXML("<outlineItem title=\"Root\" ID=\"0\" type=\"folder\">"
                                  "<outlineItem title=\"x\" ID=\"57\" type=\"folder\">"
                                  "<outlineItem title=\"y\" ID=\"3\" type=\"md\" text=\"a b\"/>"
                                  "</outlineItem></outlineItem>").ok);
        QCOMPARE(model.requestNewID(), QStringLiteral("58"));
        QCOMPARE(model.maxLevel(), 2);
        QCOMPARE(model.rootItem()->wordCount(), 2);
        QCOMPARE(outlineModel().maxLevel(), 0);
    }

    // Only folders and the invalid root index accept drops, while texts can only be dragged. The
    // compile column is checkable and the word count is read-only. summarySentence has no label of
    // its own and returns its bare name.
    void shouldServeFlagsAndHeaders()
    {
        Fixture f;
        const QModelIndex folderIndex = f.model.indexFromItem(f.a);
        const QModelIndex textIndex = f.model.indexFromItem(f.a1);
        QVERIFY(f.model.flags(folderIndex) & Qt::ItemIsDropEnabled);
        QVERIFY(!(f.model.flags(textIndex) & Qt::ItemIsDropEnabled));
        QVERIFY(f.model.flags(textIndex) & Qt::ItemIsDragEnabled);
        QVERIFY(f.model.flags(QModelIndex()) & Qt::ItemIsDropEnabled);
        QVERIFY(f.model.flags(textIndex.siblingAtColumn(Outline::compile)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(f.model.flags(textIndex.siblingAtColumn(Outline::wordCount)) & Qt::ItemIsEditable));
        QCOMPARE(f.model.headerData(Outline::wordCount, Qt::Horizontal).toString(), QStringLiteral("Word count"));
        QCOMPARE(f.model.headerData(Outline::goalPercentage, Qt::Horizontal).toString(), QStringLiteral("%"));
        QCOMPARE(f.model.headerData(Outline::summarySentence, Qt::Horizontal).toString(), QStringLiteral("summarySentence"));
        QCOMPARE(f.model.columnCount(), 19);
    }

    // setData reports success either way. Writing B's own title back must emit no dataChanged, but
    // turning B into a folder must emit at least two.
    void shouldSignalOnlyRealChanges()
    {
        Fixture f;
        QSignalSpy spy(&f.model, &QAbstractItemModel::dataChanged);
        const QModelIndex title = f.model.indexFromItem(f.b, Outline::title);
        QVERIFY(f.model.setData(title, QStringLiteral("B")));
        QCOMPARE(spy.count(), 0);
        QVERIFY(f.model.setData(title.siblingAtColumn(Outline::type), QStringLiteral("folder")));
        QVERIFY(spy.count() >= 2);
    }

    // Four folders sit under top, with a child under row 1. The request lists row 1, row 3, the
    // child, and row 3 again at column 2.
    void shouldRemoveIndexesDeepestAndHighestFirst()
    {
        outlineModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto *top = model.appendItem(folder(QStringLiteral("top")));
        QList<outlineItem *> rows;
        for (int i = 0; i < 4; ++i)
            rows.append(model.appendItem(folder(QString::number(i)), model.indexFromItem(top)));
        auto *child = model.appendItem(text(QStringLiteral("child")), model.indexFromItem(rows[1]));
        QStringList order;
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&](const QModelIndex &parent, int first) {
                    // Records the title of each row just before it goes, which traces the removal
                    // order.
                    order.append(model.itemFromIndex(model.index(first, 0, parent))->title());
                });
        model.removeIndexes({model.indexFromItem(rows[1]), model.indexFromItem(rows[3]),
                             model.indexFromItem(child), model.indexFromItem(rows[3], 2)});
        // The child goes before its parent, then row 3 before row 1, so no removal shifts the row
        // of another one still pending. The second index of row 3 removes nothing more, which
        // leaves rows 0 and 2.
        QCOMPARE(order, (QStringList{QStringLiteral("child"), QStringLiteral("3"), QStringLiteral("1")}));
        QCOMPARE(top->childCount(), 2);
    }

    // Moving A into its own subfolder A2 is refused both when asked and when tried, while the same
    // data may move to the root.
    void shouldRefuseFolderIntoItsOwnSubfolder()
    {
        Fixture f;
        std::unique_ptr<QMimeData> data(f.model.mimeData({f.model.indexFromItem(f.a)}));
        const QModelIndex target = f.model.indexFromItem(f.a2);
        QVERIFY(!f.model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, target));
        QVERIFY(!f.model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, target));
        QVERIFY(f.model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, QModelIndex()));

        // A copy dropped there lands right after the copied folder.
        QVERIFY(f.model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, target));
        // The root now holds A, the copy and B. The copy brings A1, A2 and A21 with their 3 words,
        // so the total is 6 + 3 = 9.
        QCOMPARE(f.model.rootItem()->childCount(), 3);
        outlineItem *copy = f.model.rootItem()->child(1);
        QCOMPARE(copy->title(), QStringLiteral("A"));
        QCOMPARE(copy->childCountRecursive(), 3);
        QCOMPARE(f.model.rootItem()->wordCount(), 9);
    }

    void shouldGiveCopiesNewIDsAboveTheHighest()
    {
        Fixture f;
        // Raising the available IDs to 40 makes the copied A2 take 41 and its child A21 take 42.
        // With row -1 on the root, the copy lands last, at row 2.
        f.model.updateAvailableIDs(QStringLiteral("40"));
        std::unique_ptr<QMimeData> data(f.model.mimeData({f.model.indexFromItem(f.a2), f.model.indexFromItem(f.a21)}));
        QVERIFY(f.model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, QModelIndex()));
        outlineItem *copy = f.model.rootItem()->child(2);
        QCOMPARE(copy->title(), QStringLiteral("A2"));
        QCOMPARE(copy->ID(), QStringLiteral("41"));
        QCOMPARE(copy->child(0)->ID(), QStringLiteral("42"));
        // The folder travelled once, with its text inside.
        QCOMPARE(f.model.rootItem()->childCount(), 3);

        // Cut and paste keeps the IDs: after the delete they are free again.
        std::unique_ptr<QMimeData> cut(f.model.mimeData({f.model.indexFromItem(f.b)}));
        // After the paste the root holds A, the A2 copy and B at row 2, and B keeps 5.
        f.model.removeIndex(f.model.indexFromItem(f.b));
        QVERIFY(f.model.dropMimeData(cut.get(), Qt::CopyAction, -1, 0, QModelIndex()));
        QCOMPARE(f.model.rootItem()->child(2)->ID(), QStringLiteral("5"));
    }

    void shouldRenumberClashingChildrenOfAFreeParent()
    {
        Fixture f;
        // A pasted folder from elsewhere with a free ID whose text clashes with B.
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("application/xml"),
                      "<outlineItems><outlineItem title=\"X\" ID=\"30\" type=\"folder\">"
                      "<outlineItem title=\"Y\" ID=\"5\" type=\"md\"/></outlineItem></outlineItems>");
        std::unique_ptr<QMimeData> data(mime);
        // X keeps its free ID 30, but Y's 5 already belongs to B, so Y is renumbered to the next
        // ID, 31, and B keeps 5.
        QVERIFY(f.model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, QModelIndex()));
        outlineItem *x = f.model.rootItem()->child(2);
        QCOMPARE(x->ID(), QStringLiteral("30"));
        QCOMPARE(x->child(0)->ID(), QStringLiteral("31"));
        QCOMPARE(f.model.getItemByID(QStringLiteral("5")), f.b);
    }

    void shouldMoveFolderAndChildOnce()
    {
        Fixture f;
        std::unique_ptr<QMimeData> data(f.model.mimeData({f.model.indexFromItem(f.a2), f.model.indexFromItem(f.a21)}));
        // A21 lies inside A2, so decoding yields one top-level item, not two.
        const auto decoded = f.model.decodeMimeData(data.get());
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), size_t(1));
        // Move below B: the view removes the old rows afterwards.
        QVERIFY(f.model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, QModelIndex()));
        // Only the original A2 is removed, and its child A21 goes with it.
        f.model.removeIndexes({f.model.indexFromItem(f.a2)});
        QCOMPARE(f.model.rootItem()->childCount(), 3);
        outlineItem *moved = f.model.rootItem()->child(2);
        // The move keeps IDs 3 and 4, and a lookup of 4 now finds the moved child. A keeps only A1
        // with 2 words, so the total is still 2 + 3 + 1 = 6.
        QCOMPARE(moved->ID(), QStringLiteral("3"));
        QCOMPARE(moved->child(0)->ID(), QStringLiteral("4"));
        QCOMPARE(f.model.getItemByID(QStringLiteral("4")), moved->child(0));
        QCOMPARE(f.a->childCount(), 1);
        QCOMPARE(f.a->wordCount(), 2);
        QCOMPARE(f.model.rootItem()->wordCount(), 6);
    }

    void shouldRefuseMoveOntoTextAndForeignData()
    {
        Fixture f;
        std::unique_ptr<QMimeData> data(f.model.mimeData({f.model.indexFromItem(f.a1)}));
        // A move onto the text B is refused.
        QVERIFY(!f.model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, f.model.indexFromItem(f.b)));
        QMimeData foreign;
        foreign.setData(QStringLiteral("application/xml"), "<somethingElse/>");
        // XML whose root is not outlineItems does not decode, and truncated XML is refused at the
        // drop.
        QVERIFY(!f.model.decodeMimeData(&foreign));
        QVERIFY(!f.model.dropMimeData(&foreign, Qt::CopyAction, -1, 0, QModelIndex()));
        QMimeData broken;
        broken.setData(QStringLiteral("application/xml"), "<outlineItems><outline");
        QVERIFY(!f.model.dropMimeData(&broken, Qt::CopyAction, -1, 0, QModelIndex()));
        // A copy onto a text goes right after it.
        QVERIFY(f.model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, f.model.indexFromItem(f.a1)));
        // The A1 copy lands at A's row 1, which pushes A2 to row 2.
        QCOMPARE(f.a->child(1)->title(), QStringLiteral("A1"));
    }

    void shouldSaveAndLoadWholeTree()
    {
        QTemporaryDir dir;
        Fixture f;
        const QString file = dir.filePath(QStringLiteral("outline.xml"));
        // Saving also returns the bytes it wrote, with an XML declaration and items indented by
        // two spaces.
        const OutlineXmlResult saved = f.model.saveToXML(file);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QVERIFY(saved.data.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(saved.data.contains("\n  <outlineItem"));

        outlineModel other;
        QAbstractItemModelTester tester(&other, QAbstractItemModelTester::FailureReportingMode::QtTest);
        other.appendItem(text(QStringLiteral("old")));
        // The old item gives way to the saved tree. Here the file's path goes in with false, while
        // the other calls pass XML text itself.
        const OutlineXmlResult loaded = other.loadFromXML(file.toUtf8(), false);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        QCOMPARE(other.rootItem()->ID(), QStringLiteral("0"));
        QCOMPARE(other.rootItem()->childCount(), 2);
        // A and B sit at the top, with five items in all (A, A1, A2, A21, B), 6 words, and ID 4 is
        // A21 again.
        QCOMPARE(other.rootItem()->childCountRecursive(), 5);
        QCOMPARE(other.rootItem()->wordCount(), 6);
        QCOMPARE(other.getItemByID(QStringLiteral("4"))->title(), QStringLiteral("A21"));
        // Broken or foreign XML fails, the error names the html root, and the tree loaded before
        // stays as it was.
        QVERIFY(!other.loadFromXML("<broken").ok);
        const OutlineXmlResult foreign = other.loadFromXML("<html><body/></html>");
        QVERIFY(!foreign.ok);
        QVERIFY(foreign.error.contains(QStringLiteral("html")));
        QCOMPARE(other.rootItem()->childCount(), 2);
    }

    void shouldReportSearchHitsWithPositions()
    {
        Fixture f;
        // The new text "rain, more rain" matches at 0 and at 11, and each match gives its own
        // result.
        f.model.setData(f.model.indexFromItem(f.a21, Outline::text), QStringLiteral("rain, more rain"));
        const QRegularExpression rain(QStringLiteral("rain"));
        const auto results = f.model.searchOccurrences(rain, {Outline::text});
        QCOMPARE(results.size(), 2);
        QCOMPARE(results[0].id, f.a21->ID());
        QCOMPARE(results[0].column, int(Outline::text));
        QCOMPARE(results[0].pos.first().first, 0);
        QCOMPARE(results[1].pos.first().first, 11);
        QCOMPARE(results[0].type, Model::Outline);
        // The path starts with the model's name, then each title from A down, then the column's
        // label.
        QCOMPARE(results[0].path, (QStringList{QStringLiteral("Outline"), QStringLiteral("A"),
                                              QStringLiteral("A2"), QStringLiteral("A21"),
                                              QStringLiteral("Text")}));
        // An empty column list finds nothing. searchableItems counts the five items but not the
        // root.
        QCOMPARE(f.model.searchOccurrences(rain, {}).size(), 0);
        QCOMPARE(f.model.searchableItems().size(), 5);
    }

    void shouldEmptyModel()
    {
        Fixture f;
        // Rows 0 and 1 are A and B, and their children go with them, so no words remain. A further
        // removal on the empty model fails.
        QVERIFY(f.model.removeRows(0, 2));
        QCOMPARE(f.model.rowCount(), 0);
        QCOMPARE(f.model.rootItem()->wordCount(), 0);
        QVERIFY(!f.model.removeRows(0, 1));
    }
};

QTEST_MAIN(tst_outlineModel)
#include "tst_outlinemodel.moc"
