// A writer without a mouse: create a project, outline it, move an item, write, set metadata,
// search and export, with key presses only (Tab to move between controls, arrows, shortcuts and
// the context-menu key), and the focus always on a visible control.
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/editors/mdeditview.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/metadata/basicitemview.h"
#include "ui/metadata/lineeditview.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/mainwindow/tabs/outlinetab.h"
#include "ui/search/searchpanel.h"
#include "ui/views/outlineview.h"
#include "ui/views/treeview.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class tst_KeyboardWorkflow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aWholeProjectIsMadeWithTheKeyboardAlone();
    void cleanupTestCase();

private:
    // Presses Tab (or Shift+Tab) until the focus is on target or inside it; every control passed
    // on the way is visible. False when target is not reached.
    bool tabTo(QWidget *target, bool backwards = false);
    // Moves the view's current item to index with Home, Down and Right (which unfolds).
    bool walkTo(QAbstractItemView *view, const QModelIndex &index);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_hiddenFocus; // controls that took the focus while not visible
};

void tst_KeyboardWorkflow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dir = std::make_unique<QTemporaryDir>();
    testhelpers::isolateUserSettings(*m_dir);
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    setDialogProvider(m_dialogs.get());
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1366, 768);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_KeyboardWorkflow::cleanupTestCase()
{
    m_dialogs->answers = {QMessageBox::Discard, QMessageBox::Discard};
    if (m_window)
        m_window->closeProject();
    m_window.reset();
    setDialogProvider(nullptr);
}

void tst_KeyboardWorkflow::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

void tst_KeyboardWorkflow::type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
}

