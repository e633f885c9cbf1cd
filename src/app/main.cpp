/*
 * Creates the Qt application, shows a main window and runs the event loop.
 */
#include "ui/mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return QApplication::exec();
}
