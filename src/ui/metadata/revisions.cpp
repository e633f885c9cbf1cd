/*
 * Shows the stored revisions of one outline item as a list, newest first, each with a live age
 * followed by its date. The pane below shows either a diff of the selected revision against the
 * current text or the old text itself. A dataChanged that reaches the item's revisions column
 * restarts a half-second single-shot timer, so a burst of changes rebuilds the list once. A second
 * timer refreshes the ages, and only while the widget is visible. Restore, delete and clear act on
 * the item through the model, and the options menu's checked states decide how a selection is
 * shown and are what saveState and restoreState carry.
 */
#include "ui/metadata/revisions.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "core/tools/textdiff.h"
#include "ui/common/changedcells.h"

#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Outline = Enums::Outline;

namespace {
// Each list entry keeps its revision's timestamp in seconds since the epoch, plus the formatted
// local date for the delegate.
constexpr int TimestampRole = Qt::UserRole;
constexpr int DateRole = Qt::UserRole + 1;

// An entry: its age, then in grey the date and time.
class RevisionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        // A selected entry is filled with the inactive highlight brush, whether or not the list
        // has focus.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Inactive, QPalette::Highlight));
        // Three pixels of padding on each side.
        const QRect rect = option.rect.adjusted(3, 0, -3, 0);
        const QString age = index.data().toString();
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, age);
        // The age is measured with the option's font, so the grey date starts right after it.
        const int width = option.fontMetrics.horizontalAdvance(age);
        painter->setPen(Qt::gray);
        painter->drawText(rect.adjusted(width, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          u" - "_qs + index.data(DateRole).toString());
        painter->restore();
    }
};

QString plainToRich(const QString &text)
{
    // Escaping comes first, then newlines become <br>, so plain text keeps its line breaks in the
    // rich-text label.
    return text.toHtmlEscaped().replace(u'\n', u"<br>"_qs);
}

// Qt picks the plural form from a translation; the built-in English text has none loaded, so
// its "(s)" is settled here.
QString englishPlural(QString text, qint64 n)
{
    // The "(s)" is resolved after tr has put the number in. For example, "1 minute(s) ago" becomes
    // "1 minute ago" and "3 minute(s) ago" becomes "3 minutes ago"; a text without "(s)" is
    // returned unchanged.
    return text.replace(u"(s)"_qs, n == 1 ? QString() : u"s"_qs);
}
}