bool tst_KeyboardWorkflow::tabTo(QWidget *target, bool backwards)
{
    QStringList path;
    for (int presses = 0; presses < 120; ++presses) {
        QWidget *focus = QApplication::focusWidget();
        path << (focus ? QString::fromLatin1(focus->metaObject()->className()) + u':' + focus->objectName() : u"none"_qs);
        if (focus && !focus->isVisible())
            m_hiddenFocus << QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName();
        if (focus && (focus == target || target->isAncestorOf(focus)))
            return true;
        QTest::keyClick(focus ? focus : QApplication::activeWindow(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    path.removeDuplicates();
    qWarning("Tab never reached %s; the focus went through: %s", qPrintable(target->objectName()),
             qPrintable(path.join(u", "_qs)));
    return false;
}

bool tst_KeyboardWorkflow::walkTo(QAbstractItemView *view, const QModelIndex &index)
{
    const auto same = [](const QModelIndex &a, const QModelIndex &b) { return a.siblingAtColumn(0) == b.siblingAtColumn(0); };
    QTest::keyClick(view, Qt::Key_Home);
    for (int presses = 0; presses < 200; ++presses) {
        const QModelIndex current = view->currentIndex();
        if (same(current, index))
            return true;
        bool ancestor = false;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ancestor = ancestor || same(up, current);
        auto *treeLike = qobject_cast<QTreeView *>(view);
        if (ancestor && treeLike && !treeLike->isExpanded(current.siblingAtColumn(0)))
            QTest::keyClick(view, Qt::Key_Right);
        else
            QTest::keyClick(view, Qt::Key_Down);
    }
    return false;
}

void tst_KeyboardWorkflow::aWholeProjectIsMadeWithTheKeyboardAlone()
{
    MainWindow &window = *m_window;
    const QString project = m_dir->filePath(QStringLiteral("Keys.plq"));

    // GIVEN the welcome page: a template is chosen with the arrows and created with Space.
    welcome *start = window.welcomePage();
    QVERIFY(tabTo(start->tree));
    for (int i = 0; i < 5 && (!start->tree->currentItem() || start->tree->currentItem()->childCount() > 0); ++i)
        key(Qt::Key_Down);
    QVERIFY(start->tree->currentItem() && start->tree->currentItem()->childCount() == 0);
    QVERIFY(tabTo(start->btnCreate));
    m_dialogs->fileNames = {project};
    key(Qt::Key_Space);
    QTRY_COMPARE(window.currentProject(), project);
    outlineModel *outline = window.mdlOutline();
    ProjectPage *page = window.projectPage();

    // The navigation list leads to the editor tab.
    QVERIFY(tabTo(window.lstTabs));
    key(Qt::Key_End);
    QTRY_COMPARE(page->tabMain()->currentIndex(), int(MainWindow::TabRedac));

    // WHEN a text is added to the first part through the tree's context menu (the Menu key).
    treeView *tree = page->editorTab->treeRedacOutline;
    QVERIFY(tabTo(tree));
    key(Qt::Key_Home);
    QSignalSpy inserted(outline, &QAbstractItemModel::rowsInserted);
    for (int added = 1; added <= 2; ++added) { // two: the second has a place above it to move to
        key(Qt::Key_Menu);
        QTRY_VERIFY(QApplication::activePopupWidget());
        key(Qt::Key_T); // New &Text
        QTRY_COMPARE(inserted.count(), added);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), tree);
        // The offscreen platform activates every window it shows, menus too, and leaves a closed
        // menu the active window: a desktop gives the activation back to the window.
        window.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
    }
    const QModelIndex parent = inserted.last().at(0).value<QModelIndex>();
    const int row = inserted.last().at(1).toInt();
    QVERIFY(row > 0);
    QPersistentModelIndex added = outline->index(row, 0, parent);

    // The arrows reach it (Right unfolds its part) and F2 gives it a title.
    QVERIFY(walkTo(tree, added));
    key(Qt::Key_F2);
    type(QStringLiteral("Keyboard chapter"));
    key(Qt::Key_Return);
    QTRY_COMPARE(added.data().toString(), QStringLiteral("Keyboard chapter"));

    // AND it moves up one place with Ctrl+Shift+Up.
    key(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(outline->index(row - 1, 0, parent).data().toString(), QStringLiteral("Keyboard chapter"));
    const QPersistentModelIndex moved = outline->index(row - 1, 0, parent);
    QVERIFY(walkTo(tree, moved));

    // AND Return opens it in the editor, where the writer types.
    key(Qt::Key_Return);
    editorWidget *editor = nullptr;
    QTRY_VERIFY((editor = page->redacEditor->currentEditor()) && editor->txtRedacText->isVisible());
    QVERIFY(tabTo(editor->txtRedacText));
    type(QStringLiteral("Snow fell on the glass."));
    QTRY_COMPARE(moved.sibling(moved.row(), 0).siblingAtColumn(Enums::Outline::text).data().toString(), QStringLiteral("Snow fell on the glass."));

    // AND Ctrl+Shift+F finds the typed words across the project (Tab writes a tab in the text:
    // shortcuts lead out of it; Ctrl+F alone stays in the text with its own find bar).
    key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    SearchPanel *search = window.findChild<SearchPanel *>();
    QVERIFY(search);
    QTRY_COMPARE(QApplication::focusWidget(), search->searchTextInput);
    QTRY_VERIFY2(window.dckSearch->width() >= 360, "the search panel shows the words around a match");
    type(QStringLiteral("glass"));
    key(Qt::Key_Return);
    QTRY_VERIFY(search->result->count() > 0);

    // AND its one-line summary is set in the outline tab's details.
    QVERIFY(tabTo(window.lstTabs));
    key(Qt::Key_Up);
    QTRY_COMPARE(page->tabMain()->currentIndex(), int(MainWindow::TabOutline));
    outlineView *table = page->outlineTab->treeOutlineOutline;
    QVERIFY(tabTo(table));
    QVERIFY(walkTo(table, moved));
    lineEditView *summary = page->outlineTab->outlineItemEditor->txtSummarySentence;
    QVERIFY(tabTo(summary));
    type(QStringLiteral("Where it begins"));
    key(Qt::Key_Return);
    QTRY_COMPARE(moved.sibling(moved.row(), Enums::Outline::summarySentence).data().toString(), QStringLiteral("Where it begins"));

    // Shift+Tab walks back through the page to the navigation list beside it.
    QVERIFY(tabTo(window.lstTabs, true));

    // THEN F6 opens the export window, whose Export button writes the book.
    key(Qt::Key_F6);
    exporterDialog *exporter = nullptr;
    QTRY_VERIFY((exporter = window.findChild<exporterDialog *>()) && exporter->isVisible());
    QApplication::setActiveWindow(exporter);
    QTRY_VERIFY(exporter->isActiveWindow());
    QVERIFY(tabTo(exporter->exportButton()));
    const QString book = m_dir->filePath(QStringLiteral("book.md"));
    m_dialogs->fileNames = {book};
    QSignalSpy finished(exporter, &exporterDialog::runFinished);
    key(Qt::Key_Space);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().first().toBool(), true);
    QFile written(book);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("Snow fell on the glass."));
    exporter->close();

    QVERIFY2(m_hiddenFocus.isEmpty(), qPrintable(m_hiddenFocus.join(u", "_qs)));
}

QTEST_MAIN(tst_KeyboardWorkflow)
#include "tst_keyboardworkflow.moc"
