// Screenshots to look at: the outline table, the cork board, the editor and the welcome page
// in the light and the dark appearance, and the editor, cork board and labels before and after
// a change in the settings window, then after saving and reopening.
//
//   QT_QPA_PLATFORM=offscreen shot_settings <out folder> <project.plq (a copy: it is saved)>
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/settings/settingswindow.h"
#include "ui/settings/texteditorpage.h"
#include "ui/settings/viewspage.h"
#include "ui/settings/generalpage.h"
#include "ui/settings/listpage.h"
#include "ui/style/appearance.h"
#include "common/scripteddialogprovider.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {
// Output folder taken from argv[1] in main before any shot is taken; shoot writes every file into
// it.
QString g_out;

// Twenty rounds of processing events with 10 ms waits, about 200 ms in all, let layout and
// painting finish before a grab.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

void shoot(QWidget *widget, const QString &name)
{
    settle();
    // Renders the widget into a pixmap and saves it as name.png in the output folder.
    widget->grab().save(QDir(g_out).filePath(name + QStringLiteral(".png")));
}

// The first item of the outline for which the test holds, depth first.
QModelIndex findItem(outlineModel *model, const QModelIndex &parent, const std::function<bool(outlineItem *)> &test)
{
    // Checks each item before its children, so the first match in depth-first order wins; returns
    // an invalid index when nothing matches.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (test(model->itemFromIndex(index)))
            return index;
        const QModelIndex inside = findItem(model, index, test);
        if (inside.isValid())
            return inside;
    }
    return {};
}

void showBoard(MainWindow &window)
{
    // Switches to the editor tab, then opens the invalid index, which the shots name the cork
    // board.
    window.tabMain->setCurrentIndex(MainWindow::TabRedac);
    window.projectPage()->editorTab->openIndex(QModelIndex());
}

void showEditor(MainWindow &window, bool folder)
{
    window.tabMain->setCurrentIndex(MainWindow::TabRedac);
    // With folder true it takes the first folder with more than one child; otherwise the first
    // text containing '*'. If nothing matches, the invalid index is opened, as in showBoard.
    const QModelIndex index = findItem(window.mdlOutline(), {}, [folder](outlineItem *item) {
        return folder ? item->isFolder() && item->childCount() > 1 : item->isText() && item->text().contains(u'*');
    });
    window.projectPage()->editorTab->openIndex(index);
}