revisions::revisions(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Shown whenever the settings say revisions are not kept; update and showEvent check this
    // again.
    lblRevisionsOff = new QLabel(tr("Revisions are off. Turn them on in Settings › Revisions."), this);
    lblRevisionsOff->setObjectName(u"lblRevisionsOff"_qs);
    lblRevisionsOff->setWordWrap(true);
    lblRevisionsOff->setVisible(false);
    layout->addWidget(lblRevisionsOff);
    splitter = new QSplitter(Qt::Vertical, this);
    list = new QListWidget(splitter);
    list->setObjectName(u"list"_qs);
    list->setAccessibleName(tr("Revisions"));
    list->setFrameShape(QFrame::NoFrame);
    list->setItemDelegate(new RevisionDelegate(list));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *scroll = new QScrollArea(splitter);
    scroll->setWidgetResizable(true);
    view = new QLabel(scroll);
    view->setObjectName(u"view"_qs);
    view->setWordWrap(true);
    view->setTextFormat(Qt::RichText);
    view->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    scroll->setWidget(view);
    // The comparison pane, second in the splitter, gets most of any extra height.
    splitter->setStretchFactor(0, 5);
    splitter->setStretchFactor(1, 70);
    // The comparison is what is read: it gets two thirds from the start, the list the rest.
    splitter->setSizes({100, 200});
    layout->addWidget(splitter, 1);

    menu = new QMenu(this);
    // Every option is checkable and redraws the selection through showDiff when triggered.
    const auto action = [this](const QString &text, bool checked) {
        QAction *a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(checked);
        connect(a, &QAction::triggered, this, &revisions::showDiff);
        return a;
    };
    actShowDiff = action(tr("Show modifications"), true);
    actShowVersion = action(tr("Show ancient version"), false);
    // The group makes "modifications" and "ancient version" exclusive; the last two options stay
    // independent.
    auto *group = new QActionGroup(this);
    group->addAction(actShowDiff);
    group->addAction(actShowVersion);
    menu->addSeparator();
    actShowSpaces = action(tr("Show spaces"), false);
    actDiffOnly = action(tr("Show modifications only"), true);

    auto *buttons = new QHBoxLayout;
    const auto button = [this](const QString &icon, const QString &text) {
        auto *b = new QToolButton(this);
        b->setIcon(QIcon::fromTheme(icon));
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        return b;
    };
    btnOptions = button(u"preferences-system-symbolic"_qs, tr("Options"));
    btnOptions->setMenu(menu);
    btnOptions->setPopupMode(QToolButton::InstantPopup);
    btnRestore = button(u"edit-redo"_qs, tr("Restore"));
    btnDelete = button(u"edit-delete"_qs, tr("Delete"));
    buttons->addWidget(btnOptions);
    buttons->addStretch();
    buttons->addWidget(btnRestore);
    buttons->addWidget(btnDelete);
    layout->addLayout(buttons);
    // The buttons stay off until showDiff finds a selected revision.
    setButtonsEnabled(false);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    // Each change restarts the 500 ms single-shot timer, so a burst of changes leads to a single
    // update.
    m_timer->setInterval(500);
    // qOverload<> selects the parameterless update.
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&revisions::update));
    m_ageTimer = new QTimer(this);
    connect(m_ageTimer, &QTimer::timeout, this, &revisions::refreshAges);
    connect(list, &QListWidget::itemClicked, this, &revisions::showDiff);
    connect(list, &QListWidget::customContextMenuRequested, this, &revisions::contextMenu);
    connect(btnRestore, &QToolButton::clicked, this, &revisions::restore);
    connect(btnDelete, &QToolButton::clicked, this, &revisions::deleteRevision);
}

void revisions::setModel(QAbstractItemModel *model)
{
    // The old model's connection and the shown item are dropped before the new model is taken.
    disconnect(m_dataChanged);
    m_model = qobject_cast<outlineModel *>(model);
    m_index = QPersistentModelIndex();
    list->clear();
    view->clear();
    if (m_model)
        m_dataChanged = connect(m_model, &QAbstractItemModel::dataChanged, this, &revisions::modelChanged);
}

void revisions::modelChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The rebuild is scheduled only when the changed range covers the shown item's row and the
    // revisions column, as the changedcells helpers decide.
    if (changeReachesRow(topLeft, bottomRight, m_index)
        && changeReachesColumn(topLeft, bottomRight, Outline::revisions))
        m_timer->start();
}

void revisions::setCurrentModelIndex(const QModelIndex &index)
{
    // An invalid index, or one from another model, shows nothing. Valid ones are stored as their
    // column-0 sibling.
    m_index = index.isValid() && index.model() == m_model ? index.siblingAtColumn(0) : QModelIndex();
    // The old comparison is cleared because rebuilding the list drops the selection.
    view->clear();
    update();
}

void revisions::update()
{
    list->clear();
    // The "revisions are off" notice follows the current setting on every update.
    lblRevisionsOff->setVisible(!settings().revisionsKeep());
    // Without an item the list stays empty.
    const outlineItem *item = m_model && m_index.isValid() ? m_model->itemFromIndex(m_index) : nullptr;
    if (!item)
        return;
    QList<outlineItem::Revision> all = item->revisions();
    // Newest first; the stable sort keeps revisions with equal timestamps in their stored order.
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.timestamp > b.timestamp; });
    for (const outlineItem::Revision &revision : std::as_const(all)) {
        auto *entry = new QListWidgetItem(readableDelta(revision.timestamp, now()), list);
        entry->setData(TimestampRole, revision.timestamp);
        // The date column always uses local time in a fixed sortable format.
        entry->setData(DateRole, QDateTime::fromSecsSinceEpoch(revision.timestamp)
                                     .toLocalTime()
                                     .toString(u"yyyy-MM-dd HH:mm:ss"_qs));
    }
    // A new revision ticks by the second from now on, an old list by the half minute.
    refreshAges();
}

