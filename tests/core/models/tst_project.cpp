/*
 * Checks two behaviours of a Project. First, its modified signal fires after a change to any of
 * its models, whether rows are added, removed or reset or a value is edited. Second, outline items
 * dropped as XML arrive without a stored path. In the data-driven test, each row supplies a
 * prepare step and the change under test, and both act on a fresh Project.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <functional>

// Every change of every model of a project, rows as well as values, tells the project it changed.
class tst_project : public QObject
{
    Q_OBJECT

    using Change = std::function<void(Project &)>;

private Q_SLOTS:
    // Each row pairs a setup with a change; the setup only creates what the change acts on, such
    // as the character that the removal row then deletes.
    void everyKindOfChangeMarksTheProjectModified_data()
    {
        QTest::addColumn<Change>("prepare");
        QTest::addColumn<Change>("change");
        const Change nothing = [](Project &) {};
        // Two texts are appended straight to the root item, so removeRows(0, 1) has a row to take
        // and still leaves one behind.
        const Change twoTexts = [](Project &p) {
            p.mdlOutline()->rootItem()->appendChild(std::make_unique<outlineItem>(p.mdlOutline(), QStringLiteral("A"), QStringLiteral("md")));
            p.mdlOutline()->rootItem()->appendChild(std::make_unique<outlineItem>(p.mdlOutline(), QStringLiteral("B"), QStringLiteral("md")));
        };
        QTest::newRow("a character added") << nothing << Change([](Project &p) { p.mdlCharacter()->addCharacter(); });
        QTest::newRow("a character removed") << Change([](Project &p) { p.mdlCharacter()->addCharacter(); })
                                             << Change([](Project &p) { p.mdlCharacter()->removeCharacter(p.mdlCharacter()->character(0)->ID()); });
        QTest::newRow("a text inserted") << nothing << Change([](Project &p) {
            p.mdlOutline()->insertItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("T"), QStringLiteral("md")), 0);
        });
        QTest::newRow("a text removed") << twoTexts << Change([](Project &p) { p.mdlOutline()->removeRows(0, 1); });
        QTest::newRow("a label added") << nothing << Change([](Project &p) { p.mdlLabels()->appendRow(new QStandardItem(QStringLiteral("L"))); });
        // The setup adds the row so that the change edits an existing item's text, covering a
        // value change rather than a row insertion.
        QTest::newRow("a status value changed") << Change([](Project &p) { p.mdlStatus()->appendRow(new QStandardItem(QStringLiteral("S"))); })
                                                << Change([](Project &p) { p.mdlStatus()->item(0)->setText(QStringLiteral("Done")); });
        QTest::newRow("a plot added") << nothing << Change([](Project &p) { p.mdlPlots()->addPlot(QStringLiteral("P")); });
        QTest::newRow("a world element added") << nothing << Change([](Project &p) { p.mdlWorld()->appendRow(new QStandardItem(QStringLiteral("W"))); });
        QTest::newRow("the flat data reset") << nothing << Change([](Project &p) { p.mdlFlatData()->clear(); });
    }
    void everyKindOfChangeMarksTheProjectModified()
    {
        QFETCH(Change, prepare);
        QFETCH(Change, change);
        Project project;
        prepare(project);
        // The spy is attached after prepare, so only signals caused by change are counted; more
        // than one signal is allowed.
        QSignalSpy modified(&project, &Project::modified);
        change(project);
        QVERIFY(modified.count() > 0);
    }

    void droppedItemsBringNoStoragePath()
    {
        Project project;
        auto *data = new QMimeData;
        data->setData(QStringLiteral("application/xml"),
                      "<outlineItems><outlineItem title=\"X\" type=\"md\" text=\"x\" lastPath=\"../../../victim.txt\">"
                      "<outlineItem title=\"Y\" type=\"markdown\" text=\"kept\" lastPath=\"/etc/passwd\"/></outlineItem></outlineItems>");
        // Row 0, column 0 under an invalid parent puts the dropped tree at the top of the outline.
        QVERIFY(project.mdlOutline()->dropMimeData(data, Qt::CopyAction, 0, 0, QModelIndex()));
        delete data;
        const outlineItem *x = project.mdlOutline()->rootItem()->child(0);
        QVERIFY(x);
        // The lastPath attributes in the XML end up empty for the top item and its nested child
        // alike.
        QCOMPARE(x->lastPath(), QString());
        QCOMPARE(x->child(0)->lastPath(), QString());
        // The child's type "markdown" comes back as "md", and its text is kept, so only the path
        // is discarded.
        QCOMPARE(x->child(0)->type(), QStringLiteral("md"));
        QCOMPARE(x->child(0)->text(), QStringLiteral("kept"));
    }
};

QTEST_MAIN(tst_project)
#include "tst_project.moc"
