// Draws the export window over a copy of a project once per page of the settings tool box (the
// built-in Markdown format, previewed), to see each page as a writer does.
//
//   QT_QPA_PLATFORM=offscreen shot_exportpanel PROJECT.plq OUTPUT-PREFIX
// writes OUTPUT-PREFIX-1.png ... one per page.
#include "common/shothelpers.h"
#include "core/models/project.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/exporters/exportsettingspanel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QToolBox>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: shot_exportpanel PROJECT.plq OUTPUT-PREFIX\n");
        return 2;
    }
    Project project;
    if (!shothelpers::openProject(project, argv[1]))
        return 1;
    exporterDialog window(nullptr, &project);
    window.resize(1200, 800);
    window.show();
    QComboBox *list = window.formatList();
    list->setCurrentIndex(list->findText(QStringLiteral("Markdown")));
    bool done = false;
    QObject::connect(&window, &exporterDialog::runFinished, [&done] { done = true; });
    window.previewButton()->click();
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QToolBox *box = window.settingsPanel() ? window.settingsPanel()->toolBox() : nullptr;
    if (!box)
        return 1;
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    for (int page = 0; page < box->count(); ++page) {
        box->setCurrentIndex(page);
        QApplication::processEvents();
        window.grab().save(QStringLiteral("%1-%2.png").arg(prefix).arg(page + 1));
    }
    return 0;
}