void revisions::setClock(std::function<qint64()> clock)
{
    // A clock can be injected to replace the system time for the ages, and the shown ages are
    // recomputed at once.
    m_clock = std::move(clock);
    refreshAges();
}

qint64 revisions::now() const
{
    // Without an injected clock, the current system time in seconds is used.
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

bool revisions::refreshesAges() const
{
    return m_ageTimer->isActive();
}

void revisions::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lblRevisionsOff->setVisible(!settings().revisionsKeep());
    // hideEvent stopped the age timer, so it is restarted here.
    refreshAges();
}

void revisions::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_ageTimer->stop();
}

void revisions::refreshAges()
{
    const qint64 current = now();
    // -1 marks an empty list.
    qint64 newest = -1;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *entry = list->item(row);
        const qint64 timestamp = entry->data(TimestampRole).toLongLong();
        newest = qMax(newest, timestamp);
        const QString age = readableDelta(timestamp, current);
        // Text is set only when the age changed, so unchanged entries are not repainted.
        if (entry->text() != age)
            entry->setText(age);
    }
    // The texts are still brought up to date while hidden, but the timer stops until showEvent.
    if (!isVisible()) {
        m_ageTimer->stop();
        return;
    }
    // Within the hour the age of the newest entry turns every second or minute; older ages
    // change seldom. Only changed texts are repainted.
    const qint64 youngest = newest < 0 ? -1 : current - newest;
    // For example, with the newest revision 120 s old the ages tick every 1000 ms; at two hours
    // old, or with an empty list, every 30000 ms.
    m_ageTimer->start(youngest >= 0 && youngest < 3600 ? 1000 : 30000);
}

QString revisions::readableDelta(qint64 timestamp)
{
    // This overload always uses the system time, never the injected clock.
    return readableDelta(timestamp, QDateTime::currentSecsSinceEpoch());
}

QString revisions::readableDelta(qint64 timestamp, qint64 now)
{
    // A timestamp in the future is clamped to 0 elapsed, giving "0 seconds ago".
    const qint64 elapsed = qMax<qint64>(0, now - timestamp);
    const qint64 days = elapsed / 86400;
    const qint64 seconds = elapsed % 86400;
    // More than 365 days shows whole years. Exactly 365 days falls through to months: 365 / 30.5 =
    // 11.97, shown as 11 months.
    if (days > 365) {
        const qint64 years = days / 365;
        return englishPlural(tr("%n year(s) ago", nullptr, int(years)), years);
    }
    if (days > 30) {
        // Months use a 30.5-day length; 40 days gives 1.31, shown as 1 month.
        const qint64 months = qint64(days / 30.5);
        return englishPlural(tr("%n month(s) ago", nullptr, int(months)), months);
    }
    // From here on days is 0, so seconds is the whole elapsed time.
    if (days >= 1)
        return englishPlural(tr("%n day(s) ago", nullptr, int(days)), days);
    // Boundaries are strict: exactly 3600 s shows "60 minutes ago", and exactly 60 s shows "60
    // seconds ago".
    if (seconds > 3600) {
        const qint64 hours = seconds / 3600;
        return englishPlural(tr("%n hour(s) ago", nullptr, int(hours)), hours);
    }
    if (seconds > 60) {
        const qint64 minutes = seconds / 60;
        return englishPlural(tr("%n minute(s) ago", nullptr, int(minutes)), minutes);
    }
    return englishPlural(tr("%n second(s) ago", nullptr, int(seconds)), seconds);
}

qint64 revisions::selectedTimestamp() const
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // -1 means nothing is selected; revisionText rejects any negative timestamp.
    return selected.isEmpty() ? -1 : selected.first()->data(TimestampRole).toLongLong();
}

bool revisions::revisionText(qint64 timestamp, QString *text) const
{
    const outlineItem *item = m_model && m_index.isValid() ? m_model->itemFromIndex(m_index) : nullptr;
    // Fails with no item or no selection and leaves *text untouched.
    if (!item || timestamp < 0)
        return false;
    for (const outlineItem::Revision &revision : item->revisions()) {
        // The first revision with a matching timestamp gives the text.
        if (revision.timestamp == timestamp) {
            *text = revision.text;
            return true;
        }
    }
    return false;
}

