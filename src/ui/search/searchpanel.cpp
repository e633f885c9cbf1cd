/*
 * Search panel: a line edit with an options menu above a results list, with a "No results" label
 * laid over it. Typing recolours the input red while the pattern cannot be compiled under the
 * current options; Return runs searchProject on the project the source gives and fills the list.
 * Each row stores its index into m_results, which openItem and the tooltips use to reach the
 * result; openItem hands it to the highlighter. F3 and Shift+F3 step through the rows with
 * wrap-around. Tooltips come from an event filter on the list's viewport as the pointer crosses
 * rows, m_tooltipRow holding the row shown.
 */
#include "ui/search/searchpanel.h"

#include "ui/common/uifunctions.h"

#include "core/models/project.h"
#include "core/search/projectsearch.h"
#include "ui/search/searchmenu.h"
#include "ui/search/searchresultdelegate.h"
#include "ui/search/searchresulthighlighter.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSearchPanel, "pellucidan.search.panel")

namespace {

// Rows keep an index into m_results, not a copy of the result.
constexpr int ResultRole = Qt::UserRole; // index into the panel's results

// Restores the cursor however the search ends.
struct WaitCursor
{
    // Ties the wait cursor to scope, so every way out of the search restores it.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

SearchPanel::SearchPanel(ProjectSource project, SearchResultTarget *target, QWidget *parent)
    : QWidget(parent), m_project(std::move(project)),
      m_highlighter(std::make_unique<searchResultHighlighter>(target))
{
    setObjectName(QStringLiteral("search"));
    searchTextInput = new QLineEdit(this);
    searchTextInput->setAccessibleName(tr("Search for"));
    searchTextInput->setObjectName(QStringLiteral("searchTextInput"));
    searchTextInput->setFrame(false);
    searchTextInput->setClearButtonEnabled(true);
    searchTextInput->setPlaceholderText(tr("Search for..."));

    menu = new searchMenu(this);
    btnOptions = new QPushButton(this);
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    btnOptions->setFlat(true);
    btnOptions->setCheckable(true);
    btnOptions->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    btnOptions->setToolTip(tr("Search options"));
    btnOptions->setMenu(menu);

    result = new QListWidget(this);
    result->setAccessibleName(tr("Search results"));
    result->setObjectName(QStringLiteral("result"));
    result->setFrameShape(QFrame::NoFrame);
    // The delegate draws the path text stored under its PathRole.
    result->setItemDelegate(new searchResultDelegate(result));
    // Every row is one line (title and path): a search with a million rows lays out at once.
    result->setUniformItemSizes(true);
    result->setMouseTracking(true);
    // Mouse moves and tooltip events reach the viewport, not the list, so the filter watches it.
    result->viewport()->installEventFilter(this);

    lblNoResults = new QLabel(tr("No results found"), this);
    lblNoResults->setObjectName(QStringLiteral("lblNoResults"));
    lblNoResults->setStyleSheet(QStringLiteral("QLabel {color: gray;}"));
    lblNoResults->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNoResults->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(searchTextInput);
    row->addWidget(btnOptions);
    auto *stack = new QGridLayout;
    stack->addWidget(result, 0, 0);
    // Both share one grid cell; the label sits at the top of the list when shown.
    stack->addWidget(lblNoResults, 0, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    createReplaceRow();
    layout->addLayout(stack);

    connect(searchTextInput, &QLineEdit::returnPressed, this, &SearchPanel::search);
    connect(searchTextInput, &QLineEdit::textChanged, this, &SearchPanel::updateSearchFeedback);
    // Changing an option recolours the input at once without running the search again.
    connect(menu, &searchMenu::optionsChanged, this, [this] { updateSearchFeedback(searchTextInput->text()); });
    connect(result, &QListWidget::itemClicked, this, &SearchPanel::openItem);

    // Owned by the input, active while its window is.
    auto *next = new QShortcut(QKeySequence(Qt::Key_F3), searchTextInput);
    // Window context makes F3 work wherever the focus is in the window, not only in the input.
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, &SearchPanel::nextSearchResult);
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), searchTextInput);
    previous->setContext(Qt::WindowShortcut);
    connect(previous, &QShortcut::activated, this, &SearchPanel::previousSearchResult);
}

SearchPanel::~SearchPanel()
{
    detachChildren(this);
}

bool SearchPanel::compileRegex(const QString &text, QRegularExpression *regex, QString *error) const
{
    // The pattern is compiled under the menu's current case, word and regex options.
    const CompiledSearch compiled = compileSearchRegex(text, menu->options());
    // Null out-parameters are skipped, so the feedback check can pass only the text.
    if (regex)
        *regex = compiled.regex;
    if (error)
        *error = compiled.error;
    return compiled.ok();
}

