/*
 * Builds a two-tab window that counts word and phrase frequencies over the outline's texts and
 * shows them in sortable tables. An Analyze click captures its tab's settings in a job. run copies
 * the texts on the GUI thread, starts one QThread for that job and routes progress back to the bar
 * through queued calls. A per-run atomic flag is the only state the worker shares with the window
 * besides the result slot; Cancel, closing and destruction all raise it. When the thread finishes,
 * the tab's model is filled unless the job gave no rows, the buttons come back and
 * analysisFinished is emitted.
 */
#include "ui/tools/frequencyanalyzer.h"

#include "core/search/frequencytablemodel.h"
#include "core/settings/settings.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

namespace {

const QString group = QStringLiteral("frequencyAnalyzer");

QSpinBox *spinBox(QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    // Both the minimum word size and the phrase lengths are capped at 99, and 0 is accepted.
    spin->setRange(0, 99);
    return spin;
}

QTableView *table(FrequencyTableModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    // A section of -1 marks no column, so the rows keep the model's own order until a header is
    // clicked.
    view->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows only four pixels taller than a line of text keep long result lists compact.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    return view;
}

int settingInt(const QString &key, int fallback)
{
    const QJsonValue value = settings().subValue(group, key);
    // A stored number is truncated to int and a string is parsed, so "12" gives 12 and a
    // non-numeric string gives 0; anything else, including a missing key, gives the fallback.
    return value.isDouble() ? value.toInt() : value.isString() ? value.toString().toInt() : fallback;
}

} // namespace

frequencyAnalyzer::frequencyAnalyzer(OutlineSource outline, QWidget *parent)
    : QWidget(parent, Qt::Window), m_outline(std::move(outline))
{
    setObjectName(QStringLiteral("frequencyAnalyzer"));
    setWindowTitle(tr("Frequency Analyzer"));
    resize(733, 453);
    m_wordModel = new FrequencyTableModel(tr("Word"), this);
    m_phraseModel = new FrequencyTableModel(tr("Phrases"), this);

    tabs = new QTabWidget(this);

    auto *wordPage = new QWidget(tabs);
    auto *splitter = new QSplitter(Qt::Horizontal, wordPage);
    auto *left = new QWidget(splitter);
    auto *settingsBox = new QGroupBox(tr("Settings"), left);
    auto *form = new QVBoxLayout(settingsBox);
    auto *minRow = new QFormLayout;
    spnWordMin = spinBox(settingsBox);
    minRow->addRow(tr("Minimum size:"), spnWordMin);
    form->addLayout(minRow);
    form->addWidget(new QLabel(tr("Exclude words (comma separated):"), settingsBox));
    txtWordExclude = new QPlainTextEdit(settingsBox);
    form->addWidget(txtWordExclude);
    btnAnalyzeWord = new QPushButton(tr("Analyze"), left);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(settingsBox);
    leftLayout->addWidget(btnAnalyzeWord);
    tblWord = table(m_wordModel, splitter);
    tblWord->setAccessibleName(tr("Word"));
    splitter->addWidget(left);
    splitter->addWidget(tblWord);
    // Only the table grows with the window, and the 10:100 sizes start the settings pane narrow.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({10, 100});
    (new QVBoxLayout(wordPage))->addWidget(splitter);
    tabs->addTab(wordPage, tr("Word frequency"));

    auto *phrasePage = new QWidget(tabs);
    auto *phraseLayout = new QVBoxLayout(phrasePage);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Number of words: from"), phrasePage));
    spnPhraseMin = spinBox(phrasePage);
    row->addWidget(spnPhraseMin);
    row->addWidget(new QLabel(tr("to"), phrasePage));
    spnPhraseMax = spinBox(phrasePage);
    row->addWidget(spnPhraseMax);
    row->addStretch();
    btnAnalyzePhrase = new QPushButton(tr("Analyze"), phrasePage);
    row->addWidget(btnAnalyzePhrase);
    phraseLayout->addLayout(row);
    tblPhrase = table(m_phraseModel, phrasePage);
    tblPhrase->setAccessibleName(tr("Phrases"));
    phraseLayout->addWidget(tblPhrase);
    tabs->addTab(phrasePage, tr("Phrase frequency"));

    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 100);
    btnCancel = new QPushButton(tr("Cancel"), this);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar, 1);
    progressRow->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(progressRow);
    // Hides the progress row and Cancel before the window is first shown.
    setRunning(false);

    // The values are loaded before the connections below, so filling the boxes does not write the
    // same values straight back to the settings.
    spnWordMin->setValue(settingInt(QStringLiteral("wordMin"), 1));
    txtWordExclude->setPlainText(settings().subValue(group, QStringLiteral("wordExclude")).toString());
    spnPhraseMin->setValue(settingInt(QStringLiteral("phraseMin"), 2));
    spnPhraseMax->setValue(settingInt(QStringLiteral("phraseMax"), 5));

    for (QSpinBox *spin : {spnWordMin, spnPhraseMin, spnPhraseMax})
        connect(spin, &QSpinBox::valueChanged, this, &frequencyAnalyzer::updateSettings);
    connect(txtWordExclude, &QPlainTextEdit::textChanged, this, &frequencyAnalyzer::updateSettings);
    connect(btnAnalyzeWord, &QPushButton::clicked, this, &frequencyAnalyzer::analyzeWord);
    connect(btnAnalyzePhrase, &QPushButton::clicked, this, &frequencyAnalyzer::analyzePhrase);
    connect(btnCancel, &QPushButton::clicked, this, &frequencyAnalyzer::cancel);
}

