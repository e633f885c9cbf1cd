/*
 * Stands in for the application's dialogs in tests. Constructing it installs it through
 * setDialogProvider, and destroying it installs null. Each override first appends a Call and then
 * takes the front of its queue. All message boxes share one queue of answers, and the open, save
 * and folder dialogs share one queue of file names, so values must be queued in the order the code
 * under test will ask for them. count() then tallies the recorded calls by kind.
 */
#pragma once

#include "ui/common/dialogprovider.h"

#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTextEdit>

#include <memory>

// A provider for tests: answers come from queues filled beforehand and every call is
// recorded. An empty queue answers Cancel or an empty file name, like a user who backs out.
class ScriptedDialogProvider : public DialogProvider
{
public:
    // One record per dialog asked for, kept in call order in calls.
    struct Call
    {
        QString kind; // "question", "warning", "information", "critical", "open", "save", "folder", "color", "nameValue", "choose"
        QString title;
        QString text; // message text, or the start folder of a file dialog
    };

    // Copying is deleted because every copy's destructor would uninstall the provider. The
    // destructor installs null even when another provider was installed after this one.
    ScriptedDialogProvider() { setDialogProvider(this); }
    ~ScriptedDialogProvider() override { setDialogProvider(nullptr); }
    ScriptedDialogProvider(const ScriptedDialogProvider &) = delete;
    ScriptedDialogProvider &operator=(const ScriptedDialogProvider &) = delete;

    // States the user leaves a question's check box in, one per question; empty: unticked.
    QList<bool> checkBoxes;
    // Shared by question, warning, warningWithCheckBox, information and critical, one answer taken
    // per call.
    QList<QMessageBox::StandardButton> answers;
    // Shared by the open, save and folder dialogs; an empty queue answers an empty string.
    QStringList fileNames;
    QList<QColor> colors;                           // empty: the user cancels
    QList<std::optional<QPair<QString, QString>>> nameValues; // empty: the user cancels
    QList<int> choices;                             // empty: the user closes the box (-1)
    QList<Call> calls;
    QStringList views; // for each chooseWithView, the text its view showed (labels and text boxes)
    QList<QStringList> viewAnswers; // for each chooseWithView, the answers it offered

    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        calls.append({QStringLiteral("question"), title, text});
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }
    QMessageBox::StandardButton warning(QWidget *, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        calls.append({QStringLiteral("warning"), title, text});
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }
    QMessageBox::StandardButton warningWithCheckBox(QWidget *, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons,
                                                    QMessageBox::StandardButton, const QString &,
                                                    bool *checked) override
    {
        // Recorded under the same kind as warning, so count("warning") includes both.
        calls.append({QStringLiteral("warning"), title, text});
        // A check-box state is used up only when the caller passes a pointer, but an answer is
        // used up on every call.
        if (checked)
            *checked = checkBoxes.isEmpty() ? false : checkBoxes.takeFirst();
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }
    QMessageBox::StandardButton information(QWidget *, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons) override
    {
        calls.append({QStringLiteral("information"), title, text});
        // With no answer queued this gives Ok, unlike question and warning, which give Cancel.
        return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    }
    QMessageBox::StandardButton critical(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons) override
    {
        calls.append({QStringLiteral("critical"), title, text});
        return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    }
    int choose(QWidget *, const QString &title, const QString &text, const QStringList &, int) override
    {
        calls.append({QStringLiteral("choose"), title, text});
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }
    int chooseWithView(QWidget *parent, const QString &title, const QString &text, QWidget *view,
                       const QStringList &labels, int defaultAnswer) override
    {
        // Takes ownership of the view, so it is deleted when this returns, whatever answer is
        // given.
        std::unique_ptr<QWidget> owned(view);
        viewAnswers.append(labels);
        QStringList shown;
        // Collects the text of every descendant label, then the view's own text if it is a text
        // box, then every descendant text box. A null view still appends an empty entry, so views
        // stays aligned with viewAnswers.
        if (view) {
            for (const QLabel *label : view->findChildren<QLabel *>())
                shown.append(label->text());
            if (const auto *edit = qobject_cast<QTextEdit *>(view))
                shown.append(edit->toPlainText());
            for (const QTextEdit *edit : view->findChildren<QTextEdit *>())
                shown.append(edit->toPlainText());
        }
        views.append(shown.join(u'\n'));
        // Goes through choose, so the call is recorded as "choose" and one queued choice is used
        // up.
        return choose(parent, title, text, labels, defaultAnswer);
    }
    QString getExistingDirectory(QWidget *, const QString &caption, const QString &dir) override
    {
        calls.append({QStringLiteral("folder"), caption, dir});
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString getOpenFileName(QWidget *, const QString &caption, const QString &dir,
                            const QString &) override
    {
        calls.append({QStringLiteral("open"), caption, dir});
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir,
                            const QString &) override
    {
        calls.append({QStringLiteral("save"), caption, dir});
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QColor getColor(QWidget *, const QColor &initial, const QString &title) override
    {
        // Records the starting colour's name, such as "#ff0000", in the text field.
        calls.append({QStringLiteral("color"), title, initial.name()});
        return colors.isEmpty() ? QColor() : colors.takeFirst();
    }
    std::optional<QPair<QString, QString>> getNameValue(QWidget *, const QString &title,
                                                        const QString &, const QString &) override
    {
        // Records only the title; the text field stays empty.
        calls.append({QStringLiteral("nameValue"), title, QString()});
        return nameValues.isEmpty() ? std::nullopt : nameValues.takeFirst();
    }
    qsizetype count(const QString &kind) const
    {
        // Matches kinds exactly, so count("warning") counts plain warnings and warnings with a
        // check box together.
        return std::count_if(calls.cbegin(), calls.cend(),
                             [&](const Call &call) { return call.kind == kind; });
    }
};
