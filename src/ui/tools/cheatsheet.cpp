/*
 * A dock panel that lists the project's named things under category headers, narrowed by the
 * filter text, and shows the chosen entry's rich-text card. references::candidates() supplies the
 * categories, which are kept in m_data. updateListFromData() rebuilds the list from m_data and the
 * filter, and showInfos() asks references::infos() for the selected entry's card. Project changes
 * restart a 500 ms single-shot timer that calls populate(). populate() gathers the data only while
 * the panel is visible; otherwise it marks the data stale for showEvent(). The list is shown while
 * the filter holds text or the pin button is checked.
 */
#include "ui/tools/cheatsheet.h"

#include "core/models/project.h"
#include "core/references/referenceinfos.h"
#include "core/references/references.h"
#include "ui/common/referenceopener.h"
#include "ui/style/style.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// An entry row: the name, then " - " and the extra text in grey; selected rows in the
// inactive highlight colour so the list does not shout while the writer types in the filter.
class EntryDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Header rows carry no reference, so they keep default painting with the colours set on their
    // items; entry rows are drawn by hand.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.data(cheatSheet::ReferenceRole).isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        painter->save();
        if (opt.state & QStyle::State_Selected)
            painter->fillRect(opt.rect, opt.palette.brush(QPalette::Inactive, QPalette::Highlight));
        // The name is drawn with a 2px left inset, and "used" receives its bounding box. The grey
        // " - extra" text then starts one pixel to its right and fills the rest of the row.
        // Example: for a row spanning x 0 to 199 with the name ending at 80, the extra text gets x
        // 81 and a width of 119.
        const QRect text = opt.rect.adjusted(2, 0, 0, 0);
        QRect used;
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.text, &used);
        painter->setPen(QColor(Qt::gray));
        painter->drawText(QRect(used.right() + 1, text.top(), text.right() - used.right(), text.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QStringLiteral(" - ") + index.data(cheatSheet::ExtraRole).toString());
        painter->restore();
    }
};

} // namespace

cheatSheet::cheatSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cheatSheet"));
    txtFilter = new QLineEdit(this);
    txtFilter->setAccessibleName(tr("Filter"));
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setFrame(false);
    txtFilter->setClearButtonEnabled(true);
    txtFilter->setPlaceholderText(tr("Filter (type the name of anything in your project)"));
    txtFilter->setStyleSheet(style::lineEditSS());
    btnShowList = new QPushButton(this);
    btnShowList->setObjectName(QStringLiteral("btnShowList"));
    btnShowList->setFlat(true);
    btnShowList->setCheckable(true);
    btnShowList->setIcon(QIcon::fromTheme(QStringLiteral("go-bottom")));
    btnShowList->setToolTip(tr("Keep the list shown"));

    auto *splitter = new QSplitter(Qt::Vertical, this);
    list = new QListWidget(splitter);
    list->setObjectName(QStringLiteral("list"));
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new EntryDelegate(list));
    list->hide();
    scrollArea = new QScrollArea(splitter);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    view = new QLabel(scrollArea);
    view->setObjectName(QStringLiteral("view"));
    view->setWordWrap(true);
    view->setTextFormat(Qt::RichText);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    scrollArea->setWidget(view);
    splitter->addWidget(list);
    splitter->addWidget(scrollArea);
    // Extra height is shared 5 to 70, so the card area takes most of it and the list stays short.
    splitter->setStretchFactor(0, 5);
    splitter->setStretchFactor(1, 70);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(txtFilter);
    row->addWidget(btnShowList);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(splitter, 1);

    // Each start() of a single-shot timer restarts its 500 ms count, so populate() runs once, half
    // a second after the last change in a burst.
    refreshTimer = new QTimer(this);
    refreshTimer->setSingleShot(true);
    refreshTimer->setInterval(500);
    connect(refreshTimer, &QTimer::timeout, this, &cheatSheet::populate);

    connect(txtFilter, &QLineEdit::textChanged, this, &cheatSheet::filterChanged);
    connect(txtFilter, &QLineEdit::returnPressed, this, &cheatSheet::showInfos);
    connect(list, &QListWidget::itemActivated, this, &cheatSheet::showInfos);
    connect(list, &QListWidget::itemClicked, this, &cheatSheet::showInfos);
    // Unpinning hides the list only while the filter is empty; with text typed, the list stays
    // shown.
    connect(btnShowList, &QPushButton::toggled, this, [this](bool on) {
        list->setVisible(on || !txtFilter->text().isEmpty());
    });
    connect(view, &QLabel::linkActivated, this, &cheatSheet::openLink);
    connect(view, &QLabel::linkHovered, this, &cheatSheet::linkHovered);

    // Up and Down move through the list from anywhere in the panel, also from the filter.
    for (QWidget *widget : {static_cast<QWidget *>(txtFilter), static_cast<QWidget *>(btnShowList),
                            static_cast<QWidget *>(view)})
        widget->installEventFilter(this);
}

