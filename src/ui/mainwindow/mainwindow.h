#pragma once

#include <QMainWindow>

// The one top-level window of the program; it owns the open project.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
};

// The one main window, found among the top-level widgets by its object name and cached;
// null before it exists.
MainWindow *mainWindow();
