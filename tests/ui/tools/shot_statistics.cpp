// Screenshots of the statistics window, light and dark, on a copy of the demo project with a
// year of writing history made up for it (scripts/screenshots runs it under Xvfb).
//
//   shot_statistics OUTPUT_FOLDER
#include "core/app/functions.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/stats/projectcounts.h"
#include "core/storage/loadsave.h"
#include "ui/style/appearance.h"
#include "ui/tools/statisticswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The day the pictures are taken on, so that they come out the same every time.
const QDateTime shotTime(QDate(2026, 3, 20), QTime(18, 30));

void settle(int msecs = 300)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < msecs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The demo is a sample of a few hundred words: its texts are repeated so that the project is
// the size a year of writing leaves.
void growTexts(outlineItem *item, int times)
{
    for (outlineItem *child : item->children()) {
        if (child->isFolder()) {
            growTexts(child, times);
        } else if (!child->text().isEmpty()) {
            QStringList copies(times, child->text().trimmed());
            child->setData(Enums::Outline::text, copies.join(QStringLiteral("\n\n")));
        }
    }
}

// A writer's year: most days some words, fewer at weekends, a few long days, a few days spent
// cutting, a holiday in August; the totals end at the project's size today.
WritingHistory madeUpYear(int finalTotal)
{
    QRandomGenerator random(20260320);
    const QDate today = shotTime.date();
    QList<int> written;
    QList<int> minutes;
    for (int back = 364; back >= 0; --back) {
        const QDate date = today.addDays(-back);
        const bool weekend = date.dayOfWeek() >= 6;
        const bool holiday = date.month() == 8 && date.day() >= 4 && date.day() <= 20;
        int words = 0;
        if (!holiday && random.bounded(100) < (weekend ? 45 : 82)) {
            words = 350 + random.bounded(700);
            if (random.bounded(100) < 8)
                words += 900 + random.bounded(1200);
            if (random.bounded(100) < 6)
                words = -(150 + random.bounded(900));
        }
        if (back == 0)
            words = 820; // the picture is taken after a good day
        written.append(words);
        minutes.append(words == 0 ? 0 : std::min(400, 15 + std::abs(words) / 22 + int(random.bounded(30))));
    }
    int sum = 0;
    for (int words : written)
        sum += words;
    WritingHistory history;
    history.setDailyGoal(750);
    int total = finalTotal - sum;
    for (int i = 0; i < written.size(); ++i) {
        total += written.at(i);
        if (written.at(i) == 0)
            continue;
        const int added = written.at(i) > 0 ? written.at(i) + int(random.bounded(80)) : int(random.bounded(120));
        history.setDay(today.addDays(i - 364), WritingDay{total, written.at(i), added, minutes.at(i)});
    }
    return history;
}

bool save(QWidget *window, const QString &folder, const QString &name)
{
    settle();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = window->grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("pellucidan"));
    QApplication::setApplicationName(QStringLiteral("pellucidan"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: shot_statistics OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    useIconTheme();

    // Read only: the demo itself is never saved.
    Project project;
    settings().reset();
    const QString demo = appPath(QStringLiteral("sample-projects/The Glassblower's Winter.plq"));
    if (!loadProject(project, demo).opened) {
        std::fprintf(stderr, "could not open the demo project %s\n", qPrintable(demo));
        return 1;
    }
    project.writingTracker().setClock([] { return shotTime; });
    growTexts(project.mdlOutline()->rootItem(), 450);
    const int words = projectCounts::count(project.mdlOutline()->rootItem()).whole.words;
    project.writingTracker().history() = madeUpYear(words);
    // The repeated texts are the year's writing, not today's.
    project.writingTracker().setBaseline(words, projectCounts::wordsPerText(project.mdlOutline()->rootItem()));

    bool ok = true;
    for (const auto &[mode, name] : {std::pair{appearance::Mode::Light, "statistics"},
                                     std::pair{appearance::Mode::Dark, "statistics-dark"}}) {
        appearance::apply(mode);
        StatisticsWindow::Source source;
        source.project = [&project] { return &project; };
        StatisticsWindow window(std::move(source));
        window.resize(1100, 800);
        window.cmbRange->setCurrentIndex(1); // the year
        window.show();
        ok = save(&window, out, QString::fromLatin1(name)) && ok;
    }
    return ok ? 0 : 1;
}
