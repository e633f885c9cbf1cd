// What typing costs in the whole window, and what each keystroke wakes beyond the text. A
// generated one-text project (1,000 and 200,000 words) is opened in the main window with the
// project tree, the metadata panel and the word count shown; 300 characters are typed near the
// end of the text at a typist's pace (one key every 30 ms), so the pause timer writes the text
// back as it does for a writer. Reported per text: process CPU per character, and the widgets
// painted (how often and how many pixels) and the model cells changed, per keystroke.
//
//   bench_typingwindow [words...]     (a release build; offscreen, or under xvfb-run)
//   BENCH_TOP=N shows the N busiest widgets instead of 12.
//
// The window benchmark (scripts/bench-window) measures the same as a whole process in an X
// window; this one names the widgets and cells behind its figure.
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "ui/editors/mdeditview.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/collapsibledockwidgets.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "../../core/storage/sampleproject.h"
#include "common/benchhelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QMap>
#include <QPaintEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

const QString typed = QStringLiteral(
    "It was a quiet morning and the light came in through the tall windows of the old house. She sat "
    "down at the desk, opened her notebook and began to write about the long journey across the hills, "
    "the people she met on the road, and the small town where the river bends before it reaches the sea. "
    "Then she stopped and read it again.").left(300);

bool generate(const QString &path, int words)
{
    Project project;
    settings().reset();
    outlineItem *text = storagetest::addItem(project.mdlOutline()->rootItem(), QStringLiteral("Doc"), QStringLiteral("md"));
    text->setData(Enums::Outline::text, benchhelpers::generatedText(1, words));
    settings().setValue(QStringLiteral("openIndexes"), QJsonArray{0, QJsonArray{text->ID()}, QJsonValue()});
    settings().setValue(QStringLiteral("lastTab"), int(MainWindow::TabRedac));
    project.setPath(path);
    return saveProject(project, false).ok;
}

// Counts the paint events by widget and the model's changed cells by column.
class Watcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Paint) {
            QString key = QString::fromLatin1(watched->metaObject()->className());
            const QString name = watched->objectName();
            const QString parentName = watched->parent() ? watched->parent()->objectName() : QString();
            if (!name.isEmpty())
                key += QLatin1Char('#') + name;
            else if (!parentName.isEmpty())
                key += QStringLiteral(" in ") + parentName;
            paints[key]++;
            // The area matters as much as the count: a whole panel repainted for one letter.
            qint64 area = 0;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                area += qint64(rect.width()) * rect.height();
            pixels[key] += area;
        }
        return false;
    }
    bool counting = false;
    QMap<QString, int> paints;
    QMap<QString, qint64> pixels;
    QMap<int, int> cells;
};

// Runs the event loop for `ms` milliseconds: the time between two keys of a typist. The loop
// sleeps while nothing happens, as the program does (processEvents() with a time limit would
// spin and count its spinning as the cost of typing).
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

template<typename Map>
void printTop(const char *title, const Map &map, int keys)
{
    QList<std::pair<qint64, QString>> sorted;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        sorted.append({it.value(), QVariant(it.key()).toString()});
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("  %s (per keystroke):\n", title);
    for (qsizetype i = 0; i < std::min<qsizetype>(qEnvironmentVariableIntValue("BENCH_TOP") > 0 ? qEnvironmentVariableIntValue("BENCH_TOP") : 12, sorted.size()); ++i)
        std::printf("    %9.2f  %s\n", sorted.at(i).first / double(keys), qPrintable(sorted.at(i).second));
}

int run(int words)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Doc.plq"));
    if (!generate(path, words)) {
        std::fprintf(stderr, "cannot write the project\n");
        return 1;
    }
    MainWindow window;
    window.resize(1400, 900);
    // The metadata panel beside the tree, as a writer who shows it.
    window.dockToolbar()->restoreState({QVariant(QVariantList{6, QStringLiteral("Metadata"), true})});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !window.loadProject(path)) {
        std::fprintf(stderr, "cannot open the project\n");
        return 1;
    }
    runEventsFor(500);
    editorWidget *shown = window.projectPage()->redacEditor->currentEditor();
    MDEditView *edit = shown ? shown->txtRedacText : nullptr;
    if (!edit || !edit->isVisible()) {
        std::fprintf(stderr, "the text is not shown\n");
        return 1;
    }
    window.activateWindow();
    edit->setFocus();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(edit->document()->lastBlock().previous().position());
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
    runEventsFor(1000);

    Watcher watcher;
    qApp->installEventFilter(&watcher);
    QObject::connect(window.mdlOutline(), &QAbstractItemModel::dataChanged, &watcher,
                     [&watcher](const QModelIndex &from, const QModelIndex &to) {
                         if (!watcher.counting)
                             return;
                         for (int column = from.column(); column <= to.column(); ++column)
                             watcher.cells[column]++;
                     });
    watcher.counting = true;
    const double start = cpuMs();
    QElapsedTimer wall;
    wall.start();
    for (const QChar c : typed) {
        QTest::keyClick(edit, c.toLatin1());
        runEventsFor(30);
    }
    runEventsFor(1500); // the last write-back and what it sets off
    const double cpu = cpuMs() - start;
    watcher.counting = false;
    qApp->removeEventFilter(&watcher);
    const bool intact = window.mdlOutline()->rootItem()->child(0)->text().contains(typed);
    std::printf("%d words: %.2f ms CPU per character over %.1f s%s\n", words, cpu / typed.size(),
                wall.elapsed() / 1000.0, intact ? "" : " (the typed text did not reach the model!)");
    printTop("painted", watcher.paints, int(typed.size()));
    printTop("pixels painted", watcher.pixels, int(typed.size()));
    QMap<QString, int> cells;
    for (auto it = watcher.cells.cbegin(); it != watcher.cells.cend(); ++it)
        cells.insert(window.mdlOutline()->headerData(it.key(), Qt::Horizontal).toString(), it.value());
    printTop("outline cells changed", cells, int(typed.size()));
    window.closeProject();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {1000, 200000};
    for (int words : sizes) {
        if (run(words) != 0)
            return 1;
    }
    return 0;
}
