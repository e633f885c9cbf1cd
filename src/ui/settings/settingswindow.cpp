/*
 * Builds the settings window: a menu list on the left whose current row picks the page with the
 * same index in a stack. Pages go into the stack in the order of the menu entries, and a labels or
 * status page without a model is replaced by an empty widget so the indices still match. The
 * window passes the pages' signals on as its own, and most of those that change the project also
 * raise projectSettingsChanged. It blocks the rest of the application while open and deletes
 * itself on close.
 */
#include "ui/settings/settingswindow.h"

#include "core/app/functions.h"
#include "ui/settings/fullscreenpage.h"
#include "ui/settings/generalpage.h"
#include "ui/settings/listpage.h"
#include "ui/settings/revisionspage.h"
#include "ui/settings/texteditorpage.h"
#include "ui/settings/viewspage.h"

#include <QHBoxLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>

namespace {
// Long pages scroll rather than push the window off the screen.
QWidget *scrolled(QWidget *page, QWidget *parent)
{
    // Resizable, so the page takes the area's width and only a page taller than the window
    // scrolls.
    auto *area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}
} // namespace

settingsWindow::settingsWindow(const Context &context, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Settings"));
    setWindowModality(Qt::ApplicationModal);
    // The window is deleted on close, so no caller can keep using it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 620);

    auto *layout = new QHBoxLayout(this);
    lstMenu = new QListWidget(this);
    lstMenu->setAccessibleName(tr("Pages of the settings"));
    lstMenu->setFixedWidth(140);
    lstMenu->setWordWrap(true);
    lstMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack = new QStackedWidget(this);
    layout->addWidget(lstMenu);
    layout->addWidget(stack, 1);

    const auto addEntry = [this](const QIcon &icon, const QString &text) {
        auto *item = new QListWidgetItem(icon, text, lstMenu);
        item->setSizeHint(QSize(140, 42));
        item->setTextAlignment(Qt::AlignCenter);
    };
    addEntry(QIcon::fromTheme(QStringLiteral("configure")), tr("General"));
    addEntry(QIcon::fromTheme(QStringLiteral("history-view")), tr("Revisions"));
    addEntry(QIcon::fromTheme(QStringLiteral("gnome-settings")), tr("Views"));
    addEntry(themeIcon(QStringLiteral("label")), tr("Labels"));
    addEntry(themeIcon(QStringLiteral("status")), tr("Status"));
    addEntry(QIcon::fromTheme(QStringLiteral("preferences-desktop-theme")), tr("Fullscreen"));

    generalPage = new GeneralPage(this);
    revisionsPage = new RevisionsPage(this);
    viewsPage = new ViewsPage(context.simpleMode, this);
    stack->addWidget(scrolled(generalPage, stack));
    stack->addWidget(scrolled(revisionsPage, stack));
    stack->addWidget(scrolled(viewsPage, stack));
    // The placeholders keep the Labels and Status entries at indices 3 and 4, and Fullscreen at 5.
    if (context.labels) {
        labelsPage = new ListPage(ListPage::Kind::Labels, context.labels, this);
        // The list pages go in unwrapped, since their list views scroll by themselves.
        stack->addWidget(labelsPage);
    } else {
        stack->addWidget(new QWidget(stack));
    }
    if (context.status) {
        statusPage = new ListPage(ListPage::Kind::Status, context.status, this);
        stack->addWidget(statusPage);
    } else {
        stack->addWidget(new QWidget(stack));
    }
    fullscreenPage = new FullscreenPage(this);
    stack->addWidget(scrolled(fullscreenPage, stack));
    connect(fullscreenPage, &FullscreenPage::changed, this, &settingsWindow::projectSettingsChanged);
    // Connected before setTab, so selecting the first row shows its page.
    connect(lstMenu, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);

    connect(generalPage, &GeneralPage::fontSizeChanged, this, &settingsWindow::fontSizeChanged);
    connect(generalPage, &GeneralPage::statisticsChanged, this, &settingsWindow::statisticsChanged);
    // General's statistics change also marks the project as changed, while the Views page's below
    // is only passed on.
    connect(generalPage, &GeneralPage::statisticsChanged, this, &settingsWindow::projectSettingsChanged);
    connect(generalPage, &GeneralPage::savingChanged, this, &settingsWindow::savingChanged);
    connect(generalPage, &GeneralPage::savingChanged, this, &settingsWindow::projectSettingsChanged);
    connect(generalPage, &GeneralPage::appearanceChanged, this, &settingsWindow::appearanceChanged);
    connect(revisionsPage, &RevisionsPage::changed, this, &settingsWindow::projectSettingsChanged);
    connect(viewsPage, &ViewsPage::viewChanged, this, &settingsWindow::viewChanged);
    connect(viewsPage, &ViewsPage::viewChanged, this, &settingsWindow::projectSettingsChanged);
    // Only passed on: a view menu change does not raise projectSettingsChanged.
    connect(viewsPage, &ViewsPage::viewMenuChanged, this, &settingsWindow::viewMenuChanged);
    connect(viewsPage, &ViewsPage::treeIconSizeChanged, this, &settingsWindow::treeIconSizeChanged);
    connect(viewsPage, &ViewsPage::treeIconSizeChanged, this, &settingsWindow::projectSettingsChanged);
    connect(viewsPage, &ViewsPage::statisticsChanged, this, &settingsWindow::statisticsChanged);
    connect(viewsPage->textEditor, &TextEditorPage::editorsChanged, this, &settingsWindow::editorsChanged);
    connect(viewsPage->textEditor, &TextEditorPage::editorsChanged, this, &settingsWindow::projectSettingsChanged);

    setTab(0);
    // Never larger than the screen's free area (a laptop's 768 pixels, say): the pages scroll.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // The margins leave room for the window frame and title bar, and boundedTo shrinks only a
        // side that is too long. Example: with 1280 by 600 free, room is 1256 by 552, so 760 by
        // 620 becomes 760 by 552.
        const QSize room = screen->availableGeometry().size() - QSize(24, 48);
        resize(size().boundedTo(room));
    }
}

void settingsWindow::setTab(int row)
{
    // The row is clamped to the menu, so with its six entries row 9 opens the last page and -1
    // opens the first.
    lstMenu->setCurrentRow(qBound(0, row, lstMenu->count() - 1));
}
