/*
 * Shows progress toward the draft's word goal and toward a session target, refreshed every two
 * seconds. Each tick reads the word count, goal and goal fraction from the outline root through
 * getDraftStats. The session count is the current words minus a start value that is kept outside
 * this window and reached through the Source callbacks. Reset stores the current count as that
 * start. The session target lives only in the spin box and starts at 500.
 */
#include "ui/tools/targetsdialog.h"

#include "core/app/functions.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame *line(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

TargetsDialog::TargetsDialog(Source source, QWidget *parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source))
{
    setObjectName(QStringLiteral("TargetsDialog"));
    setWindowTitle(tr("Project Targets"));
    setWindowIcon(QIcon(appPath(QStringLiteral("icons/Pellucidan/icon-64px.png"))));
    resize(322, 216);

    auto *layout = new QVBoxLayout(this);
    auto *draftHeading = new QHBoxLayout;
    draftHeading->addWidget(heading(tr("Draft Target"), this));
    draftHeading->addWidget(line(this), 1);
    layout->addLayout(draftHeading);
    draftProgress = new QProgressBar(this);
    draftProgress->setRange(0, 100);
    layout->addWidget(draftProgress);
    auto *draftRow = new QHBoxLayout;
    lblDraftWords = new QLabel(this);
    lblDraftWords->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    draftRow->addWidget(lblDraftWords, 1);
    draftRow->addWidget(new QLabel(tr("of"), this));
    lblDraftGoal = new QLabel(this);
    draftRow->addWidget(lblDraftGoal);
    draftRow->addWidget(new QLabel(tr("Words"), this));
    layout->addLayout(draftRow);

    auto *sessionHeading = new QHBoxLayout;
    sessionHeading->addWidget(heading(tr("Session Target"), this));
    sessionHeading->addWidget(line(this), 1);
    btnReset = new QPushButton(tr("Reset"), this);
    sessionHeading->addWidget(btnReset);
    layout->addLayout(sessionHeading);
    sessionProgress = new QProgressBar(this);
    sessionProgress->setRange(0, 100);
    layout->addWidget(sessionProgress);
    auto *sessionRow = new QHBoxLayout;
    lblSessionWords = new QLabel(this);
    lblSessionWords->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sessionRow->addWidget(lblSessionWords, 1);
    sessionRow->addWidget(new QLabel(tr("of"), this));
    // A double spin box: an int one could not go up to the fourteen nines the target allows.
    spnSessionTarget = new QDoubleSpinBox(this);
    spnSessionTarget->setDecimals(0);
    spnSessionTarget->setAccessibleName(tr("Words to write in this session"));
    spnSessionTarget->setRange(0, 99999999999999.0);
    spnSessionTarget->setSingleStep(50);
    // This is set before the valueChanged connection, so it triggers no tick; the explicit tick at
    // the end draws the first state.
    spnSessionTarget->setValue(500);
    sessionRow->addWidget(spnSessionTarget);
    sessionRow->addWidget(new QLabel(tr("words"), this));
    layout->addLayout(sessionRow);
    layout->addStretch();

    connect(btnReset, &QPushButton::clicked, this, &TargetsDialog::resetSession);
    connect(spnSessionTarget, &QDoubleSpinBox::valueChanged, this, &TargetsDialog::tick);
    timer = new QTimer(this);
    // The figures are read again every two seconds, and also after each change to the target.
    timer->setInterval(2000);
    connect(timer, &QTimer::timeout, this, &TargetsDialog::tick);
    timer->start();
    tick();
}

TargetsDialog::DraftStats TargetsDialog::getDraftStats() const
{
    DraftStats stats;
    const outlineItem *root = m_source.root ? m_source.root() : nullptr;
    // With no root, all stats stay at their defaults of zero.
    if (!root)
        return stats;
    stats.wordCount = root->data(Enums::Outline::wordCount).toInt();
    stats.goal = root->data(Enums::Outline::goal).toInt();
    bool ok = false;
    const double progress = root->data(Enums::Outline::goalPercentage).toDouble(&ok);
    // A non-numeric or infinite percentage is shown as 0.
    stats.progress = ok && std::isfinite(progress) ? progress : 0;
    return stats;
}

void TargetsDialog::resetSession()
{
    if (m_source.setSessionStart)
        m_source.setSessionStart(getDraftStats().wordCount);
    tick();
}

int TargetsDialog::progress_bar_value(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The value is a fraction: 0.42 gives 42, 1.3 is clamped to 100 and a negative value to 0; the
    // int cast truncates.
    return int(std::clamp(value * 100, 0.0, 100.0));
}

void TargetsDialog::tick()
{
    const DraftStats stats = getDraftStats();
    const QLocale locale;
    lblDraftWords->setText(locale.toString(stats.wordCount));
    lblDraftGoal->setText(locale.toString(stats.goal));
    draftProgress->setValue(progress_bar_value(stats.progress));

    // qint64 keeps the difference exact. It turns negative when words were removed since the
    // session start, and the bar then shows 0.
    const qint64 session = qint64(stats.wordCount) - (m_source.sessionStart ? m_source.sessionStart() : 0);
    lblSessionWords->setText(locale.toString(session));
    const double target = spnSessionTarget->value();
    // A target of 0 shows an empty bar instead of dividing by zero; 250 words against a target of
    // 500 gives 0.5, which is 50%.
    sessionProgress->setValue(target <= 0 ? 0 : progress_bar_value(double(session) / target));
}

void TargetsDialog::closeEvent(QCloseEvent *event)
{
    // Stops polling once the window closes.
    timer->stop();
    QWidget::closeEvent(event);
}