void cheatSheet::setModels(Project *project)
{
    // The connection to the previous project is dropped first, so that project's changes no longer
    // start the timer. Disconnecting an empty connection does nothing.
    disconnect(m_projectChanged);
    // A QPointer, so it reads as null once the project object is destroyed.
    m_project = project;
    // Every change of the outline, characters, plots or world (values and rows) comes
    // through the project; a burst of them makes one refresh.
    if (project)
        m_projectChanged = connect(project, &Project::modified, refreshTimer, qOverload<>(&QTimer::start));
    populate();
}

void cheatSheet::populate()
{
    // A hidden panel only marks itself stale; showEvent() fills it when the panel appears.
    if (!isVisible()) {
        m_stale = true;
        if (!m_data.isEmpty()) {
            // Nothing of another project lingers, even unseen.
            m_data.clear();
            list->clear();
            view->clear();
        }
        return;
    }
    m_stale = false;
    // With no project, m_data becomes empty, and rebuilding the list then clears all its rows.
    m_data = m_project ? references::candidates(*m_project) : QList<references::CandidateCategory>();
    updateListFromData();
}

void cheatSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        populate();
}

void cheatSheet::updateListFromData()
{
    list->clear();
    const QString filter = txtFilter->text();
    for (const references::CandidateCategory &category : std::as_const(m_data)) {
        // A category whose title contains the filter keeps all its entries; otherwise only entries
        // whose names contain it are kept. Both tests ignore case. An empty filter is contained in
        // every string, so it lists everything.
        const bool wholeCategory = category.title.contains(filter, Qt::CaseInsensitive);
        // These pointers into m_data stay valid because m_data does not change while the rows are
        // built.
        QList<const references::Candidate *> taken;
        for (const references::Candidate &entry : category.entries) {
            if (wholeCategory || entry.name.contains(filter, Qt::CaseInsensitive))
                taken.append(&entry);
        }
        if (taken.isEmpty())
            continue;
        auto *header = new QListWidgetItem(category.title, list);
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
        header->setForeground(QColor(style::highlightedTextDark()));
        header->setBackground(QColor(style::highlightLight()));
        // Headers are enabled but not selectable, and they carry no reference for showInfos().
        header->setFlags(Qt::ItemIsEnabled);
        for (const references::Candidate *entry : std::as_const(taken)) {
            auto *item = new QListWidgetItem(entry->name, list);
            // The reference string stored here is what showInfos() passes to references::infos().
            item->setData(ReferenceRole, references::candidateReference(category.letter, *entry));
            item->setData(ExtraRole, entry->extra);
        }
    }
    // A category is listed only when it has at least one entry, so row 0 is always a header. When
    // any rows exist, row 1 is therefore the first entry, and it becomes current.
    if (list->count() > 1)
        list->setCurrentRow(1);
}

void cheatSheet::filterChanged(const QString &text)
{
    updateListFromData();
    // Clearing the filter also clears the card, and leaves the list visible only if it is pinned.
    if (text.isEmpty()) {
        list->setVisible(btnShowList->isChecked());
        view->clear();
    } else {
        list->show();
    }
}

void cheatSheet::showInfos()
{
    // Choosing an entry folds the list away unless the pin button holds it open.
    if (!btnShowList->isChecked())
        list->hide();
    QListWidgetItem *current = list->currentItem();
    // An empty filter, no current row or no project leaves the card unchanged.
    if (txtFilter->text().isEmpty() || !current || !m_project)
        return;
    // A header row gives an empty reference and changes nothing.
    const QString ref = current->data(ReferenceRole).toString();
    if (!ref.isEmpty())
        view->setText(references::infos(*m_project, ref));
}

void cheatSheet::openLink(const QString &link)
{
    references::open(link);
}

void cheatSheet::linkHovered(const QString &link)
{
    // A tooltip for the reference is shown at the pointer, and only for a non-empty link while a
    // project is bound.
    if (m_project && !link.isEmpty())
        QToolTip::showText(QCursor::pos(), references::tooltip(*m_project, link), view);
}

bool cheatSheet::eventFilter(QObject *watched, QEvent *event)
{
    // The same key event is sent on to the list, which moves its current row. Returning true keeps
    // the key from the watched widget, so the filter's text cursor does not move. All other events
    // take the normal path.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            QApplication::sendEvent(list, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
