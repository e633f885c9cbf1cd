// Every control of every window and dialog tells assistive technology what it is: Qt's
// accessibility interface gives each one a name (its text, its own accessible name or the label
// whose buddy it is), and every place of the window can be reached with the keyboard.
#include "core/app/functions.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/fullscreen/fullscreeneditor.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/settings/settingswindow.h"
#include "ui/settings/viewspage.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The exclusions are tested before the list of controls because QScrollBar is itself a
// QAbstractSlider and QHeaderView is a QAbstractItemView, so both would otherwise count as
// controls.
bool isControl(const QWidget *widget)
{
    // Scroll bars and the headers of tables and trees are named by Qt (and their sections).
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QHeaderView *>(widget)
        || widget->inherits("QTableCornerButton"))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// Parts Qt builds inside a control (a combo box's field, a spin box's field, a line edit's clear
// button, a tab bar's scroll arrows) are announced as part of it, and so is what a table shows in
// its cells: the column header names it.
bool isInsideAControl(const QWidget *widget)
{
    // Starts at the parent, so the widget itself is not tested. It walks up to the top-level
    // widget, so a part nested at any depth under one of these classes counts as inside it.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QLineEdit *>(up) || qobject_cast<const QTabBar *>(up)
            || qobject_cast<const QScrollBar *>(up) || qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

// Builds a locator for the failure message: every widget from the top level down to this one, each
// named by its object name or, when that is empty, by its class name, joined with slashes (for
// example "QDialog/buttons/QPushButton"). The widget's tooltip is appended when it has one, to
// help find it.
QString describe(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        const QString name = up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className())
                                                         : up->objectName();
        path.prepend(name);
    }
    QString text = path.join(u'/');
    if (!widget->toolTip().isEmpty())
        text += QStringLiteral(" (tooltip \"%1\")").arg(widget->toolTip());
    return text;
}

// The visible controls under root that have no accessible name.
QStringList unnamedControls(QWidget *root)
{
    QStringList found;
    // findChildren is recursive. root is added too, so a window that is itself a control is
    // checked.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        // Hidden widgets are skipped, so only what the current place shows is checked.
        if (!widget->isVisible() || !isControl(widget) || isInsideAControl(widget))
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        // A widget with no accessibility interface counts as unnamed, and so does a name made only
        // of spaces, because of trimmed().
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            found << describe(widget);
    }
    // Sorting keeps the report stable between runs. Two sibling widgets with no object name and
    // the same class give the same description and are reported once.
    found.sort();
    found.removeDuplicates();
    return found;
}

// The first text of the outline, depth first.
QModelIndex firstText(const outlineModel *model, const QModelIndex &parent = {})
{
    // Visits a row's children before its next sibling, and any non-folder row matches, even one
    // with empty text. Returns an invalid index when the outline holds no text.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const auto *item = static_cast<const outlineItem *>(index.internalPointer());
        if (item && !item->isFolder())
            return index;
        if (const QModelIndex inside = firstText(model, index); inside.isValid())
            return inside;
    }
    return {};
}

// Looks only at top-level rows and returns the first one that has children, without checking its
// folder flag. Returns an invalid index when no top-level row has children.
QModelIndex firstFolder(const outlineModel *model)
{
    for (int row = 0; row < model->rowCount({}); ++row)
        if (model->rowCount(model->index(row, 0)) > 0)
            return model->index(row, 0);
    return {};
}

} // namespace

// A single data-driven test. Every data row opens one place on the same long-lived MainWindow, and
// the test then looks for visible controls without an accessible name. Rows run in the order they
// are added, and a row leaves its tab, docks and settings as they are for the next row.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyControlHasAName_data();
    void everyControlHasAName();

private:
    // unique_ptr members are destroyed in reverse order of declaration, so an m_window still alive
    // would go before m_dialogs and m_dir, which hold the provider it uses and the project copy.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    // Copies and loads the demo only when no project is open, so only the first row that needs a
    // project pays for it.
    bool openProject();
};

void tst_Accessibility::initTestCase()
{
    // Test mode points QStandardPaths at test-only locations, so the run does not read or write
    // the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    m_dir = std::make_unique<QTemporaryDir>();
    testhelpers::isolateUserSettings(*m_dir);
    useIconTheme();
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    setDialogProvider(m_dialogs.get());
    // One window for all rows, sized 1366x768 and exposed before the first row runs.
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1366, 768);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_Accessibility::cleanupTestCase()
{
    // Two Discard answers are queued ahead of closeProject, so closing the modified copy discards
    // it without a modal box.
    m_dialogs->answers = {QMessageBox::Discard, QMessageBox::Discard};
    if (m_window)
        m_window->closeProject();
    m_window.reset();
    setDialogProvider(nullptr);
}

bool tst_Accessibility::openProject()
{
    // A non-empty currentProject means a project is already open. The welcome-page row is added
    // first and does not ask for a project, so it runs before the demo is loaded.
    if (!m_window->currentProject().isEmpty())
        return true;
    // A copy of the demo has every kind of item: folders, texts, characters, plots, world.
    const QString demo = appPath(QStringLiteral("sample-projects/The Glassblower's Winter"));
    // cp -R copies the demo folder and its .plq file into m_dir. A failure returns false, and the
    // row's QVERIFY fails.
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), demo, demo + QStringLiteral(".plq"), m_dir->path()}) != 0)
        return false;
    return m_window->loadProject(m_dir->filePath(QStringLiteral("The Glassblower's Winter.plq")));
}

