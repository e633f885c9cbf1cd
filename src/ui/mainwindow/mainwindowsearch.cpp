// Where search results are shown: the window opens the item in its tab and hands the search
// panel the widget of the field that holds the match.
#include "ui/mainwindow/mainwindow.h"

#include "ui/editors/mdeditcompleter.h"
#include "ui/editors/mdeditview.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/collapsibledockwidgets.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/bulkinfopanel.h"
#include "ui/mainwindow/tabs/characterstab.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/mainwindow/tabs/plotstab.h"
#include "ui/mainwindow/tabs/summarytab.h"
#include "ui/mainwindow/tabs/worldtab.h"
#include "ui/metadata/lineeditview.h"
#include "ui/metadata/metadataview.h"
#include "ui/metadata/propertiesview.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

namespace {

// Makes every tab or stacked page on the way from the widget up to the window show it.
void bringForward(QWidget *widget)
{
    // The walk keeps child one level below parent, so each container sees which of its children
    // leads down to the widget; a null widget gives no parent and the loop never runs.
    for (QWidget *child = widget, *parent = widget ? widget->parentWidget() : nullptr; parent;
         child = parent, parent = parent->parentWidget()) {
        // Only stacked widgets are switched. A tab widget is reached through the stack it keeps
        // inside, which is why the stack's parent is tested rather than looking for QTabWidget
        // directly.
        if (auto *stack = qobject_cast<QStackedWidget *>(parent)) {
            // A child of the stack that was never added as a page is not made current in the
            // stack.
            if (stack->indexOf(child) >= 0)
                stack->setCurrentWidget(child);
            // A tab widget's pages live in its own stacked widget.
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(child);
        }
    }
}

// Linear search over name and widget pairs; the first pair whose name equals field wins. For
// example, "txtPersoGoal" returns the goal field. An unlisted field gives nullptr, which the
// caller returns and bringForward ignores.
QWidget *pick(const QString &field, const QList<QPair<const char *, QWidget *>> &fields)
{
    for (const auto &[name, widget] : fields) {
        if (field == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

} // namespace

// Resolves a search hit (item type, ID, field name) to the widget showing it. The item is opened
// first, so the widget returned already holds that item's data. Returns nullptr without a project,
// when the item can't be shown, or when the field is unknown; in the last case the item stays
// open.
QWidget *MainWindow::searchResultField(Enums::Model::Type type, const QString &id, const QString &field)
{
    // With no project open, the tabs are bound to nothing, so there is nothing to show.
    if (!m_projectPage->project())
        return nullptr;
    QWidget *widget = nullptr;
    switch (type) {
    case Enums::Model::Character: {
        if (!showCharacter(id))
            return nullptr;
        CharactersTab *tab = m_projectPage->charactersTab;
        // The detail tabs are enabled before the field is picked, so the returned field isn't
        // inside a disabled container.
        tab->tabPersos->setEnabled(true);
        widget = pick(field, {{"txtPersoName", tab->txtPersoName},
                              {"txtPersoGoal", tab->txtPersoGoal},
                              {"txtPersoMotivation", tab->txtPersoMotivation},
                              {"txtPersoConflict", tab->txtPersoConflict},
                              {"txtPersoEpiphany", tab->txtPersoEpiphany},
                              {"txtPersoSummarySentence", tab->txtPersoSummarySentence},
                              {"txtPersoSummaryPara", tab->txtPersoSummaryPara},
                              {"txtPersoSummaryFull", tab->txtPersoSummaryFull},
                              {"txtPersoNotes", tab->txtPersoNotes},
                              {"tblPersoInfos", tab->tblPersoInfos}});
        break;
    }
    case Enums::Model::FlatData: {
        // Flat data has no ID; the summary tab is its only place, so it is switched to directly.
        tabMain->setCurrentIndex(TabSummary);
        SummaryTab *tab = m_projectPage->summaryTab;
        const QStringList names{QStringLiteral("txtSummarySentence"), QStringLiteral("txtSummaryPara"),
                                QStringLiteral("txtSummaryPage"), QStringLiteral("txtSummaryFull")};
        // The position in names is the summary level. For example, "txtSummaryPage" gives 2, which
        // sets the combo to 2 and takes summaryEditors[2]. A name not in the list gives -1 and
        // leaves widget null.
        const qsizetype level = names.indexOf(field);
        if (field == QLatin1String("txtSummarySituation")) {
            tab->cmbSummary->setCurrentIndex(0);
            widget = tab->txtSummarySituation;
        } else if (level >= 0 && level < tab->summaryEditors.size()) {
            tab->cmbSummary->setCurrentIndex(int(level));
            widget = tab->summaryEditors.at(level);
        }
        break;
    }
    case Enums::Model::Outline: {
        if (!openText(id))
            return nullptr;
        EditorTab *tab = m_projectPage->editorTab;
        // The text itself lives in the editor tab opened by openText, not among the metadata
        // fields.
        if (field == QLatin1String("txtRedacText")) {
            // The text opened in a tab of its own, which is now the current one.
            editorWidget *editor = tab->redacEditor->currentEditor();
            // With no current editor, the result is null even though the item was opened.
            widget = editor ? editor->txtRedacText : nullptr;
            break;
        }
        // Metadata fields: the panel shows once its button is on.
        metadataView *metadata = tab->redacMetadata;
        widget = pick(field, {{"txtTitle", metadata->properties->txtTitle},
                              {"txtSummarySentence", metadata->txtSummarySentence},
                              {"txtSummaryFull", metadata->txtSummaryFull},
                              {"txtNotes", metadata->txtNotes},
                              {"lblPOV", metadata->properties->lblPOV},
                              {"lblStatus", metadata->properties->lblStatus},
                              {"lblLabel", metadata->properties->lblLabel}});
        // The dock panel is switched only on a match, so an unknown field leaves the panels as
        // they were.
        if (widget)
            m_dockToolbar->switchActionByWidget(metadata);
        break;
    }
    case Enums::Model::Plot:
    // A step shares its plot's case: showPlot opens the plot that holds it.
    case Enums::Model::PlotStep: {
        if (!showPlot(id))
            return nullptr;
        PlotsTab *tab = m_projectPage->plotsTab;
        tab->tabPlot->setEnabled(true);
        widget = pick(field, {{"txtPlotName", tab->txtPlotName},
                              {"txtPlotDescription", tab->txtPlotDescription},
                              {"lstPlotPerso", tab->lstPlotPerso},
                              {"txtPlotResult", tab->txtPlotResult},
                              {"lstSubPlots", tab->lstSubPlots}});
        // txtSubPlotSummary is not in pick's list, so pick left widget null and this branch
        // supplies it.
        if (field == QLatin1String("txtSubPlotSummary")) {
            // The step's row was selected just before: show that step's summary.
            tab->btnShowSubPlotSummary->setChecked(true);
            tab->grpSubPlotSummary->show();
            // The button and group are turned on before stepHandler loads the step at the list's
            // current row, so the summary that gets filled is visible.
            tab->stepHandler(tab->lstSubPlots->currentIndex());
            widget = tab->txtSubPlotSummary;
        }
        break;
    }
    case Enums::Model::World: {
        if (!showWorldElement(id))
            return nullptr;
        WorldTab *tab = m_projectPage->worldTab;
        tab->tabWorld->setEnabled(true);
        widget = pick(field, {{"txtWorldName", tab->txtWorldName},
                              {"txtWorldDescription", tab->txtWorldDescription},
                              {"txtWorldPassion", tab->txtWorldPassion},
                              {"txtWorldConflict", tab->txtWorldConflict}});
        break;
    }
    }
    // Runs for every type; a null widget changes nothing.
    bringForward(widget);
    return widget;
}
