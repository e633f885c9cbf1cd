// What the crash-recovery journal costs while a writer types into a 200,000-word text: the
// processor time of one batch (the worker finds the changed stretch and makes it durable),
// per character typed when a batch holds five of them (a second of steady typing).
#include "core/storage/recoveryjournal.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/resource.h>

namespace {
// Processor time of the process so far in ms: in user space, and in the kernel (where the
// writes and fdatasync count).
struct Cpu
{
    double user = 0;
    double system = 0;
};

Cpu cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return {ms(usage.ru_utime), ms(usage.ru_stime)};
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
        Cpu spent;
        double callerMax = 0; // the longest the window's thread spent handing over a batch, ms
        for (int i = 0; i < batches; ++i) {
            text.insert(position, QStringLiteral("abcd "));
            position += charsPerBatch;
            const QString shown = text; // what the model hands over: a shared copy
            const Cpu before = cpuMs();
            QElapsedTimer caller;
            caller.start();
            journal.record(QStringLiteral("1"), QStringLiteral("text"), shown);
            journal.flush(); // what the window's thread does; the rest is the worker's
            callerMax = std::max(callerMax, double(caller.nsecsElapsed()) / 1e6);
            journal.waitForWrites();
            const Cpu after = cpuMs();
            spent.user += after.user - before.user;
            spent.system += after.system - before.system;
        }
        const double total = (spent.user + spent.system) / batches;
        qInfo("journal: %.3f ms of processor time per batch (%.3f user, %.3f kernel), %.4f ms per typed character",
              total, spent.user / batches, spent.system / batches, total / charsPerBatch);
        qInfo("journal: at most %.3f ms on the caller's thread per batch", callerMax);
    }
};

QTEST_GUILESS_MAIN(bench_RecoveryJournal)
#include "bench_recoveryjournal.moc"
