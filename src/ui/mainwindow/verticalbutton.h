#pragma once

#include <QToolButton>

// A tool button whose text runs top to bottom, for the dock toolbar down the window's edge.
class verticalButton : public QToolButton
{
    Q_OBJECT
public:
    explicit verticalButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
