#pragma once

#include <QList>
#include <QWidget>

#include <memory>
#include <utility>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class WelcomeHost;
struct ProjectTemplate;

// The page shown while no project is open: new project from a template, open, recent
// projects, demo projects and the auto-load choice. It also owns the project file dialogs.
class welcome : public QWidget
{
    Q_OBJECT
public:
    explicit welcome(WelcomeHost *host, QWidget *parent = nullptr);
    ~welcome() override;

    void updateValues();
    void openFile();
    void saveAsFile();
    void createFile(const QString &filename = QString(), bool overwrite = false);
    // Asks for a backup and a new project file, closes the open project and opens the backup
    // written out there; never over an existing project.
    void restoreBackup();
    void loadRecentFile(const QString &path);
    static void appendToRecentFiles(const QString &path);
    // (auto-load flag, last project); the path is empty unless auto-load is on.
    static std::pair<bool, QString> getAutoLoadValues();
    void loadDefaultDatas();
    // What happens each time the page comes up: the command-line project, or auto-load.
    void pageShown();

    // The template list with the user's edits, and the chosen one (-1 before any click).
    const QList<ProjectTemplate> &templates() const;
    int currentTemplate() const { return m_currentTemplate; }
    void chooseTemplate(int index);
    QString totalText() const;

    QTreeWidget *tree = nullptr;
    QGridLayout *templateLayout = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *btnAddLevel = nullptr;
    QPushButton *btnAddWC = nullptr;
    QCheckBox *chkLoadLastProject = nullptr;
    QPushButton *btnOpen = nullptr;
    QPushButton *btnRecent = nullptr;
    QPushButton *btnRestoreBackup = nullptr;
    QPushButton *btnCreate = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();
    void fillTree();
    void itemClicked(QTreeWidgetItem *item);
    void updateTemplateRows();
    void updateTotal();
    void addLevel();
    void addWordCount();
    void deleteLevel(int row);
    QString lastAccessedDirectory() const;
    void setLastAccessedDirectory(const QString &file);

    WelcomeHost *m_host = nullptr;
    std::unique_ptr<QList<ProjectTemplate>> m_templates;
    int m_currentTemplate = -1;
    QFrame *m_frame = nullptr;
    QLabel *m_hint = nullptr;
};
