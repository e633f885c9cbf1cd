/*
 * Tests splitDialog, which splits the texts at the given outline indexes wherever a mark occurs.
 * The original keeps the first piece, and each later piece becomes a sibling after it, titled with
 * the original's title plus _2, _3 and so on. The field shows the mark with line breaks and tabs
 * escaped, and the default mark is a line of three dashes. An invalid index stands for the root,
 * so texts inside folders under it are split too, and an empty mark splits nothing.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/common/splitdialog.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Appends a text under parent, or under the root when parent is invalid, and sets its text.
outlineItem *addText(outlineModel &model, const QString &title, const QString &text,
                     const QModelIndex &parent = QModelIndex())
{
    auto item = std::make_unique<outlineItem>(nullptr, title, u"md"_qs);
    outlineItem *added = model.appendItem(std::move(item), parent);
    added->setData(Enums::Outline::text, text);
    return added;
}

// One "title=text" string per child, in order, so a single comparison checks order, titles and
// texts.
QStringList titles(const outlineItem *parent)
{
    QStringList result;
    for (const outlineItem *child : parent->children())
        result << child->title() + u'=' + child->text();
    return result;
}
} // namespace

class tst_SplitDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theDefaultMarkSplitsEverySelectedTextAtLinesOfThreeDashes()
    {
        outlineModel model;
        outlineItem *a = addText(model, u"A"_qs, u"one\n---\ntwo"_qs);
        outlineItem *b = addText(model, u"B"_qs, u"three\n---\nfour\n---\nfive"_qs);
        splitDialog dialog(nullptr, &model, {model.indexFromItem(a), model.indexFromItem(b)});
        // The default mark, escaped: a line break, three dashes and a line break.
        QCOMPARE(dialog.textValue(), u"\\n---\\n"_qs);
        QCOMPARE(dialog.windowTitle(), u"Split items"_qs);
        dialog.show();
        auto *field = dialog.findChild<QLineEdit *>();
        QVERIFY(field);
        QCOMPARE(field->text(), u"\\n---\\n"_qs);
        // Return accepts the dialog, which performs the split.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // "A" holding "one\n---\ntwo" becomes A=one followed by A_2=two, ahead of B and its
        // pieces.
        QCOMPARE(titles(model.rootItem()),
                 (QStringList{u"A=one"_qs, u"A_2=two"_qs, u"B=three"_qs, u"B_2=four"_qs, u"B_3=five"_qs}));
    }

    void aGivenMarkIsShownEscapedAndTheTitleNamesTheItem_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line breaks and tabs") << u"\n\t*\n"_qs << u"\\n\\t*\\n"_qs;
        QTest::newRow("a plain word") << u"CUT"_qs << u"CUT"_qs;
    }

    void aGivenMarkIsShownEscapedAndTheTitleNamesTheItem()
    {
        QFETCH(QString, mark);
        QFETCH(QString, shown);
        outlineModel model;
        outlineItem *scene = addText(model, u"Scene"_qs, u"x"_qs + mark + u"y"_qs);
        splitDialog dialog(nullptr, &model, {model.indexFromItem(scene)}, mark);
        QCOMPARE(dialog.textValue(), shown);
        QCOMPARE(dialog.windowTitle(), u"Split 'Scene'"_qs);
        dialog.accept();
        QCOMPARE(titles(model.rootItem()), (QStringList{u"Scene=x"_qs, u"Scene_2=y"_qs}));
    }

    void theRootStandsForAnInvalidIndexAndAnEmptyMarkSplitsNothing()
    {
        outlineModel model;
        outlineItem *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, u"Part"_qs, u"folder"_qs));
        addText(model, u"T"_qs, u"a\n---\nb"_qs, model.indexFromItem(folder));

        // An invalid index stands for the root; with the mark emptied, accepting changes nothing.
        splitDialog empty(nullptr, &model, {QModelIndex()});
        empty.setTextValue(QString());
        empty.accept();
        QCOMPARE(folder->childCount(), 1);

        // With the default mark, the root reaches T inside the folder and splits it into T and
        // T_2.
        splitDialog whole(nullptr, &model, {QModelIndex()});
        whole.accept();
        QCOMPARE(titles(folder), (QStringList{u"T=a"_qs, u"T_2=b"_qs}));
        // With no indexes, ask returns false.
        QVERIFY(!splitDialog::ask(nullptr, &model, {}));
    }
};

QTEST_MAIN(tst_SplitDialog)
#include "tst_splitdialog.moc"
