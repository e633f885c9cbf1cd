#pragma once

// Small pieces the benchmarks share: generated prose, the best of a few timed runs, and the
// process's resident memory.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace benchhelpers {

// `words` words of repetitive prose (a paragraph every twelve words); seed varies the order.
inline QString generatedText(int seed, int words)
{
    static const QStringList vocabulary = {
        QStringLiteral("the"), QStringLiteral("keeper"), QStringLiteral("lamp"), QStringLiteral("sea"),
        QStringLiteral("storm"), QStringLiteral("night"), QStringLiteral("light"), QStringLiteral("ship"),
        QStringLiteral("waited"), QStringLiteral("quietly"), QStringLiteral("under"), QStringLiteral("écume"),
    };
    QString text;
    text.reserve(words * 7);
    for (int i = 0; i < words; ++i) {
        text += vocabulary.at((seed * 31 + i * 7) % vocabulary.size());
        text += (i % 12 == 11) ? QStringLiteral(".\n\n") : QStringLiteral(" ");
    }
    return text;
}

// The fastest of `times` runs, in milliseconds.
template<typename Run>
double best(Run &&run, int times = 3)
{
    double fastest = 1e18;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// Resident memory of this process in MB; -1 where /proc is not there.
inline double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace benchhelpers
