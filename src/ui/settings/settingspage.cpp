/*
 * Helpers the settings pages share so their parts look alike: a styled title, group boxes holding
 * forms, colour buttons painted by style sheet, and the colour dialog.
 */
#include "ui/settings/settingspage.h"

#include "ui/style/style.h"
#include "ui/common/dialogprovider.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace settingsPage {

QLabel *titleLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(style::titleLabelSS());
    return label;
}

QFormLayout *addFormGroup(QWidget *page, const QString &title, QGroupBox **group)
{
    auto *box = new QGroupBox(title, page);
    auto *form = new QFormLayout(box);
    // The box is placed only when the page already has a layout, so pages create theirs first;
    // otherwise the caller must place it, through `group`.
    if (page->layout())
        page->layout()->addWidget(box);
    if (group)
        *group = box;
    return form;
}

void paintColorButton(QPushButton *button, const QColor &color)
{
    // HexArgb keeps the alpha, so a transparent colour stays transparent on the button.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; min-width: 40px; }")
                              .arg(color.name(QColor::HexArgb)));
}

QColor chooseColor(QWidget *parent, const QColor &initial)
{
    return dialogProvider().getColor(parent, initial, QString());
}

} // namespace settingsPage
