/*
 * Holds an outlineModel and hangs folders and Markdown texts under any item of its tree, returning
 * raw pointers that the tree keeps owning. Tests build a whole outline with it, then pass root()
 * to the compile code; the builder must outlive every pointer it handed out.
 */
#pragma once

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

#include <memory>

// Builds outline trees in memory for compile tests.
struct OutlineBuilder
{
    outlineModel model;

    outlineItem *root() const { return model.rootItem(); }

    outlineItem *add(outlineItem *parent, const QString &title, const QString &type,
                     const QString &text = QString(), bool compile = true)
    {
        // An empty text is never stored. Passing compile = false writes 0 into the compile role,
        // which the compile tests expect to leave the item out.
        auto item = std::make_unique<outlineItem>(&model, title, type);
        if (!text.isEmpty())
            item->setData(Enums::Outline::text, text);
        if (!compile)
            item->setData(Enums::Outline::compile, 0);
        // The raw pointer is taken before the move, because the unique_ptr is empty once
        // appendChild has it.
        outlineItem *raw = item.get();
        parent->appendChild(std::move(item));
        return raw;
    }
    outlineItem *folder(outlineItem *parent, const QString &title, bool compile = true)
    {
        return add(parent, title, QStringLiteral("folder"), QString(), compile);
    }
    outlineItem *text(outlineItem *parent, const QString &title, const QString &content,
                      bool compile = true)
    {
        return add(parent, title, QStringLiteral("md"), content, compile);
    }
};
