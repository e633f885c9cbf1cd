/*
 * Holds the dialogs every provider inherits unless it overrides them, the Qt provider's overrides,
 * and the global that picks the provider in use. Each default builds or calls a Qt dialog and
 * blocks in its exec until the user answers. choose and chooseWithView map the clicked button back
 * to its index in answers. dialogProvider returns the installed provider, or a function-local Qt
 * one when none is installed.
 */
#include "ui/common/dialogprovider.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {
// Null means dialogProvider falls back to the Qt provider; setDialogProvider only swaps this
// pointer and deletes nothing.
DialogProvider *g_provider = nullptr;
}

QMessageBox::StandardButton DialogProvider::information(QWidget *parent, const QString &title,
                                                       const QString &text,
                                                       QMessageBox::StandardButtons buttons)
{
    return QMessageBox::information(parent, title, text, buttons);
}

QMessageBox::StandardButton DialogProvider::warningWithCheckBox(
    QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton, const QString &checkBoxText, bool *checked)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    // The text is read as HTML, so a literal < in it has to come escaped.
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(defaultButton);
    // The box owns the check box, so its state is read below, after exec and before the box goes
    // out of scope.
    auto *check = new QCheckBox(checkBoxText, &box);
    box.setCheckBox(check);
    // exec returns the standard button that was clicked, and the cast turns it back into the enum.
    const auto answer = QMessageBox::StandardButton(box.exec());
    if (checked)
        *checked = check->isChecked();
    return answer;
}

int DialogProvider::choose(QWidget *parent, const QString &title, const QString &text, const QStringList &answers,
                           int defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::RichText);
    QList<QAbstractButton *> buttons;
    for (const QString &answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::AcceptRole));
    // A default out of range, such as -1, leaves the box without an explicit default button.
    if (defaultAnswer >= 0 && defaultAnswer < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.at(defaultAnswer)));
    box.exec();
    // indexOf gives -1 when clickedButton is none of these buttons, as when the box is closed
    // without a click.
    return int(buttons.indexOf(box.clickedButton()));
}

int DialogProvider::chooseWithView(QWidget *parent, const QString &title, const QString &text, QWidget *view,
                                   const QStringList &answers, int defaultAnswer)
{
    // The view is held here until release hands it to the layout; from then on the dialog owns it,
    // and it is deleted with the dialog when this function returns.
    std::unique_ptr<QWidget> owned(view);
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    layout->addWidget(label);
    if (view)
        layout->addWidget(owned.release(), 1);
    auto *box = new QDialogButtonBox(&dialog);
    // Stays -1 unless a button is clicked; closing the dialog any other way returns -1.
    int chosen = -1;
    for (int i = 0; i < answers.size(); ++i) {
        QPushButton *button = box->addButton(answers.at(i), QDialogButtonBox::AcceptRole);
        button->setDefault(i == defaultAnswer);
        // The lambda writes chosen through a reference; it runs only inside exec below, while
        // chosen and the dialog still exist.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, i] {
            chosen = i;
            dialog.accept();
        });
    }
    layout->addWidget(box);
    // This is only the starting size; the size grip enabled above lets the user resize the dialog.
    dialog.resize(900, 600);
    dialog.exec();
    return chosen;
}

QMessageBox::StandardButton DialogProvider::critical(QWidget *parent, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    return QMessageBox::critical(parent, title, text, buttons);
}

QMessageBox::StandardButton QtDialogProvider::question(QWidget *parent, const QString &title,
                                                       const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton QtDialogProvider::warning(QWidget *parent, const QString &title,
                                                      const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::warning(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton QtDialogProvider::labelledQuestion(
    QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton, const QList<QPair<QMessageBox::StandardButton, QString>> &labels)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // box.button is null for a standard button that is not in buttons, so a label for it is
    // ignored.
    for (const auto &[button, label] : labels) {
        if (QAbstractButton *widget = box.button(button))
            widget->setText(label);
    }
    return QMessageBox::StandardButton(box.exec());
}

QString QtDialogProvider::getOpenFileName(QWidget *parent, const QString &caption,
                                          const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtDialogProvider::getSaveFileName(QWidget *parent, const QString &caption,
                                          const QString &dir, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

DialogProvider &dialogProvider()
{
    static QtDialogProvider qtProvider;
    // The Qt provider is built on the first call and serves whenever no provider is installed.
    return g_provider ? *g_provider : qtProvider;
}

void setDialogProvider(DialogProvider *provider)
{
    g_provider = provider;
}

QString DialogProvider::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    // ShowDirsOnly hides files in the chooser; cancelling returns an empty string.
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

QColor DialogProvider::getColor(QWidget *parent, const QColor &initial, const QString &title)
{
    // Qt returns an invalid colour on cancel, which callers test with isValid.
    return QColorDialog::getColor(initial, parent, title);
}

std::optional<QPair<QString, QString>> DialogProvider::getNameValue(QWidget *parent,
                                                                    const QString &title,
                                                                    const QString &nameLabel,
                                                                    const QString &valueLabel)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setFixedSize(481, 148);
    auto *form = new QFormLayout(&dialog);
    auto *name = new QLineEdit(&dialog);
    auto *value = new QLineEdit(&dialog);
    name->setLayoutDirection(Qt::RightToLeft);
    value->setLayoutDirection(Qt::RightToLeft);
    form->addRow(nameLabel, name);
    form->addRow(valueLabel, value);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancel, Escape or closing the window each give nullopt; the texts are read only on Ok, while
    // the fields still exist.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QPair<QString, QString>(name->text(), value->text());
}
