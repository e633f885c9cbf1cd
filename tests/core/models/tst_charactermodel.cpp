/*
 * Tests the character model and its point-of-view filter through their public API: how IDs are
 * allocated, edits that store only real changes, filter rows that follow the source, the info rows
 * under each character, and search hits. init resets the settings before every test. Most tests
 * attach QAbstractItemModelTester, which checks the model's signals and indexes against Qt's
 * item-model rules while the test runs.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/characterpovmodel.h"
#include "core/models/enums.h"
#include "core/settings/settings.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace CC = Enums::Character;

class tst_characterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test, so no test sees settings left behind by an earlier one.
    void init() { settings().reset(); }

    void shouldNeverGiveAnIDTwice()
    {
        characterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A character added with no arguments gets the ID "0", the name "New character",
        // importance "0" and POV enabled.
        Character *a = model.addCharacter();
        Character *b = model.addCharacter(2, QStringLiteral("Bob"));
        QCOMPARE(a->ID(), QStringLiteral("0"));
        QCOMPARE(b->ID(), QStringLiteral("1"));
        QCOMPARE(a->name(), QStringLiteral("New character"));
        QCOMPARE(a->importance(), QStringLiteral("0"));
        QVERIFY(a->pov());
        // A removed ID stays taken: a reference to it must not name the newcomer.
        model.removeCharacter(QStringLiteral("0"));
        // The removed "0" is not reused; the next ID is "2".
        Character *c = model.addCharacter();
        QCOMPARE(c->ID(), QStringLiteral("2"));
        QCOMPARE(model.getCharacterByID(QStringLiteral("1")), b);
        // An empty ID matches no character and yields a null pointer.
        QVERIFY(!model.getCharacterByID(QString()));
        QCOMPARE(model.getCharactersByImportance().first().first(), b);
        // Also when the removed one held the highest ID, and for a model filled again later
        // (the project remembers the highest).
        model.removeCharacter(QStringLiteral("2"));
        model.removeCharacter(QStringLiteral("1"));
        QCOMPARE(model.rowCount(), 0);
        characterModel reopened;
        // A new model continues at "3" after "2" was used, so the highest ID outlives the model
        // that gave it out.
        QCOMPARE(reopened.addCharacter()->ID(), QStringLiteral("3"));
        // IDs read from a project count as used.
        reopened.addCharacter()->setData(CC::ID, QStringLiteral("9"));
        QCOMPARE(reopened.addCharacter()->ID(), QStringLiteral("10"));
    }

    void shouldStoreOnlyChangedValues()
    {
        characterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Character *a = model.addCharacter(1, QStringLiteral("Ann"));
        // Counts dataChanged signals, to show that an unchanged value emits none.
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex name = model.index(0, CC::name);
        // Writing the value already stored returns false and emits nothing.
        QVERIFY(!model.setData(name, QStringLiteral("Ann")));
        QCOMPARE(spy.count(), 0);
        // An edit through DisplayRole is refused; only the default role stores the new value.
        QVERIFY(!model.setData(name, QStringLiteral("Anna"), Qt::DisplayRole));
        QVERIFY(model.setData(name, QStringLiteral("Anna")));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(a->name(), QStringLiteral("Anna"));
        // A field that was never set reads back as an empty string.
        QCOMPARE(a->data(CC::epiphany).toString(), QString());
        QVERIFY(model.data(name, Qt::DecorationRole).isValid());
        a->setColor(Qt::red);
        QCOMPARE(a->color(), QColor(Qt::red));
    }

    void shouldFilterPointsOfView()
    {
        characterModel model;
        Character *a = model.addCharacter(0, QStringLiteral("A"));
        model.addCharacter(0, QStringLiteral("B"));
        // The filter model sits on top of the source model.
        characterPOVModel pov(&model);
        QAbstractItemModelTester tester(&pov, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(pov.rowCount(), 2);
        // Disabling POV hides the character only in the filter, which leaves B as its single row
        // with B's ID "1".
        a->setPOVEnabled(false);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(pov.rowCount(), 1);
        QCOMPARE(pov.name(0), QStringLiteral("B"));
        QCOMPARE(pov.ID(0), QStringLiteral("1"));
        a->setPOVEnabled(true);
        QCOMPARE(pov.rowCount(), 2);
        // Characters added and removed pass through the filter as rows inserted and removed.
        model.addCharacter(0, QStringLiteral("C"));
        QCOMPARE(pov.rowCount(), 3);
        // After A is removed, the filter keeps B and then C, in source order.
        model.removeCharacter(a->ID());
        QCOMPARE(pov.rowCount(), 2);
        QCOMPARE(pov.name(0), QStringLiteral("B"));
        QCOMPARE(pov.name(1), QStringLiteral("C"));
    }

    void shouldEditAndRemoveInfos()
    {
        characterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Character *a = model.addCharacter(0, QStringLiteral("A"));
        // characterInfosChanged fires once for each info that is added.
        QSignalSpy refresh(&model, &characterModel::characterInfosChanged);
        for (int i = 0; i < 4; ++i)
            model.addCharacterInfo(a->ID(), QStringLiteral("d%1").arg(i), QStringLiteral("v%1").arg(i));
        QCOMPARE(refresh.count(), 4);
        // A character's row in column 0 is the parent of its info rows, which have two columns,
        // with the value in column 1.
        const QModelIndex parent = model.index(0, 0);
        QCOMPARE(model.rowCount(parent), 4);
        QCOMPARE(model.columnCount(parent), 2);
        QCOMPARE(model.data(model.index(2, 1, parent)).toString(), QStringLiteral("v2"));
        QVERIFY(model.flags(model.index(2, 1, parent)) & Qt::ItemIsEditable);
        QVERIFY(model.setData(model.index(2, 1, parent), QStringLiteral("blue")));
        QCOMPARE(a->infos().at(2).value, QStringLiteral("blue"));
        // The list names row 1 twice. Rows 1 and 3 go, leaving d0 and d2, whose value was edited
        // to "blue" above.
        model.removeCharacterInfo(a->ID(), {1, 3, 1});
        QCOMPARE(a->listInfos(), (QList<QPair<QString, QString>>{{"d0", "v0"}, {"d2", "blue"}}));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    }

    void shouldReportInfoRowsInSearch()
    {
        characterModel model;
        Character *a = model.addCharacter(0, QStringLiteral("Ann"));
        model.addCharacterInfo(a->ID(), QStringLiteral("hair"), QStringLiteral("black"));
        model.addCharacterInfo(a->ID(), QStringLiteral("height"), QStringLiteral("tall"));
        model.addCharacterInfo(a->ID(), QStringLiteral("eyes"), QStringLiteral("blue"));
        // Searching the name and info columns finds "blue" only in the eyes info. Its first
        // position pair is (2, 0), and eyes is the third info, index 2.
        const auto hits = model.searchOccurrences(QRegularExpression(QStringLiteral("blue")),
                                                  {CC::name, CC::infos});
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].column, int(CC::infos));
        QCOMPARE(hits[0].pos.first(), (QPair<qsizetype, qsizetype>(2, 0)));
        QCOMPARE(hits[0].type, Enums::Model::Character);
        // The path runs from the category through the character's name down to the info section.
        QCOMPARE(hits[0].path, (QStringList{QStringLiteral("Characters"), QStringLiteral("Ann"),
                                           QStringLiteral("Detailed info")}));
        // A field never set is empty: the digit 0 of nothing is not found.
        QCOMPARE(model.searchOccurrences(QRegularExpression(QStringLiteral("0")), {CC::epiphany}).size(), 0);
    }
};

QTEST_MAIN(tst_characterModel)
#include "tst_charactermodel.moc"
