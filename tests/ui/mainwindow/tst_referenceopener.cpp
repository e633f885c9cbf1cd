/*
 * Checks that references::open, with the MainWindow registered as the reference target host,
 * switches tabMain to the tab of a reference's kind and makes its target current there. It also
 * checks that a missing target or an unknown letter answers false, logs a critical message and
 * leaves the tab alone, and that text which is not a reference answers no value at all. init
 * builds a fresh project in a temporary folder with two characters, one plot holding a character,
 * two world elements (one nested), and one chapter whose notes hold references. It then leaves the
 * window on the Infos tab, so any change of tab shows. The last test follows every link on each
 * kind's infos page.
 */
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/references/referenceinfos.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "ui/common/referenceopener.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/views/charactertreeview.h"
#include "ui/views/plottreeview.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

// Opening a reference shows its target in the window: the tab of its kind, the target current.
class tst_ReferenceOpener : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    // Reset first in cleanup, before the dialog provider and the folder it works in.
    std::unique_ptr<MainWindow> m_window;

    // Valid after init, which verifies that the project page holds a project.
    Project &project() { return *m_window->project(); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // User settings go into the temporary folder, so settings().reset() below starts each test
        // from defaults without touching real settings.
        testhelpers::isolateUserSettings(*m_dir);
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        settings().reset();
        m_window = std::make_unique<MainWindow>();
        m_window->welcomePage()->createFile(m_dir->filePath(u"Novel.plq"_qs), true);
        QVERIFY(m_window->projectPage()->project());

        // The rows open Bob by {C:1:Bob}, so the second character added is expected to carry ID 1.
        project().mdlCharacter()->addCharacter(0, u"Anna"_qs);
        project().mdlCharacter()->addCharacter(0, u"Bob"_qs);
        project().mdlPlots()->addPlot(u"Quest"_qs);
        // Gives the plot at row 0 the character with ID 1.
        project().mdlPlots()->addPlotPerso(project().mdlPlots()->index(0, 0), u"1"_qs);
        QStandardItem *earth = project().mdlWorld()->addItem(u"Earth"_qs);
        // Paris is a child of Earth; {W:1:} is expected to reach it, which checks that nested
        // world elements are found.
        project().mdlWorld()->addItem(u"Paris"_qs, earth);
        // The first text of the outline; {T:1:} refers to it, and its notes give its infos page
        // links to a world element and a plot.
        outlineItem *chapter = project().mdlOutline()->appendItem(
            std::make_unique<outlineItem>(nullptr, u"Chapter"_qs, u"md"_qs));
        chapter->setData(Enums::Outline::POV, u"1"_qs);
        chapter->setData(Enums::Outline::notes, u"In {W:1:} with {P:0}"_qs);
        // The failing tests check that the tab is still Infos, so a wrong switch would show.
        m_window->tabMain->setCurrentIndex(MainWindow::TabInfos);
    }

    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    void theWindowIsTheRegisteredHost()
    {
        // The window made in init must be what references::open reaches; otherwise no test here
        // drives this window.
        QCOMPARE(ReferenceTargetHost::current(), static_cast<ReferenceTargetHost *>(m_window.get()));
    }

    void openingShowsTheTargetInTheTabOfItsKind_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("current"); // the text of the view's current item
        QTest::newRow("a character") << u"{C:1:Bob}"_qs << int(MainWindow::TabPersos) << u"Bob"_qs;
        QTest::newRow("a plot") << u"{P:0}"_qs << int(MainWindow::TabPlots) << u"Quest"_qs;
        QTest::newRow("a nested world element") << u"{W:1:}"_qs << int(MainWindow::TabWorld) << u"Paris"_qs;
        // {T:0:} is the invisible root and is rejected, so ID 1 is this chapter.
        QTest::newRow("a text") << u"{T:1:}"_qs << int(MainWindow::TabRedac) << u"Chapter"_qs;
    }
    void openingShowsTheTargetInTheTabOfItsKind()
    {
        QFETCH(QString, ref);
        QFETCH(int, tab);
        QFETCH(QString, current);
        // true means the reference was recognised and its target found.
        QCOMPARE(references::open(ref), std::optional<bool>(true));
        QCOMPARE(m_window->tabMain->currentIndex(), tab);
        const ProjectPage *page = m_window->projectPage();
        QString shown;
        // Character and plot lists are read through currentItem, while the world tree and outline
        // are read through the model index of their current row.
        if (tab == MainWindow::TabPersos)
            shown = page->lstCharacters->currentItem()->text(0);
        else if (tab == MainWindow::TabPlots)
            shown = page->lstPlots->currentItem()->text(0);
        else if (tab == MainWindow::TabWorld)
            shown = page->treeWorld->currentIndex().data().toString();
        else
            shown = page->treeRedacOutline->currentIndex().data().toString();
        QCOMPARE(shown, current);
    }

    void openingWhatIsNotThereAnswersFalseAndLogs_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("message");
        QTest::newRow("a deleted text") << u"{T:9:}"_qs << u"Text reference {T:9:} not found."_qs;
        QTest::newRow("the invisible root") << u"{T:0:}"_qs << u"Text reference {T:0:} not found."_qs;
        QTest::newRow("a missing character") << u"{C:5}"_qs << u"Character reference {C:5} not found."_qs;
        QTest::newRow("a missing plot") << u"{P:3:}"_qs << u"Plot reference {P:3:} not found."_qs;
        QTest::newRow("a missing world element") << u"{W:7:x}"_qs << u"World reference {W:7:x} not found."_qs;
        // An unknown kind letter gets its own message, not the "not found" one.
        QTest::newRow("an unknown letter") << u"{X:1:}"_qs << u"Unable to identify reference type: {X:1:}."_qs;
    }
    void openingWhatIsNotThereAnswersFalseAndLogs()
    {
        QFETCH(QString, ref);
        QFETCH(QString, message);
        // The test fails if this exact critical message is never logged.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        QCOMPARE(references::open(ref), std::optional<bool>(false));
        QCOMPARE(m_window->tabMain->currentIndex(), int(MainWindow::TabInfos));
    }

    void openingSomethingElseAnswersNothing()
    {
        // An empty optional means the text was not taken as a reference at all: "{C3}" lacks the
        // colon and "Anna" has no braces.
        QCOMPARE(references::open(u"{C3}"_qs), std::optional<bool>());
        QCOMPARE(references::open(u"Anna"_qs), std::optional<bool>());
    }

    void openingADeletedItemAnswersFalse()
    {
        // Opening succeeds first, so the later false comes from the deletion and not from a bad
        // reference.
        QVERIFY(references::open(u"{T:1:}"_qs).value_or(false));
        project().mdlOutline()->removeIndex(project().mdlOutline()->getIndexByID(u"1"_qs));
        QTest::ignoreMessage(QtCriticalMsg, "Text reference {T:1:} not found.");
        QCOMPARE(references::open(u"{T:1:}"_qs), std::optional<bool>(false));
    }

    void everyLinkOfEveryPageOpensItsTarget_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::newRow("a text's page") << u"{T:1:}"_qs;
        QTest::newRow("a character's page") << u"{C:1:}"_qs;
        QTest::newRow("a plot's page") << u"{P:0:}"_qs;
        QTest::newRow("a world element's page") << u"{W:1:}"_qs;
    }
    void everyLinkOfEveryPageOpensItsTarget()
    {
        QFETCH(QString, ref);
        // infos returns an HTML page; each href value on it is itself a reference string.
        const QString page = references::infos(project(), ref);
        static const QRegularExpression href(u"href=\"([^\"]*)\""_qs);
        int links = 0;
        for (const QRegularExpressionMatch &m : href.globalMatch(page)) {
            ++links;
            // Every link must open with true; the captured target is printed on failure.
            QVERIFY2(references::open(m.captured(1)).value_or(false), qPrintable(m.captured(1)));
        }
        // At least two links per page, so the loop cannot pass by finding none.
        QVERIFY2(links >= 2, qPrintable(page));
    }
};

QTEST_MAIN(tst_ReferenceOpener)
#include "tst_referenceopener.moc"
