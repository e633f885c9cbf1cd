/*
 * Tests highlight_widget_selection for each kind of widget it accepts and for the ones it refuses.
 * Each test gets a new window with a vertical layout and an "elsewhere" button. moveFocusAway
 * gives that button the focus, so the tests can watch the highlight's clean-up when the field
 * loses focus. For text fields the two numbers are a character range; for item views the first is
 * a row. When the last argument is true, the tests expect the widget to take the focus.
 */
#include "ui/search/widgetselectionhighlighter.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using widgetSelectionHighlighter::highlight_widget_selection;

// Each kind of field shows a match its own way and lets it go at the next loss of focus.
class tst_WidgetSelectionHighlighter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_elsewhere = nullptr;

    // Adding a widget to the layout makes m_window its parent, so cleanup's reset deletes it.
    template<typename W>
    W *add(W *widget)
    {
        m_window->layout()->addWidget(widget);
        return widget;
    }

    // The focus change goes through the event loop, so the check is retried until it holds.
    void moveFocusAway()
    {
        m_elsewhere->setFocus();
        QTRY_VERIFY(m_elsewhere->hasFocus());
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        // Built with m_window as parent, the layout installs itself on the window and is owned by
        // it.
        new QVBoxLayout(m_window.get());
        m_elsewhere = add(new QPushButton(QStringLiteral("elsewhere")));
    }

    void cleanup() { m_window.reset(); }

    void shouldSelectTheRangeInTextEditors()
    {
        auto *rich = add(new QTextEdit);
        rich->setPlainText(QStringLiteral("one rain two"));
        auto *plain = add(new QPlainTextEdit);
        plain->setPlainText(QStringLiteral("rain"));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        // Characters 4 to 8 of "one rain two" are "rain".
        QVERIFY(highlight_widget_selection(rich, 4, 8, true));
        QCOMPARE(rich->textCursor().selectedText(), QStringLiteral("rain"));
        QTRY_VERIFY(rich->hasFocus());
        QVERIFY(highlight_widget_selection(plain, 0, 4, false));
        QCOMPARE(plain->textCursor().selectedText(), QStringLiteral("rain"));
        // A result older than the text cannot reach past its end.
        QVERIFY(highlight_widget_selection(rich, 10, 400, false));
        QCOMPARE(rich->textCursor().selectedText(), QStringLiteral("wo"));
    }

    void shouldSelectInALineEditUntilFocusLeaves()
    {
        auto *line = add(new QLineEdit(QStringLiteral("Harbour master")));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Characters 8 to 14 of "Harbour master" are "master".
        QVERIFY(highlight_widget_selection(line, 8, 14, true));
        QCOMPARE(line->selectedText(), QStringLiteral("master"));
        QTRY_VERIFY(line->hasFocus());
        moveFocusAway();
        // Losing focus clears the selection the highlight made.
        QVERIFY(!line->hasSelectedText());
    }

    void shouldSelectARowInTablesAndLists()
    {
        QStandardItemModel tableModel(3, 2);
        auto *table = add(new QTableView);
        table->setModel(&tableModel);
        QStringListModel listModel({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        auto *list = add(new QListView);
        list->setModel(&listModel);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        // Selects row 2; the second number is 0 here.
        QVERIFY(highlight_widget_selection(table, 2, 0, true));
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), 2);
        moveFocusAway();
        QVERIFY(!table->selectionModel()->hasSelection());
        // Only once: a row the writer selects later survives the next focus loss.
        table->setFocus();
        table->selectRow(0);
        moveFocusAway();
        // The clean-up runs once per highlight, so this later selection is left alone.
        QVERIFY(table->selectionModel()->hasSelection());

        QVERIFY(highlight_widget_selection(list, 1, 0, true));
        // In a list the highlighted row also becomes the current index.
        QCOMPARE(list->currentIndex().row(), 1);
        moveFocusAway();
        QVERIFY(!list->selectionModel()->hasSelection());
    }

    void shouldColourALabelAndGiveItsStyleBack()
    {
        auto *label = add(new QLabel(QStringLiteral("Ann")));
        label->setStyleSheet(QStringLiteral("color: red;"));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The label shows the match through its style sheet, not through a selection.
        QVERIFY(highlight_widget_selection(label, 0, 0, true));
        // Highlighted again before leaving: the style to give back is still the first one.
        QVERIFY(highlight_widget_selection(label, 0, 0, true));
        QCOMPARE(label->styleSheet(), QStringLiteral("background-color: steelblue"));
        QTRY_VERIFY(label->hasFocus());
        moveFocusAway();
        QCOMPARE(label->styleSheet(), QStringLiteral("color: red;"));
    }

    void shouldRefuseOtherKindsOfWidget()
    {
        // A push button is not a kind it handles, and null is refused rather than used.
        QVERIFY(!highlight_widget_selection(m_elsewhere, 0, 1, true));
        QVERIFY(!highlight_widget_selection(nullptr, 0, 1, true));
    }
};

QTEST_MAIN(tst_WidgetSelectionHighlighter)
#include "tst_widgetselectionhighlighter.moc"
