/*
 * Exercises worldModel, a tree of world-building elements with string IDs. The tests cover ID
 * allocation and reuse, the built-in empty data set, drag and drop in the model's own MIME format,
 * and searching fields while reporting where each hit lies. Each test except the search attaches a
 * QAbstractItemModelTester, which checks the model's signals and indexes after every change and
 * fails the test on a violation.
 */
#include "core/models/enums.h"
#include "core/models/worldmodel.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Enums;

class tst_worldModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldReuseFreedIDs()
    {
        worldModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStandardItem *a = model.addItem(QStringLiteral("A"));
        model.addItem(QStringLiteral("B"), a);
        model.addItem(QStringLiteral("C"));
        // A has ID "0"; removing the item with ID "1" frees that ID, and the next addItem takes it
        // instead of a new one.
        model.removeItem({model.indexByID(QStringLiteral("1"))});
        QStandardItem *d = model.addItem();
        QCOMPARE(model.itemID(d), QStringLiteral("1"));
        QCOMPARE(d->text(), QStringLiteral("New item"));
        QCOMPARE(model.itemByID(QStringLiteral("0")), a);
        QVERIFY(!model.itemByID(QStringLiteral("7")));
        // The list names row 0 twice, through columns 0 and 3, beside rows 1 and 2; each row is
        // removed once and the model ends empty.
        model.removeItem({model.index(0, 0), model.index(0, 3), model.index(1, 0), model.index(2, 0)});
        QCOMPARE(model.rowCount(), 0);
    }

    void shouldInsertEmptyDataSets()
    {
        worldModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(worldModel::dataSets(), QStringList{QStringLiteral("Fantasy world building")});
        QVERIFY(model.setEmptyData(QStringLiteral("Fantasy world building")));
        // Both inserts of the known set succeed and an unknown name returns false; afterwards
        // there are 10 top-level rows, and the check below requires every entry of listAll to have
        // its own ID.
        QVERIFY(model.setEmptyData(QStringLiteral("Fantasy world building")));
        QVERIFY(!model.setEmptyData(QStringLiteral("Unknown set")));
        QCOMPARE(model.rowCount(), 10);
        const auto all = model.listAll();
        QSet<QString> ids;
        for (const auto &entry : all)
            ids.insert(entry.id);
        QCOMPARE(ids.size(), all.size());
        QStandardItem *climate = model.item(0)->child(0);
        QCOMPARE(climate->text(), QStringLiteral("Climate"));
        QStandardItem *added = model.addItem(QStringLiteral("Rain"), climate);
        // path lists the ancestors nearest first, joined by " > ", without the item itself: Rain
        // sits under Climate, which sits under the first top-level row, "Physical"; a top-level
        // row's path is empty.
        QCOMPARE(model.path(added), QStringLiteral("Climate > Physical"));
        QCOMPARE(model.path(model.item(0)), QString());
        QVERIFY(model.data(model.index(0, 0), Qt::FontRole).value<QFont>().bold());
        QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    void shouldDragGroupWithChildOnce()
    {
        worldModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStandardItem *group = model.addItem(QStringLiteral("Group"));
        QStandardItem *child = model.addItem(QStringLiteral("Child"), group);
        QStandardItem *target = model.addItem(QStringLiteral("Target"));
        // The group appears twice, through columns 0 and 2, and its child is listed too although
        // it already lies inside the group.
        QModelIndexList dragged = {group->index(), group->index().siblingAtColumn(2), child->index()};
        std::unique_ptr<QMimeData> data(model.mimeData(dragged));
        QCOMPARE(model.mimeTypes(), QStringList{worldModel::mimeFormat});
        // Into itself: refused.
        QVERIFY(!model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, child->index()));
        // Row -1 under Target appends the tree as Target's child; removeItem then deletes the
        // originals, as a view does after a move, leaving Target as the only top-level row.
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, target->index()));
        model.removeItem(dragged);
        QCOMPARE(model.rowCount(), 1);
        QStandardItem *moved = model.item(0)->child(0);
        QCOMPARE(moved->text(), QStringLiteral("Group"));
        QCOMPARE(moved->rowCount(), 1);
        // The moved group and its child keep IDs "0" and "1".
        QCOMPARE(model.itemID(moved), QStringLiteral("0"));
        QCOMPARE(model.itemID(moved->child(0)), QStringLiteral("1"));
        QCOMPARE(model.path(moved->child(0)), QStringLiteral("Group > Target"));

        // A copy gets IDs of its own.
        std::unique_ptr<QMimeData> copy(model.mimeData({moved->index()}));
        // Copying the moved group to the top adds two items; with Target, Group and Child that
        // makes five, and all five IDs must differ.
        QVERIFY(model.dropMimeData(copy.get(), Qt::CopyAction, 0, 0, QModelIndex()));
        QSet<QString> ids;
        for (const auto &entry : model.listAll())
            ids.insert(entry.id);
        QCOMPARE(ids.size(), 5);
        QMimeData foreign;
        // An empty payload in the model's own format is refused.
        foreign.setData(worldModel::mimeFormat, QByteArray());
        QVERIFY(!model.dropMimeData(&foreign, Qt::MoveAction, -1, 0, QModelIndex()));
    }

    void shouldSearchWithPaths()
    {
        worldModel model;
        QStandardItem *a = model.addItem(QStringLiteral("Land"));
        QStandardItem *b = model.addItem(QStringLiteral("Town"), a);
        model.setData(b->index().siblingAtColumn(World::description), QStringLiteral("A rainy town"));
        // The search looks for "town" in any case in the name and description columns; Town's name
        // and its description each give one hit, the description second.
        const auto hits = model.searchOccurrences(QRegularExpression(QStringLiteral("town"),
                                                                     QRegularExpression::CaseInsensitiveOption),
                                                  {World::name, World::description});
        QCOMPARE(hits.size(), 2);
        // pos holds start and end, not a length: in "A rainy town" the match runs from 8 to 12.
        // The path starts with "World", goes down through Land and Town and ends with the field's
        // name.
        QCOMPARE(hits[1].pos.first(), (QPair<qsizetype, qsizetype>(8, 12)));
        QCOMPARE(hits[1].path, (QStringList{QStringLiteral("World"), QStringLiteral("Land"),
                                           QStringLiteral("Town"), QStringLiteral("Description")}));
        QCOMPARE(hits[1].id, QStringLiteral("1"));
    }
};

QTEST_MAIN(tst_worldModel)
#include "tst_worldmodel.moc"
