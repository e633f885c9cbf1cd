#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

// Keeps the writer in the distraction-free window until a word count or a time is reached.
class locker : public QWidget
{
    Q_OBJECT
public:
    explicit locker(QWidget *parent = nullptr);
    ~locker() override;

    void lock();
    void unlock();
    bool isLocked() const { return !isEnabled(); }
    void setWordCount(int words);
    // The words still to write before a word lock opens (0 when none is set).
    int target() const { return m_target; }

    QRadioButton *rbtnWordTarget = nullptr;
    QRadioButton *rbtnTimeTarget = nullptr;
    QSpinBox *spnWordTarget = nullptr;
    QSpinBox *spnTimeTarget = nullptr;
    QPushButton *btnLock = nullptr;
    QTimer *timer = nullptr;      // the time target
    QTimer *timerSec = nullptr;   // refreshes the remaining time shown

    // The button text for a remaining time in whole seconds.
    static QString remainingTimeText(int seconds);

Q_SIGNALS:
    void locked();
    void unlocked();
    void lockChanged(bool locked);

private:
    void updateBtnText();
    void coverOtherScreens();

    int m_words = 0;
    int m_target = 0;
    QString m_buttonText;
    QList<QPointer<QWidget>> m_blackScreens;
};