void revisions::setButtonsEnabled(bool enabled)
{
    btnRestore->setEnabled(enabled);
    btnDelete->setEnabled(enabled);
}

void revisions::showDiff()
{
    // Showing spaces and showing only the modifications apply only to the diff, so they are
    // disabled in version mode.
    actShowSpaces->setEnabled(actShowDiff->isChecked());
    actDiffOnly->setEnabled(actShowDiff->isChecked());
    QString old;
    // With no selected revision the buttons go off and the pane keeps whatever it showed.
    if (!revisionText(selectedTimestamp(), &old)) {
        setButtonsEnabled(false);
        return;
    }
    setButtonsEnabled(true);
    if (actShowVersion->isChecked()) {
        view->setText(plainToRich(old));
        return;
    }
    // The diff runs from the selected revision to the item's current text.
    const QString current = m_model->itemFromIndex(m_index)->text();
    view->setText(textdiff::toHtml(textdiff::compareLines(old, current),
                                   {actDiffOnly->isChecked(), actShowSpaces->isChecked()}));
}

void revisions::restore()
{
    QString old;
    if (!revisionText(selectedTimestamp(), &old))
        return;
    outlineItem *item = m_model->itemFromIndex(m_index);
    const QString current = item->text();
    // Restoring the text already current does nothing: no write and no extra revision.
    if (current == old)
        return;
    // The old text is written through the model, at the item's text column, instead of into the
    // item directly.
    m_model->setData(QModelIndex(m_index).siblingAtColumn(Outline::text), old);
    // The text being replaced must stay restorable, even when revisions are not being kept
    // or thinning dropped the one just made.
    bool kept = false;
    // The scan runs after the write, so it also sees any revision that writing the text may have
    // added.
    for (const outlineItem::Revision &revision : item->revisions())
        kept = kept || revision.text == current;
    if (!kept)
        item->appendRevision(QDateTime::currentSecsSinceEpoch(), current);
}

void revisions::deleteRevision()
{
    const qint64 timestamp = selectedTimestamp();
    // Nothing happens without a shown item or a selected revision.
    if (m_model && m_index.isValid() && timestamp >= 0)
        m_model->itemFromIndex(m_index)->deleteRevision(timestamp);
}

void revisions::clearAll()
{
    if (m_model && m_index.isValid())
        m_model->itemFromIndex(m_index)->clearAllRevisions();
}

void revisions::contextMenu(const QPoint &position)
{
    QMenu popup(this);
    if (QListWidgetItem *entry = list->itemAt(position)) {
        // A right-click selects the entry under it, so Restore and Delete act on that entry.
        list->setCurrentItem(entry);
        popup.addAction(tr("Restore"), this, &revisions::restore);
        popup.addAction(tr("Delete"), this, &revisions::deleteRevision);
        popup.addSeparator();
    }
    // "Clear all" is offered whenever the list has entries, even when the click lands on empty
    // space.
    if (list->count() > 0)
        popup.addAction(tr("Clear all"), this, &revisions::clearAll);
    // With no entry under the click and an empty list there is nothing to offer, so no menu opens.
    if (!popup.isEmpty())
        popup.exec(list->viewport()->mapToGlobal(position));
}

QList<bool> revisions::saveState() const
{
    // The order is fixed: diff, version, spaces, modifications only; restoreState reads the same
    // order.
    return {actShowDiff->isChecked(), actShowVersion->isChecked(), actShowSpaces->isChecked(),
            actDiffOnly->isChecked()};
}

void revisions::restoreState(const QList<bool> &state)
{
    // A state with fewer than four flags is ignored as a whole.
    if (state.size() < 4)
        return;
    actShowDiff->setChecked(state.at(0));
    actShowVersion->setChecked(state.at(1));
    actShowSpaces->setChecked(state.at(2));
    actDiffOnly->setChecked(state.at(3));
    // The enabled state of the two diff options is worked out again, as showDiff does.
    actShowSpaces->setEnabled(actShowDiff->isChecked());
    actDiffOnly->setEnabled(actShowDiff->isChecked());
}
