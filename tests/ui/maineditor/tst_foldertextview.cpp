/*
 * Checks the view that shows a folder's texts as one scrolling column. Each test builds an outline
 * model in memory, points the view at a folder or at the root, and then reads the result.
 * `layoutOf` walks the column's child widgets to recover the order of headings, texts and
 * separator lines. The large-book test counts built editors to show that only texts near the
 * visible area exist, then types into one of them to show the edit reaches its item.
 */
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditview.h"
#include "ui/maineditor/foldertextview.h"

#include <QFrame>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_FolderTextView : public QObject
{
    Q_OBJECT

    outlineItem *add(outlineModel &model, const QString &title, bool folder, outlineItem *parent = nullptr,
                     const QString &text = QString())
    {
        // Appends at top level when `parent` is null. Text goes through the model's `setData` on
        // the text column, so the model's change signals fire, and only when some text is given.
        outlineItem *item = model.appendItem(
            std::make_unique<outlineItem>(nullptr, title, folder ? u"folder"_s : u"md"_s),
            parent ? model.indexFromItem(parent) : QModelIndex());
        if (!text.isEmpty())
            model.setData(model.indexFromItem(item, Enums::Outline::text), text);
        return item;
    }

    // What the column shows, top to bottom: "# title" for headings, "text" for editors, "line".
    static QStringList layoutOf(folderTextView &view)
    {
        // Two levels are walked: each direct child widget of the container is a slot, and each
        // slot's children are read in creation order. A read-only editor counts as a heading, so
        // the result is only right if children order matches top-to-bottom order.
        QStringList shown;
        QWidget *container = view.widget();
        for (QObject *slot : container->children()) {
            auto *slotWidget = qobject_cast<QWidget *>(slot);
            if (!slotWidget)
                continue;
            for (QObject *child : slotWidget->children()) {
                if (auto *editor = qobject_cast<MDEditView *>(child))
                    shown << (editor->isReadOnly() ? u"# "_s + editor->toPlainText() : editor->toPlainText());
                else if (auto *line = qobject_cast<QFrame *>(child); line && line->frameShape() == QFrame::HLine)
                    shown << u"line"_s;
            }
        }
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Resetting settings once keeps values stored by other runs from changing what the view
        // builds.
        settings().reset();
    }

    void aFolderReadsAsOneColumnOfTitlesTextsAndLines()
    {
        outlineModel model;
        outlineItem *part = add(model, u"Part"_s, true);
        add(model, u"One"_s, false, part, u"First text."_s);
        add(model, u"Two"_s, false, part, u"Second text."_s);
        outlineItem *sub = add(model, u"Sub"_s, true, part);
        add(model, u"Three"_s, false, sub, u"Third text."_s);
        folderTextView view;
        view.resize(600, 2000);
        view.show();
        // The root's own heading comes first. A nested folder such as Sub gets its own heading,
        // and every text is followed by a line.
        view.setRoot(model.indexFromItem(part), &model, false, QString());
        // QTRY is needed because the editors appear only after events are processed.
        QTRY_COMPARE(view.editors().size(), 3);
        QCOMPARE(layoutOf(view), (QStringList{u"# Part"_s, u"First text."_s, u"line"_s, u"Second text."_s,
                                             u"line"_s, u"# Sub"_s, u"Third text."_s, u"line"_s}));
    }

    void aLongBookBuildsOnlyWhatIsSeenAndEditsReachTheModel()
    {
        outlineModel model;
        QList<outlineItem *> texts;
        const QString paragraph = u"The kiln breathed all night and the glass kept its colour. "_s.repeated(8);
        // 40 chapters of 50 scenes give 2000 texts. With the 40 chapter headings that makes 2040
        // entries.
        for (int chapter = 0; chapter < 40; ++chapter) {
            outlineItem *folder = add(model, u"Chapter %1"_s.arg(chapter), true);
            for (int scene = 0; scene < 50; ++scene)
                texts << add(model, u"Scene"_s, false, folder, paragraph);
        }
        folderTextView view;
        view.resize(700, 600);
        view.show();
        view.setRoot(QModelIndex(), &model, false, QString());
        QCOMPARE(view.entryCount(), 2040);
        QTRY_VERIFY(!view.editors().isEmpty());
        const qsizetype first = view.editors().size();
        // A 600-pixel view fits only a few of these long paragraphs, so far fewer than the 2000
        // texts get an editor.
        QVERIFY2(first < 60, qPrintable(QString::number(first)));

        // Scrolling to the end builds the last texts, not everything in between.
        QScrollBar *bar = view.verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_VERIFY(view.editorFor(model.indexFromItem(texts.last())));
        // Once the scroll has settled, one more `buildVisible` must still leave the total under
        // 200, which proves the texts between start and end were skipped.
        QTRY_COMPARE(bar->value(), bar->maximum());
        view.buildVisible();
        QVERIFY2(view.editors().size() < 200, qPrintable(QString::number(view.editors().size())));

        // Typing in a text of the column writes to its item as in its own tab.
        MDEditView *editor = view.editorFor(model.indexFromItem(texts.last()));
        QVERIFY(editor);
        editor->setFocus();
        // Ctrl+End puts the cursor after the whole paragraph, so the expected text is the
        // paragraph plus the typed words.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, u" The end."_s);
        // QTRY waits for the typing to be written back to the item.
        QTRY_COMPARE(texts.last()->data(Enums::Outline::text).toString(), paragraph + u" The end."_s);
        QCOMPARE(editor->statusTip(), texts.last()->path());
    }
};

QTEST_MAIN(tst_FolderTextView)
#include "tst_foldertextview.moc"
