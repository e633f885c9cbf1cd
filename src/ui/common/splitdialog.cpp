/*
 * Builds a text-input dialog that asks for a split mark and, once accepted, splits the chosen
 * outline items inside one outlineUndo::shape call. The constructor shows the mark in escaped
 * form, and the accepted signal runs splitItems, whose result ask() returns after the modal exec.
 * splitItems unescapes the typed mark and turns the indexes into persistent ones. It then collects
 * the IDs of the items that may change and splits each item that is still present, using the root
 * wherever an index was invalid from the start.
 */
#include "ui/common/splitdialog.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/outlineundo.h"

#include <QCoreApplication>

#include <QPersistentModelIndex>

splitDialog::splitDialog(QWidget *parent, outlineModel *model, const QModelIndexList &indexes,
                         const QString &mark)
    : QInputDialog(parent), m_model(model), m_indexes(indexes)
{
    setObjectName(QStringLiteral("splitDialog"));
    setInputMode(QInputDialog::TextInput);
    setLabelText(tr("<p>Split selected item(s) at the given mark.</p>"
                    "<p>When one of the selected items is a folder, the split is applied "
                    "recursively to <i>all</i> of its children.</p>"
                    "<p>The mark can contain these escape sequences:<ul>"
                    "<li><b><code>\\n</code></b>: line break</li>"
                    "<li><b><code>\\t</code></b>: tab</li></ul></p>"
                    "<p><b>Mark:</b></p>"));
    // An empty mark offers the escaped default. A given mark is escaped so that its real line
    // breaks and tabs show as \n and \t in the one-line field.
    setTextValue(mark.isEmpty() ? QStringLiteral("\\n---\\n") : escapeMark(mark));
    // The split runs on acceptance, which happens inside exec(), so m_split already holds the
    // result when ask() reads it. Rejecting the dialog leaves it false.
    connect(this, &QDialog::accepted, this, [this] { m_split = splitItems(); });

    if (indexes.size() == 1) {
        const outlineItem *item = model ? model->itemFromIndex(indexes.first()) : nullptr;
        // A single invalid index maps to no item, so the title falls back to the root item's
        // title.
        if (!item && model)
            item = model->rootItem();
        setWindowTitle(tr("Split '%1'").arg(item ? item->title() : QString()));
    } else {
        setWindowTitle(tr("Split items"));
    }
}

bool splitDialog::ask(QWidget *parent, outlineModel *model, const QModelIndexList &indexes,
                      const QString &mark)
{
    // Returns false without showing anything when there is nothing to split or no model.
    if (indexes.isEmpty() || !model)
        return false;
    splitDialog dialog(parent, model, indexes, mark);
    dialog.exec();
    return dialog.m_split;
}

QString splitDialog::escapeMark(QString mark)
{
    // Example: a mark made of a line break, three dashes and a line break becomes the seven typed
    // characters \n---\n.
    return mark.replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
}

QString splitDialog::unescapeMark(QString mark)
{
    // Only the two-character sequences backslash-n and backslash-t are replaced; any other
    // backslash stays as typed.
    return mark.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\t"), QStringLiteral("\t"));
}

bool splitDialog::splitItems()
{
    const QString mark = unescapeMark(textValue());
    // A mark that is empty after unescaping splits nothing and returns false.
    if (mark.isEmpty() || !m_model)
        return false;
    // Splitting inserts rows; hold the places so later indexes still point at their items. An
    // invalid index means the root, but an item that went away meanwhile means nothing.
    QList<std::pair<bool, QPersistentModelIndex>> places;
    for (const QModelIndex &index : std::as_const(m_indexes))
        places.append({index.isValid(), QPersistentModelIndex(index)});
    // The items the split may change, for undo: the root stands for all its children.
    QStringList ids;
    for (const auto &[wasValid, place] : std::as_const(places)) {
        if (wasValid)
            ids.append(m_model->ID(place));
        else
            for (const outlineItem *child : m_model->rootItem()->children())
                ids.append(child->ID());
    }
    bool any = false;
    // The IDs and the translated label go to outlineUndo::shape together with the lambda that does
    // the splitting.
    outlineUndo::shape(m_model, QCoreApplication::translate("splitDialog", "Split"), ids, [&] {
        for (const auto &[wasValid, place] : std::as_const(places)) {
            // A valid index whose persistent place has become invalid means the item is gone, so
            // it is skipped rather than treated as the root.
            if (wasValid && !place.isValid())
                continue;
            outlineItem *item = wasValid ? m_model->itemFromIndex(place) : m_model->rootItem();
            if (item)
                any = item->split(mark) || any;
        }
    });
    return any;
}
