#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

class CellBinding;
class Project;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QTreeView;

// The page shown while a project is open: the main tabs with simple editors bound to the
// open project's models. The richer views of each tab plug in here.
class ProjectPage : public QWidget
{
    Q_OBJECT
public:
    // A part of a tab that the dock toolbar can show or hide.
    struct Panel
    {
        QString text;
        QWidget *widget = nullptr;
        int tab = 0;
        bool visible = true;
    };

    explicit ProjectPage(QWidget *parent = nullptr);

    QTabWidget *tabMain() const { return m_tabMain; }
    QComboBox *cmbSummary() const { return m_cmbSummary; }
    QStackedWidget *stkSummary() const { return m_stkSummary; }
    QList<Panel> panels() const { return m_panels; }

    // Binds every field and view to the project's models; unbind() lets them all go.
    void bind(Project *project);
    void unbind();
    void setHelpVisible(bool visible);

    QListView *lstCharacters = nullptr;
    QListView *lstPlots = nullptr;
    QTreeView *treeWorld = nullptr;
    QTreeView *treeOutlineOutline = nullptr;
    QTreeView *treeRedacOutline = nullptr;
    QPlainTextEdit *txtRedacText = nullptr;
    QLineEdit *txtSummarySituation = nullptr;
    QList<QPlainTextEdit *> summaryEditors; // one sentence, one paragraph, one page, full
    QList<QLabel *> summaryWordCounts;

Q_SIGNALS:
    // The current item of one of the tab views changed; kind is the history's entry kind.
    void selectionChanged(const QString &kind, const QVariant &id);

private:
    QWidget *createGeneralTab();
    QWidget *createSummaryTab();
    QWidget *createListTab(QAbstractItemView *view, const QString &title, const QString &help);
    QWidget *createPlotsTab();
    QWidget *createEditorTab();
    QLabel *addHelp(const QString &text);
    QPlainTextEdit *summaryEditor(int column, const QString &placeholder);
    void updateWordCount(int level);
    void reportSelection(const QString &kind, QAbstractItemView *view);

    QTabWidget *m_tabMain = nullptr;
    QComboBox *m_cmbSummary = nullptr;
    QStackedWidget *m_stkSummary = nullptr;
    QComboBox *m_cmbBookSummary = nullptr;
    QPlainTextEdit *m_txtBookSummary = nullptr;
    CellBinding *m_bookSummaryBinding = nullptr;
    CellBinding *m_textBinding = nullptr;
    QList<QPair<CellBinding *, QPair<int, int>>> m_flatBindings; // binding, (row, column)
    QList<QLabel *> m_helpLabels;
    QList<Panel> m_panels;
    Project *m_project = nullptr;
};