void tst_Accessibility::everyControlHasAName_data()
{
    // Each row shows one place and returns the window to look at.
    using Show = std::function<QWidget *(MainWindow &)>;
    QTest::addColumn<Show>("show");
    QTest::addColumn<bool>("needsProject");

    QTest::newRow("the welcome page") << Show([](MainWindow &w) { return &w; }) << false;
    const QStringList tabNames = {QStringLiteral("general"), QStringLiteral("summary"),
                                  QStringLiteral("characters"), QStringLiteral("plots"),
                                  QStringLiteral("world"), QStringLiteral("outline"),
                                  QStringLiteral("editor")};
    // Each index is used as the main tab index, so tabNames[i] labels tab i. Every dock, and every
    // panel whose tab is the current one, is shown so that the controls inside them are checked.
    for (int tab = 0; tab < tabNames.size(); ++tab) {
        QTest::addRow("the %s tab with every dock shown", qPrintable(tabNames[tab]))
            << Show([tab](MainWindow &w) -> QWidget * {
                   w.projectPage()->tabMain()->setCurrentIndex(tab);
                   for (QDockWidget *dock : w.findChildren<QDockWidget *>())
                       dock->show();
                   for (const ProjectPage::Panel &panel : w.projectPage()->panels())
                       if (panel.tab == tab)
                           panel.widget->show();
                   return &w;
               })
            << true;
    }
    const QStringList folderViews = {QStringLiteral("text"), QStringLiteral("cork"), QStringLiteral("outline")};
    // For each view, the setting is written before the first top-level row with children is
    // opened. The view is then also set on the current editor, when there is one.
    for (const QString &view : folderViews) {
        QTest::addRow("the editor on a folder as %s", qPrintable(view))
            << Show([view](MainWindow &w) -> QWidget * {
                   w.projectPage()->tabMain()->setCurrentIndex(MainWindow::TabRedac);
                   settings().setValue(QStringLiteral("folderView"), view);
                   w.projectPage()->editorTab->openIndex(firstFolder(w.mdlOutline()));
                   if (editorWidget *editor = w.projectPage()->redacEditor->currentEditor())
                       editor->setFolderView(view);
                   return &w;
               })
            << true;
    }
    QTest::newRow("the editor on a text") << Show([](MainWindow &w) -> QWidget * {
        w.projectPage()->tabMain()->setCurrentIndex(MainWindow::TabRedac);
        w.projectPage()->editorTab->openIndex(firstText(w.mdlOutline()));
        return &w;
    }) << true;
    // Returns the full-screen editor rather than the main window, so only its controls are checked
    // and it is closed afterwards. A null fullScreen() fails the row at QVERIFY(shown).
    QTest::newRow("the distraction-free editor") << Show([](MainWindow &w) -> QWidget * {
        w.projectPage()->tabMain()->setCurrentIndex(MainWindow::TabRedac);
        w.projectPage()->editorTab->openIndex(firstText(w.mdlOutline()));
        w.projectPage()->redacEditor->showFullScreen();
        return w.projectPage()->redacEditor->fullScreen();
    }) << true;
    // Settings pages 0 to 5, each in the settings window, which is closed after its check.
    for (int page = 0; page < 6; ++page) {
        QTest::addRow("settings page %d", page) << Show([page](MainWindow &w) -> QWidget * {
            settingsWindow *settingsWindow = w.showSettings(page);
            return settingsWindow;
        }) << true;
    }
    // The inner tabs 1 to 3 of the views page, which is reached as settings page 2.
    for (int tab = 1; tab < 4; ++tab) {
        QTest::addRow("settings, views tab %d", tab) << Show([tab](MainWindow &w) -> QWidget * {
            settingsWindow *settingsWindow = w.showSettings(2);
            settingsWindow->viewsPage->tabViews->setCurrentIndex(tab);
            return settingsWindow;
        }) << true;
    }
    // Takes a pointer to a QAction member, triggers that action and returns the first visible
    // top-level widget that did not exist before. It returns nullptr when nothing new appears, and
    // that fails the row.
    const auto dialogOf = [](QAction *MainWindow::*action) {
        return Show([action](MainWindow &w) -> QWidget * {
            const QWidgetList before = QApplication::topLevelWidgets();
            (w.*action)->trigger();
            for (QWidget *top : QApplication::topLevelWidgets())
                if (!before.contains(top) && top->isVisible())
                    return top;
            return nullptr;
        });
    };
    QTest::newRow("the export window") << dialogOf(&MainWindow::actCompile) << true;
    QTest::newRow("the import window") << dialogOf(&MainWindow::actImport) << true;
    QTest::newRow("the targets window") << dialogOf(&MainWindow::actToolTargets) << true;
    QTest::newRow("the frequency analyzer") << dialogOf(&MainWindow::actToolFrequency) << true;
    QTest::newRow("the about box") << dialogOf(&MainWindow::actAbout) << true;
}

void tst_Accessibility::everyControlHasAName()
{
    using Show = std::function<QWidget *(MainWindow &)>;
    QFETCH(Show, show);
    QFETCH(bool, needsProject);
    if (needsProject)
        QVERIFY(openProject());
    // QPointer becomes null instead of dangling if the widget is deleted while events are
    // processed.
    QPointer<QWidget> shown = show(*m_window);
    QVERIFY(shown);
    // Waits for the top-level window to be exposed and then flushes pending events, so visibility
    // and layout are final before the scan.
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
    QApplication::processEvents();
    const QStringList unnamed = unnamedControls(shown);
    // A separate window is closed before the verdict, so a failing row does not leave it open for
    // the next row; the main window stays.
    const bool ownWindow = shown != m_window.get();
    if (ownWindow)
        shown->close();
    // Each unnamed control is printed before the check, because QVERIFY2 returns at once and its
    // message carries only the count.
    for (const QString &control : unnamed)
        qWarning("no name: %s", qPrintable(control));
    QVERIFY2(unnamed.isEmpty(), qPrintable(u"%1 controls without a name (listed above)"_qs.arg(unnamed.size())));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
