#pragma once

#include <QObject>

class QAbstractItemView;

// An outline view reached with Tab selects the item its keyboard cursor stands on when nothing
// is selected, so the panels that follow the selection (details, metadata) come alive at once.
// Qt alone only places the cursor on the first item, unselected, and Home on that first item
// then changes nothing.
class KeyboardFocusSelection : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardFocusSelection(QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_view;
};
