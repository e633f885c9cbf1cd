/*
 * Declares the plots tab. Its widgets are public members so other code can reach them by pointer.
 * The cell bindings, the character menu and the per-project connections stay private, and only
 * bind() and unbind() change them. Plot selection is reported through selectionChanged, while
 * selectPlot() and historyValue() let navigation set and read the current plot by ID.
 */
#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class CellBinding;
class Project;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListView;
class QMenu;
class MDEditCompleter;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;
class plotTreeView;
class sldImportance;

// The plots: list, editor of the current plot with its characters and steps, and the book's
// summaries beside them.
class PlotsTab : public QWidget
{
    Q_OBJECT
public:
    explicit PlotsTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    QVariant historyValue() const;
    bool selectPlot(const QVariant &id);
    // Invalid when no plot is selected or no model is set.
    QModelIndex currentPlotIndex() const;

    void addSubPlot();
    void removeSubPlot();
    void removePlot();
    // Rebuilds the add-character menu from the plot model's groups.
    void updatePlotPersoButton();
    // Shows the step of that index in the step summary field.
    void stepHandler(const QModelIndex &index);

    QSplitter *splitterPlot = nullptr;
    plotTreeView *lstPlots = nullptr;
    QToolButton *btnAddPlot = nullptr;
    QToolButton *btnRmPlot = nullptr;
    QLineEdit *txtPlotFilter = nullptr;
    QTabWidget *tabPlot = nullptr;
    QLineEdit *txtPlotName = nullptr;
    sldImportance *sldPlotImportance = nullptr;
    QListView *lstPlotPerso = nullptr;
    QToolButton *btnAddPlotPerso = nullptr;
    QToolButton *btnRmPlotPerso = nullptr;
    MDEditCompleter *txtPlotDescription = nullptr;
    MDEditCompleter *txtPlotResult = nullptr;
    QTableView *lstSubPlots = nullptr;
    QGroupBox *grpSubPlotSummary = nullptr;
    MDEditCompleter *txtSubPlotSummary = nullptr;
    QToolButton *btnAddSubPlot = nullptr;
    QToolButton *btnRmSubPlot = nullptr;
    QToolButton *btnShowSubPlotSummary = nullptr;
    QGroupBox *grpPlotSummary = nullptr;
    QComboBox *cmbPlotSummary = nullptr;
    QStackedWidget *stkPlotSummary = nullptr;

Q_SIGNALS:
    // Carries the current plot's ID, or an invalid QVariant when none is chosen. It is not emitted
    // during selectPlot().
    void selectionChanged(const QVariant &id);

private:
    void plotHandler();
    void styleSteps();
    void clearPlotViews();
    QList<int> selectedStepRows() const;

    QList<QPair<CellBinding *, int>> m_plotBindings; // binding, plot column
    // Bound only while a step of the current plot is chosen.
    CellBinding *m_stepSummary = nullptr;
    QList<QPair<CellBinding *, int>> m_bookBindings; // binding, flat data column of row 1
    // Owned by btnAddPlotPerso.
    QMenu *m_persoMenu = nullptr;
    Project *m_project = nullptr;
    // Only the connections made in bind(). unbind() disconnects and clears them.
    QList<QMetaObject::Connection> m_connections;
    // True only while selectPlot() is changing the current plot.
    bool m_navigating = false;
};
