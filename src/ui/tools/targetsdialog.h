#pragma once

#include <QWidget>

#include <functional>

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class outlineItem;

// The draft's progress towards its word goal and the words of this writing session towards
// a session target, refreshed every two seconds while the window is open.
class TargetsDialog : public QWidget
{
    Q_OBJECT
public:
    // Where the figures come from: the outline's root (null without a project) and the word
    // count at the start of the session, which the main window keeps.
    struct Source
    {
        std::function<const outlineItem *()> root;
        std::function<int()> sessionStart;
        std::function<void(int)> setSessionStart;
    };

    struct DraftStats
    {
        int wordCount = 0;
        int goal = 0;
        double progress = 0;
    };

    explicit TargetsDialog(Source source, QWidget *parent = nullptr);

    DraftStats getDraftStats() const;
    void resetSession();
    // A fraction as a bar value: times 100, kept within 0..100, cut to a whole number.
    static int progress_bar_value(double value);
    void tick();

    QProgressBar *draftProgress = nullptr;
    QLabel *lblDraftWords = nullptr;
    QLabel *lblDraftGoal = nullptr;
    QPushButton *btnReset = nullptr;
    QProgressBar *sessionProgress = nullptr;
    QLabel *lblSessionWords = nullptr;
    QDoubleSpinBox *spnSessionTarget = nullptr;
    QTimer *timer = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Source m_source;
};
