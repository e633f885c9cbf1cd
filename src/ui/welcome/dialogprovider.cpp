/*
 * Routes message boxes and file dialogs through a replaceable provider. dialogProvider() returns
 * the provider given to setDialogProvider, or a static QtDialogProvider while none is set. The
 * base class shows information, critical and a warning with a check box itself; QtDialogProvider
 * forwards questions, warnings and file name requests to the QMessageBox and QFileDialog statics.
 */
#include "ui/welcome/dialogprovider.h"

#include <QCheckBox>
#include <QFileDialog>

namespace {
// Null means the built-in provider; the pointer is stored as given and nothing here deletes it.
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
    // A local box rather than a static helper, because it needs a check box; rich text lets the
    // message carry markup.
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(defaultButton);
    // The check box is a child of the box, so it lives until the box goes out of scope and can
    // still be read after exec.
    auto *check = new QCheckBox(checkBoxText, &box);
    box.setCheckBox(check);
    // exec returns the clicked standard button's value.
    const auto answer = QMessageBox::StandardButton(box.exec());
    // A null checked discards the check box state.
    if (checked)
        *checked = check->isChecked();
    return answer;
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
    // Built on first call and kept for the program's lifetime.
    static QtDialogProvider qtProvider;
    return g_provider ? *g_provider : qtProvider;
}

void setDialogProvider(DialogProvider *provider)
{
    // Passing null restores the built-in provider.
    g_provider = provider;
}
