#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class Project;

// The reference chooser: a filter field above the project's characters, texts, plots and world
// elements; choosing one emits the reference to insert.
class completer : public QWidget
{
    Q_OBJECT
public:
    explicit completer(QWidget *parent = nullptr);

    // Shows the pop-up filtered by `completion`, the filter field focused.
    void popup(const QString &completion);
    void updateListFromData();
    void addCategory(const QString &title);
    // Emits the current entry's reference (none for a heading) and hides.
    void submit();

    // The project to list; the registered window's open project when none is set.
    void setProject(Project *project) { m_project = project; }

    QLineEdit *text = nullptr;
    QListWidget *list = nullptr;

    static constexpr int ReferenceRole = Qt::UserRole;
    static constexpr int ExtraRole = Qt::UserRole + 1;

Q_SIGNALS:
    void activated(const QString &reference);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Project *project() const;
    Project *m_project = nullptr;
};
