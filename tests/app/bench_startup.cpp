// Start-up time and idle memory of the program as a writer meets it: from starting the process
// to the welcome window first shown, then the resident memory of the idle window.
//
//   bench_startup [runs]        (default 7; run it under xvfb-run for a real X display)
//
// Each run is a fresh process (this program in child mode) with its own empty home folder, so
// no settings or last project from an earlier run are involved. Reported: every run's figures,
// then the median time and the largest memory.
#include "app/commandline.h"
#include "app/startup.h"
#include "core/app/logging.h"
#include "ui/mainwindow/mainwindow.h"
#include "common/benchhelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

using benchhelpers::residentMegabytes;

class ExposeWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_seen) {
            auto *window = static_cast<QWindow *>(watched);
            if (window->isExposed()) {
                m_seen = true;
                std::printf("shown\n");
                std::fflush(stdout);
                // Let the window settle as an idle one would, then measure it.
                QTimer::singleShot(1500, qApp, [] {
                    std::printf("rss %.1f\n", residentMegabytes());
                    std::fflush(stdout);
                    QApplication::quit();
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

int child(int argc, char **argv)
{
    logging::setUp();
    QApplication app(argc, argv);
    CommandLine options;
    std::unique_ptr<MainWindow> window(startup::prepare(app, options));
    ExposeWatcher watcher;
    window->winId(); // the native window exists before show, so its first expose is seen
    window->windowHandle()->installEventFilter(&watcher);
    window->show();
    const int status = QApplication::exec();
    window.reset();
    logging::shutdown();
    return status;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    QList<double> times;
    QList<double> memory;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        double shownAt = -1;
        double rss = -1;
        QByteArray pending;
        while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
            if (!process.canReadLine() && !process.waitForReadyRead(20000))
                break;
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line == "shown" && shownAt < 0)
                    shownAt = timer.nsecsElapsed() / 1e6;
                else if (line.startsWith("rss "))
                    rss = line.mid(4).toDouble();
            }
            if (rss >= 0)
                break;
        }
        process.waitForFinished(10000);
        if (shownAt < 0 || rss < 0) {
            std::fprintf(stderr, "run %d: no window shown (%s)\n", run + 1,
                         process.readAllStandardError().constData());
            return 1;
        }
        std::printf("run %d: first shown after %.0f ms, idle resident memory %.1f MB\n", run + 1, shownAt, rss);
        times.append(shownAt);
        memory.append(rss);
    }
    std::sort(times.begin(), times.end());
    std::printf("median time to first show: %.0f ms (fastest %.0f ms); largest idle memory: %.1f MB\n",
                times.at(times.size() / 2), times.first(), *std::max_element(memory.begin(), memory.end()));
    return 0;
}
