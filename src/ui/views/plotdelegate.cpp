/*
 * Edits a plot step's role with a frameless, right-aligned line edit. A button at the leading end
 * of the edit pops up a menu of story structures. Picking an entry puts its text into the edit,
 * and setModelData writes the edit's text to the model. structures() supplies the titles and
 * entries that structuresMenu turns into one submenu each.
 */
#include "ui/views/plotdelegate.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

QList<QPair<QString, QStringList>> plotDelegate::structures()
{
    // The list is rebuilt on every call, so tr() uses the language current at that moment. Each
    // empty QString marks a separator between acts.
    return {
        {tr("General"), {tr("Promise"), tr("Problem"), tr("Progress"), tr("Resolution")}},
        {tr("Try / Fail"), {tr("No and"), tr("Yes but")}},
        {tr("Freytag's pyramid"),
         {tr("Exposition"), tr("Rising action"), tr("Climax"), tr("Falling action"), tr("Resolution")}},
        {tr("Three acts"),
         {tr("1. Setup"), tr("1. Inciting event"), tr("1. Turning point"), QString(), tr("2. Choice"),
          tr("2. Reversal"), tr("2. Disaster"), QString(), tr("3. Stand up"), tr("3. Climax"),
          tr("3. Ending")}},
        {tr("Hero's journey"),
         {tr("Ordinary world"), tr("Call to adventure"), tr("Refusal of the call"),
          tr("Meeting with mentor"), tr("Crossing the Threshold"), tr("Tests"), tr("Approach"),
          tr("Abyss"), tr("Reward / Revelation"), tr("Transformation"), tr("Atonement"), tr("Return")}},
    };
}

QMenu *plotDelegate::structuresMenu(QWidget *parent, const std::function<void(const QString &)> &chosen)
{
    // The menu is owned by parent; in createEditor that parent is the edit, so both go away
    // together.
    auto *menu = new QMenu(parent);
    for (const auto &[title, entries] : structures()) {
        QMenu *sub = menu->addMenu(title);
        for (const QString &entry : entries) {
            if (entry.isEmpty()) {
                sub->addSeparator();
                continue;
            }
            // The lambda copies chosen and entry, so each action keeps its own text after the
            // loop. The connection is tied to the menu's lifetime.
            QObject::connect(sub->addAction(entry), &QAction::triggered, menu,
                             [chosen, entry] { chosen(entry); });
        }
    }
    return menu;
}

QSize plotDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Forces a width of at least 200 pixels: a hint of 120 becomes 200, while 260 stays 260.
    size.setWidth(qMax(size.width(), 200));
    return size;
}

QWidget *plotDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignRight);
    QAction *pick = edit->addAction(QIcon::fromTheme(u"list-add"_qs), QLineEdit::LeadingPosition);
    pick->setObjectName(u"actPlotStructures"_qs);
    QMenu *menu = structuresMenu(edit, [edit](const QString &text) { edit->setText(text); });
    connect(pick, &QAction::triggered, edit, [edit, menu] {
        // Opens the menu just below the edit's bottom-left corner, mapped to global coordinates.
        menu->popup(edit->mapToGlobal(QPoint(0, edit->height())));
    });
    return edit;
}

void plotDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    // Leave the field alone once the user has started typing in it.
    if (!edit->isModified())
        edit->setText(index.data().toString());
}

void plotDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    // Writes the text to the model exactly as typed or chosen, empty included.
    model->setData(index, static_cast<QLineEdit *>(editor)->text());
}