void appearanceShots(const QString &project, appearance::Mode mode, const QString &suffix)
{
    // Applied before the window exists, so the window is built in that appearance.
    appearance::apply(mode);
    MainWindow window;
    window.resize(1300, 820);
    window.show();
    shoot(&window, QStringLiteral("welcome-") + suffix);
    // The welcome page is shot before loading; if loading fails, that shot is all this appearance
    // gets.
    if (!window.loadProject(project))
        return;
    window.tabMain->setCurrentIndex(MainWindow::TabOutline);
    shoot(&window, QStringLiteral("outline-") + suffix);
    showEditor(window, true);
    shoot(&window, QStringLiteral("cork-") + suffix);
    showEditor(window, false);
    shoot(&window, QStringLiteral("editor-") + suffix);
    // Closing the project before the window is destroyed leaves the next run a clean start.
    window.closeProject();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Both arguments are needed; without them the program prints usage and exits with code 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: shot_settings <out folder> <project.plq>\n");
        return 2;
    }
    // Keeps settings and other standard paths away from the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    g_out = QString::fromLocal8Bit(argv[1]);
    const QString project = QString::fromLocal8Bit(argv[2]);
    // Lives through all of main, so the colours set on it later still answer dialogs opened in
    // later blocks.
    ScriptedDialogProvider dialogs;

    appearanceShots(project, appearance::Mode::Light, QStringLiteral("light"));
    // The dark appearance stays applied after this, which is why the next block's shots are named
    // dark.
    appearanceShots(project, appearance::Mode::Dark, QStringLiteral("dark"));
    {
        MainWindow window;
        window.loadProject(project);
        // The window is neither shown nor resized here; only the settings dialog is grabbed.
        settingsWindow *dialog = window.showSettings(0);
        shoot(dialog, QStringLiteral("settings-general-dark"));
        dialog->setTab(2);
        dialog->viewsPage->tabViews->setCurrentWidget(dialog->viewsPage->textEditor);
        shoot(dialog, QStringLiteral("settings-text-editor-dark"));
        dialog->close();
        window.closeProject();
    }
    // Back to light, so the next block can shoot the switch to dark made from inside the settings.
    appearance::apply(appearance::Mode::Light);
    {
        // Switched while the window is open.
        MainWindow window;
        window.resize(1300, 820);
        window.show();
        window.loadProject(project);
        showEditor(window, false);
        settingsWindow *dialog = window.showSettings(0);
        // Index 1 of the appearance box is the choice the shot names as dark.
        dialog->generalPage->cmbAppearance->setCurrentIndex(1);
        shoot(dialog, QStringLiteral("switch-settings-dark"));
        dialog->close();
        shoot(&window, QStringLiteral("switch-editor-dark"));
        window.closeProject();
        // The switch changed the appearance for the whole program, so light is restored for the
        // next block.
        appearance::apply(appearance::Mode::Light);
    }

    {
        MainWindow window;
        window.resize(1300, 820);
        window.show();
        window.loadProject(project);
        showBoard(window);
        shoot(&window, QStringLiteral("change-0-cork-before"));
        showEditor(window, false);
        shoot(&window, QStringLiteral("change-1-editor-before"));
        settingsWindow *dialog = window.showSettings(2);
        dialog->viewsPage->tabViews->setCurrentWidget(dialog->viewsPage->textEditor);
        QSpinBox *size = dialog->viewsPage->textEditor->spnEditorFontSize;
        // A large step, so the changed size is plain in the before and after shots.
        size->setValue(size->value() + 8);
        shoot(dialog, QStringLiteral("change-2-settings-text-editor"));
        // Queued before the two colour-button clicks below: the cork colour, then the label
        // colour.
        dialogs.colors = {QColor(QStringLiteral("#2f5f8f")), QColor(QStringLiteral("#e0a000"))};
        dialog->viewsPage->tabViews->setCurrentIndex(2);
        dialog->viewsPage->btnCorkColor->click();
        // No picture over the colour, so the colour shows.
        dialog->viewsPage->cmbCorkImage->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which only follows a user's choice, so it is
        // emitted by hand for the page to react.
        Q_EMIT dialog->viewsPage->cmbCorkImage->activated(0);
        shoot(dialog, QStringLiteral("change-3-settings-cards"));
        dialog->setTab(3);
        dialog->labelsPage->list->setCurrentIndex(window.mdlLabels()->index(1, 0));
        // Setting the current index does not emit clicked either, so the click the page listens
        // for is sent here.
        Q_EMIT dialog->labelsPage->list->clicked(window.mdlLabels()->index(1, 0));
        dialog->labelsPage->btnColor->click();
        shoot(dialog, QStringLiteral("change-4-settings-labels"));
        dialog->setTab(5);
        shoot(dialog, QStringLiteral("change-4b-settings-themes"));
        dialog->close();
        settle();
        QTest::qWait(300); // the editors reload after their short delay
        shoot(&window, QStringLiteral("change-5-editor-after"));
        showBoard(window);
        shoot(&window, QStringLiteral("change-6-cork-after"));
        // Writes the changes into the project file, which is why the program must be given a copy.
        window.saveDatas();
        window.closeProject();
    }
    // Clears the in-memory settings, so the reopened window shows only what was saved with the
    // project.
    settings().reset();
    {
        MainWindow window;
        window.resize(1300, 820);
        window.show();
        window.loadProject(project);
        showEditor(window, false);
        shoot(&window, QStringLiteral("change-7-editor-reopened"));
        showBoard(window);
        shoot(&window, QStringLiteral("change-8-cork-reopened"));
        window.closeProject();
    }
    return 0;
}
