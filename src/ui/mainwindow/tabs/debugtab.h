#pragma once

#include <QList>
#include <QWidget>

class Project;
class QAbstractItemView;
class QTabWidget;

// Raw views of every model, for finding out what the project holds.
class DebugTab : public QWidget
{
    Q_OBJECT
public:
    explicit DebugTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

private:
    QTabWidget *m_tabs = nullptr;
    QList<QAbstractItemView *> m_views; // flat data, characters, infos, plots, plot characters, steps, world, outline, labels, status
    QList<QMetaObject::Connection> m_connections;
};
