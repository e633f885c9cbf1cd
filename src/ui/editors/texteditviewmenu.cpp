// The context menu of the text editors: spelling suggestions, the custom dictionary and new
// story elements named after a word.
#include "ui/editors/texteditview.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/spelling/basicdictionary.h"
#include "ui/common/referencetargethost.h"
#include "ui/editors/spellaction.h"

#include <QContextMenuEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QStandardItem>

// Declares the category that the three new-item slots below log their word to.
Q_DECLARE_LOGGING_CATEGORY(lcTextEditView)


void textEditView::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu is shown with popup, which returns at once, so WA_DeleteOnClose is what frees it
    // when it closes. The event's global position places it at the pointer.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *textEditView::createStandardContextMenu()
{
    QMenu *menu = QTextEdit::createStandardContextMenu();
    // QWidget::setParent with one argument resets the window flags. Passing the menu's own flags
    // keeps it a popup window, while the editor now owns it.
    menu->setParent(this, menu->windowFlags());
    QTextCursor cursor = textCursor();
    QString word = cursor.selectedText();
    if (!spellcheck()) {
        appendContextMenuEntriesForWord(menu, word);
        return menu;
    }
    // With no selection, start and end are both the caret position.
    QList<BasicMatch> matches =
        suggestionsFor(cursor.selectionStart(), cursor.selectionEnd());
    // Example: the caret sits inside "teh" with nothing selected and the first query finds
    // nothing. The word under the caret is selected and checked again. The selection must be set
    // on the editor, because correctWord replaces the editor's selection. If that query also finds
    // nothing, the caret returns to where it was and the word is dropped, so no dictionary or
    // new-item entries are offered.
    if (!cursor.hasSelection() && matches.isEmpty()) {
        const int before = cursor.position();
        cursor.select(QTextCursor::WordUnderCursor);
        setTextCursor(cursor);
        word = cursor.selectedText();
        matches = suggestionsFor(cursor.selectionStart(), cursor.selectionEnd());
        if (matches.isEmpty()) {
            cursor.setPosition(before);
            setTextCursor(cursor);
            word.clear();
        }
    }
    // value(0) gives null on an empty menu, and inserting before null appends. Every spelling
    // entry below goes before top, so it stays above the standard edit actions.
    QAction *top = menu->actions().value(0);
    if (!matches.isEmpty()) {
        // From here on top is the separator, so the spelling entries stack above a line that
        // divides them from the standard actions.
        QAction *separator = menu->insertSeparator(top);
        top = separator;
        // Only the first match is used, even when the range has several.
        const BasicMatch &match = matches.first();
        // Builds one SpellAction per replacement. Each one's correct signal goes to correctWord,
        // which writes what it receives over the current selection. The selection chosen before
        // the menu opens therefore decides what a suggestion replaces.
        const auto suggestionMenu = [&](const QString &title) {
            auto *sub = new QMenu(title, menu);
            sub->setIcon(themeIcon(QStringLiteral("spelling")));
            for (const QString &replacement : match.replacements) {
                auto *action = new SpellAction(replacement, sub);
                connect(action, &SpellAction::correct, this, &textEditView::correctWord);
                sub->addAction(action);
            }
            return sub;
        };
        if (match.locqualityissuetype == QLatin1String("misspelling")) {
            // Reached when the first query matched at the bare caret. Selecting the match's range
            // gives the dictionary action the flagged word and gives a suggestion something to
            // replace. The end > start guard keeps an empty range from becoming the word.
            if (match.end > match.start && word.isEmpty()) {
                cursor.setPosition(match.start);
                cursor.setPosition(match.end, QTextCursor::KeepAnchor);
                setTextCursor(cursor);
                word = cursor.selectedText();
            }
            auto *add = new QAction(QIcon::fromTheme(QStringLiteral("list-add")),
                                    tr("&Add to dictionary"), menu);
            // The slot takes no argument, so the word travels in the action's data and
            // addWordToDict reads it back through actionWord.
            add->setData(word);
            connect(add, &QAction::triggered, this, &textEditView::addWordToDict);
            menu->insertAction(top, add);
            if (!match.replacements.isEmpty())
                menu->insertMenu(add, suggestionMenu(tr("Spelling Suggestions")));
        } else {
            QAction *anchor = nullptr;
            // The match's range is selected only when there are replacements to apply. Otherwise a
            // disabled entry stands in as the heading.
            if (!match.replacements.isEmpty() && match.end > match.start) {
                cursor.setPosition(match.start);
                cursor.setPosition(match.end, QTextCursor::KeepAnchor);
                setTextCursor(cursor);
                anchor = menu->insertMenu(top, suggestionMenu(tr("&Correction Suggestions")));
            } else {
                anchor = new QAction(themeIcon(QStringLiteral("spelling")),
                                     tr("&Correction Suggestion"), menu);
                anchor->setEnabled(false);
                menu->insertAction(top, anchor);
            }
            // The message's wrapped lines become section headings, inserted before top. They
            // appear under the suggestions and above the separator.
            for (const QString &line : wrapped(match.msg))
                menu->insertSection(top, line);
        }
    } else if (!word.isEmpty() && loadedDictionary()->isCustomWord(word)) {
        QAction *separator = menu->insertSeparator(top);
        auto *remove = new QAction(QIcon::fromTheme(QStringLiteral("list-remove")),
                                   tr("&Remove from custom dictionary"), menu);
        remove->setData(word);
        connect(remove, &QAction::triggered, this, &textEditView::rmWordFromDict);
        menu->insertAction(separator, remove);
    }
    // The entries for new story elements are appended after the standard actions.
    appendContextMenuEntriesForWord(menu, word);
    return menu;
}

