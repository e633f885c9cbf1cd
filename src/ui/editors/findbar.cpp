/*
 * Implements a find-and-replace bar attached to one QTextEdit at a time. Typing, the option
 * buttons and document edits all lead to refresh(), which runs a Replacer over the document's
 * text, caches the match spans, paints them as tagged extra selections and updates the count
 * label. Document edits go through a 150 ms single-shot timer, so a burst of edits costs one pass.
 * Navigation and replacement work from the cached spans and the editor's selection, refreshing
 * first when a refresh is pending. The case, word and regex options live in the shared FindOptions
 * object, and event filters on the editor and both fields claim Ctrl+F, Ctrl+H, F3 and Escape
 * ahead of window shortcuts.
 */
#include "ui/editors/findbar.h"

#include "core/search/findoptions.h"
#include "core/search/replacer.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Marks of the find bar among the text's extra selections; other kinds stay as they are.
constexpr int FindMarkProperty = QTextFormat::UserProperty + 0x0f1d;

// Builds a checkable, auto-raised tool button with a short text, used for the three option
// toggles.
QToolButton *optionButton(QWidget *parent, const QString &name, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

bool isCtrl(const QKeyEvent *event, int key)
{
    // The keypad modifier is masked out so that a key reported with the keypad flag still counts;
    // any other extra modifier, such as Shift, makes the result false.
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

FindBar::FindBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("findBar"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(tr("Find in this text"));
    txtFind->setClearButtonEnabled(true);
    btnPrevious = new QToolButton(this);
    btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
    btnPrevious->setIcon(QIcon::fromTheme(QStringLiteral("go-up")));
    btnPrevious->setToolTip(tr("Previous match (Shift+F3)"));
    btnPrevious->setAutoRaise(true);
    btnNext = new QToolButton(this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setIcon(QIcon::fromTheme(QStringLiteral("go-down")));
    btnNext->setToolTip(tr("Next match (F3)"));
    btnNext->setAutoRaise(true);
    btnCase = optionButton(this, QStringLiteral("btnCase"), QStringLiteral("Aa"), tr("Case sensitive"));
    btnWords = optionButton(this, QStringLiteral("btnWords"), QStringLiteral("W"), tr("Match words"));
    btnRegex = optionButton(this, QStringLiteral("btnRegex"), QStringLiteral(".*"), tr("Regex"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    btnClose = new QToolButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    btnClose->setToolTip(tr("Close (Escape)"));
    btnClose->setAutoRaise(true);

    replaceRow = new QWidget(this);
    txtReplace = new QLineEdit(replaceRow);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    txtReplace->setPlaceholderText(tr("Replace with"));
    btnReplace = new QPushButton(tr("Replace"), replaceRow);
    btnReplace->setObjectName(QStringLiteral("btnReplace"));
    btnReplaceAll = new QPushButton(tr("Replace all"), replaceRow);
    btnReplaceAll->setObjectName(QStringLiteral("btnReplaceAll"));
    chkPreserveCase = new QCheckBox(tr("Preserve case"), replaceRow);
    chkPreserveCase->setObjectName(QStringLiteral("chkPreserveCase"));

    auto *findRow = new QHBoxLayout;
    findRow->setContentsMargins(0, 0, 0, 0);
    findRow->addWidget(txtFind, 1);
    for (QWidget *w : {static_cast<QWidget *>(btnPrevious), static_cast<QWidget *>(btnNext),
                       static_cast<QWidget *>(btnCase), static_cast<QWidget *>(btnWords),
                       static_cast<QWidget *>(btnRegex), static_cast<QWidget *>(lblCount)})
        findRow->addWidget(w);
    findRow->addWidget(btnClose);
    auto *rowTwo = new QHBoxLayout(replaceRow);
    rowTwo->setContentsMargins(0, 0, 0, 0);
    rowTwo->addWidget(txtReplace, 1);
    rowTwo->addWidget(btnReplace);
    rowTwo->addWidget(btnReplaceAll);
    rowTwo->addWidget(chkPreserveCase);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    layout->addLayout(findRow);
    layout->addWidget(replaceRow);
    // Both start hidden: openFind shows the bar, and only openReplace shows the replace row.
    replaceRow->hide();
    hide();

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    // Each start restarts the timer, so edits less than 150 ms apart lead to a single refresh.
    m_refreshTimer->setInterval(150);
    connect(m_refreshTimer, &QTimer::timeout, this, &FindBar::refresh);

    // textEdited is not emitted by setText, so openFind filling the field from the selection does
    // not move the selection.
    connect(txtFind, &QLineEdit::textEdited, this, [this] {
        refresh();
        // As the writer types, the match at (or after) the cursor grows with the text.
        if (!m_editor || m_matches.isEmpty())
            return;
        // Example: with the selection starting at 40 and matches at 10, 42 and 90, the match at 42
        // is selected. With no match at or after 40, the search wraps to the first one.
        const int from = m_editor->textCursor().selectionStart();
        for (int i = 0; i < m_matches.size(); ++i) {
            if (m_matches.at(i).start >= from) {
                select(i);
                return;
            }
        }
        select(0);
    });
    connect(btnNext, &QToolButton::clicked, this, &FindBar::findNext);
    connect(btnPrevious, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(btnClose, &QToolButton::clicked, this, &FindBar::closeBar);
    connect(btnReplace, &QPushButton::clicked, this, &FindBar::replaceCurrent);
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { replaceAll(); });
    connect(chkPreserveCase, &QCheckBox::toggled, this, [this] { refresh(); });

    // The buttons write into the shared options, whose changed signal comes back to optionsChanged
    // in each bar and sets its buttons from the stored values.
    FindOptions &options = FindOptions::shared();
    connect(btnCase, &QToolButton::toggled, &options, &FindOptions::setCaseSensitive);
    connect(btnWords, &QToolButton::toggled, &options, &FindOptions::setMatchWords);
    connect(btnRegex, &QToolButton::toggled, &options, &FindOptions::setRegex);
    connect(&options, &FindOptions::changed, this, &FindBar::optionsChanged);
    // Called once so the buttons start from the shared values.
    optionsChanged();

    // Filtering both fields lets Escape, Return and the bar's keys be handled before the line
    // edits act on them.
    for (QWidget *field : {static_cast<QWidget *>(txtFind), static_cast<QWidget *>(txtReplace)})
        field->installEventFilter(this);
}

FindBar::~FindBar() = default;

QTextEdit *FindBar::editor() const
{
    return m_editor;
}

void FindBar::setEditor(QTextEdit *editor)
{
    // Switching editors first removes the filter and the find marks from the old editor, so it
    // keeps no stale highlights.
    if (m_editor == editor)
        return;
    if (m_editor) {
        m_editor->removeEventFilter(this);
        clearMarks();
    }
    m_editor = editor;
    if (m_editor)
        m_editor->installEventFilter(this);
    // followDocument then moves the contentsChanged connection to the new editor's document.
    followDocument();
    refresh();
}

void FindBar::followDocument()
{
    QTextDocument *document = m_editor ? m_editor->document() : nullptr;
    // refresh() calls this too, so the connection follows a document swapped into the same editor
    // without setEditor.
    if (document == m_document)
        return;
    // A null signal and a null slot drop every connection from the old document to this bar.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (m_document)
        connect(m_document, &QTextDocument::contentsChanged, this, &FindBar::scheduleRefresh);
}

void FindBar::optionsChanged()
{
    const FindOptions &options = FindOptions::shared();
    for (const auto &[button, on] : {std::pair{btnCase, options.caseSensitive()},
                                     std::pair{btnWords, options.matchWords()},
                                     std::pair{btnRegex, options.regex()}}) {
        // Blocking the button's signals keeps setChecked from writing the same values back into
        // the shared options.
        const QSignalBlocker blocker(button);
        button->setChecked(on);
    }
    refresh();
}

void FindBar::openFind()
{
    if (m_editor) {
        // A selection within one line is what the writer wants to find.
        const QString selected = m_editor->textCursor().selectedText();
        // Example: selecting 'old house' fills the field, while a selection across two paragraphs
        // contains U+2029 and leaves the field as it was.
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)
            && !selected.contains(QChar::LineSeparator))
            txtFind->setText(selected);
    }
    show();
    txtFind->setFocus(Qt::ShortcutFocusReason);
    txtFind->selectAll();
    refresh();
}

void FindBar::openReplace()
{
    // shapeChanged is emitted here only when the row was hidden and the bar is already visible;
    // otherwise showing the bar in openFind emits it through showEvent.
    const bool grows = replaceRow->isHidden();
    replaceRow->show();
    if (grows && isVisible())
        Q_EMIT shapeChanged();
    // Read before openFind, which may replace the field's text with the editor's selection.
    const bool hadText = !txtFind->text().isEmpty();
    openFind();
    // With a text to find already there, the writer comes for the replacement.
    if (hadText) {
        txtReplace->setFocus(Qt::ShortcutFocusReason);
        txtReplace->selectAll();
    }
}

void FindBar::closeBar()
{
    // dismiss leaves focus alone; closeBar also hands focus back to the editor.
    dismiss();
    if (m_editor)
        m_editor->setFocus(Qt::OtherFocusReason);
}

void FindBar::dismiss()
{
    // Any pending refresh is dropped; once the bar is hidden, it would only clear the marks.
    m_refreshTimer->stop();
    clearMarks();
    hide();
    // The replace row is hidden as well, so a later Ctrl+F opens the find row alone.
    replaceRow->hide();
}

void FindBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing and hiding both emit shapeChanged, as does growing the replace row in openReplace.
    Q_EMIT shapeChanged();
}

void FindBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT shapeChanged();
}

QString FindBar::documentText() const
{
    if (!m_editor)
        return {};
    // One character per document position, line breaks as the patterns know them.
    QString text = m_editor->document()->toRawText();
    // Turning the two separators into '\n' keeps the length, so each offset the Replacer returns
    // is also a cursor position.
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

ReplaceFlags FindBar::flags() const
{
    const FindOptions &options = FindOptions::shared();
    ReplaceFlags f;
    f.caseSensitive = options.caseSensitive();
    f.wholeWord = options.matchWords();
    f.regex = options.regex();
    f.preserveCase = chkPreserveCase->isChecked();
    // Within one text the writer sees what is replaced, references included.
    f.inReferences = true;
    return f;
}

void FindBar::scheduleRefresh()
{
    // While the bar is hidden, edits schedule nothing; openFind refreshes when it shows the bar
    // again.
    if (isVisible())
        m_refreshTimer->start();
}

void FindBar::refresh()
{
    // Stopping the timer first folds any pending scheduled run into this one.
    m_refreshTimer->stop();
    followDocument();
    m_matches.clear();
    const QString find = txtFind->text();
    const Replacer replacer(find, QString(), flags());
    // An empty pattern counts as valid, so the field is not shown in red before anything is typed.
    m_valid = find.isEmpty() || replacer.isValid();
    QPalette palette = txtFind->palette();
    // An invalid pattern turns the field's text red and puts the Replacer's error in the tooltip;
    // a valid one restores the application palette's text colour.
    palette.setColor(QPalette::Text, m_valid ? QApplication::palette(txtFind).color(QPalette::Text) : QColor(Qt::red));
    txtFind->setPalette(palette);
    txtFind->setToolTip(m_valid ? QString() : replacer.errorString());
    // With nothing to search, the marks are cleared, and the label reads 'Invalid' only for a
    // non-empty invalid pattern.
    if (!m_editor || !isVisible() || find.isEmpty() || !m_valid) {
        clearMarks();
        lblCount->setText(find.isEmpty() || m_valid ? QString() : tr("Invalid"));
        return;
    }
    for (const Replacer::Match &m : replacer.matches(documentText()))
        m_matches.append({int(m.start), int(m.length)});
    showMarks();
    // Example: with 7 matches and the selection exactly on the third, the label reads '3 of 7'.
    // With the cursor elsewhere, it shows the plural form for 7 matches.
    const int current = matchAtSelection();
    if (m_matches.isEmpty())
        lblCount->setText(tr("No match"));
    else if (current >= 0)
        lblCount->setText(tr("%1 of %2").arg(current + 1).arg(m_matches.size()));
    else
        lblCount->setText(tr("%n match(es)", nullptr, int(m_matches.size())));
    // Replacing is enabled only for a writable editor with at least one match.
    const bool writable = !m_editor->isReadOnly();
    btnReplace->setEnabled(writable && !m_matches.isEmpty());
    btnReplaceAll->setEnabled(writable && !m_matches.isEmpty());
}

void FindBar::clearMarks()
{
    if (!m_editor)
        return;
    QList<QTextEdit::ExtraSelection> kept = m_editor->extraSelections();
    const qsizetype before = kept.size();
    // The editor is updated only when something was removed, so a refresh with no marks leaves its
    // selections untouched.
    kept.removeIf([](const QTextEdit::ExtraSelection &s) { return s.format.hasProperty(FindMarkProperty); });
    if (kept.size() != before)
        m_editor->setExtraSelections(kept);
}

void FindBar::showMarks()
{
    QList<QTextEdit::ExtraSelection> selections = m_editor->extraSelections();
    // The old find marks are dropped before the new ones are appended, so marks do not pile up
    // across refreshes.
    selections.removeIf([](const QTextEdit::ExtraSelection &s) { return s.format.hasProperty(FindMarkProperty); });
    QTextCharFormat format;
    // The alpha of 120 makes the mark translucent, so the text under it stays visible.
    format.setBackground(QColor(255, 200, 0, 120));
    format.setProperty(FindMarkProperty, true);
    QTextDocument *document = m_editor->document();
    // At most maxMarks spans are highlighted, while the count label still reports every match.
    const qsizetype count = std::min<qsizetype>(m_matches.size(), maxMarks);
    selections.reserve(selections.size() + count);
    for (qsizetype i = 0; i < count; ++i) {
        QTextCursor cursor(document);
        cursor.setPosition(m_matches.at(i).start);
        cursor.setPosition(m_matches.at(i).start + m_matches.at(i).length, QTextCursor::KeepAnchor);
        selections.append({cursor, format});
    }
    m_editor->setExtraSelections(selections);
}

int FindBar::matchAtSelection() const
{
    if (!m_editor)
        return -1;
    const QTextCursor cursor = m_editor->textCursor();
    // Both the start and the length must equal a span, so a bare caret or a partial selection
    // inside a match gives -1.
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    for (int i = 0; i < m_matches.size(); ++i) {
        if (m_matches.at(i).start == start && m_matches.at(i).length == length)
            return i;
        // The scan stops at the first span that starts after the selection's start, because the
        // spans are taken in the order the Replacer returned them.
        if (m_matches.at(i).start > start)
            break;
    }
    return -1;
}

void FindBar::select(int match)
{
    if (!m_editor || match < 0 || match >= m_matches.size())
        return;
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(m_matches.at(match).start);
    cursor.setPosition(m_matches.at(match).start + m_matches.at(match).length, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    // Selecting a match always shows its position, even when the last refresh left a plain count.
    lblCount->setText(tr("%1 of %2").arg(match + 1).arg(m_matches.size()));
}

void FindBar::findNext()
{
    // A pending refresh, or an empty list, is brought up to date first, so F3 right after an edit
    // steps through current spans.
    if (m_refreshTimer->isActive() || m_matches.isEmpty())
        refresh();
    if (m_matches.isEmpty() || !m_editor)
        return;
    const int after = m_editor->textCursor().selectionEnd();
    const int current = matchAtSelection();
    for (int i = 0; i < m_matches.size(); ++i) {
        // The current match is skipped so that a zero-length match at the cursor is not selected
        // again. Example: with match 1 selected at 10 to 15, the first other match starting at 15
        // or later is chosen.
        if (i != current && m_matches.at(i).start >= after) {
            select(i);
            return;
        }
    }
    // Nothing lies after the selection, so the search wraps to the first match.
    select(0);
}

void FindBar::findPrevious()
{
    if (m_refreshTimer->isActive() || m_matches.isEmpty())
        refresh();
    if (m_matches.isEmpty() || !m_editor)
        return;
    const int before = m_editor->textCursor().selectionStart();
    for (int i = int(m_matches.size()) - 1; i >= 0; --i) {
        // A previous match must end at or before the selection's start. Example: with the
        // selection at 50 to 55, a match at 40 to 48 qualifies and one at 45 to 52 does not.
        if (m_matches.at(i).start + m_matches.at(i).length <= before) {
            select(i);
            return;
        }
    }
    // Nothing lies before the selection, so the search wraps to the last match.
    select(int(m_matches.size()) - 1);
}

void FindBar::replaceCurrent()
{
    if (!m_editor || m_editor->isReadOnly())
        return;
    if (m_refreshTimer->isActive())
        refresh();
    const int current = matchAtSelection();
    // When the selection is not exactly a match, the first press only moves to the next match, and
    // the following press replaces it.
    if (current < 0) {
        findNext();
        return;
    }
    // A fresh Replacer carrying the replacement text is run because the cached spans hold no
    // replacement; the match with the same span supplies the text, which can depend on regex
    // captures or preserved case.
    const Replacer replacer(txtFind->text(), txtReplace->text(), flags());
    if (!replacer.isValid()) {
        lblCount->setText(replacer.errorString());
        return;
    }
    const Span span = m_matches.at(current);
    for (const Replacer::Match &m : replacer.matches(documentText())) {
        if (m.start != span.start || m.length != span.length)
            continue;
        QTextCursor cursor = m_editor->textCursor();
        // The editor's selection equals the span here, so inserting over it replaces exactly the
        // matched text.
        cursor.insertText(m.replacement);
        m_editor->setTextCursor(cursor);
        break;
    }
    // The edit shifted later offsets, so the spans are rebuilt before stepping to the next match.
    refresh();
    findNext();
}

int FindBar::replaceAll()
{
    if (!m_editor || m_editor->isReadOnly())
        return 0;
    const Replacer replacer(txtFind->text(), txtReplace->text(), flags());
    if (!replacer.isValid()) {
        lblCount->setText(replacer.errorString());
        return 0;
    }
    const QList<Replacer::Match> found = replacer.matches(documentText());
    if (found.isEmpty()) {
        lblCount->setText(tr("No match"));
        return 0;
    }
    // One edit block: one undo step, and the document reports one change at the end.
    QTextCursor cursor(m_editor->document());
    cursor.beginEditBlock();
    // Replacing from the last match backwards keeps the earlier offsets valid. Example: with
    // matches at 5 and 20 and a replacement 3 characters longer, doing 5 first would move the
    // second match to 23.
    for (qsizetype i = found.size() - 1; i >= 0; --i) {
        const Replacer::Match &m = found.at(i);
        cursor.setPosition(int(m.start));
        cursor.setPosition(int(m.start + m.length), QTextCursor::KeepAnchor);
        cursor.insertText(m.replacement);
    }
    cursor.endEditBlock();
    refresh();
    // Overwrites the count that refresh() has just set with the number of replacements.
    lblCount->setText(tr("%n replaced", nullptr, int(found.size())));
    return int(found.size());
}

bool FindBar::isBarKey(const QKeyEvent *event, bool inBar) const
{
    // Ctrl+F and Ctrl+H are claimed wherever the filter sits, F3 only while the bar is visible,
    // and Escape only in the bar's own fields. handleKey acts on the same set of keys.
    if (isCtrl(event, Qt::Key_F) || isCtrl(event, Qt::Key_H))
        return true;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (isVisible() && event->key() == Qt::Key_F3 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier))
        return true;
    return inBar && event->key() == Qt::Key_Escape;
}

bool FindBar::handleKey(const QKeyEvent *event, bool inBar)
{
    if (isCtrl(event, Qt::Key_F)) {
        openFind();
        return true;
    }
    if (isCtrl(event, Qt::Key_H)) {
        openReplace();
        return true;
    }
    // handleKey accepts F3 with any modifiers, but isBarKey has already limited it to none or
    // Shift.
    if (event->key() == Qt::Key_F3 && isVisible()) {
        if (event->modifiers() & Qt::ShiftModifier)
            findPrevious();
        else
            findNext();
        return true;
    }
    if (inBar && event->key() == Qt::Key_Escape) {
        closeBar();
        return true;
    }
    return false;
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    const bool inBar = watched == txtFind || watched == txtReplace;
    // Events for objects other than the two fields and the current editor pass straight through.
    if (!inBar && watched != m_editor)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken before any window shortcut, so Ctrl+F in a text opens this bar and F3 steps
        // through its matches rather than the search panel's.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isBarKey(key, inBar))
            key->accept();
        // Returning false lets the event go on. Accepting a ShortcutOverride makes Qt deliver the
        // key as a KeyPress instead of firing a shortcut.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isBarKey(key, inBar) && handleKey(key, inBar))
            return true;
        // Return in the replace field replaces the current match; in the find field it steps
        // forward, or backward with Shift.
        if (inBar && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (watched == txtReplace)
                replaceCurrent();
            else if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