frequencyAnalyzer::~frequencyAnalyzer()
{
    // The worker reads only its own copy of the texts; it must end before its receiver goes.
    if (m_worker) {
        // Raising the flag before waiting lets a count that checks control.cancel end early
        // instead of running to completion.
        m_cancel->store(true);
        m_worker->wait();
    }
}

void frequencyAnalyzer::updateSettings()
{
    // All four keys are rewritten on any single change, so the stored set matches the boxes.
    settings().setSubValue(group, QStringLiteral("wordMin"), spnWordMin->value());
    settings().setSubValue(group, QStringLiteral("wordExclude"), txtWordExclude->toPlainText());
    settings().setSubValue(group, QStringLiteral("phraseMin"), spnPhraseMin->value());
    settings().setSubValue(group, QStringLiteral("phraseMax"), spnPhraseMax->value());
}

void frequencyAnalyzer::analyzeWord()
{
    // The values are captured by copy now, so editing the boxes during a count does not affect it.
    const int minSize = spnWordMin->value();
    const QString exclude = txtWordExclude->toPlainText();
    run([minSize, exclude](const QStringList &texts, const frequency::Control &control) {
        return frequency::countWords(texts, minSize, exclude, control);
    }, m_wordModel);
}

void frequencyAnalyzer::analyzePhrase()
{
    const int from = spnPhraseMin->value();
    const int to = spnPhraseMax->value();
    run([from, to](const QStringList &texts, const frequency::Control &control) {
        return frequency::countPhrases(texts, from, to, control);
    }, m_phraseModel);
}

void frequencyAnalyzer::cancel()
{
    // The flag exists only after a first run; before that there is nothing to cancel.
    if (m_cancel)
        m_cancel->store(true);
}

void frequencyAnalyzer::run(const Job &job, FrequencyTableModel *target)
{
    // One count at a time: a call while a worker exists is ignored, even when it comes from the
    // other tab.
    if (m_worker)
        return;
    // The copy is taken here, on the models' thread; the worker never touches a model.
    const QStringList texts = frequency::outlineTexts(m_outline ? m_outline() : nullptr);
    // A fresh flag per run, so a cancel raised for an earlier count cannot stop this one; the
    // worker keeps its own shared copy.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    // The worker writes this and the finished handler reads it. An empty optional means the job
    // gave no rows, and the table is then left as it was.
    auto result = std::make_shared<std::optional<QList<frequency::Row>>>();
    const std::shared_ptr<std::atomic_bool> cancelFlag = m_cancel;
    m_worker = QThread::create([job, texts, cancelFlag, result, this] {
        frequency::Control control;
        control.cancel = cancelFlag.get();
        control.progress = [this](qsizetype done, qsizetype total) {
            // An integer percent with the divisor floored at 1: 3 of 12 gives 25, and a total of 0
            // gives 0 instead of dividing by zero.
            const int percent = int(done * 100 / std::max<qsizetype>(total, 1));
            // The bar belongs to the GUI thread, so each update is queued to it rather than set
            // from the worker.
            QMetaObject::invokeMethod(progressBar, [this, percent] { progressBar->setValue(percent); },
                                      Qt::QueuedConnection);
        };
        *result = job(texts, control);
    });
    // With this as context, the handler runs on the window's thread after the worker has left its
    // function, so it reads result without a lock.
    connect(m_worker, &QThread::finished, this, [this, result, target] {
        // deleteLater, because the thread object is still the sender of the signal being handled.
        m_worker->deleteLater();
        m_worker = nullptr;
        if (*result) {
            // The new rows come in the count's own order, sorted by no column.
            (target == m_wordModel ? tblWord : tblPhrase)->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
            target->setRows(**result);
        }
        // This runs whether or not rows arrived, so a cancelled count also restores the buttons.
        setRunning(false);
        Q_EMIT analysisFinished();
    });
    setRunning(true);
    m_worker->start();
}

void frequencyAnalyzer::setRunning(bool running)
{
    // Resetting to 0 at both start and end keeps an earlier run's percentage from showing when the
    // bar reappears.
    progressBar->setValue(0);
    progressBar->setVisible(running);
    btnCancel->setVisible(running);
    btnAnalyzeWord->setEnabled(!running);
    btnAnalyzePhrase->setEnabled(!running);
}

void frequencyAnalyzer::closeEvent(QCloseEvent *event)
{
    // Closing only requests a stop; the finished handler still runs later and clears m_worker.
    cancel();
    QWidget::closeEvent(event);
}
