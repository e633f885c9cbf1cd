#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class MDEditCompleter;
class QToolButton;
class QWidget;

// Small builders shared by the project page's tabs.
namespace tabwidgets {

// A flat tool button with a theme icon and a tooltip.
QToolButton *flatButton(const QString &iconName, const QString &toolTip, QWidget *parent = nullptr);
// A help text, hidden until the help texts are switched on.
QLabel *help(const QString &text, QWidget *parent = nullptr);
QLineEdit *lineEdit(const QString &objectName, QWidget *parent = nullptr);
MDEditCompleter *textEdit(const QString &objectName, QWidget *parent = nullptr);
QLineEdit *filterField(const QString &objectName, QWidget *parent = nullptr);

// The row under a list: add and remove buttons and a filter field, named as given.
struct ListButtons
{
    QToolButton *add = nullptr;
    QToolButton *remove = nullptr;
    QLineEdit *filter = nullptr;
    QHBoxLayout *row = nullptr;
};
ListButtons listButtons(const QString &addName, const QString &removeName,
                        const QString &filterName, QWidget *parent);

} // namespace tabwidgets
