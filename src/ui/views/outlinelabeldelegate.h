#pragma once

#include "ui/views/outlinelistdelegate.h"

// A label cell: the label's colour and text, edited with a combo box of all labels.
class outlineLabelDelegate : public outlineListDelegate
{
    Q_OBJECT
public:
    explicit outlineLabelDelegate(QStandardItemModel *list, QObject *parent = nullptr)
        : outlineListDelegate(list, {.icons = true, .emptyIsNone = true}, parent)
    {
    }
};
