#pragma once

#include <QWidget>

class QListWidget;
class QStackedWidget;
class QStandardItemModel;
class GeneralPage;
class RevisionsPage;
class ViewsPage;
class ListPage;
class FullscreenPage;

// The settings window: a list of pages on the left, the page on the right. Every control takes
// effect at once (there is no OK or Cancel); what the rest of the window must redo is announced
// by the signals.
class settingsWindow : public QWidget
{
    Q_OBJECT
public:
    struct Context
    {
        QStandardItemModel *labels = nullptr;
        QStandardItemModel *status = nullptr;
        bool simpleMode = false;
    };
    explicit settingsWindow(const Context &context, QWidget *parent = nullptr);

    void setTab(int row);

    QListWidget *lstMenu = nullptr;
    QStackedWidget *stack = nullptr;
    GeneralPage *generalPage = nullptr;
    RevisionsPage *revisionsPage = nullptr;
    ViewsPage *viewsPage = nullptr;
    ListPage *labelsPage = nullptr;
    ListPage *statusPage = nullptr;
    FullscreenPage *fullscreenPage = nullptr;

Q_SIGNALS:
    // A project setting changed: the project has something new to save.
    void projectSettingsChanged();
    void fontSizeChanged(int points);
    void statisticsChanged();
    void savingChanged();
    void appearanceChanged(const QString &oldBase, const QString &oldText);
    void viewChanged(const QString &view);
    void viewMenuChanged();
    void treeIconSizeChanged(int size);
    void editorsChanged();
};
