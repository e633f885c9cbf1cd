/*
 * Implements the lock panel: a choice between a word target and a time target, a spin box for
 * each, and a button that starts the lock. Locking disables the widget, which is exactly what
 * isLocked reports. It also covers every other screen with a black frameless window and then
 * either records a word goal relative to the current count or starts a single-shot timer. Later,
 * setWordCount or the timer's timeout calls unlock, which removes the covers, restores the button
 * text and clears the goal. While a time lock runs, a half-second timer refreshes the countdown
 * shown on the button.
 */
#include "ui/fullscreen/locker.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

locker::locker(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"locker"_s);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Lock screen:"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    rbtnWordTarget = new QRadioButton(tr("Word target"), this);
    rbtnTimeTarget = new QRadioButton(tr("Time target"), this);
    // The word target starts chosen, which is why the time spin box starts hidden.
    rbtnWordTarget->setChecked(true);
    spnWordTarget = new QSpinBox(this);
    spnWordTarget->setRange(1, 99999);
    spnWordTarget->setValue(500);
    spnWordTarget->setSuffix(tr(" words"));
    spnTimeTarget = new QSpinBox(this);
    spnTimeTarget->setRange(1, 9999);
    spnTimeTarget->setValue(5);
    spnTimeTarget->setSuffix(tr(" minutes"));
    spnTimeTarget->setVisible(false);
    spnWordTarget->setAccessibleName(tr("Word target"));
    spnTimeTarget->setAccessibleName(tr("Time target"));
    btnLock = new QPushButton(tr("Lock !"), this);
    for (QWidget *widget : std::initializer_list<QWidget *>{rbtnWordTarget, spnWordTarget,
                                                             rbtnTimeTarget, spnTimeTarget, btnLock})
        layout->addWidget(widget);
    // Each radio's toggled signal drives its own spin box's visibility. Because the two radios
    // share a parent and are exclusive, checking one unchecks the other, so only the chosen
    // target's box is shown.
    connect(rbtnWordTarget, &QRadioButton::toggled, spnWordTarget, &QWidget::setVisible);
    connect(rbtnTimeTarget, &QRadioButton::toggled, spnTimeTarget, &QWidget::setVisible);
    connect(btnLock, &QPushButton::clicked, this, &locker::lock);

    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &locker::unlock);
    timerSec = new QTimer(this);
    timerSec->setInterval(500);
    connect(timerSec, &QTimer::timeout, this, &locker::updateBtnText);
}

locker::~locker()
{
    // The black windows have no parent, so they are not deleted with the locker. A QPointer reads
    // null once its window is gone, and deleting null does nothing.
    for (const QPointer<QWidget> &screen : std::as_const(m_blackScreens))
        delete screen.data();
}

void locker::coverOtherScreens()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // With a single screen there is nothing to cover.
    if (screens.size() < 2)
        return;
    // The screen that holds the locker's own top-level window stays visible, and every other
    // screen gets a cover.
    QScreen *own = window()->screen();
    for (QScreen *screen : screens) {
        if (screen == own)
            continue;
        auto *black = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        black->setStyleSheet(u"background: black;"_s);
        black->setGeometry(screen->geometry());
        black->showFullScreen();
        m_blackScreens << black;
    }
}

void locker::lock()
{
    coverOtherScreens();
    if (rbtnWordTarget->isChecked()) {
        // The target is an absolute count. For example, with 1200 words already written and 500 in
        // the spin box, the target is 1700, and setWordCount unlocks when the count reaches 1700.
        m_target = m_words + spnWordTarget->value();
    } else {
        // The spin box holds minutes, so 5 becomes 300000 milliseconds.
        timer->start(spnTimeTarget->value() * 60 * 1000);
        timerSec->start();
    }
    // Disabling the widget is the lock state itself, because isLocked returns !isEnabled(); it
    // also greys out every control until unlock.
    setEnabled(false);
    // Called before the signals so the button's own text is saved and the countdown appears at
    // once.
    updateBtnText();
    Q_EMIT locked();
    Q_EMIT lockChanged(true);
}

void locker::unlock()
{
    for (const QPointer<QWidget> &screen : std::as_const(m_blackScreens))
        delete screen.data();
    m_blackScreens.clear();
    setEnabled(true);
    // The saved text is null until updateBtnText first runs, and in that case there is nothing to
    // restore.
    if (!m_buttonText.isNull())
        btnLock->setText(m_buttonText);
    timer->stop();
    timerSec->stop();
    // Clearing the goal keeps later word counts from calling unlock again, and target() reads 0
    // afterwards.
    m_target = 0;
    Q_EMIT unlocked();
    Q_EMIT lockChanged(false);
}

void locker::setWordCount(int words)
{
    m_words = words;
    // The count is kept even while unlocked, so the next word lock measures from the current
    // total.
    if (!isLocked())
        return;
    updateBtnText();
    // A time lock leaves m_target at 0, so word counts never end it; only the timer does.
    if (m_target > 0 && m_words >= m_target)
        unlock();
}

// Each branch is checked from the longest span down. For example, 4000 gives "~1 h.", 600 gives
// "~10 mn.", 125 gives "2:5" with the seconds unpadded, and 45 gives "45 s.". Exactly 3600 falls
// to the minutes branch and gives "~60 mn.".
QString locker::remainingTimeText(int t)
{
    if (t > 3600)
        return tr("~%1 h.").arg(t / 3600);
    if (t > 300)
        return tr("~%1 mn.").arg(t / 60);
    if (t > 60)
        return tr("%1:%2").arg(t / 60).arg(t % 60);
    return tr("%1 s.").arg(t);
}

void locker::updateBtnText()
{
    // Only the first call records the text, so the text saved is the button's idle label and not a
    // countdown.
    if (m_buttonText.isNull())
        m_buttonText = btnLock->text();
    // A running timer means a time lock, and its milliseconds are cut to whole seconds. Otherwise
    // the word goal is shown: a target of 1700 with 1650 words shows "50 words remaining".
    if (timer->isActive())
        btnLock->setText(tr("%1 remaining").arg(remainingTimeText(timer->remainingTime() / 1000)));
    else if (m_target > 0)
        btnLock->setText(tr("%1 words remaining").arg(m_target - m_words));
}
