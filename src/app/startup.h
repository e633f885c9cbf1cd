#pragma once

#include "app/commandline.h"

#include <QStringList>

class QApplication;
class MainWindow;

// Start-up of the application: the steps between main() and the event loop.
namespace startup {

// The whole run: crash traces, command line, logging, application, main window, event loop.
// Returns the process exit status.
int run(int &argc, char **argv);

// The translation files to try for a preferred value: a file name as is, else
// "pellucidan_<code>.qm" for each language code ("-" becoming "_") up to the first "en_US".
// An empty list means the built-in U.S. English.
QStringList translationCandidates(const QString &userSetting, bool hasUserSetting,
                                  const QStringList &uiLanguages);

// Steps 3 to 13: the application object (created by the caller from argc/argv) configured,
// file logging, runtime information, icon, style, translation, palette, icon theme, font and
// the main window.
MainWindow *prepare(QApplication &app, const CommandLine &options);

// Signal handling, the window shown, the event loop.
int launch(QApplication &app, MainWindow *window, const CommandLine &options);

} // namespace startup
