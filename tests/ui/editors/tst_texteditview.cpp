/*
 * Drives textEditView, and once MDEditView, through QTest against a 3×3 QStandardItemModel or an
 * outlineModel to pin down how a field binds to a model cell and writes typing back: at once on a
 * space, after a pause timer, on losing focus or on submit. init() resets the shared settings and
 * builds the model plus a shown, active editor that displays column 1, and cleanup() destroys the
 * editor before the model it watches. Further tests check paragraph layout and direction, pasting,
 * background repaints, width and zoom taken from the shared "textEditor" settings, and spelling
 * menus served by backends registered with Spellchecker, which those tests clear again when done.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/enums.h"
#include "core/settings/settings.h"
#include "core/spelling/basicdictionary.h"
#include "core/spelling/enchantbackend.h"
#include "core/spelling/spellbackend.h"
#include "core/spelling/spellchecker.h"
#include "ui/editors/mdeditview.h"
#include "ui/editors/texteditview.h"
#include "common/requirements.h"

#include <array>
#include <QVBoxLayout>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {
// Reads the text of one model item, by default in column 1, the column the fields here are set to
// show; the item is dereferenced directly, so the row and column must hold one.
QString cell(const QStandardItemModel &model, int row, int column = 1)
{
    return model.item(row, column)->text();
}
} // namespace

class tst_TextEditView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so what the tests write through the
    // settings or dictionaries stays apart from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void shouldWriteOnceAfterAPauseAndAtOnceAfterASpace_data();
    void shouldWriteOnceAfterAPauseAndAtOnceAfterASpace();
    void shouldWriteWhenLeavingTheField();
    void shouldIgnoreChangesOutsideTheBoundCell_data();
    void shouldIgnoreChangesOutsideTheBoundCell();
    void shouldKeepCursorAndUndoOnItsOwnEchoButTakeChangesMadeElsewhere();
    void shouldKeepTypingThatWaitsForItsPauseOverAReload();
    void shouldLetGoOfARemovedRow();
    void shouldNeverWriteBackOlderTextOfACellShownTwice();
    void shouldOfferNoUndoRightAfterShowingACell();
    void shouldShowVariousForDifferingCellsAndWriteAllOnlyWhenTyped();
    void shouldWriteSeparatorsAsNewlinesAndKeepNonBreakingSpaces();
    void shouldWriteSeparatorsOfALongTextAsNewlinesAndNothingElse();
    void paragraphsAtFullLineSpacingAndLeftAlignedLookAsWithoutThem_data();
    void paragraphsAtFullLineSpacingAndLeftAlignedLookAsWithoutThem();
    void shouldFindEachParagraphsDirectionAsQtDoes_data();
    void shouldFindEachParagraphsDirectionAsQtDoes();
    void shouldLayOutForTheResolutionOfItsScreen();
    void shouldPasteOnlyText();
    void shouldApplyTextEditorSettingsToOutlineTextsOnly();
    void shouldRepaintOnlyTheTextAreaOnASolidBackground_data();
    void shouldRepaintOnlyTheTextAreaOnASolidBackground();
    void shouldKeepOnlyTheWrittenParagraphShaped();
    void shouldZoomEveryOutlineTextWithControlWheel();
    void shouldOfferDictionaryEntriesForMisspelledWords();
    void shouldOfferCreationEntriesOnlyForASelectedOrMisspelledWord();
    void shouldReadNoDictionaryToTurnSpellingOff();

private:
    // Rebuilt for each test by init() and released by cleanup().
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<textEditView> edit;
    std::unique_ptr<QTemporaryDir> dictFolder;
};

void tst_TextEditView::init()
{
    // The settings are shared by every field and changed by several tests (font, background,
    // width), so each test starts from reset values.
    settings().reset();
    // Every cell holds "r<row>c<column>"; for example row 1, column 1 holds "r1c1", which the
    // tests compare against after typing.
    model = std::make_unique<QStandardItemModel>(3, 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            model->setItem(row, column, new QStandardItem(u"r%1c%2"_s.arg(row).arg(column)));
    edit = std::make_unique<textEditView>(nullptr, QModelIndex(), QString(), false, true);
    // Column 1 is shown and written whatever column the bound index is in, as the binding to
    // column 2 further down checks.
    edit->setColumn(1);
    edit->resize(300, 200);
    edit->show();
    edit->activateWindow();
    // QTest key events reach the field only through an active window with focus; without this wait
    // key clicks could be lost and the timing checks would fail at random.
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
}

void tst_TextEditView::cleanup()
{
    // Destroying the editor first means it never outlives the model whose signals it is connected
    // to.
    edit.reset();
    model.reset();
}

void tst_TextEditView::shouldWriteOnceAfterAPauseAndAtOnceAfterASpace_data()
{
    // Each row types a string and says whether it is written at once: "abc" waits for the pause
    // timer, while "abc " is written as the space is typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("writtenAtOnce");
    QTest::newRow("three letters then a pause") << u"abc"_s << false;
    QTest::newRow("three letters and a space") << u"abc "_s << true;
}

void tst_TextEditView::shouldWriteOnceAfterAPauseAndAtOnceAfterASpace()
{
    QFETCH(QString, typed);
    QFETCH(bool, writtenAtOnce);
    // GIVEN an empty cell bound to the field
    model->item(0, 1)->setText(QString());
    // A column-0 index of row 0 binds the field to that row's column 1, the cell just emptied.
    edit->setCurrentModelIndex(model->index(0, 0));
    QVERIFY(edit->isEnabled());
    edit->setFocus();
    // The spy starts after binding, so only writes caused by typing are counted.
    QSignalSpy writes(model.get(), &QStandardItemModel::dataChanged);
    // WHEN typing
    QTest::keyClicks(edit.get(), typed);
    // THEN the cell gets the text once, at the space or after the pause
    QCOMPARE(cell(*model, 0) == typed, writtenAtOnce);
    // Right after typing: one write for the row ending in a space, none yet for the other.
    QCOMPARE(writes.size(), writtenAtOnce ? 1 : 0);
    // QTRY waits until the pause has passed; the count of one afterwards means the write made at
    // the space leaves no second write behind it.
    QTRY_COMPARE(cell(*model, 0), typed);
    QTRY_VERIFY(!edit->updateTimer()->isActive());
    QCOMPARE(writes.size(), 1);
    QCOMPARE(edit->toPlainText(), typed);
}

void tst_TextEditView::shouldWriteWhenLeavingTheField()
{
    edit->setCurrentModelIndex(model->index(1, 1));
    edit->setFocus();
    // Ctrl+End puts the cursor after "r1c1", so the typed letter is appended.
    QTest::keyClick(edit.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit.get(), u"x"_s);
    // The pause has not passed yet, so the cell is unchanged.
    QCOMPARE(cell(*model, 1), u"r1c1"_s);
    QVERIFY(edit->hasFocus());
    // Losing focus writes the pending text straight away, with no wait needed before the check.
    edit->clearFocus();
    QCOMPARE(cell(*model, 1), u"r1c1x"_s);
}

void tst_TextEditView::shouldIgnoreChangesOutsideTheBoundCell_data()
{
    // Each row names a change that lands outside the bound cell, which is top-level row 1, column
    // 1.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("childRow");
    QTest::newRow("another column of the same row") << 1 << 2 << false;
    QTest::newRow("another row") << 2 << 1 << false;
    // Row 1, column 1 under item (0, 0): the same row and column numbers under another parent, so
    // matching on row and column alone would take it for the bound cell.
    QTest::newRow("the same row under another parent") << 1 << 1 << true;
}

void tst_TextEditView::shouldIgnoreChangesOutsideTheBoundCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, childRow);
    auto *parent = model->item(0, 0);
    for (int r = 0; r < 3; ++r)
        parent->appendRow({new QStandardItem(u"child"_s), new QStandardItem(u"child"_s)});
    edit->setCurrentModelIndex(model->index(1, 1));
    edit->setFocus();
    QTest::keyClick(edit.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit.get(), u"ab"_s);
    // Waiting for the write first leaves field and model in agreement, so any later change of the
    // field's text could only come from the unrelated change.
    QTRY_COMPARE(cell(*model, 1), u"r1c1ab"_s);
    // Moving left leaves the cursor away from the end, a position a reload of the text would not
    // keep.
    QTest::keyClick(edit.get(), Qt::Key_Left);
    const int position = edit->textCursor().position();
    // An unrelated change arrives with the bound row in the middle of a multi-row range.
    if (childRow)
        parent->child(1, 1)->setText(u"changed"_s);
    else
        model->item(row, column)->setText(u"changed"_s);
    // A reload would replace the text, move the cursor and empty the undo stack; all three are
    // checked to stay as they were.
    QCOMPARE(edit->toPlainText(), u"r1c1ab"_s);
    QCOMPARE(edit->textCursor().position(), position);
    QVERIFY(edit->document()->isUndoAvailable());
}

void tst_TextEditView::shouldKeepCursorAndUndoOnItsOwnEchoButTakeChangesMadeElsewhere()
{
    edit->setCurrentModelIndex(model->index(0, 2)); // any column: the configured one is shown
    QCOMPARE(edit->toPlainText(), u"r0c1"_s);
    QCOMPARE(edit->currentIndex().column(), 1);
    edit->setFocus();
    QTest::keyClick(edit.get(), Qt::Key_End);
    QTest::keyClicks(edit.get(), u"ab"_s);
    QTest::keyClick(edit.get(), Qt::Key_Left);
    // The space sits between "a" and "b".
    QTest::keyClick(edit.get(), Qt::Key_Space); // writes at once; the model echoes it
    QCOMPARE(cell(*model, 0), u"r0c1a b"_s);
    // "r0c1a " is 6 characters, so the cursor is still right after the space: the model's echo of
    // the write did not reset the text.
    QCOMPARE(edit->textCursor().position(), 6);
    QVERIFY(edit->document()->isUndoAvailable());
    // Undo removes the space in the field at once; the undone text reaches the model only after
    // the pause, hence the QTRY.
    QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), u"r0c1ab"_s);
    QTRY_COMPARE(cell(*model, 0), u"r0c1ab"_s);

    // Bound again to the same cell, nothing moves.
    const int at = edit->textCursor().position();
    edit->setCurrentModelIndex(model->index(0, 1));
    QCOMPARE(edit->textCursor().position(), at);
    // The undone space can still be redone, so binding the same cell again did not reload the
    // document.
    QVERIFY(edit->document()->isRedoAvailable());

    // A change made elsewhere replaces the text.
    model->item(0, 1)->setText(u"from elsewhere"_s);
    QCOMPARE(edit->toPlainText(), u"from elsewhere"_s);
    // The new text comes from the model itself, so nothing is left pending to write back.
    QVERIFY(!edit->updateTimer()->isActive());

    // Unbinding empties and disables the field.
    edit->setCurrentModelIndex(QModelIndex());
    QVERIFY(!edit->isEnabled());
    QVERIFY(edit->toPlainText().isEmpty());
    // Unbinding writes nothing: the cell keeps the text set from elsewhere.
    QCOMPARE(cell(*model, 0), u"from elsewhere"_s);
}

void tst_TextEditView::shouldKeepTypingThatWaitsForItsPauseOverAReload()
{
    edit->setCurrentModelIndex(model->index(0, 1));
    edit->setFocus();
    QTest::keyClick(edit.get(), Qt::Key_End);
    QTest::keyClicks(edit.get(), u"xyz"_s);
    // Typing is pending: the pause timer runs.
    QVERIFY(edit->updateTimer()->isActive());
    // An outside change arrives while typed text waits for its pause; the field keeps the typed
    // text and then writes it over that change.
    model->item(0, 1)->setText(u"elsewhere"_s);
    QCOMPARE(edit->toPlainText(), u"r0c1xyz"_s);
    QTRY_COMPARE(cell(*model, 0), u"r0c1xyz"_s);
}

void tst_TextEditView::shouldLetGoOfARemovedRow()
{
    edit->setCurrentModelIndex(model->index(1, 1));
    QCOMPARE(edit->toPlainText(), u"r1c1"_s);
    // Removing the bound row unbinds the field, leaving it disabled and empty.
    model->removeRow(1);
    QVERIFY(!edit->isEnabled());
    QVERIFY(edit->toPlainText().isEmpty());
    // A new model (another project) gets the writes of the cells bound in it.
    QStandardItemModel other(1, 2);
    other.setItem(0, 1, new QStandardItem(u"other"_s));
    edit->setCurrentModelIndex(other.index(0, 1));
    edit->setFocus();
    // The cursor is at the start after binding, so "k " lands before "other", and its space writes
    // it at once.
    QTest::keyClicks(edit.get(), u"k "_s);
    QCOMPARE(other.item(0, 1)->text(), u"k other"_s);
    // The old model's cells are left alone.
    QCOMPARE(cell(*model, 0), u"r0c1"_s);
}

void tst_TextEditView::shouldShowVariousForDifferingCellsAndWriteAllOnlyWhenTyped()
{
    edit->setPlaceholderText(u"Full summary"_s);
    const QList<QModelIndex> three{model->index(0, 0), model->index(1, 0), model->index(2, 0)};
    for (int row = 0; row < 3; ++row)
        model->item(row, 1)->setText(u"same"_s);
    // Three column-0 indexes bind the field to column 1 of three rows; equal texts are shown as
    // that one text.
    edit->setCurrentModelIndexes(three);
    QCOMPARE(edit->toPlainText(), u"same"_s);

    model->item(2, 1)->setText(u"other"_s);
    // One differing cell empties the field and replaces the placeholder with "Various".
    QVERIFY(edit->toPlainText().isEmpty());
    QCOMPARE(edit->placeholderText(), u"Various"_s);

    // Clicking in and out changes nothing.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    edit->clearFocus();
    // Focus leaving without typing writes nothing, so the differing cells are not overwritten with
    // the empty text.
    QCOMPARE(cell(*model, 0), u"same"_s);
    QCOMPARE(cell(*model, 2), u"other"_s);

    // One letter reaches all three.
    edit->setFocus();
    QTest::keyClicks(edit.get(), u"z"_s);
    // Typing writes the field's whole text, here "z", to every bound cell after the pause.
    QTRY_COMPARE(cell(*model, 2), u"z"_s);
    QCOMPARE(cell(*model, 0), u"z"_s);
    QCOMPARE(cell(*model, 1), u"z"_s);

    // Back to one cell: the field's own placeholder returns.
    model->item(1, 1)->setText(u"different"_s);
    // Still "Various": row 1 now differs from the other two.
    QCOMPARE(edit->placeholderText(), u"Various"_s);
    edit->setCurrentModelIndex(model->index(1, 1));
    // Binding one cell brings back the placeholder set at the start.
    QCOMPARE(edit->placeholderText(), u"Full summary"_s);
    QCOMPARE(edit->toPlainText(), u"different"_s);
}

void tst_TextEditView::shouldWriteSeparatorsAsNewlinesAndKeepNonBreakingSpaces()
{
    model->item(0, 1)->setText(QString());
    edit->setCurrentModelIndex(model->index(0, 1));
    edit->setFocus();
    // A non-breaking space sits between "a" and "b".
    QTest::keyClicks(edit.get(), u"a\u00A0b"_s);
    QTest::keyClick(edit.get(), Qt::Key_Return);
    QTest::keyClicks(edit.get(), u"c"_s);
    QClipboard *clipboard = QApplication::clipboard();
    // The pasted text holds U+2028, a line separator, which goes into the document as it is.
    clipboard->setText(u"d\u2028e"_s);
    QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
    // submit writes at once, with no pause to wait for.
    edit->submit();
    QCOMPARE(cell(*model, 0), u"a\u00A0b\nc" u"d\ne"_s);
}

void tst_TextEditView::shouldWriteSeparatorsOfALongTextAsNewlinesAndNothingElse()
{
    // Characters at and around the separators' codes, at every offset of a long text.
    const QString others =
        u"\u201Cquoted\u201D \u2014 \u6F22\u5B57 \u2027\u202A\uFDCF\uFDD2\uFFFD\u00A0\u1FFF\u2000"_s;
    QString expected;
    // Each line starts at the next offset into others, so its characters fall at every distance
    // from the line starts; lines are added until the text passes 3000 characters.
    for (int i = 0; expected.size() < 3000; ++i)
        expected += others.mid(i % others.size()) + u" words\n"_s;
    model->item(0, 1)->setText(expected);
    edit->setCurrentModelIndex(model->index(0, 1));
    // Line separators (pasted, or from Shift+Return) at a few places as well.
    for (const int at : {0, 31, 32, 33, 1000, 2047}) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(at);
        cursor.insertText(QString(QChar(0x2028)));
        expected.insert(at, u'\n');
    }
    // toIdealText has to turn each U+2028 into '\n' and leave every other character unchanged.
    QCOMPARE(edit->toIdealText(), expected);
}

void tst_TextEditView::paragraphsAtFullLineSpacingAndLeftAlignedLookAsWithoutThem_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    for (const auto &[family, points] : {std::pair{u"Sans"_s, 9.0}, std::pair{u"Sans"_s, 12.0},
                                         std::pair{u"Sans"_s, 17.5}, std::pair{u"Serif"_s, 12.0},
                                         std::pair{u"Monospace"_s, 11.0}})
        QTest::addRow("%s %g pt", qPrintable(family), points) << family << points;
}

void tst_TextEditView::paragraphsAtFullLineSpacingAndLeftAlignedLookAsWithoutThem()
{
    // The editors leave a 100 % line height and left alignment unset, as Qt reads the format
    // for every line it moves.
    QFETCH(QString, family);
    QFETCH(double, points);
    QFont font(family);
    font.setPointSizeF(points);
    // Wrapping lines, an empty paragraph, markup marks, a heading line and a right-to-left
    // paragraph, repeated three times.
    const QString text = u"A paragraph long enough to wrap over several lines of the page, with "
                         u"**markup** and \u6F22\u5B57.\n\nAnother one.\n# A heading\n"
                         u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD, a line written "
                         u"from right to left that wraps as well\n"_s.repeated(3);
    // Both formats carry the same margins, so they differ only in line height and alignment.
    QTextBlockFormat unset;
    unset.setTopMargin(5);
    unset.setBottomMargin(5);
    QTextBlockFormat full = unset;
    full.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    full.setAlignment(Qt::AlignLeft);
    // Lays out a fresh document 300 wide with the format on every block and lists each block's
    // bounding rectangle followed by the rectangles of its lines.
    const auto lines = [&](const QTextBlockFormat &format) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setPlainText(text);
        QTextCursor cursor(&document);
        cursor.select(QTextCursor::Document);
        cursor.setBlockFormat(format);
        document.setTextWidth(300);
        QList<QRectF> rects;
        for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
            rects << document.documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                rects << block.layout()->lineAt(i).rect();
        }
        return rects;
    };
    // Equal lists show that a 100 % proportional line height and left alignment move nothing on
    // any of the listed fonts.
    QCOMPARE(lines(full), lines(unset));
}

void tst_TextEditView::shouldFindEachParagraphsDirectionAsQtDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed"); // into the empty second paragraph
    // Each row gives a text whose second paragraph is empty and what is typed into it.
    QTest::newRow("left to right only") << u"One line.\n\n3 + 4\n"_s << u"plain"_s;
    QTest::newRow("Hebrew shown")
        << u"One line.\n\n\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD\nEnd"_s << u"x"_s;
    QTest::newRow("Arabic typed") << u"One line.\n\nEnd"_s << u"\u0633\u0644\u0627\u0645"_s;
    QTest::newRow("Hebrew after digits typed") << u"One line.\n\nEnd"_s << u"12 \u05D0"_s;
    // Adlam letters lie beyond the first Unicode plane, so each one is a surrogate pair in the
    // QString.
    QTest::newRow("Adlam, beyond the first plane, typed")
        << u"One line.\n\nEnd"_s << QString::fromUcs4(U"\U0001E900\U0001E901");
}

void tst_TextEditView::shouldFindEachParagraphsDirectionAsQtDoes()
{
    // GIVEN a text shown in the field
    QFETCH(QString, text);
    QFETCH(QString, typed);
    model->item(0, 1)->setText(text);
    edit->setCurrentModelIndex(model->index(0, 1));
    edit->setFocus();
    // WHEN letters are typed into its empty second paragraph
    QTextCursor cursor(edit->document()->findBlockByNumber(1));
    edit->setTextCursor(cursor);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // A high surrogate starts a pair; both halves go in one key event so the letter arrives
        // whole, and i then skips the low half.
        const qsizetype length = typed.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit.get(), Qt::Key_unknown, typed.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
    // Lets the field handle what the key events set off before its text is read.
    QCoreApplication::processEvents();
    QVERIFY(edit->toPlainText().contains(typed));
    // THEN every paragraph runs in the direction Qt finds for it by its first letter
    QTextDocument plain;
    plain.setPlainText(edit->toPlainText());
    QCOMPARE(plain.blockCount(), edit->document()->blockCount());
    QTextBlock expected = plain.firstBlock();
    for (QTextBlock block = edit->document()->firstBlock(); block.isValid();
         block = block.next(), expected = expected.next()) {
        QCOMPARE(block.textDirection(), expected.textDirection());
        // Laying out the block first means its QTextLayout carries its text option when it is read
        // on the next line.
        edit->document()->documentLayout()->blockBoundingRect(block);
        QCOMPARE(block.layout()->textOption().textDirection(), expected.textDirection());
    }
}

void tst_TextEditView::shouldLayOutForTheResolutionOfItsScreen()
{
    // The layout asks its own device, not the widget: the answers and the lines are the same.
    model->item(0, 1)->setText(u"A paragraph long enough to wrap over several lines. "_s.repeated(20));
    edit->setCurrentModelIndex(model->index(0, 1));
    QAbstractTextDocumentLayout *layout = edit->document()->documentLayout();
    // The paint device the document's layout measures against.
    QPaintDevice *device = layout->paintDevice();
    QVERIFY(device);
    QCOMPARE(device->logicalDpiX(), edit->viewport()->logicalDpiX());
    QCOMPARE(device->logicalDpiY(), edit->viewport()->logicalDpiY());
    QCOMPARE(device->devicePixelRatioF(), edit->viewport()->devicePixelRatioF());
    const QSizeF size = edit->document()->size();
    // Swapping in the viewport and marking the whole text dirty redoes the layout; an unchanged
    // size means both devices give the same lines.
    layout->setPaintDevice(edit->viewport());
    edit->document()->markContentsDirty(0, edit->document()->characterCount());
    QCOMPARE(edit->document()->size(), size);
    // Puts the layout's own device back for the rest of the test.
    layout->setPaintDevice(device);
}

void tst_TextEditView::shouldPasteOnlyText()
{
    model->item(0, 1)->setText(QString());
    edit->setCurrentModelIndex(model->index(0, 1));
    edit->setFocus();
    // The clipboard takes ownership of the mime data passed to setMimeData.
    auto *data = new QMimeData;
    data->setHtml(u"<b>bold</b>"_s);
    data->setText(u"bold"_s);
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), u"bold"_s);
    // No bold weight in the document's HTML: the HTML part of the clipboard was not used.
    QVERIFY(!edit->document()->toHtml().contains(u"font-weight:700"_s));
}

void tst_TextEditView::shouldRepaintOnlyTheTextAreaOnASolidBackground_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("shown"); // below the text; invalid: not checked
    QTest::addColumn<bool>("onlyTextArea");
    QTest::newRow("solid colour") << u"#f4e8c8"_s << false << QColor(0xf4, 0xe8, 0xc8) << true;
    // Left empty, the setting gives way to the style's Base colour.
    QTest::newRow("left empty: the style's") << QString() << false
                                             << QApplication::palette().color(QPalette::Base) << true;
    // Transparent: the red window is expected to show through.
    QTest::newRow("transparent") << u"#f4e8c8"_s << true << QColor(Qt::red) << false;
    // A colour with an alpha part; what it blends to is not checked, only the repaints.
    QTest::newRow("see-through colour") << u"#80f4e8c8"_s << false << QColor() << false;
}

// Qt shapes a paragraph's lines anew for each paint and cursor move unless its layout keeps
// them: the paragraph being written keeps them, and only that one (memory stays flat).
void tst_TextEditView::shouldKeepOnlyTheWrittenParagraphShaped()
{
    model->item(0, 1)->setText(u"First paragraph.\nSecond paragraph.\nThird."_s);
    edit->setCurrentModelIndex(model->index(0, 0));
    edit->setFocus();
    // Lists the numbers of the blocks whose layout keeps its shaping cache.
    const auto keeping = [&] {
        QList<int> blocks;
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            if (block.layout()->cacheEnabled())
                blocks << block.blockNumber();
        }
        return blocks;
    };
    edit->moveCursor(QTextCursor::Start);
    // Typing in block 0 makes it the paragraph being written.
    QTest::keyClicks(edit.get(), u"A "_s);
    QCOMPARE(keeping(), QList<int>{0});
    QTest::keyClick(edit.get(), Qt::Key_Down);
    QTest::keyClick(edit.get(), Qt::Key_Down);
    // Two Down presses from block 0 reach block 2, which is now the only one keeping its shapes.
    QCOMPARE(keeping(), QList<int>{2});
    QTest::keyClick(edit.get(), Qt::Key_Return);
    // Return splits block 2, and "New" goes into the new block 3.
    QTest::keyClicks(edit.get(), u"New"_s);
    QCOMPARE(keeping(), QList<int>{3});
    // Another text in the field: its old paragraphs are let go, the new one kept.
    edit->setCurrentModelIndex(model->index(1, 0));
    edit->moveCursor(QTextCursor::End);
    // The newly bound "r1c1" has a single block, 0, and no block of the old text is still listed.
    QCOMPARE(keeping(), QList<int>{0});
}

void tst_TextEditView::shouldRepaintOnlyTheTextAreaOnASolidBackground()
{
    QFETCH(QString, background);
    QFETCH(bool, transparent);
    QFETCH(QColor, shown);
    QFETCH(bool, onlyTextArea);
    // GIVEN an outline text shown over a red window, under the writer's background setting
    outlineModel outline;
    auto *item = outline.appendItem(std::make_unique<outlineItem>(nullptr, u"A"_s, u"md"_s), {});
    item->setData(Enums::Outline::text, u"One line."_s);
    // Background colour and transparency are read from the shared settings when the field is
    // bound.
    settings().setSubValue(u"textEditor"_s, u"background"_s, background);
    settings().setSubValue(u"textEditor"_s, u"backgroundTransparent"_s, transparent);
    QWidget window;
    // A red window makes anything showing through the editor easy to tell from its own colour.
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    window.setPalette(red);
    window.setAutoFillBackground(true);
    auto *text = new textEditView(&window, QModelIndex(), QString(), false, false);
    text->setGeometry(10, 10, 300, 200);
    text->setCurrentModelIndex(outline.indexFromItem(item));
    window.resize(320, 220);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // THEN what shows below the text is its own colour, or what lies behind it
    QWidget *area = text->viewport();
    // A point 3 pixels above the bottom of the text area, mapped into window coordinates, lies
    // below the single line of text.
    const QPoint below = area->mapTo(&window, QPoint(area->width() / 2, area->height() - 3));
    if (shown.isValid())
        QCOMPARE(window.grab().toImage().pixelColor(below), shown);
    // AND a typed letter repaints the editor's frame only when something shows through
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } framePaints, areaPaints;
    text->setFocus();
    QCoreApplication::processEvents(); // the repaints of gaining focus are not the keystroke's
    text->installEventFilter(&framePaints);
    area->installEventFilter(&areaPaints);
    QTest::keyClick(text, Qt::Key_X);
    // The typed letter is painted in the text area in every row.
    QTRY_VERIFY(areaPaints.count > 0);
    // The frame is repainted only in the rows where something shows through, the transparent and
    // see-through ones.
    QCOMPARE(framePaints.count == 0, onlyTextArea);
}

void tst_TextEditView::shouldApplyTextEditorSettingsToOutlineTextsOnly()
{
    outlineModel outline;
    auto *item = outline.appendItem(std::make_unique<outlineItem>(nullptr, u"A"_s, u"md"_s), {});
    item->setData(Enums::Outline::text, u"one\ntwo"_s);
    ProjectSettings &s = settings();
    // 0 means no width limit.
    s.setSubValue(u"textEditor"_s, u"maxWidth"_s, 0);
    // 3 comes out as justified paragraphs, as checked below.
    s.setSubValue(u"textEditor"_s, u"textAlignment"_s, 3);
    // 7 becomes the viewport's distance from the top of the frame.
    s.setSubValue(u"textEditor"_s, u"marginsTB"_s, 7);
    textEditView text(nullptr, QModelIndex(), QString(), false, true);
    text.resize(1000, 400);
    text.show();
    text.setCurrentModelIndex(outline.indexFromItem(item));
    // The text column and the page on its left and on its right.
    const auto column = [&text] {
        // Left page gap, column width and right page gap; the right gap counts from the area's
        // last pixel, as QRect::right() is left + width - 1.
        const QRect area = text.viewport()->geometry();
        return std::tuple(area.left(), area.width(), text.width() - area.right() - 1);
    };
    // Without a width limit the text fills the page, never touching its edges.
    auto [left, width, right] = column();
    QCOMPARE(left, right);
    // With no limit, 16 pixels of page remain on each side.
    QCOMPARE(left - text.frameWidth(), 16);
    QCOMPARE(text.viewport()->y() - text.frameWidth(), 7);
    QVERIFY2(text.document()->documentMargin() >= 16, "the letters stand back from the page's edge");
    QCOMPARE(text.document()->firstBlock().blockFormat().alignment(), Qt::AlignJustify);

    // With one, the column sits in the middle of the page, the page colour on both sides.
    s.setSubValue(u"textEditor"_s, u"maxWidth"_s, 600);
    // The new width takes effect once loadFontSettings reads the settings again.
    text.loadFontSettings();
    std::tie(left, width, right) = column();
    QCOMPARE(width, 600);
    QCOMPARE(left, right);
    // Widening the widget keeps the column at 600 and centred.
    text.resize(1200, 400);
    std::tie(left, width, right) = column();
    QCOMPARE(width, 600);
    QCOMPARE(left, right);

    // A field on the full summary column gets no text-editor style sheet.
    textEditView summary;
    summary.setColumn(Enums::Outline::summaryFull);
    summary.setCurrentModelIndex(outline.indexFromItem(item));
    QVERIFY(summary.styleSheet().isEmpty());
}

void tst_TextEditView::shouldZoomEveryOutlineTextWithControlWheel()
{
    outlineModel outline;
    auto *item = outline.appendItem(std::make_unique<outlineItem>(nullptr, u"A"_s, u"md"_s), {});
    QFont font(u"Sans"_s);
    font.setPointSize(11);
    // The font setting is stored as QFont::toString() text and read back with fromString below.
    settings().setSubValue(u"textEditor"_s, u"font"_s, font.toString());
    textEditView first, second;
    first.setCurrentModelIndex(outline.indexFromItem(item));
    second.setCurrentModelIndex(outline.indexFromItem(item));
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    const QPointF at(20, 20);
    // One wheel notch upward, 120 eighths of a degree, with Control held.
    QWheelEvent wheel(at, first.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(first.viewport(), &wheel);
    QFont zoomed;
    zoomed.fromString(settings().subValue(u"textEditor"_s, u"font"_s).toString());
    // One notch raises 11 pt to 12 pt in the shared setting.
    QCOMPARE(zoomed.pointSizeF(), 12.0);
    QCOMPARE(first.defaultFontSize(), 12);
    // The second field, which got no wheel event, follows the setting as well.
    QCOMPARE(second.defaultFontSize(), 12);
    QVERIFY(second.styleSheet().contains(u"font-size: 12pt"_s));
}

namespace {

// Counts the dictionaries it is asked to make.
class CountingBackend : public SpellBackend
{
public:
    // The test's counter, raised by every createDictionary call.
    int *made;
    explicit CountingBackend(int *counter) : made(counter) {}
    QString libraryId() const override { return u"counting"_s; }
    QString url() const override { return {}; }
    bool isInstalled() const override { return true; }
    QString defaultDictionary() const override { return u"xx"_s; }
    // A single dictionary, "xx", so "counting:xx" names this backend and that dictionary.
    QStringList dictionaries() const override { return {u"xx"_s}; }
    std::shared_ptr<BasicDictionary> createDictionary(const QString &name) override
    {
        ++*made;
        struct Words : BasicDictionary
        {
            using BasicDictionary::BasicDictionary;
            // Only "Zorbix" counts as misspelled.
            bool isMisspelled(const QString &word) override { return word == u"Zorbix"; }
            QStringList getSuggestions(const QString &) override { return {}; }
        };
        // The using declaration gives Words BasicDictionary's constructors, so it is made from the
        // dictionary name.
        return std::make_shared<Words>(name);
    }
};

} // namespace

// A field made with spelling on (the settings before a project's own are read) and turned off
// before it marked anything reads no dictionary; turned on, it reads one and marks the text.
void tst_TextEditView::shouldReadNoDictionaryToTurnSpellingOff()
{
    int made = 0;
    // Clearing first leaves the counting backend as the only one that can answer "counting:xx".
    Spellchecker::clearImplementations();
    Spellchecker::registerImplementation(std::make_unique<CountingBackend>(&made));
    {
        textEditView field(nullptr, QModelIndex(), QString(), true, true, u"counting:xx"_s);
        field.toggleSpellcheck(false);
        QCOMPARE(made, 0);
        field.setPlainText(u"The Zorbix came"_s);
        field.toggleSpellcheck(true);
        // Turning spelling on reads exactly one dictionary.
        QCOMPARE(made, 1);
        QVERIFY(field.spellDictionary());
    }
    Spellchecker::clearImplementations();
}

// Registers an Enchant backend rooted in the temporary folder if it offers en_US; otherwise
// returns false with no backend registered, since the registry is cleared first.
static bool enchantEnglish(QTemporaryDir &folder)
{
    Spellchecker::clearImplementations();
    auto backEnd = std::make_unique<EnchantBackend>(folder.path());
    if (!backEnd->dictionaries().contains(u"en_US"_s))
        return false;
    Spellchecker::registerImplementation(std::move(backEnd));
    return true;
}

// Menu entry texts with "|" for each separator, in the order of menu->actions(), so an index found
// here picks the same action there.
static QStringList entries(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? u"|"_s : action->text());
    return texts;
}

void tst_TextEditView::shouldOfferDictionaryEntriesForMisspelledWords()
{
    QTemporaryDir folder;
    if (!enchantEnglish(folder))
        SKIP_OR_FAIL_UNDER_CI("No en_US dictionary for Enchant (install hunspell-en-us)");
    model->item(0, 1)->setText(u"First line.\nThe Zorbix came"_s);
    textEditView spelled(nullptr, QModelIndex(), QString(), true, true, u"enchant:en_US"_s);
    spelled.setColumn(1);
    spelled.setCurrentModelIndex(model->index(0, 1));
    QVERIFY(spelled.spellcheck());
    QTextCursor cursor = spelled.textCursor();
    // "First line." is 11 characters plus one paragraph break, so the second paragraph starts at
    // 12; "Zorbix" begins at 16 after "The ", and 18 falls two letters into it.
    const int inside = 12 + 6; // inside "Zorbix", in the second paragraph
    cursor.setPosition(inside);
    spelled.setTextCursor(cursor);
    std::unique_ptr<QMenu> menu(spelled.createStandardContextMenu());
    const QStringList texts = entries(menu.get());
    // The Add entry is directly followed by a separator.
    QCOMPARE(texts.value(texts.indexOf(u"&Add to dictionary"_s) + 1), u"|"_s);
    QVERIFY(texts.contains(u"&New Character"_s));
    // Building the menu selected the misspelled word under the cursor.
    QCOMPARE(spelled.textCursor().selectedText(), u"Zorbix"_s);
    QAction *add = menu->actions().at(texts.indexOf(u"&Add to dictionary"_s));
    QCOMPARE(add->data().toString(), u"Zorbix"_s);
    // The word stored in the entry counts, not the selection at the time it is triggered.
    spelled.moveCursor(QTextCursor::Start);
    // The cursor has moved away, so only the word stored in the action can say what is added.
    add->trigger();
    // The added word is accepted in upper case as well.
    QVERIFY(!spelled.spellDictionary()->isMisspelled(u"ZORBIX"_s));

    cursor.setPosition(inside);
    spelled.setTextCursor(cursor);
    // Selecting the word is what brings up the removal entry.
    cursor.select(QTextCursor::WordUnderCursor);
    spelled.setTextCursor(cursor);
    menu.reset(spelled.createStandardContextMenu());
    QVERIFY(entries(menu.get()).contains(u"&Remove from custom dictionary"_s));
    menu->actions().at(entries(menu.get()).indexOf(u"&Remove from custom dictionary"_s))->trigger();
    // Once removed, the word is misspelled again.
    QVERIFY(spelled.spellDictionary()->isMisspelled(u"Zorbix"_s));
    Spellchecker::clearImplementations();
}

void tst_TextEditView::shouldOfferCreationEntriesOnlyForASelectedOrMisspelledWord()
{
    QTemporaryDir folder;
    if (!enchantEnglish(folder))
        SKIP_OR_FAIL_UNDER_CI("No en_US dictionary for Enchant (install hunspell-en-us)");
    model->item(0, 1)->setText(u"The ship came"_s);
    textEditView spelled(nullptr, QModelIndex(), QString(), true, true, u"enchant:en_US"_s);
    spelled.setColumn(1);
    spelled.setCurrentModelIndex(model->index(0, 1));
    spelled.resize(300, 100);
    spelled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spelled));
    // A right click moves the cursor to the clicked word first.
    const QRect ship = spelled.cursorRect(QTextCursor(spelled.document()->findBlockByNumber(0)));
    // The point lies "The sh" wide past the line's start, inside "ship", at the line's vertical
    // centre.
    const QPoint onShip(ship.left() + spelled.fontMetrics().horizontalAdvance(u"The sh"_s), ship.center().y());
    QTest::mousePress(spelled.viewport(), Qt::RightButton, {}, onShip);
    QTest::mouseRelease(spelled.viewport(), Qt::RightButton, {}, onShip);
    // "ship" spans positions 4 to 8, so the click put the cursor inside the word or at its end.
    QVERIFY(spelled.textCursor().position() > 4 && spelled.textCursor().position() <= 8);
    std::unique_ptr<QMenu> menu(spelled.createStandardContextMenu());
    // With no selection and a correctly spelled word, no creation entries are offered.
    QVERIFY(!entries(menu.get()).contains(u"&New Character"_s));
    QVERIFY(!spelled.textCursor().hasSelection());

    QTextCursor cursor = spelled.textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    spelled.setTextCursor(cursor);
    menu.reset(spelled.createStandardContextMenu());
    const QStringList texts = entries(menu.get());
    // The three creation entries end the menu.
    QCOMPARE(texts.mid(texts.size() - 3),
             (QStringList{u"&New Character"_s, u"&New Plot Item"_s, u"&New World Item"_s}));
    // The last entry carries the selected word as its data.
    QCOMPARE(menu->actions().constLast()->data().toString(), u"ship"_s);
    Spellchecker::clearImplementations();
}

QTEST_MAIN(tst_TextEditView)
void tst_TextEditView::shouldNeverWriteBackOlderTextOfACellShownTwice()
{
    // Two highlighted fields on one cell, as the summary pages show a level twice; what their
    // highlighters change in the documents is no typing of the writer's.
    QTextBlockFormat spaced;
    // The 150 % line height marks where the field's own block format has been applied.
    spaced.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    std::array<textEditView *, 2> fields{};
    for (textEditView *&field : fields) {
        // Owned by window through its layout.
        field = new textEditView(&window, QModelIndex(), QString(), false, true);
        layout->addWidget(field);
        field->setColumn(1);
        field->setDefaultBlockFormat(spaced);
        field->setCurrentModelIndex(model->index(1, 1));
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Bound again, as after reopening a project: the old highlighter takes its formats along.
    QTRY_VERIFY(fields[1]->document()->firstBlock().blockFormat().lineHeight() == 150);
    for (textEditView *field : fields)
        field->setCurrentModelIndex(model->index(0, 1));
    // Waits until the second field, bound again, has its block format back.
    QTRY_VERIFY(fields[1]->document()->firstBlock().blockFormat().lineHeight() == 150);
    fields[0]->setFocus();
    QTRY_VERIFY(fields[0]->hasFocus());
    fields[0]->moveCursor(QTextCursor::End);
    QTest::keyClicks(fields[0], u" and more"_s);
    // Typing in the first field reaches the cell after the pause.
    QTRY_COMPARE(cell(*model, 0), u"r0c1 and more"_s);
    // The second field took the new text from the model.
    QCOMPARE(fields[1]->toPlainText(), u"r0c1 and more"_s);
    for (textEditView *field : fields)
        field->flushCell();
    QCOMPARE(cell(*model, 0), u"r0c1 and more"_s);
}

void tst_TextEditView::shouldOfferNoUndoRightAfterShowingACell()
{
    // The paragraph format the editor's settings give is no step the writer could undo.
    QTextBlockFormat spaced;
    spaced.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    // Unlike the other fields here, this one is built with its default constructor.
    MDEditView field;
    field.setColumn(1);
    field.setDefaultBlockFormat(spaced);
    model->item(0, 1)->setText(u"First paragraph.\n\nSecond *one*."_s);
    field.setCurrentModelIndex(model->index(0, 1));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    // The block format lands after binding, hence the wait.
    QTRY_VERIFY(field.document()->lastBlock().blockFormat().lineHeight() == 150);
    // Applying the format left nothing on the undo stack.
    QVERIFY(!field.document()->isUndoAvailable());
    // Binding another cell and coming back must leave the undo stack empty again.
    field.setCurrentModelIndex(model->index(1, 1));
    field.setCurrentModelIndex(model->index(0, 1));
    QTRY_VERIFY(field.document()->lastBlock().blockFormat().lineHeight() == 150);
    QVERIFY(!field.document()->isUndoAvailable());
}

#include "tst_texteditview.moc"
