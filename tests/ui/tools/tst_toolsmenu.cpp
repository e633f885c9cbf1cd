/*
 * Drives the main window's Tools menu against a freshly created project and checks the tool
 * windows it opens. Before each test, init hands a temporary directory to the settings isolation
 * helper, resets settings, then builds and shows a main window whose welcome page creates a
 * project file in that directory. Tool windows are found as children of the main window and
 * watched through QPointer, so "gone" means deleted, not just hidden. cleanup tears down in
 * reverse order of creation.
 */
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/tools/frequencyanalyzer.h"
#include "ui/tools/statisticswindow.h"
#include "ui/tools/targetsdialog.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The Tools menu opens a new tool window each time, over the main window, and quitting
// closes them.
class tst_ToolsMenu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<MainWindow> m_window;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        testhelpers::isolateUserSettings(*m_dir);
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        // Reset after the isolation helper runs, so each test starts from default settings in its
        // own directory.
        settings().reset();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1000, 700);
        m_window->welcomePage()->createFile(m_dir->filePath(u"Novel.plq"_qs), true);
        // Fails early if creating the file did not leave an open project behind.
        QVERIFY(m_window->projectPage()->project());
        m_window->show();
        // Waiting for exposure gives the main window its real geometry, which the centring checks
        // compare against.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first, while the dialog provider and the directory holding its project
        // still exist.
        m_window.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    void shouldKeepTheSessionStartInTheWindowAcrossTargetsWindows()
    {
        outlineModel *outline = m_window->project()->mdlOutline();
        auto owned = std::make_unique<outlineItem>(outline, u"T"_qs, u"md"_qs);
        outlineItem *text = outline->appendItem(std::move(owned));
        // One text of three words makes the project total 3.
        text->setData(Enums::Outline::text, u"one two three"_qs);

        m_window->actToolTargets->trigger();
        QList<TargetsDialog *> windows = m_window->findChildren<TargetsDialog *>();
        QCOMPARE(windows.size(), 1);
        QPointer<TargetsDialog> first = windows.first();
        QVERIFY(first->isVisible());
        QCOMPARE(first->lblSessionWords->text(), u"3"_qs);
        QTest::mouseClick(first->btnReset, Qt::LeftButton);
        // Reset stores the current total, 3, as the session start, and it lands in the main
        // window.
        QCOMPARE(m_window->sessionStartWordCount(), 3);
        first->close();
        // Polled because deletion after close happens later, through the event loop.
        QTRY_VERIFY(!first);

        m_window->actToolTargets->trigger();
        TargetsDialog *second = m_window->findChild<TargetsDialog *>();
        // A new dialog reads the start from the window: 3 words now minus a start of 3 gives 0.
        QCOMPARE(second->lblSessionWords->text(), u"0"_qs);
        const QPoint centre = m_window->geometry().center();
        // Horizontal centres may differ by up to 2 pixels for rounding.
        QVERIFY(qAbs(second->geometry().center().x() - centre.x()) <= 2);
    }

    void shouldCountTheWordsWrittenSinceTheProjectOpenedInTheStatistics()
    {
        outlineModel *outline = m_window->project()->mdlOutline();
        auto owned = std::make_unique<outlineItem>(outline, u"T"_qs, u"md"_qs);
        outlineItem *text = outline->appendItem(std::move(owned));
        text->setData(Enums::Outline::text, u"one two three"_qs);

        m_window->actToolStatistics->trigger();
        QPointer<StatisticsWindow> statistics = m_window->findChild<StatisticsWindow *>();
        QVERIFY(statistics && statistics->isVisible());
        // The three words were added after the project opened, so the latest day shows 3 written.
        QCOMPARE(statistics->summary().points.constLast().day.written, 3);
        const QPoint centre = m_window->geometry().center();
        QVERIFY(qAbs(statistics->geometry().center().x() - centre.x()) <= 2);
        statistics->close();
        QTRY_VERIFY(!statistics);
    }

    void shouldCloseTheToolWindowsWhenTheWindowCloses()
    {
        m_window->actToolFrequency->trigger();
        m_window->actToolTargets->trigger();
        QPointer<frequencyAnalyzer> frequency = m_window->findChild<frequencyAnalyzer *>();
        QPointer<TargetsDialog> targets = m_window->findChild<TargetsDialog *>();
        QVERIFY(frequency && frequency->isVisible());
        QVERIFY(targets && targets->isVisible());
        // close() must accept; only then are both tool windows expected to be deleted.
        QVERIFY(m_window->close());
        QTRY_VERIFY(!frequency);
        QTRY_VERIFY(!targets);
    }
};

QTEST_MAIN(tst_ToolsMenu)
#include "tst_toolsmenu.moc"
