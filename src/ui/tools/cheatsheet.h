#pragma once

#include "core/references/referencecandidates.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class Project;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTimer;

// The cheat sheet dock: type part of a name, see every character, text, plot or world element
// whose name holds it, and read the chosen one's card, whose links open what it mentions.
class cheatSheet : public QWidget
{
    Q_OBJECT
public:
    // Row roles of the list: the entry's reference ("{C:1:Ann}") and its extra text.
    static constexpr int ReferenceRole = Qt::UserRole;
    static constexpr int ExtraRole = Qt::UserRole + 1;

    explicit cheatSheet(QWidget *parent = nullptr);

    // Binds the panel to a newly opened project (null when none is open) and fills the lists.
    void setModels(Project *project);
    // Gathers the names again; while the panel is hidden, only when it is shown next (a book of
    // thousands of texts makes that a matter of milliseconds, after every pause in typing).
    void populate();
    void updateListFromData();
    void showInfos();
    void openLink(const QString &link);
    void linkHovered(const QString &link);

    QLineEdit *txtFilter = nullptr;
    QPushButton *btnShowList = nullptr;
    QListWidget *list = nullptr;
    QScrollArea *scrollArea = nullptr;
    QLabel *view = nullptr;
    QTimer *refreshTimer = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void filterChanged(const QString &text);

    QPointer<Project> m_project;
    QMetaObject::Connection m_projectChanged;
    QList<references::CandidateCategory> m_data;
    bool m_stale = false;
};
