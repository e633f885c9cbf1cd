#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Pellucidan"));
    resize(1112, 808);
    setCentralWidget(new QWidget(this));
}

MainWindow::~MainWindow() = default;

MainWindow *mainWindow()
{
    static QPointer<MainWindow> cached;
    if (cached)
        return cached;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->objectName() == u"MainWindow") {
            if (auto *window = qobject_cast<MainWindow *>(widget)) {
                cached = window;
                return window;
            }
        }
    }
    return nullptr;
}
