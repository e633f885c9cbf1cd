/*
 * Tests the frequencyAnalyzer window against a bare outlineModel, which the window reaches through
 * a lambda. Settings are reset before each test, so every window opens on the defaults. Counting
 * runs asynchronously, so every test waits for analysisFinished through a QSignalSpy before
 * reading the tables. Large generated texts keep a run busy long enough to cancel it, or to
 * destroy the window mid-run.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/search/frequencytablemodel.h"
#include "core/settings/settings.h"
#include "ui/tools/frequencyanalyzer.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QHeaderView>
#include <QTest>

#include <memory>

using frequency::Row;

// The analyzer window: its project settings, counting on a worker, sorting and cancelling.
class tst_FrequencyAnalyzer : public QObject
{
    Q_OBJECT

private:
    // cleanup resets the window before this model, because the window reads the model through the
    // lambda set in init.
    std::unique_ptr<outlineModel> m_model;
    std::unique_ptr<frequencyAnalyzer> m_window;

    // The raw pointer is taken before ownership moves to the root. The text is then set on the
    // item already in the model.
    void addText(const QString &text)
    {
        auto owned = std::make_unique<outlineItem>(m_model.get(), QStringLiteral("T"), QStringLiteral("md"));
        outlineItem *item = owned.get();
        m_model->rootItem()->appendChild(std::move(owned));
        item->setData(Enums::Outline::text, text);
    }

    // Reads columns 0 and 1 through view->model() as "word=count" pairs joined by ", ", so a sort
    // applied to the view changes the order of the string.
    static QString tableText(const QTableView *view)
    {
        QStringList rows;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            rows.append(view->model()->index(row, 0).data().toString() + u'=' +
                        view->model()->index(row, 1).data().toString());
        return rows.join(QStringLiteral(", "));
    }

private Q_SLOTS:
    // The reset clears values an earlier test stored, such as a wordMin of 4, so the defaults
    // checked next hold.
    void init()
    {
        settings().reset();
        m_model = std::make_unique<outlineModel>();
        m_window = std::make_unique<frequencyAnalyzer>([this] { return m_model.get(); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_model.reset();
    }

    // Each edit is made with keys, and each must reach the "frequencyAnalyzer" group at once, with
    // no apply step. A second window then reads those values back.
    void shouldShowAndKeepItsProjectSettings()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Frequency Analyzer"));
        QCOMPARE(m_window->spnWordMin->value(), 1);
        QCOMPARE(m_window->txtWordExclude->toPlainText(), QStringLiteral("a, and, or"));
        QCOMPARE(m_window->spnPhraseMin->value(), 2);
        QCOMPARE(m_window->spnPhraseMax->value(), 5);

        m_window->spnWordMin->selectAll();
        QTest::keyClicks(m_window->spnWordMin, QStringLiteral("4"));
        m_window->txtWordExclude->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_window->txtWordExclude, QStringLiteral(", the"));
        m_window->spnPhraseMax->selectAll();
        QTest::keyClicks(m_window->spnPhraseMax, QStringLiteral("3"));
        const QString group = QStringLiteral("frequencyAnalyzer");
        QCOMPARE(settings().subValue(group, QStringLiteral("wordMin")).toInt(), 4);
        QCOMPARE(settings().subValue(group, QStringLiteral("wordExclude")).toString(), QStringLiteral("a, and, or, the"));
        QCOMPARE(settings().subValue(group, QStringLiteral("phraseMax")).toInt(), 3);

        // A new window starts from what the project holds.
        frequencyAnalyzer again([this] { return m_model.get(); });
        QCOMPARE(again.spnWordMin->value(), 4);
        QCOMPARE(again.spnPhraseMax->value(), 3);
    }

    // "The" and "the" count as one word across both texts: 3 in the first text plus 1 in the
    // second gives the=4. "and" and "And" are dropped by the default exclusion list. A fast run
    // may finish before the progress-bar check, which is why either outcome is accepted there.
    void shouldFillTheTablesFromAWorkerAndSortThem()
    {
        addText(QStringLiteral("The sea and the sky. And the sea."));
        addText(QStringLiteral("the sky"));
        QSignalSpy finished(m_window.get(), &frequencyAnalyzer::analysisFinished);
        QTest::mouseClick(m_window->btnAnalyzeWord, Qt::LeftButton);
        QVERIFY(m_window->progressBar->isVisible() || finished.count() == 1);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!m_window->progressBar->isVisible());
        QCOMPARE(tableText(m_window->tblWord), QStringLiteral("the=4, sea=2, sky=2"));

        // A click on the word column's header sorts by it; the frequency sorts as a number.
        QHeaderView *header = m_window->tblWord->horizontalHeader();
        // The click lands 5 pixels into section 0. Both directions of the word sort are accepted.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
        const QString byWord = tableText(m_window->tblWord);
        QVERIFY2(byWord == QStringLiteral("sea=2, sky=2, the=4") || byWord == QStringLiteral("the=4, sky=2, sea=2"),
                 qPrintable(byWord));

        QTest::mouseClick(m_window->btnAnalyzePhrase, Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(tableText(m_window->tblPhrase), QStringLiteral("the sky=2"));
    }

    // Each text holds 20,000 four-word repeats, 80,000 words, and 100 texts make 8 million, so the
    // run is still going right after the click. A cancelled run still emits analysisFinished
    // exactly once, leaves the phrase model at 0 rows and re-enables the word button.
    void shouldLeaveTheTableAsItWasWhenCancelled()
    {
        QString big;
        for (int i = 0; i < 20000; ++i)
            big += QStringLiteral("word%1 again and again ").arg(i % 997);
        for (int i = 0; i < 100; ++i)
            addText(big);
        QSignalSpy finished(m_window.get(), &frequencyAnalyzer::analysisFinished);
        QTest::mouseClick(m_window->btnAnalyzePhrase, Qt::LeftButton);
        QVERIFY(m_window->isRunning());
        QVERIFY(m_window->btnCancel->isVisible());
        QVERIFY(!m_window->btnAnalyzeWord->isEnabled());
        QTest::mouseClick(m_window->btnCancel, Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(m_window->phraseModel()->rowCount(), 0);
        QVERIFY(m_window->btnAnalyzeWord->isEnabled());
    }

    // A minimum of 4 above a maximum of 3 still ends normally, with no phrases rather than an
    // error.
    void shouldGiveAnEmptyPhraseTableWhenTheBoundsAreCrossed()
    {
        addText(QStringLiteral("a b a b a b"));
        m_window->spnPhraseMin->setValue(4);
        m_window->spnPhraseMax->setValue(3);
        QSignalSpy finished(m_window.get(), &frequencyAnalyzer::analysisFinished);
        QTest::mouseClick(m_window->btnAnalyzePhrase, Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(m_window->phraseModel()->rowCount(), 0);
    }

    // Each of the 50 texts is 40,000 words with distinct w-numbers. The check is that reset
    // returns while isRunning is true.
    void shouldStopItsWorkerWhenClosedWhileCounting()
    {
        QString big;
        for (int i = 0; i < 20000; ++i)
            big += QStringLiteral("w%1 x ").arg(i);
        for (int i = 0; i < 50; ++i)
            addText(big);
        QTest::mouseClick(m_window->btnAnalyzePhrase, Qt::LeftButton);
        QVERIFY(m_window->isRunning());
        m_window.reset(); // must neither crash nor hang
    }
};

QTEST_MAIN(tst_FrequencyAnalyzer)
#include "tst_frequencyanalyzer.moc"
