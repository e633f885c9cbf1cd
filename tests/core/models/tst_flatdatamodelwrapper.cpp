/*
 * Qt Test cases for the flat-data helpers. Values written with flatData::setValue into a
 * QStandardItemModel prepared by initFlatData are searched through flatDataModelWrapper. Cells
 * outside the model read back as empty. Outline items refer to the project's label and status
 * models by row number.
 */
#include "core/models/enums.h"
#include "core/models/flatdata.h"
#include "core/models/flatdatamodelwrapper.h"
#include "core/models/outlinemodel.h"
#include "core/models/outlineitem.h"
#include "core/models/project.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTest>

using namespace Enums;

class tst_flatDataModelWrapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both the title and the summary contain "dragon", yet a single hit is expected, because the
    // label columns from FlatDataSearchLabels cover the summary page and not the title. That hit
    // carries a null id and the path Summary > One page summary.
    void shouldSearchOnlySummaries()
    {
        QStandardItemModel model;
        flatData::initFlatData(&model);
        flatData::setValue(&model, flatData::infoRow, FlatInfo::title, QStringLiteral("Dragon tale"));
        flatData::setValue(&model, flatData::summaryRow, FlatData::summaryPage, QStringLiteral("A dragon."));
        flatDataModelWrapper wrapper(&model);
        const auto hits = wrapper.searchOccurrences(QRegularExpression(QStringLiteral("dragon"),
                                                                       QRegularExpression::CaseInsensitiveOption),
                                                    searchLabelColumns(FlatDataSearchLabels()));
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].type, Model::FlatData);
        QVERIFY(hits[0].id.isNull());
        QCOMPARE(hits[0].path, (QStringList{QStringLiteral("Summary"), QStringLiteral("One page summary")}));
        QCOMPARE(hits[0].title, QStringLiteral("One page summary"));
    }

    void shouldReadMissingCellsAsEmpty()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Only a title")));
        // The model holds one row of one column, so column 3 and row 1 both lie outside it and
        // must read as an empty QString rather than fail.
        QCOMPARE(flatData::value(&model, 0, 3), QString());
        QCOMPARE(flatData::value(&model, 1, 0), QString());
    }

    void shouldLookLabelsUpByRow()
    {
        Project project;
        for (QAbstractItemModel *m : project.models())
            QVERIFY(m);
        flatData::fillDefaultLabels(project.mdlLabels());
        flatData::fillDefaultStatus(project.mdlStatus());
        QCOMPARE(project.mdlLabels()->rowCount(), 6);
        // The defaults fill six label rows, and row 3 is expected to carry pure blue.
        QCOMPARE(flatData::labelColor(project.mdlLabels(), 3), QColor(0, 0, 255));
        auto *item = project.mdlOutline()->appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("T"), QStringLiteral("md")));
        // The label is stored as the text "3" and the status as 2, yet the searches below find the
        // item by the names held in those rows, not by the stored numbers.
        item->setData(Outline::label, QStringLiteral("3"));
        item->setData(Outline::status, 2);
        QCOMPARE(project.mdlOutline()->findItemsContaining(QStringLiteral("chapter"), {Outline::label}),
                 QStringList{item->ID()});
        QCOMPARE(project.mdlOutline()->findItemsContaining(QStringLiteral("first draft"), {Outline::status}),
                 QStringList{item->ID()});
        // References are by row: removing row 2 shifts what number 3 names.
        project.mdlLabels()->removeRow(2);
        // rowText accepts the row as a string or as an int; both "0" and 42, which is far past the
        // last row, read as an empty string.
        QCOMPARE(flatData::rowText(project.mdlLabels(), item->label()), QStringLiteral("Scene"));
        QCOMPARE(flatData::rowText(project.mdlLabels(), QStringLiteral("0")), QString());
        QCOMPARE(flatData::rowText(project.mdlLabels(), 42), QString());
    }
};

QTEST_MAIN(tst_flatDataModelWrapper)
#include "tst_flatdatamodelwrapper.moc"
