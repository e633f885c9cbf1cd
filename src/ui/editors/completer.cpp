/*
 * Implements a pop-up that lists a project's reference candidates under category headings, filters
 * them by a line edit and emits the chosen entry's reference. popup() rebuilds the list and then
 * sets the filter text, and the textChanged signal rebuilds the list again with that filter
 * applied. Keyboard focus stays in the filter field. An event filter on that field moves the
 * list's current row with Up and Down and hides the pop-up on Escape, while Return or a click
 * submits. Each entry stores its reference and its extra text in two user roles, which the local
 * delegate and submit() read.
 */
#include "ui/editors/completer.h"

#include "core/references/referencecandidates.h"
#include "ui/common/referencetargethost.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Draws a candidate's name followed by " - " and its extra text in a lighter colour.
class CandidateDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Entries without extra text, category headings included, get the default painting; all others
    // have their name and extra text drawn by hand.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QString extra = index.data(completer::ExtraRole).toString();
        if (extra.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        // The selection background uses the inactive highlight brush; the list itself never takes
        // focus.
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Inactive, QPalette::Highlight));
        const QString name = index.data(Qt::DisplayRole).toString();
        QRect rect = option.rect.adjusted(4, 0, -4, 0);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, name);
        // The extra text starts where the name ends, measured with the option's font metrics.
        // Example: a name 80 px wide puts ' - extra' at 4 + 80 px from the cell's left edge.
        rect.setLeft(rect.left() + option.fontMetrics.horizontalAdvance(name));
        // The lighter colour is passed through readableOn against the row's background, which is
        // the highlight colour when selected and the base colour otherwise.
        painter->setPen(appearance::readableOn(QColor(selected ? style::highlightedTextLight() : style::textLight()), option.palette.color(selected ? QPalette::Highlight : QPalette::Base)));
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral(" - ") + extra);
        painter->restore();
    }
};

} // namespace

completer::completer(QWidget *parent)
    : QWidget(parent, Qt::Popup), text(new QLineEdit(this)), list(new QListWidget(this))
{
    setObjectName(QStringLiteral("completer"));
    text->setObjectName(QStringLiteral("text"));
    list->setObjectName(QStringLiteral("list"));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new CandidateDelegate(list));
    // The list never receives key input; the filter field's event filter steers it instead.
    list->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(text);
    layout->addWidget(list);
    setMinimumSize(260, 200);
    hide();
    // Every edit of the filter rebuilds the whole list from the project.
    connect(text, &QLineEdit::textChanged, this, &completer::updateListFromData);
    connect(text, &QLineEdit::returnPressed, this, &completer::submit);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        list->setCurrentItem(item);
        submit();
    });
    // The filter on the line edit handles Up, Down and Escape before the line edit sees them.
    text->installEventFilter(this);
}

Project *completer::project() const
{
    // A project set explicitly wins; otherwise the registered host's open project is used, and the
    // result is null when there is neither.
    if (m_project)
        return m_project;
    ReferenceTargetHost *host = ReferenceTargetHost::current();
    return host ? host->referenceProject() : nullptr;
}

void completer::popup(const QString &completion)
{
    // The list is rebuilt here, and again through textChanged whenever setText changes the filter.
    updateListFromData();
    text->setText(completion); // filters the list
    show();
    raise();
    activateWindow();
    text->setFocus();
}

void completer::addCategory(const QString &title)
{
    auto *heading = new QListWidgetItem(title, list);
    // Headings are enabled but not selectable, and they carry no ReferenceRole data, so submitting
    // one emits nothing.
    heading->setFlags(Qt::ItemIsEnabled);
    heading->setBackground(QColor(style::highlightLight()));
    heading->setForeground(QColor(style::highlightedTextDark()));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
}

void completer::updateListFromData()
{
    list->clear();
    if (Project *open = project()) {
        const QString filter = text->text();
        for (const references::CandidateCategory &category : references::candidates(*open)) {
            // A category gets its heading only just before its first matching entry, so a category
            // with no match leaves no empty heading.
            bool headed = false;
            for (const references::Candidate &candidate : category.entries) {
                // An empty filter matches every name.
                if (!candidate.name.contains(filter, Qt::CaseInsensitive))
                    continue;
                if (!headed) {
                    addCategory(category.title);
                    headed = true;
                }
                auto *entry = new QListWidgetItem(candidate.name, list);
                entry->setData(ReferenceRole, references::candidateReference(category.letter, candidate));
                entry->setData(ExtraRole, candidate.extra);
            }
        }
    }
    // Whenever anything matched, row 0 is a heading, so the count is either 0 or at least 2 and
    // row 1 is the first candidate. With an empty list, no row is current.
    list->setCurrentRow(list->count() > 1 ? 1 : -1);
    text->setFocus();
}

void completer::submit()
{
    const QListWidgetItem *item = list->currentItem();
    const QString reference = item ? item->data(ReferenceRole).toString() : QString();
    // The pop-up is hidden before the signal, and also when nothing is emitted.
    hide();
    if (!reference.isEmpty())
        Q_EMIT activated(reference);
}

bool completer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            // Example: on row 1 of 5, Up moves to row 0 (a heading) and Down moves to row 2. Past
            // either end the row stays, but the key is still consumed.
            const int row = list->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && row < list->count())
                list->setCurrentRow(row);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // Escape hides the pop-up without emitting anything.
            hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
