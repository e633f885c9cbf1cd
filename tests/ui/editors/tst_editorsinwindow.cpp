// The editors in the running window: a writer types into a text of the demo project, saves
// and opens the project again.
#include "../../common/testhelpers.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/spelling/spellchecker.h"
#include "ui/editors/completer.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/editors/mdeditview.h"
#include "ui/highlighters/basichighlighter.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/metadata/metadataview.h"
#include "common/requirements.h"
#include "common/testpaths.h"
#include <QTreeView>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QDirIterator>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

const QString demo = u"The Glassblower's Winter"_s;

// Copies every file and subfolder under from into to, keeping relative paths. The stop at the
// first failed mkpath or copy leaves a partial tree behind.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Builds the target by swapping the source prefix for to. For example, from "/a/demo",
        // source "/a/demo/text/1.md" and to "/t/demo" give "/t/demo/text/1.md".
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(source, target))
            return false;
    }
    return true;
}

// Depth-first search in child order that returns the first item that is not a folder. It returns
// nullptr when the subtree holds only folders or nothing at all.
outlineItem *firstText(outlineItem *item)
{
    for (outlineItem *child : item->children()) {
        if (!child->isFolder())
            return child;
        // A folder with no text below it gives nullptr, so the search goes on with the next
        // sibling instead of stopping.
        if (outlineItem *text = firstText(child))
            return text;
    }
    return nullptr;
}

// Opens a copy of the demo project in the window and shows its first text in the main editor.
MDEditView *openFirstText(MainWindow &window, QTemporaryDir &dir, outlineItem **opened = nullptr)
{
    const QString shipped = testpaths::testData(u"/../../resources/sample-projects/");
    if (!copyTree(shipped + demo, dir.filePath(demo))
        || !QFile::copy(shipped + demo + u".plq"_s, dir.filePath(demo + u".plq"_s)))
        return nullptr;
    window.resize(1200, 800);
    window.show();
    window.activateWindow();
    // The window must be active before keys and clicks are sent, or they may not reach the
    // widgets.
    if (!QTest::qWaitForWindowActive(&window) || !window.loadProject(dir.filePath(demo + u".plq"_s)))
        return nullptr;
    window.tabMain->setCurrentIndex(MainWindow::TabRedac);
    outlineModel *outline = window.project()->mdlOutline();
    outlineItem *item = firstText(outline->rootItem());
    QTreeView *tree = window.projectPage()->treeRedacOutline;
    // The tree is expanded and scrolled first so the item has a visible row whose rectangle can be
    // clicked.
    tree->expandAll();
    const QModelIndex index = outline->indexFromItem(item);
    tree->scrollTo(index);
    // Clicking the row's centre selects the text, which makes it the current editor read below.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    if (opened)
        *opened = item;
    MDEditView *text = window.projectPage()->redacEditor->currentEditor()->txtRedacText;
    text->setFocus();
    // Ctrl+End puts the caret after the last character, so typed text lands after the stored text.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    return text;
}

// Checks the layout's format ranges, which the highlighter sets, for a wave underline covering
// position. A range is half-open: start 4 with length 6 covers positions 4 to 9.
bool underlinedAt(const QTextBlock &block, int position)
{
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.start <= position && position < range.start + range.length
            && range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            return true;
    }
    return false;
}

} // namespace

