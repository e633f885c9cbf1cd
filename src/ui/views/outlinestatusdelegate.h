#pragma once

#include "ui/views/outlinelistdelegate.h"

// A status cell: the status's text, edited with a combo box of all statuses.
class outlineStatusDelegate : public outlineListDelegate
{
    Q_OBJECT
public:
    explicit outlineStatusDelegate(QStandardItemModel *list, QObject *parent = nullptr)
        : outlineListDelegate(list, {.icons = false, .emptyIsNone = false}, parent)
    {
    }
};