void textEditView::appendContextMenuEntriesForWord(QMenu *menu, const QString &word)
{
    // An empty word adds nothing, so a plain right-click away from any flagged word leaves the
    // standard menu as it is.
    if (word.isEmpty())
        return;
    // Each entry carries the word as data for its parameterless slot, which reads it back through
    // actionWord.
    const auto entry = [&](const QString &title, const char *icon, void (textEditView::*slot)()) {
        QAction *action = menu->addAction(themeIcon(QLatin1String(icon)), title);
        action->setData(word);
        connect(action, &QAction::triggered, this, slot);
    };
    entry(tr("&New Character"), "characters", &textEditView::newCharacter);
    entry(tr("&New Plot Item"), "plots", &textEditView::newPlotItem);
    entry(tr("&New World Item"), "world", &textEditView::newWorldItem);
}

void textEditView::correctWord(const QString &word)
{
    QTextCursor cursor = textCursor();
    // The edit block makes the replacement a single undo step. insertText replaces the selection,
    // and setting the cursor back leaves the caret after the new text.
    cursor.beginEditBlock();
    cursor.insertText(word);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

static QString actionWord(QObject *sender)
{
    // Returns an empty string when the slot was not triggered by a QAction, and every caller then
    // does nothing with the word.
    auto *action = qobject_cast<QAction *>(sender);
    return action ? action->data().toString() : QString();
}

void textEditView::addWordToDict()
{
    const QString word = actionWord(sender());
    if (loadedDictionary() && !word.isEmpty())
        loadedDictionary()->addWord(word);
    // Rehighlighting runs even when nothing was added, so the text's marks always match the
    // dictionary's current state.
    rehighlightAll();
}

void textEditView::rmWordFromDict()
{
    const QString word = actionWord(sender());
    if (loadedDictionary() && !word.isEmpty())
        loadedDictionary()->removeWord(word);
    rehighlightAll();
}

void textEditView::newCharacter()
{
    const QString word = actionWord(sender());
    qCDebug(lcTextEditView) << "New character: " << word;
    // Nothing is created without a current host that has a project, or without a word.
    ReferenceTargetHost *host = ReferenceTargetHost::current();
    Project *project = host ? host->referenceProject() : nullptr;
    if (!project || word.isEmpty())
        return;
    // The character is shown only when the model hands one back, and it is found again by its ID.
    if (Character *character = project->mdlCharacter()->addCharacter(0, word))
        host->showCharacter(character->ID());
}

void textEditView::newPlotItem()
{
    const QString word = actionWord(sender());
    qCDebug(lcTextEditView) << "New plot item: " << word;
    ReferenceTargetHost *host = ReferenceTargetHost::current();
    Project *project = host ? host->referenceProject() : nullptr;
    if (!project || word.isEmpty())
        return;
    // addPlot returns the new row's items. Only a row with at least two items is shown, and the
    // second item's text is what showPlot receives.
    const QList<QStandardItem *> row = project->mdlPlots()->addPlot(word);
    if (row.size() > 1)
        host->showPlot(row.at(1)->text());
}

void textEditView::newWorldItem()
{
    const QString word = actionWord(sender());
    qCDebug(lcTextEditView) << "New world item: " << word;
    ReferenceTargetHost *host = ReferenceTargetHost::current();
    Project *project = host ? host->referenceProject() : nullptr;
    if (!project || word.isEmpty())
        return;
    // itemID maps the new model item to the value that showWorldElement takes.
    if (QStandardItem *item = project->mdlWorld()->addItem(word))
        host->showWorldElement(project->mdlWorld()->itemID(item));
}