class tst_EditorsInWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's test mode points standard locations at test directories, so the user's real files are
    // not read or written.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void shouldKeepExactlyWhatWasTypedAcrossSaveAndReopen()
    {
        const QString shipped = testpaths::testData(u"/../../resources/sample-projects/");
        QVERIFY2(QFile::exists(shipped + demo + u".plq"_s), "the demo project is missing from resources/sample-projects");
        QTemporaryDir dir;
        testhelpers::isolateUserSettings(dir);
        QVERIFY(copyTree(shipped + demo, dir.filePath(demo)));
        QVERIFY(QFile::copy(shipped + demo + u".plq"_s, dir.filePath(demo + u".plq"_s)));
        const QString path = dir.filePath(demo + u".plq"_s);

        // These are declared outside the inner block so they outlive the first window. The
        // reopened project is then compared against them.
        QString before;
        QString id;
        {
            MainWindow window;
            window.resize(1200, 800);
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QVERIFY(window.loadProject(path));
            window.tabMain->setCurrentIndex(MainWindow::TabRedac);
            outlineModel *outline = window.project()->mdlOutline();
            outlineItem *item = firstText(outline->rootItem());
            QVERIFY(item);
            // The ID is kept because the item pointer belongs to the first window's project. After
            // reopening, the same text can only be found again by ID.
            id = item->ID();
            before = item->data(Enums::Outline::text).toString();
            QTreeView *tree = window.projectPage()->treeRedacOutline;
            tree->expandAll();
            const QModelIndex index = outline->indexFromItem(item);
            tree->scrollTo(index);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
            MDEditView *text = window.projectPage()->redacEditor->currentEditor()->txtRedacText;
            // Before typing, the editor must show the stored text exactly, which makes before plus
            // typed the expected result.
            QCOMPARE(text->toPlainText(), before);
            text->setFocus();
            QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Return);
            // Two Returns leave an empty line between the stored text and the new paragraph,
            // giving the leading "\n\n" of typed.
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, u"Things to carry:"_s);
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, u"- bread"_s);
            // Return after a list item continues the list, so "milk" ends up as "- milk" in the
            // expected text.
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, u"milk"_s);
            QTest::keyClick(text, Qt::Key_Return);
            // The second Return on the empty "- " line removes the marker, which is why typed
            // holds "\n\n" here and not "\n- \n".
            QTest::keyClick(text, Qt::Key_Return); // an empty item ends the list
            QTest::keyClicks(text, u"See [the map](https://example.org/map) of the frozne harbour."_s);
            // The highlighter marks the list and the link; with spell checking switched on in the
            // menus, the misspelling too.
            const QTextBlock last = text->document()->lastBlock();
            // Non-empty formats show that the highlighter has already formatted the last block.
            QVERIFY(!last.layout()->formats().isEmpty());
            QAction *english = nullptr;
            // Looks for the dictionary action labelled en_US, with its mnemonic ampersand removed,
            // whose data names the enchant back end. The spelling checks below run only if one is
            // found.
            for (QAction *action : window.findChildren<QAction *>()) {
                if (action->text().remove(u'&') == u"en_US"_s && action->data().toString() == u"enchant"_s)
                    english = action;
            }
            if (english) {
                english->trigger();
                // Triggering toggles a checkable action, so it is triggered only when spelling is
                // off.
                if (!window.actSpellcheck->isChecked())
                    window.actSpellcheck->trigger();
                QVERIFY(text->spellcheck());
                QCOMPARE(text->dictionaryName(), u"enchant:en_US"_s);
                const int typo = last.text().indexOf(u"frozne"_s);
                bool underlined = false;
                // Unlike underlinedAt, any underline style counts here, not only the wave.
                for (const QTextLayout::FormatRange &range : last.layout()->formats()) {
                    if (range.start <= typo && typo < range.start + range.length
                        && range.format.underlineStyle() != QTextCharFormat::NoUnderline)
                        underlined = true;
                }
                QVERIFY(underlined);
            }
            // With this environment variable set, a screenshot of the window is saved to the path
            // it gives.
            if (qEnvironmentVariableIsSet("PELLUCIDAN_EDITOR_SHOT"))
                window.grab().save(qEnvironmentVariable("PELLUCIDAN_EDITOR_SHOT"));
            // Saving happens before closing so the second window reads the typed text from disk.
            QVERIFY(window.saveDatas());
            window.closeProject();
        }
        const QString typed = u"\n\nThings to carry:\n\n- bread\n- milk\n\n"
                              u"See [the map](https://example.org/map) of the frozne harbour."_s;
        MainWindow window;
        QVERIFY(window.loadProject(path));
        outlineItem *item = window.project()->mdlOutline()->getItemByID(id);
        QVERIFY(item);
        // Exact equality: the stored text must be unchanged and the typed text must follow it,
        // markers and blank lines included.
        QCOMPARE(item->data(Enums::Outline::text).toString(), before + typed);
        window.closeProject();
    }

    // Typed at a writer's pace, the write-back after each space and the timers between keys
    // must never take back what was typed.
    void shouldKeepAListItemTypedAtAWritersPace()
    {
        // Same setup as the first test, but the text is kept open in a single window.
        const QString shipped = testpaths::testData(u"/../../resources/sample-projects/");
        QTemporaryDir dir;
        testhelpers::isolateUserSettings(dir);
        QVERIFY(copyTree(shipped + demo, dir.filePath(demo)));
        QVERIFY(QFile::copy(shipped + demo + u".plq"_s, dir.filePath(demo + u".plq"_s)));
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.loadProject(dir.filePath(demo + u".plq"_s)));
        window.tabMain->setCurrentIndex(MainWindow::TabRedac);
        outlineModel *outline = window.project()->mdlOutline();
        outlineItem *item = firstText(outline->rootItem());
        const QString before = item->data(Enums::Outline::text).toString();
        QTreeView *tree = window.projectPage()->treeRedacOutline;
        tree->expandAll();
        const QModelIndex index = outline->indexFromItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
        MDEditView *text = window.projectPage()->redacEditor->currentEditor()->txtRedacText;
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_Return);
        // The 60 ms delay between keys lets timers fire between keystrokes, as they would for a
        // real writer.
        QTest::keyClicks(text, u"- first thing"_s, {}, 60);
        // After "- first thing" the editor must hold exactly what was typed, with no marker added,
        // removed or doubled.
        QCOMPARE(text->toPlainText(), before + u"\n\n- first thing"_s);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, u"second"_s, {}, 60);
        // The Return after the item added "- " itself, so typing "second" gives "- second".
        QCOMPARE(text->toPlainText(), before + u"\n\n- first thing\n- second"_s);
        // QTRY_COMPARE waits until the write-back to the outline item holds the same text as the
        // editor.
        QTRY_COMPARE(item->data(Enums::Outline::text).toString(), before + u"\n\n- first thing\n- second"_s);
        window.closeProject();
    }

    // The tests run in the C locale, which names no language: spelling still finds English.
    void shouldUnderlineMisspellingsAsSoonAsF9SwitchesSpellingOn()
    {
        QTemporaryDir dir;
        testhelpers::isolateUserSettings(dir);
        MainWindow window;
        MDEditView *text = openFirstText(window, dir);
        QVERIFY(text);
        // Without a dictionary menu there is no back end, so the test is skipped or, under CI,
        // fails.
        if (!window.menuDict)
            SKIP_OR_FAIL_UNDER_CI("No spell-checking back end");
        QAction *english = nullptr;
        for (QAction *action : window.menuDict->actions()) {
            if (action->text().remove(u'&') == u"en_US"_s && action->data().toString() == u"enchant"_s)
                english = action;
        }
        if (!english)
            SKIP_OR_FAIL_UNDER_CI("Enchant has no en_US dictionary (scripts/setup installs hunspell-en-us)");
        // GIVEN a project that never chose a dictionary: the best installed one is taken
        QVERIFY(english->isChecked());
        QCOMPARE(settings().value(u"dict"_s).toString(), u"enchant:en_US"_s);
        // Built-in correctors are there even without word lists; never "not installed".
        for (QAction *action : window.menuDict->actions()) {
            // Entries are built in when their text begins with one of the two built-in corrector
            // IDs. Only those must not read "not installed".
            const bool builtIn = action->text().startsWith(Spellchecker::SymDeleteId)
                                 || action->text().startsWith(Spellchecker::WordFreqId);
            QVERIFY2(!builtIn || !action->text().contains(u"not installed"_s), qPrintable(action->text()));
        }

        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, u"The frozne harbour waited."_s);
        const QTextBlock last = text->document()->lastBlock();
        const int typo = last.text().indexOf(u"frozne"_s);
        // F9 toggles spelling. If it is already on, it is switched off first so the test always
        // starts with no underline.
        const bool startedOn = window.actSpellcheck->isChecked();
        if (startedOn) {
            QTest::keyClick(text, Qt::Key_F9);
            QVERIFY(!window.actSpellcheck->isChecked());
        }
        QVERIFY(!underlinedAt(last, typo));

        // WHEN F9 switches spelling on, THEN the misspelling is underlined at once
        QTest::keyClick(text, Qt::Key_F9);
        QVERIFY(window.actSpellcheck->isChecked());
        QVERIFY(text->spellcheck());
        QCOMPARE(text->dictionaryName(), u"enchant:en_US"_s);
        QVERIFY(underlinedAt(last, typo));
        // The correctly spelled word must stay plain, so only the misspelling is marked.
        QVERIFY(!underlinedAt(last, last.text().indexOf(u"waited"_s)));
        // AND the metadata panel's fields follow
        metadataView *metadata = window.projectPage()->editorTab->redacMetadata;
        // The notes field of the metadata panel must follow the same switch as the main editor.
        QVERIFY(metadata->txtNotes->spellcheck());

        // F9 again takes the underline away; choosing the dictionary in the menu brings it back
        // only while spelling is on.
        QTest::keyClick(text, Qt::Key_F9);
        QVERIFY(!underlinedAt(last, typo));
        QVERIFY(!metadata->txtNotes->spellcheck());
        // F9 turns spelling back on before the dictionary is chosen again in the menu.
        QTest::keyClick(text, Qt::Key_F9);
        english->trigger();
        QVERIFY(underlinedAt(last, typo));
        window.closeProject();
    }

    void shouldInsertAReferenceInASceneWithControlSpace()
    {
        QTemporaryDir dir;
        testhelpers::isolateUserSettings(dir);
        MainWindow window;
        outlineItem *item = nullptr;
        // The opened item is kept so the write-back to the model can be checked along with the
        // editor text.
        MDEditView *text = openFirstText(window, dir, &item);
        QVERIFY(text);
        const QString before = text->toPlainText();
        // GIVEN the first letters of a character's name typed in the scene
        QTest::keyClicks(text, u" Asked Mar"_s);
        // WHEN Ctrl+Space opens the chooser and Return takes the first candidate
        QTest::keyClick(text, Qt::Key_Space, Qt::ControlModifier);
        auto *editor = qobject_cast<MDEditCompleter *>(text);
        QVERIFY(editor);
        completer *chooser = editor->currentCompleter();
        QVERIFY(chooser);
        QTRY_VERIFY(chooser->isVisible());
        // The filter holds only the letters before the caret, "Mar", not the word "Asked" before
        // them.
        QCOMPARE(chooser->text->text(), u"Mar"_s);
        QTest::keyClick(chooser->text, Qt::Key_Return);
        // THEN the letters become the character's reference, written into the scene
        QVERIFY(!chooser->isVisible());
        // Return replaces the typed "Mar" with the reference, so " Asked Mar" becomes " Asked
        // {C:0:Maren Holt}".
        QCOMPARE(text->toPlainText(), before + u" Asked {C:0:Maren Holt}"_s);
        // QTRY_COMPARE waits for the outline item to receive the edited text.
        QTRY_COMPARE(item->data(Enums::Outline::text).toString(), before + u" Asked {C:0:Maren Holt}"_s);

        // The context menu offers the same chooser first.
        QContextMenuEvent event(QContextMenuEvent::Mouse, text->cursorRect().center(),
                                text->viewport()->mapToGlobal(text->cursorRect().center()));
        QApplication::sendEvent(text->viewport(), &event);
        QMenu *menu = nullptr;
        // The popup appears asynchronously, so the test polls for the active popup and casts it to
        // a menu.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(menu->actions().value(0)->text(), u"Insert reference"_s);
        menu->actions().value(0)->trigger();
        // The menu is closed by hand after triggering the action, so the chooser is left as the
        // only popup.
        menu->close();
        QTRY_VERIFY(chooser->isVisible());
        // Escape closes the chooser without inserting anything.
        QTest::keyClick(chooser->text, Qt::Key_Escape);
        window.closeProject();
    }

    void shouldSaveASummaryTypedAfterReopeningThoughItsFieldIsShownTwice()
    {
        // The summary pages show each level twice; after a reopen both fields are bound again.
        const QString shipped = testpaths::testData(u"/../../resources/sample-projects/");
        QTemporaryDir dir;
        testhelpers::isolateUserSettings(dir);
        QVERIFY(copyTree(shipped + demo, dir.filePath(demo)));
        QVERIFY(QFile::copy(shipped + demo + u".plq"_s, dir.filePath(demo + u".plq"_s)));
        const QString path = dir.filePath(demo + u".plq"_s);
        QString expected;
        {
            MainWindow window;
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QVERIFY(window.loadProject(path));
            // The project is loaded, shown on the summary tab, closed and loaded again. This makes
            // the test check fields that were bound a second time.
            window.tabMain->setCurrentIndex(MainWindow::TabSummary);
            QVERIFY(window.closeProject());
            QVERIFY(window.loadProject(path));
            window.tabMain->setCurrentIndex(MainWindow::TabSummary);
            // The first summary editor is used. Ctrl+End puts the caret at the end so the sentence
            // is appended.
            auto *field = window.projectPage()->summaryEditors.first();
            field->setFocus();
            QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(field, u" More to come."_s);
            // The whole field text is recorded, stored summary included, not just the typed
            // suffix.
            expected = field->toPlainText();
            QVERIFY(expected.endsWith(u" More to come."_s));
            QVERIFY(window.saveDatas());
            QVERIFY(window.closeProject());
        }
        MainWindow window;
        QVERIFY(window.loadProject(path));
        // The reopened project's flat data at row 1, column 1 must equal the field text exactly.
        // This shows the edit was saved through the rebound field.
        QCOMPARE(window.project()->mdlFlatData()->index(1, 1).data().toString(), expected);
        window.closeProject();
    }
};

QTEST_MAIN(tst_EditorsInWindow)
#include "tst_editorsinwindow.moc"
