/*
 * Selects a match in text edits, plain text edits, line edits, tables, lists or labels, then gives
 * the widget focus. Every branch except the two text editors also builds a clearing action. A
 * FocusOutOnce child of the widget runs that action at the widget's next focus loss. Before a new
 * highlight, the pending FocusOutOnce is deleted without running, and the label style it saved is
 * carried over.
 */
#include "ui/search/widgetselectionhighlighter.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextEdit>

#include <algorithm>
#include <functional>

Q_LOGGING_CATEGORY(lcWidgetHighlight, "pellucidan.search.widgetselectionhighlighter")

namespace {

// Runs its action at the watched widget's next focus loss, then goes away.
class FocusOutOnce : public QObject
{
public:
    // Parented to the watched widget, so it is deleted with it, and it filters that widget's own
    // events.
    FocusOutOnce(QWidget *widget, std::function<void()> action)
        : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is removed and the action moved out before deleteLater, so it fires only
        // once. Returning false lets the widget still handle its focus-out.
        if (event->type() == QEvent::FocusOut && watched == parent()) {
            watched->removeEventFilter(this);
            const auto action = std::move(m_action);
            deleteLater();
            if (action)
                action();
        }
        return false;
    }

    // A label highlighted twice must get back the style it had before the first time.
    QString labelStyle;

private:
    std::function<void()> m_action;
};

// Looks for a pending FocusOutOnce among the widget's direct children only.
FocusOutOnce *pendingClear(QWidget *widget)
{
    for (QObject *child : widget->children()) {
        if (auto *once = dynamic_cast<FocusOutOnce *>(child))
            return once;
    }
    return nullptr;
}

void selectText(QTextEdit *edit, qsizetype start, qsizetype end)
{
    // A result may be older than the text: keep the range inside what is there now.
    QTextCursor cursor(edit->document());
    // characterCount counts the final paragraph separator, so last is the highest valid cursor
    // position. For "abc" the count is 4 and last is 3, so a stale range 2..10 becomes 2..3.
    const qsizetype last = edit->document()->characterCount() - 1;
    cursor.setPosition(int(std::clamp<qsizetype>(start, 0, last)));
    cursor.setPosition(int(std::clamp<qsizetype>(end, 0, last)), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
}

// Same clamping for plain text editors.
void selectText(QPlainTextEdit *edit, qsizetype start, qsizetype end)
{
    QTextCursor cursor(edit->document());
    const qsizetype last = edit->document()->characterCount() - 1;
    cursor.setPosition(int(std::clamp<qsizetype>(start, 0, last)));
    cursor.setPosition(int(std::clamp<qsizetype>(end, 0, last)), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
}

} // namespace

namespace widgetSelectionHighlighter {

bool highlight_widget_selection(QWidget *widget, qsizetype start, qsizetype end, bool clearOnFocusOut)
{
    if (!widget)
        return false;
    std::function<void()> clear;
    QString labelStyle;
    // The pending clear is discarded unrun, since a new selection replaces it. Without one, a
    // label's current style is saved now.
    if (FocusOutOnce *previous = pendingClear(widget)) {
        labelStyle = previous->labelStyle;
        widget->removeEventFilter(previous);
        delete previous;
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        labelStyle = label->styleSheet();
    }

    if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
        selectText(edit, start, end);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        selectText(plain, start, end);
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        // The start is clamped to 0..size and the length to what follows it. With text of size 5,
        // the range 3..9 selects 2 characters from 3.
        const qsizetype size = line->text().size();
        const qsizetype from = qBound<qsizetype>(0, start, size);
        line->setSelection(int(from), int(qBound<qsizetype>(from, end, size) - from));
        // The guard makes the clear do nothing if the line edit has been deleted by the time it
        // runs.
        QPointer<QLineEdit> guard(line);
        clear = [guard] {
            if (guard)
                guard->deselect();
        };
    } else if (auto *table = qobject_cast<QTableView *>(widget)) {
        // For tables start is a row number and end is not used.
        table->selectRow(int(start));
        QPointer<QTableView> guard(table);
        clear = [guard] {
            if (guard && guard->selectionModel())
                guard->selectionModel()->clearSelection();
        };
    } else if (auto *list = qobject_cast<QListView *>(widget)) {
        // Without a model the list only gets the focus; otherwise row start under the root becomes
        // current.
        if (list->model())
            list->setCurrentIndex(list->model()->index(int(start), 0, list->rootIndex()));
        QPointer<QListView> guard(list);
        clear = [guard] {
            if (guard && guard->selectionModel())
                guard->selectionModel()->clearSelection();
        };
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // The label's whole style sheet is replaced; the saved labelStyle puts it back.
        label->setStyleSheet(QStringLiteral("background-color: steelblue"));
        QPointer<QLabel> guard(label);
        clear = [guard, labelStyle] {
            if (guard)
                guard->setStyleSheet(labelStyle);
        };
    } else {
        qCWarning(lcWidgetHighlight) << "Cannot highlight a widget of kind" << widget->metaObject()->className();
        return false;
    }

    // A clear is installed only when asked for and when the widget kind has one; text editors keep
    // their selection.
    if (clearOnFocusOut && clear) {
        auto *once = new FocusOutOnce(widget, clear);
        once->labelStyle = labelStyle;
    }
    // Focus is given only on success, so the next focus loss of this widget is the one that
    // triggers the clear.
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace widgetSelectionHighlighter
