#pragma once

#include <QColor>
#include <QWidget>

class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;

// Shared pieces of the settings pages: a page with a title, group boxes and colour buttons.
namespace settingsPage {

// A label in the title style, for the top of a page.
QLabel *titleLabel(const QString &text, QWidget *parent);
// A group box holding a form layout.
QFormLayout *addFormGroup(QWidget *page, const QString &title, QGroupBox **group = nullptr);
// Paints the button in the colour (its text stays empty).
void paintColorButton(QPushButton *button, const QColor &color);
// Asks for a colour starting at `initial`; invalid when the writer cancels.
QColor chooseColor(QWidget *parent, const QColor &initial);

} // namespace settingsPage
