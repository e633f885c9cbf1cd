// What the crash-recovery journal costs while a writer types into a 200,000-word text: the
// processor time of one batch (the worker finds the changed stretch and makes it durable),
// per character typed when a batch holds five of them (a second of steady typing).
#include "core/storage/recoveryjournal.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}
} // namespace

class bench_RecoveryJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void batchesWhileTypingIntoALongText()
    {
        QTemporaryDir dir;
        QStringList words;
        for (int i = 0; i < 200000; ++i)
            words.append(QStringLiteral("word%1").arg(i % 997));
        QString text = words.join(u' ');
        RecoveryJournal journal;
        journal.start(dir.filePath(QStringLiteral("Novel.plq")), dir.filePath(QStringLiteral("journal")));
        journal.record(QStringLiteral("1"), QStringLiteral("text"), text);
        journal.waitForWrites(); // the first record holds the whole text

        constexpr int batches = 60;
        constexpr int charsPerBatch = 5;
        qsizetype position = text.size() - 2000;
        double spent = 0;
        for (int i = 0; i < batches; ++i) {
            text.insert(position, QStringLiteral("abcd "));
            position += charsPerBatch;
            const QString shown = text; // what the model hands over: a shared copy
            const double before = cpuMs();
            journal.record(QStringLiteral("1"), QStringLiteral("text"), shown);
            journal.waitForWrites();
            spent += cpuMs() - before;
        }
        qInfo("journal: %.3f ms of processor time per batch, %.4f ms per typed character",
              spent / batches, spent / batches / charsPerBatch);
    }
};

QTEST_GUILESS_MAIN(bench_RecoveryJournal)
#include "bench_recoveryjournal.moc"
