#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class Project;
class QAbstractItemView;
class QTabWidget;

// Raw views of every model, for finding out what the project holds. Built and bound when first
// shown: most sessions never look.
class DebugTab : public QWidget
{
    Q_OBJECT
public:
    explicit DebugTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void bindViews();

    QPointer<Project> m_project;
    QTabWidget *m_tabs = nullptr;
    QList<QAbstractItemView *> m_views; // flat data, characters, infos, plots, plot characters, steps, world, outline, labels, status
    QList<QMetaObject::Connection> m_connections;
};
