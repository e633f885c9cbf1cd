// Opens a copy of a project in the main window and draws the search dock with its results,
// the cheat sheet, the frequency analyzer and the targets window into PNGs, to look at.
//
//   QT_QPA_PLATFORM=offscreen shot_searchtools <project.plq> <out-folder>
#include "core/app/functions.h"
#include "core/search/frequencytablemodel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/search/searchpanel.h"
#include "ui/tools/cheatsheet.h"
#include "ui/tools/frequencyanalyzer.h"
#include "ui/tools/targetsdialog.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

bool save(QWidget *widget, const QString &path)
{
    QApplication::processEvents();
    const bool ok = widget->grab().save(path);
    std::fprintf(stdout, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: shot_searchtools project.plq out-folder\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    useIconTheme();
    const QString out = QString::fromLocal8Bit(argv[2]);
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    if (!window.loadProject(QString::fromLocal8Bit(argv[1])))
        return 1;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active; F3 may not reach it\n");

    // Search: a word, then the first result opened in its field.
    window.actSearch->trigger();
    SearchPanel *panel = window.searchPanel();
    QTest::keyClicks(panel->searchTextInput, QStringLiteral("glass"));
    QTest::keyClick(panel->searchTextInput, Qt::Key_Return);
    QTest::keyClick(panel->searchTextInput, Qt::Key_F3);
    QTest::keyClick(panel->searchTextInput, Qt::Key_F3);
    save(&window, out + QStringLiteral("/search.png"));

    // Cheat sheet: the dock shown, a name typed and its card.
    window.dckSearch->hide();
    window.dckCheatSheet->show();
    cheatSheet *sheet = window.cheatSheetPanel();
    QTest::keyClicks(sheet->txtFilter, QStringLiteral("a"));
    QTest::keyClick(sheet->txtFilter, Qt::Key_Down);
    save(&window, out + QStringLiteral("/cheatsheet-list.png"));
    QTest::keyClick(sheet->txtFilter, Qt::Key_Return);
    save(&window, out + QStringLiteral("/cheatsheet-card.png"));

    // Frequency analyzer: both tables filled.
    window.actToolFrequency->trigger();
    auto *frequency = window.findChild<frequencyAnalyzer *>();
    QSignalSpy finished(frequency, &frequencyAnalyzer::analysisFinished);
    frequency->btnAnalyzeWord->click();
    finished.wait(10000);
    save(frequency, out + QStringLiteral("/frequency-words.png"));
    frequency->tabs->setCurrentIndex(1);
    frequency->btnAnalyzePhrase->click();
    finished.wait(10000);
    save(frequency, out + QStringLiteral("/frequency-phrases.png"));

    window.actToolTargets->trigger();
    auto *targets = window.findChild<TargetsDialog *>();
    save(targets, out + QStringLiteral("/targets.png"));
    frequency->close();
    targets->close();
    window.close();
    return 0;
}
