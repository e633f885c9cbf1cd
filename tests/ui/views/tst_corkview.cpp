/*
 * Exercises the cork board on a small outline: a folder shown as the board's root, holding a card
 * with a one-line summary and a second card without one. init resets settings and builds a fresh
 * project and board for each test. Tests predict where a card's title and summaries sit by feeding
 * corkDelegate::geometry the cell, size factor and line spacing the board itself uses, then click
 * those spots. The selection and merge tests add four cards and narrow the board to two cards per
 * row.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/views/corkdelegate.h"
#include "ui/views/corkview.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

using namespace Enums;

class tst_CorkView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> project;
    // Declared after project, so even without cleanup the board is destroyed before the model it
    // shows.
    std::unique_ptr<corkView> board;
    // Owned by the outline model; valid until project is reset.
    outlineItem *folder = nullptr;
    outlineItem *card = nullptr;

    outlineModel &model() { return *project->mdlOutline(); }
    QModelIndex indexOf(const outlineItem *item) { return model().indexFromItem(item); }

    // The has-summary flag comes from whether the item's one-line summary is non-empty, so
    // clearing it changes the predicted layout.
    corkDelegate::Geometry geometryOf(const outlineItem *item)
    {
        const QRect cell = board->visualRect(indexOf(item));
        return corkDelegate::geometry(cell, board->delegate()->sizeFactor(), board->fontMetrics().lineSpacing(),
                                      corkDelegate::newStyle(),
                                      !item->data(Outline::summarySentence).toString().isEmpty(), false);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        settings().reset();
        project = std::make_unique<Project>();
        folder = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Part"_qs, u"folder"_qs));
        // The card is child 0 of the folder and "Other" is child 1; later tests rely on this
        // order.
        card = model().appendItem(std::make_unique<outlineItem>(nullptr, u"Scene"_qs, u"md"_qs), indexOf(folder));
        card->setData(Outline::summarySentence, u"Short"_qs);
        model().appendItem(std::make_unique<outlineItem>(nullptr, u"Other"_qs, u"md"_qs), indexOf(folder));
        board = std::make_unique<corkView>();
        board->setModel(&model());
        // Rooting at the folder makes its children the cards.
        board->setRootIndex(indexOf(folder));
        board->resize(900, 600);
        board->show();
        QVERIFY(QTest::qWaitForWindowExposed(board.get()));
    }

    void cleanup()
    {
        board.reset();
        project.reset();
    }

    void cellsFollowTheSizeFactor_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<int>("icon");
        // Cells scale linearly with the factor: 300 by 210 at 100 in the new style becomes 150 by
        // 105 at 50 and 600 by 420 at 200; the old style uses 300 by 200 at 100. Icons do not
        // scale linearly: 18 and 48 in the new style, 12 and 32 in the old.
        QTest::newRow("new style at 50") << u"new"_qs << 50 << QSize(150, 105) << 18;
        QTest::newRow("new style at 200") << u"new"_qs << 200 << QSize(600, 420) << 48;
        QTest::newRow("old style at 50") << u"old"_qs << 50 << QSize(150, 100) << 12;
        QTest::newRow("old style at 200") << u"old"_qs << 200 << QSize(600, 400) << 32;
    }

    void cellsFollowTheSizeFactor()
    {
        QFETCH(QString, style);
        QFETCH(int, factor);
        QFETCH(QSize, cell);
        QFETCH(int, icon);
        settings().setValue(u"corkStyle"_qs, style);
        board->setCorkSizeFactor(factor);
        // Polled because the board lays out its cells after the factor changes.
        QTRY_COMPARE(board->visualRect(indexOf(card)).size(), cell);
        QCOMPARE(geometryOf(card).icon.size(), QSize(icon, icon));
    }

    void aCardWithoutOneLineSummaryGivesTheFullSummaryTheWholeMainArea_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("new style") << u"new"_qs;
        QTest::newRow("old style") << u"old"_qs;
    }

    void aCardWithoutOneLineSummaryGivesTheFullSummaryTheWholeMainArea()
    {
        QFETCH(QString, style);
        settings().setValue(u"corkStyle"_qs, style);
        const corkDelegate::Geometry with = geometryOf(card);
        // With a one-line summary, the full summary starts below the top of the main area.
        QVERIFY(with.full.top() > with.main.top());
        card->setData(Outline::summarySentence, QString());
        const corkDelegate::Geometry without = geometryOf(card);
        QCOMPARE(without.full, without.main);
    }

    void aTodoStatusIsStampedAcrossTheCard()
    {
        QStandardItemModel *statuses = project->mdlStatus();
        statuses->appendRow(new QStandardItem(QString()));
        statuses->appendRow(new QStandardItem(u"TODO"_qs));
        const QRect cell = board->visualRect(indexOf(card));
        // Both grabs cover the same cell, so pixels compare one to one.
        const QImage plain = board->viewport()->grab(cell).toImage();
        model().setData(indexOf(card).siblingAtColumn(Outline::status), u"1"_qs);
        board->viewport()->repaint();
        const QImage stamped = board->viewport()->grab(cell).toImage();
        // The stamp is pale red: pixels that were white now lean to red.
        int reddened = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor before = plain.pixelColor(x, y);
                const QColor after = stamped.pixelColor(x, y);
                // A pixel counts only if it was pure white before and its red now exceeds its blue
                // by more than 40.
                if (before == Qt::white && after.red() > after.blue() + 40)
                    ++reddened;
            }
        // More than 50 such pixels are required; on failure the message shows the count.
        QVERIFY2(reddened > 50, qPrintable(QString::number(reddened)));
    }

    // A board gets the project's background by the time it shows, and a later change at once.
    void theBoardShowsTheProjectsBackground()
    {
        // Only the colour key is changed; any other keys already in the background object are
        // kept.
        QJsonObject background = settings().value(u"corkBackground"_qs).toObject();
        background.insert(u"color"_qs, u"#204060"_qs);
        settings().setValue(u"corkBackground"_qs, background);
        corkView another;
        another.setModel(&model());
        another.show();
        QVERIFY(QTest::qWaitForWindowExposed(&another));
        QVERIFY2(another.styleSheet().contains(u"#204060"_qs), qPrintable(another.styleSheet()));
        // Pixel (3, 3) is near the corner, away from any card, so it shows the bare background.
        QCOMPARE(another.viewport()->grab().toImage().pixelColor(3, 3), QColor(u"#204060"_qs));
        background.insert(u"color"_qs, u"#aa3300"_qs);
        settings().setValue(u"corkBackground"_qs, background);
        another.updateBackground();
        QVERIFY(another.styleSheet().contains(u"#aa3300"_qs));
    }

    void doubleClickingTheBareBoardShowsTheParentsBoard()
    {
        QSignalSpy opened(board.get(), &corkView::openRequested);
        // Five pixels in from the bottom-right corner lies outside both cards, which the next
        // check confirms.
        const QPoint bare(board->viewport()->width() - 5, board->viewport()->height() - 5);
        QVERIFY(!board->indexAt(bare).isValid());
        // A plain click comes first, as in a real double click.
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, bare);
        QTest::mouseDClick(board->viewport(), Qt::LeftButton, {}, bare);
        QCOMPARE(opened.size(), 1);
        // The folder is top-level, so its parent is the invalid root index, sent as a one-element
        // list.
        QCOMPARE(opened.first().at(0).value<QModelIndexList>(), QModelIndexList{QModelIndex()});
    }

    void doubleClickingATitleEditsItInPlaceAndEscapeCancels()
    {
        const QPoint title = geometryOf(card).title.center();
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, title);
        QTest::mouseDClick(board->viewport(), Qt::LeftButton, {}, title);
        QLineEdit *editor = nullptr;
        // The editor appears later inside the viewport, so the lookup is polled.
        QTRY_VERIFY((editor = board->viewport()->findChild<QLineEdit *>()) && editor->isVisible());
        QCOMPARE(editor->text(), u"Scene"_qs);
        QVERIFY(editor->styleSheet().contains(u"background: #ffffff"_qs));
        QTest::keyClicks(editor, u" changed"_qs);
        QTest::keyClick(editor, Qt::Key_Escape);
        // After Escape the editor may either be deleted or merely hidden; both count as closed.
        QTRY_VERIFY(!board->viewport()->findChild<QLineEdit *>() || !board->viewport()->findChild<QLineEdit *>()->isVisible());
        QCOMPARE(card->title(), u"Scene"_qs);

        // Return commits; the one-line summary and the full summary have their own editors.
        QTest::mouseDClick(board->viewport(), Qt::LeftButton, {}, title);
        QTRY_VERIFY((editor = board->viewport()->findChild<QLineEdit *>()) && editor->isVisible());
        // Selecting all first makes the typed text replace "Scene" rather than extend it.
        editor->selectAll();
        QTest::keyClicks(editor, u"Renamed"_qs);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(card->title(), u"Renamed"_qs);

        // A double click on the full-summary area opens a multi-line editor instead of the line
        // editor.
        QTest::mouseDClick(board->viewport(), Qt::LeftButton, {}, geometryOf(card).full.center());
        QPlainTextEdit *full = nullptr;
        QTRY_VERIFY((full = board->viewport()->findChild<QPlainTextEdit *>()) && full->isVisible());
        QCOMPARE(full->placeholderText(), u"Full summary"_qs);
    }

    // Six cards two to a row: Scene, Other, then C3 to C6.
    void addFourCards()
    {
        for (int n = 3; n <= 6; ++n)
            model().appendItem(std::make_unique<outlineItem>(nullptr, u"C%1"_qs.arg(n), u"md"_qs), indexOf(folder));
        // The width fits exactly two cards per row; the tests confirm it by finding child 2 at
        // child 0's left edge.
        board->resize(2 * 310 + 40, 700);
        // Lays the cards out now instead of waiting for a deferred layout.
        board->doItemsLayout();
    }

    QStringList selectedTitles()
    {
        QStringList titles;
        for (const QModelIndex &index : board->getSelection())
            titles << index.data().toString();
        // Sorted so the comparison ignores the order of the selection.
        titles.sort();
        return titles;
    }

    void shiftSelectsTheRunOfCardsInOutlineOrder_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("reached");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("selected");
        // Cards are 0 Scene, 1 Other, 2 C3, 3 C4, 4 C5, 5 C6, in rows of two. Going from Other to
        // C3 crosses a row, and going back from C5 to Other selects Other, C3, C4 and C5 in
        // outline order, not a rectangle.
        QTest::newRow("shift-click on the first card of the next row") << 1 << 2 << false << QStringList{u"C3"_qs, u"Other"_qs};
        QTest::newRow("shift-click backwards two rows up") << 4 << 1 << false
                                                           << QStringList{u"C3"_qs, u"C4"_qs, u"C5"_qs, u"Other"_qs};
        QTest::newRow("shift+right past the end of a row") << 1 << 2 << true << QStringList{u"C3"_qs, u"Other"_qs};
    }

    void shiftSelectsTheRunOfCardsInOutlineOrder()
    {
        QFETCH(int, anchor);
        QFETCH(int, reached);
        QFETCH(bool, byKey);
        QFETCH(QStringList, selected);
        addFourCards();
        // Confirms the two-per-row layout before any position is clicked.
        QTRY_COMPARE(board->visualRect(indexOf(folder->child(2))).left(), board->visualRect(indexOf(folder->child(0))).left());
        const QList<outlineItem *> cards = folder->children();
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->visualRect(indexOf(cards[anchor])).center());
        if (byKey) {
            board->setFocus();
            QTest::keyClick(board.get(), Qt::Key_Right, Qt::ShiftModifier);
        } else {
            QTest::mouseClick(board->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                              board->visualRect(indexOf(cards[reached])).center());
        }
        QCOMPARE(board->currentIndex(), indexOf(cards[reached]));
        QCOMPARE(selectedTitles(), selected);
    }

    void mergingAShiftSelectionMergesOnlyThoseCardsAndUndoesExactly()
    {
        settings().setValue(u"dontShowDeleteWarning"_qs, true);
        addFourCards();
        QTRY_COMPARE(board->visualRect(indexOf(folder->child(2))).left(), board->visualRect(indexOf(folder->child(0))).left());
        const QList<outlineItem *> cards = folder->children();
        cards[1]->setData(Outline::text, u"Two"_qs);
        cards[2]->setData(Outline::text, u"Three"_qs);
        // The XML snapshot taken before merging must come back byte for byte after the undo.
        const QByteArray before = model().saveToXML().data;
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->visualRect(indexOf(cards[1])).center());
        QTest::mouseClick(board->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          board->visualRect(indexOf(cards[2])).center());
        board->merge();
        // Six cards become five; Other at position 1 now holds both texts joined by a blank line.
        QCOMPARE(folder->childCount(), 5);
        QCOMPARE(folder->child(1)->text(), u"Two\n\nThree"_qs);
        project->undoStack()->undo();
        QCOMPARE(model().saveToXML().data, before);
    }
};

QTEST_MAIN(tst_CorkView)
#include "tst_corkview.moc"
