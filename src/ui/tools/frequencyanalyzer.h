#pragma once

#include "core/search/frequencycount.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class FrequencyTableModel;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QThread;
class outlineModel;

// Counts how often words and phrases occur in the project's texts. The count runs on a worker
// thread over a copy of the texts, with a progress bar and a way to cancel, so the window and
// the editor stay responsive. Its four settings are the project's.
class frequencyAnalyzer : public QWidget
{
    Q_OBJECT
public:
    using OutlineSource = std::function<outlineModel *()>;
    explicit frequencyAnalyzer(OutlineSource outline, QWidget *parent = nullptr);
    ~frequencyAnalyzer() override;

    void analyzeWord();
    void analyzePhrase();
    void updateSettings();
    void cancel();
    bool isRunning() const { return m_worker != nullptr; }

    QTabWidget *tabs = nullptr;
    QSpinBox *spnWordMin = nullptr;
    QPlainTextEdit *txtWordExclude = nullptr;
    QPushButton *btnAnalyzeWord = nullptr;
    QTableView *tblWord = nullptr;
    QSpinBox *spnPhraseMin = nullptr;
    QSpinBox *spnPhraseMax = nullptr;
    QPushButton *btnAnalyzePhrase = nullptr;
    QTableView *tblPhrase = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *btnCancel = nullptr;

    FrequencyTableModel *wordModel() const { return m_wordModel; }
    FrequencyTableModel *phraseModel() const { return m_phraseModel; }

Q_SIGNALS:
    // After a count has filled its table, or was cancelled (then nothing changed).
    void analysisFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    using Job = std::function<std::optional<QList<frequency::Row>>(const QStringList &, const frequency::Control &)>;
    void run(const Job &job, FrequencyTableModel *target);
    void setRunning(bool running);

    OutlineSource m_outline;
    FrequencyTableModel *m_wordModel = nullptr;
    FrequencyTableModel *m_phraseModel = nullptr;
    QThread *m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;
};
