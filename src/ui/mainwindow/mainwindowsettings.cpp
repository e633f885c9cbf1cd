// The settings window as the main window opens it, and what the window redoes after a change.
#include "ui/mainwindow/mainwindow.h"
#include "core/storage/projectsession.h"

#include "core/settings/settings.h"
#include "ui/editors/texteditview.h"
#include "ui/maineditor/foldertextview.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/settings/settingswindow.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

// Builds a new settings window on each call, open at the given tab, and wires each of its change
// signals to the part of the main window that redraws for it. The window is handed back so the
// caller can act on it further. Returns nullptr when no project session is open.
settingsWindow *MainWindow::showSettings(int tab)
{
    if (!m_session->isOpen())
        return nullptr;
    // Parented to the main window, so Qt deletes it with the main window.
    auto *window = new settingsWindow({mdlLabels(), mdlStatus(), m_simpleMode}, this);
    window->setTab(tab);

    connect(window, &settingsWindow::projectSettingsChanged, this, &MainWindow::startTimerNoChanges);
    connect(window, &settingsWindow::viewChanged, this, &MainWindow::viewSettingsChanged);
    connect(window, &settingsWindow::viewMenuChanged, this, &MainWindow::generateViewMenu);
    // Statistics show in the tree and in the editor's bottom bar, so both are refreshed.
    connect(window, &settingsWindow::statisticsChanged, this, [this] {
        Q_EMIT viewSettingsChanged(u"Tree"_qs);
        // The main editor's bottom bar shows the same counts.
        m_projectPage->editorTab->redacEditor->updateStats();
    });
    connect(window, &settingsWindow::treeIconSizeChanged, this, [this](int size) {
        if (QAbstractItemView *tree = projectTree())
            tree->setIconSize(QSize(size, size));
    });
    connect(window, &settingsWindow::fontSizeChanged, this, [this](int points) {
        // Copying the current font and changing only its point size keeps the family and style.
        QFont font = this->font();
        font.setPointSize(points);
        setFont(font);
    });
    connect(window, &settingsWindow::savingChanged, this, [this] {
        // The values are read back from the settings, not taken from the signal.
        m_session->setAutoSave(settings().autoSave(), settings().autoSaveDelay(), settings().autoSaveNoChanges(),
                               settings().autoSaveNoChangesDelay());
    });
    connect(window, &settingsWindow::editorsChanged, this, &MainWindow::reloadEditorSettings);

    centerChildWindow(window);
    window->show();
    return window;
}

// Walks every widget in the application, so editors in any window or tab follow the settings. The
// background is read once, before the loop.
void MainWindow::reloadEditorSettings()
{
    const QString background = settings().textEditorSetting(u"background"_qs);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *editor = qobject_cast<textEditView *>(widget))
            editor->loadFontSettings();
        else if (auto *column = qobject_cast<folderTextView *>(widget))
            column->setPageBackground(background);
    }
}

// Updates the stored editor colours before reloading the editors, so the editors read the new
// values. For example, a stored background "#FFFFFF" matches an old base "#ffffff" without regard
// to case and is replaced by the new base.
void MainWindow::applyAppearanceToViews(const QString &oldBase, const QString &oldText)
{
    // Editor colours still at the old appearance's defaults follow the new one; colours the
    // writer chose stay.
    ProjectSettings &s = settings();
    // Without an open session, no editor colour is rewritten; only the window's style and views
    // are refreshed.
    if (m_session->isOpen()) {
        if (s.textEditorSetting(u"background"_qs).compare(oldBase, Qt::CaseInsensitive) == 0)
            s.setSubValue(u"textEditor"_qs, u"background"_qs, style::base());
        if (s.textEditorSetting(u"fontColor"_qs).compare(oldText, Qt::CaseInsensitive) == 0)
            s.setSubValue(u"textEditor"_qs, u"fontColor"_qs, style::text());
    }
    style::styleMainWindow(this, lstTabs, projectTree());
    reloadEditorSettings();
    for (const QString &view : {u"Tree"_qs, u"Outline"_qs, u"Cork"_qs})
        Q_EMIT viewSettingsChanged(view);
}
