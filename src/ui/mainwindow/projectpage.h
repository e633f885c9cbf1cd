#pragma once

#include <QList>
#include <QModelIndex>
#include <QVariant>
#include <QWidget>

class CharactersTab;
class DebugTab;
class EditorTab;
class GeneralTab;
class OutlineTab;
class PlotsTab;
class Project;
class QComboBox;
class QLabel;
class QLineEdit;
class MDEditCompleter;
class MDEditView;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTreeView;
class SummaryTab;
class WorldTab;
class characterTreeView;
class mainEditor;
class plotTreeView;

// The page shown while a project is open: the main tabs, each bound to the open project's
// models by makeConnections and let go by breakConnections.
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
    QComboBox *cmbSummary() const;
    QStackedWidget *stkSummary() const;
    QList<Panel> panels() const { return m_panels; }

    // Binds every field and view to the project's models; breakConnections lets them all go.
    // Buttons act on the bound project only, so after a reopen each acts exactly once.
    void makeConnections(Project *project);
    void breakConnections();
    void bind(Project *project) { makeConnections(project); }
    void unbind() { breakConnections(); }
    Project *project() const { return m_project; }

    // Writes typing that waits for a pause into the models (before saving or asking to).
    void commitPendingEdits();
    void setHelpVisible(bool visible);
    // Fiction mode shows the point-of-view fields; simple mode hides them.
    void setFictionMode(bool fiction);
    // Repaints the views of one "viewSettings" key ("Tree", "Cork", "Outline").
    void updateViews(const QString &view);

    // Navigation history: the tab of an entry kind ("character", "plot", "world", "outline",
    // "redac"; -1 for others), the value the current selection of that kind stands for (none
    // when nothing is selected), and selecting a value without announcing it.
    static int tabForKind(const QString &kind);
    QVariant historyValue(const QString &kind) const;
    bool selectHistoryEntry(const QString &kind, const QVariant &value);

    // State of the panels the window stores between runs.
    QVariant metadataState() const;
    void setMetadataState(const QVariant &state);
    QVariant revisionsState() const;
    void setRevisionsState(const QVariant &state);

    GeneralTab *generalTab = nullptr;
    SummaryTab *summaryTab = nullptr;
    CharactersTab *charactersTab = nullptr;
    PlotsTab *plotsTab = nullptr;
    WorldTab *worldTab = nullptr;
    OutlineTab *outlineTab = nullptr;
    EditorTab *editorTab = nullptr;
    DebugTab *debugTab = nullptr;

    // The views the window refers to by name.
    characterTreeView *lstCharacters = nullptr;
    plotTreeView *lstPlots = nullptr;
    QTreeView *treeWorld = nullptr;
    QTreeView *treeOutlineOutline = nullptr;
    QTreeView *treeRedacOutline = nullptr;
    QSplitter *splitterRedacH = nullptr;
    QSplitter *splitterRedacV = nullptr;
    mainEditor *redacEditor = nullptr;
    QLineEdit *txtSummarySituation = nullptr;
    QList<MDEditCompleter *> summaryEditors; // one sentence, one paragraph, one page, full
    QList<QLabel *> summaryWordCounts;

Q_SIGNALS:
    // Exactly one per selection change of a tab's list or tree; kind is the history's entry
    // kind, id the selected place's ID or none.
    void selectionChanged(const QString &kind, const QVariant &id);

private:
    QTabWidget *m_tabMain = nullptr;
    QList<Panel> m_panels;
    Project *m_project = nullptr;
};
