/*
 * Builds the small widgets that the project page's tabs share: flat icon buttons, hidden help
 * labels, named line and text editors, and a filter field. listButtons() combines the add button,
 * the remove button and the filter field into one layout row that the caller places.
 */
#include "ui/mainwindow/tabs/tabwidgets.h"

#include "ui/editors/mdeditcompleter.h"
#include "ui/style/helplabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>

namespace tabwidgets {

QToolButton *flatButton(const QString &iconName, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon::fromTheme(iconName));
    button->setToolTip(toolTip);
    // Auto-raise gives the button the flat look and shows a frame only on hover.
    button->setAutoRaise(true);
    return button;
}

QLabel *help(const QString &text, QWidget *parent)
{
    auto *label = new helpLabel(text, parent);
    label->hide();
    return label;
}

QLineEdit *lineEdit(const QString &objectName, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    return edit;
}

MDEditCompleter *textEdit(const QString &objectName, QWidget *parent)
{
    auto *edit = new MDEditCompleter(parent);
    edit->setObjectName(objectName);
    // Tab moves focus to the next field instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    return edit;
}

QLineEdit *filterField(const QString &objectName, QWidget *parent)
{
    QLineEdit *edit = lineEdit(objectName, parent);
    // Uses the "ProjectPage" translation context, so every tab shares one set of translations.
    edit->setPlaceholderText(QCoreApplication::translate("ProjectPage", "Filter"));
    edit->setAccessibleName(QCoreApplication::translate("ProjectPage", "Filter"));
    edit->setClearButtonEnabled(true);
    return edit;
}

ListButtons listButtons(const QString &addName, const QString &removeName,
                        const QString &filterName, QWidget *parent)
{
    ListButtons buttons;
    buttons.add = flatButton(u"list-add"_qs, QString(), parent);
    buttons.add->setObjectName(addName);
    buttons.add->setToolTip(QCoreApplication::translate("ProjectPage", "Add an entry"));
    buttons.remove = flatButton(u"list-remove"_qs, QString(), parent);
    buttons.remove->setObjectName(removeName);
    buttons.remove->setToolTip(QCoreApplication::translate("ProjectPage", "Remove the selected entry"));
    buttons.filter = filterField(filterName, parent);
    // The row has no parent. It belongs to whatever layout the caller adds it to.
    buttons.row = new QHBoxLayout;
    buttons.row->addWidget(buttons.add);
    buttons.row->addWidget(buttons.remove);
    // Only the filter field stretches, so the two buttons keep their size.
    buttons.row->addWidget(buttons.filter, 1);
    return buttons;
}

} // namespace tabwidgets