void SearchPanel::updateSearchFeedback(const QString &text)
{
    QPalette palette = searchTextInput->palette();
    const bool ok = compileRegex(text, nullptr);
    // The normal colour is taken from the application palette, since the input's own palette may
    // already be red.
    palette.setColor(QPalette::Text, ok ? QApplication::palette(searchTextInput).color(QPalette::Text)
                                        : QColor(Qt::red));
    searchTextInput->setPalette(palette);
}

void SearchPanel::clearResults()
{
    result->clear();
    m_results.clear();
    lblNoResults->hide();
    // Reset so the next mouse move over any row shows a tooltip again.
    m_tooltipRow = -1;
}

void SearchPanel::search()
{
    clearResults();
    const QString text = searchTextInput->text();
    // Empty text leaves the list cleared and the label hidden.
    if (text.isEmpty())
        return;

    QRegularExpression regex;
    QString error;
    if (!compileRegex(text, &regex, &error)) {
        // A failed compile is only logged; m_results stays empty and the label shows.
        qCInfo(lcSearchPanel).noquote() << "Problem preparing regular expression: " + error;
    } else if (Project *project = m_project ? m_project() : nullptr) {
        WaitCursor wait;
        m_results = searchProject(*project, regex, menu->options());
    }

    lblNoResults->setVisible(m_results.isEmpty());
    // One insertion for all rows: a common word can give thousands of results.
    result->setUpdatesEnabled(false);
    // The matches of one field follow each other: their rows share one path text.
    QStringList lastPath;
    QString pathText;
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        const searchResultModel &found = m_results.at(i);
        // The path text is rebuilt only when the path changes, e.g. three matches in one field
        // compute it once.
        if (i == 0 || found.path != lastPath) {
            lastPath = found.path;
            pathText = found.pathText();
        }
        auto *entry = new QListWidgetItem(found.title);
        entry->setData(ResultRole, int(i));
        entry->setData(searchResultDelegate::PathRole, pathText);
        result->addItem(entry);
    }
    result->setUpdatesEnabled(true);
}

void SearchPanel::step(int delta)
{
    const int count = result->count();
    if (count == 0)
        return;
    const int current = result->currentRow();
    // For example, with 5 rows: row 4 forward gives (4+1+5)%5 = 0, row 0 back gives (0-1+5)%5 = 4;
    // with no current row forward starts at 0 and back at 4.
    int row = current < 0 ? (delta > 0 ? 0 : count - 1) : (current + delta + count) % count;
    result->setCurrentRow(row);
    if (QListWidgetItem *entry = result->item(row))
        openItem(entry);
}

void SearchPanel::nextSearchResult()
{
    step(1);
}

void SearchPanel::previousSearchResult()
{
    step(-1);
}

void SearchPanel::openItem(QListWidgetItem *entry)
{
    if (!entry)
        return;
    const int index = entry->data(ResultRole).toInt();
    // Out-of-range indexes are ignored, so a row whose index no longer fits m_results opens
    // nothing.
    if (index < 0 || index >= m_results.size())
        return;
    m_highlighter->highlightSearchResult(m_results.at(index));
}

QString SearchPanel::resultTooltip(int row) const
{
    const QListWidgetItem *entry = result->item(row);
    if (!entry)
        return {};
    const searchResultModel &found = m_results.at(entry->data(ResultRole).toInt());
    // The snippet is the writer's text with the match in bold: show it as text, keeping only
    // that bold.
    const QString context = found.context().toHtmlEscaped()
                                .replace(QStringLiteral("&lt;b&gt;"), QStringLiteral("<b>"))
                                .replace(QStringLiteral("&lt;/b&gt;"), QStringLiteral("</b>"));
    // The row number is 0-based; the path is escaped too, so only the context's bold tags stay
    // markup.
    return QStringLiteral("<p>#%1 - %2</p><p>%3</p>").arg(row).arg(found.pathText().toHtmlEscaped(), context);
}

bool SearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == result->viewport() && event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        QListWidgetItem *entry = result->itemAt(move->position().toPoint());
        const int row = entry ? result->row(entry) : -1;
        // The tooltip changes only when the pointer enters another row, so moving within a row
        // leaves it alone.
        if (row != m_tooltipRow) {
            m_tooltipRow = row;
            if (entry)
                QToolTip::showText(move->globalPosition().toPoint(), resultTooltip(row), result->viewport());
            else
                QToolTip::hideText();
        }
    } else if (watched == result->viewport() && event->type() == QEvent::ToolTip) {
        // Swallowing the tooltip event keeps the default tooltip from replacing the panel's own.
        return true; // the panel shows its own tooltips as the pointer moves
    }
    // Every other event goes on to the base handling.
    return QWidget::eventFilter(watched, event);
}

void SearchPanel::leaveEvent(QEvent *event)
{
    // Leaving forgets the shown row, so coming back to the same row shows its tooltip again.
    m_tooltipRow = -1;
    QWidget::leaveEvent(event);
}
