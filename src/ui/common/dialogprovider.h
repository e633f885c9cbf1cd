#pragma once

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Every modal question and file dialog of the project lifecycle goes through this
// interface, so tests can script the answers instead of blocking on a modal box.
class DialogProvider
{
public:
    virtual ~DialogProvider() = default;

    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                                 const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) = 0;
    virtual QMessageBox::StandardButton warning(QWidget *parent, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;
    // A warning with a check box under its text (such as "don't ask again"); *checked holds
    // the box's state on return. Qt's box unless a provider scripts it.
    virtual QMessageBox::StandardButton warningWithCheckBox(QWidget *parent, const QString &title,
                                                            const QString &text,
                                                            QMessageBox::StandardButtons buttons,
                                                            QMessageBox::StandardButton defaultButton,
                                                            const QString &checkBoxText, bool *checked);
    // Messages that only need acknowledging; Qt's boxes unless a provider records them.
    virtual QMessageBox::StandardButton information(QWidget *parent, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    virtual QMessageBox::StandardButton critical(QWidget *parent, const QString &title,
                                                 const QString &text,
                                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    // A question whose buttons read as `labels` say; the standard buttons stand for the answers,
    // so a provider that does not show labels answers it as any question().
    virtual QMessageBox::StandardButton labelledQuestion(
        QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton,
        const QList<QPair<QMessageBox::StandardButton, QString>> &labels)
    {
        Q_UNUSED(labels)
        return question(parent, title, text, buttons, defaultButton);
    }
    virtual QString getOpenFileName(QWidget *parent, const QString &caption,
                                    const QString &dir, const QString &filter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &caption,
                                    const QString &dir, const QString &filter) = 0;

    // A question answered by one of several buttons with the given texts: the index of the one
    // chosen, -1 when the box is closed otherwise (Escape). Qt's box unless a provider scripts it.
    virtual int choose(QWidget *parent, const QString &title, const QString &text, const QStringList &answers,
                       int defaultAnswer);

    // choose() with a view under the text (a comparison, a list) that the writer looks at before
    // answering. The provider takes the view and deletes it before returning. Qt's dialog
    // unless a provider scripts it.
    virtual int chooseWithView(QWidget *parent, const QString &title, const QString &text, QWidget *view,
                               const QStringList &answers, int defaultAnswer);

    // A folder chooser showing folders only; empty when cancelled. Qt's dialog by default.
    virtual QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);

    // Questions beyond the project lifecycle; the defaults are Qt's own dialogs.
    // An invalid colour when the user cancels.
    virtual QColor getColor(QWidget *parent, const QColor &initial, const QString &title);
    // A small form with two fields (a name and its value); none when cancelled.
    virtual std::optional<QPair<QString, QString>> getNameValue(QWidget *parent,
                                                                const QString &title,
                                                                const QString &nameLabel,
                                                                const QString &valueLabel);
};

// The real thing: Qt's message boxes and file dialogs.
class QtDialogProvider : public DialogProvider
{
public:
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;
    QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QMessageBox::StandardButton labelledQuestion(
        QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton,
        const QList<QPair<QMessageBox::StandardButton, QString>> &labels) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter) override;
};

// The provider in use; the Qt one unless a test installed another.
DialogProvider &dialogProvider();
// Installs a provider (not owned); nullptr goes back to the Qt one.
void setDialogProvider(DialogProvider *provider);
