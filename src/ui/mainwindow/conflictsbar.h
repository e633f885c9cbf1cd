#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

// A bar above the project's tabs that says how many conflict copies sync services left in the
// project folder, with a button to go through them.
class ConflictsBar : public QFrame
{
    Q_OBJECT

public:
    explicit ConflictsBar(QWidget *parent = nullptr);

    // Shows the bar for a number of copies above zero, hides it otherwise.
    void setCount(int count);
    int count() const { return m_count; }

    QLabel *message = nullptr;
    QPushButton *btnReview = nullptr;
    QToolButton *btnClose = nullptr;

Q_SIGNALS:
    void reviewRequested();

private:
    void applyColours();

    int m_count = 0;
};
