#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class Project;
class QAction;
class QGraphicsScene;
class QGraphicsView;
class QSlider;
class QTimer;
class QToolButton;

// Plots and characters against the outline: the outline's folders and texts as columns, each
// tracked plot or character as a coloured line, and a circle wherever it appears.
class storylineView : public QWidget
{
    Q_OBJECT
public:
    explicit storylineView(QWidget *parent = nullptr);

    // The outline, characters and plots of the project (their references need the project).
    void setModels(Project *project);
    // Rebuilds the chart; does nothing without models or while hidden.
    void refresh();
    // Refreshes half a second after the last call.
    void reschedule();

    QGraphicsScene *scene() const { return m_scene; }
    QGraphicsView *view = nullptr;
    QToolButton *btnRefresh = nullptr;
    QToolButton *btnSettings = nullptr;
    QSlider *sldTxtSize = nullptr;
    QAction *actPlots = nullptr;
    QAction *actCharacters = nullptr;

    static QColor plotColor(int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<Project> m_project;
    QGraphicsScene *m_scene = nullptr;
    QTimer *m_timer = nullptr;
    QList<QMetaObject::Connection> m_connections;
    bool m_stale = false;
};
