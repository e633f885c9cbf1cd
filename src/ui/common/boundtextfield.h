#pragma once

class QModelIndex;
class QWidget;

// A multi-line field that binds itself to a model cell and writes its own edits back (the
// text editors); a CellBinding built on it only tells it which cell to show.
class BoundTextField
{
public:
    virtual ~BoundTextField() = default;

    // Shows the cell (its column included); an invalid index empties and disables the field.
    virtual void bindToCell(const QModelIndex &index) = 0;
    // Writes edits that wait for a pause.
    virtual void flushCell() = 0;
    virtual QWidget *fieldWidget() = 0;
};
