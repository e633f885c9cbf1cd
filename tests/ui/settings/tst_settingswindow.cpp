/*
 * Drives the settings dialog through simulated keyboard and mouse input and checks that each
 * change reaches the project settings, the application-wide store or the open main window at once.
 * Each test gets a fresh temporary folder and a scripted dialog provider, made in init and
 * released in cleanup, so colour and file pickers answer from lists the test fills beforehand.
 * Some tests build a standalone settings window with no main window. Others create a project
 * through the welcome page and open the dialog from the main window, so that live effects on
 * editors, views and timers can be checked. The helpers in the anonymous namespace imitate how a
 * writer types, clicks and picks.
 */
#include "core/app/functions.h"
#include "core/settings/appsettings.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditview.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/fullscreen/themes.h"
#include "ui/settings/fullscreenpage.h"
#include "ui/settings/generalpage.h"
#include "ui/settings/themeeditor.h"
#include "ui/settings/listpage.h"
#include "ui/settings/revisionspage.h"
#include "ui/settings/settingswindow.h"
#include "ui/settings/texteditorpage.h"
#include "ui/settings/viewspage.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"
#include "ui/views/corkview.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"
#include "common/windowtest.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QStackedWidget>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace {
// Opens the application-wide QSettings store by its fixed organisation and application names; each
// call builds a new object over the same store, so a value written through one call is read back
// through the next.
QSettings appStore()
{
    return QSettings(QStringLiteral("pellucidan"), QStringLiteral("pellucidan"));
}

// Replaces a spin box's value as a writer does: select it, type, confirm.
void typeInto(QSpinBox *spin, const QString &text)
{
    // Focus first so the key clicks reach the spin box.
    spin->setFocus();
    // Selecting all makes the typed text replace the old value rather than add digits to it.
    spin->selectAll();
    QTest::keyClicks(spin, text);
    // Return confirms the typed text, so the box takes it as its value before the test reads the
    // stores.
    QTest::keyClick(spin, Qt::Key_Return);
}

// Clicks a check box on its box: a wide one does not take clicks beyond its text.
void clickBox(QAbstractButton *box)
{
    // Six pixels in from the left and half the height down lands inside the indicator, whatever
    // the box's width.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Picks a combo entry with the keyboard, as a writer would with the list closed.
void chooseRow(QComboBox *combo, int row)
{
    // Focus lets the arrow keys reach the combo.
    combo->setFocus();
    // Each key press moves one row, so the loop also passes every row in between, as a writer's
    // presses would; for example going from row 3 to row 0 selects rows 2 and 1 on the way.
    while (combo->currentIndex() < row)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > row)
        QTest::keyClick(combo, Qt::Key_Up);
}
} // namespace

// The cork board of the main editor's tab showing the whole outline.
static corkView *rootBoard(MainWindow &window)
{
    // Opening an invalid index shows the outline's root in the editor tab.
    window.projectPage()->editorTab->openIndex(QModelIndex());
    editorWidget *shown = window.projectPage()->editorTab->redacEditor->currentEditor();
    // Null when the tab shows no editor.
    return shown ? shown->corkRedac : nullptr;
}

// Test slots run in order of declaration, each between init and cleanup; a slot with a matching
// _data slot runs once per data row.
class tst_SettingsWindow : public QObject
{
    Q_OBJECT

private:
    // Holds the project and the test's own files; replaced for every test by windowtest::start.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Answers dialogs in place of a user: tests fill colors or fileNames before the click that
    // opens a picker, and count() tells how many dialogs of a kind were shown.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;

    // Where project tests create their project, inside the per-test folder.
    QString projectPath() const { return m_dir->filePath(QStringLiteral("Novel.plq")); }

    // Builds a settings window whose context has no main window and no second pointer; simpleMode
    // is the flag the POV-column test uses to hide fiction-only options.
    std::unique_ptr<settingsWindow> standalone(bool simpleMode = false)
    {
        auto window = std::make_unique<settingsWindow>(settingsWindow::Context{nullptr, nullptr, simpleMode});
        // With delete-on-close off, closing the window leaves the unique_ptr as its only owner
        // instead of deleting it underneath.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Shown so that focus and mouse clicks reach its widgets.
        window->show();
        return window;
    }

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, which the writable folders used below
    // rely on.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // The writer's own themes folder lives in the test-mode data folder: start it empty.
        QDir(writablePath(u"resources/themes"_qs)).removeRecursively();
        // Makes the temporary folder and the dialog provider for this test.
        windowtest::start(m_dir, m_dialogs);
    }

    // Releases what init made, so no test sees another's files or queued answers.
    void cleanup() { windowtest::stop(m_dir, m_dialogs); }

    void anEmptiedDelayFieldBecomesOne_data()
    {
        // Which of the two delay fields is emptied.
        QTest::addColumn<bool>("idleField");
        QTest::newRow("auto-save every n minutes") << false;
        QTest::newRow("save after n idle seconds") << true;
    }

    // An empty delay field is turned into 1 when focus leaves it, and the matching timer is reset
    // from that value.
    void anEmptiedDelayFieldBecomesOne()
    {
        QFETCH(bool, idleField);
        MainWindow window;
        window.welcomePage()->createFile(projectPath(), true);
        settingsWindow *dialog = window.showSettings();
        QVERIFY(dialog);
        // The idle field holds seconds, the other minutes.
        QLineEdit *field = idleField ? dialog->generalPage->txtAutoSaveNoChanges : dialog->generalPage->txtAutoSave;
        field->setFocus();
        // Focus arrives through the event loop, so the check retries until it has.
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        // Backspace over the whole selection leaves the field empty.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Tab); // leaving the field
        QCOMPARE(field->text(), QStringLiteral("1"));
        if (idleField) {
            QCOMPARE(settings().autoSaveNoChangesDelay(), 1);
            // One idle second gives a 1000 ms timer.
            QCOMPARE(window.saveTimerNoChanges()->interval(), 1000);
        } else {
            QCOMPARE(settings().autoSaveDelay(), 1);
            // One minute gives 60 × 1000 = 60000 ms.
            QCOMPARE(window.saveTimer()->interval(), 60 * 1000);
        }
        dialog->close();
    }

    void revisionCountsStoreSpacingsAndReadBack()
    {
        // Each spin box holds a count of revisions kept over a span, and the stored rule keeps the
        // spacing between them.
        auto dialog = standalone();
        typeInto(dialog->revisionsPage->spnRevisions[0], QStringLiteral("3"));
        typeInto(dialog->revisionsPage->spnRevisions[2], QStringLiteral("7"));
        const QList<RevisionRule> rules = settings().revisionRules();
        // Five rules are stored even though only two boxes were edited.
        QCOMPARE(rules.size(), 5);
        // Typing 3 in the first box gives an interval of 20 s, that is 60 s / 3, and leaves its
        // age limit at 600 s.
        QCOMPARE(rules[0].maxAge, std::optional<qint64>(600));
        QCOMPARE(rules[0].interval, 20.0);
        // Typing 7 in the third box gives 3600 / 7, about 514.3 s between revisions.
        QCOMPARE(rules[2].interval, 3600.0 / 7);
        // The last rule keeps revisions of any age.
        QCOMPARE(rules[4].maxAge, std::nullopt);

        // Through the project's JSON, as after saving and reopening.
        const QString saved = settings().save();
        settings().reset();
        QVERIFY(settings().load(saved).ok);
        auto reopened = standalone();
        // The reopened page turns the spacing back into a count: 60 / 20 gives 3 again.
        QCOMPARE(reopened->revisionsPage->spnRevisions[0]->value(), 3);
        QCOMPARE(reopened->revisionsPage->spnRevisions[2]->value(), 7);
        // An untouched box reads 1.
        QCOMPARE(reopened->revisionsPage->spnRevisions[1]->value(), 1);
    }

    void maxWidthOffStoresNothingAndOnRestoresTheValue()
    {
        auto dialog = standalone();
        TextEditorPage *page = dialog->viewsPage->textEditor;
        // The views tab and then its text-editor page must be current, so the clicked widgets are
        // visible.
        dialog->setTab(2);
        dialog->viewsPage->tabViews->setCurrentWidget(page);
        QVERIFY(page->chkEditorMaxWidth->isChecked()); // 600 by default
        // Unchecking stores 0 and greys out the width box.
        QTest::mouseClick(page->chkEditorMaxWidth, Qt::LeftButton);
        QCOMPARE(settings().subValue(u"textEditor"_qs, u"maxWidth"_qs).toInt(), 0);
        QVERIFY(!page->spnEditorMaxWidth->isEnabled());
        // Checking again stores the 600 the disabled box still held.
        QTest::mouseClick(page->chkEditorMaxWidth, Qt::LeftButton);
        QCOMPARE(settings().subValue(u"textEditor"_qs, u"maxWidth"_qs).toInt(), 600);
        QVERIFY(page->spnEditorMaxWidth->isEnabled());

        // A project saved without a limit shows 500 in the disabled box.
        settings().setSubValue(u"textEditor"_qs, u"maxWidth"_qs, 0);
        auto reopened = standalone();
        TextEditorPage *again = reopened->viewsPage->textEditor;
        // With 0 stored there is no width to show, so the box falls back to 500.
        QCOMPARE(again->spnEditorMaxWidth->value(), 500);
        QVERIFY(!again->spnEditorMaxWidth->isEnabled());
        again->chkEditorMaxWidth->click();
        // Checking the box then stores the 500 it shows.
        QCOMPARE(settings().subValue(u"textEditor"_qs, u"maxWidth"_qs).toInt(), 500);
    }

    void lineSpacingStoresItsPercentage_data()
    {
        // Row of the spacing combo, the percentage it stores, and whether the percentage box is
        // enabled after the pick.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("percentageEnabled");
        // The three fixed rows store 100, 150 and 200 whatever was typed before; only the
        // proportional row keeps the 120.
        QTest::newRow("single") << 0 << 100 << false;
        QTest::newRow("one and a half") << 1 << 150 << false;
        QTest::newRow("double") << 2 << 200 << false;
        QTest::newRow("proportional 120") << 3 << 120 << true;
    }

    void lineSpacingStoresItsPercentage()
    {
        QFETCH(int, row);
        QFETCH(int, stored);
        QFETCH(bool, percentageEnabled);
        auto dialog = standalone();
        TextEditorPage *page = dialog->viewsPage->textEditor;
        dialog->setTab(2);
        dialog->viewsPage->tabViews->setCurrentWidget(page);
        // First a proportional 120, then the row asked for.
        chooseRow(page->cmbEditorLineSpacing, 3);
        QVERIFY(page->spnEditorLineSpacing->isEnabled());
        typeInto(page->spnEditorLineSpacing, QStringLiteral("120"));
        // Picking a fixed row afterwards must override the 120 the spin box still holds.
        chooseRow(page->cmbEditorLineSpacing, row);
        QCOMPARE(settings().subValue(u"textEditor"_qs, u"lineSpacing"_qs).toInt(), stored);
        // The percentage box is enabled only on the proportional row.
        QCOMPARE(page->spnEditorLineSpacing->isEnabled(), percentageEnabled);
    }

    void thePovColumnIsOfferedInFictionModeOnly_data()
    {
        QTest::addColumn<bool>("simple");
        QTest::newRow("fiction") << false;
        QTest::newRow("simple") << true;
    }

    void thePovColumnIsOfferedInFictionModeOnly()
    {
        QFETCH(bool, simple);
        auto dialog = standalone(simple);
        // outlineColumns maps a column number to its check box; column 5 gets a box only in
        // fiction mode, so there are 8 boxes against 7.
        QCOMPARE(dialog->viewsPage->outlineColumns.contains(5), !simple);
        QCOMPARE(dialog->viewsPage->outlineColumns.size(), simple ? 7 : 8);
        // Hiding the status column drops it from the stored columns, in place.
        clickBox(dialog->viewsPage->outlineColumns.value(8));
        // The expected list is the same in both modes, so column 5 stays stored in simple mode
        // even though it has no box there.
        QCOMPARE(settings().outlineViewColumns(), (QList<int>{0, 5, 9, 11, 12, 13, 7}));
    }

    void theLanguageStoresTheTranslationFile_data()
    {
        // Combo row and the translation file name it stores.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("file");
        // Row 0 stores an empty name for the built-in language.
        QTest::newRow("English: the built-in one") << 0 << QString();
        QTest::newRow("French") << 6 << QStringLiteral("pellucidan_fr.qm");
    }

    void theLanguageStoresTheTranslationFile()
    {
        QFETCH(int, row);
        QFETCH(QString, file);
        // A German translation is stored before the window opens, so the combo must start on it.
        appStore().setValue(u"applicationTranslation"_qs, u"pellucidan_de.qm"_qs);
        auto dialog = standalone();
        QCOMPARE(dialog->generalPage->cmbTranslation->currentIndex(), 2); // German shown
        chooseRow(dialog->generalPage->cmbTranslation, row);
        // The key must exist even for English, so the built-in choice is written as an empty
        // string, not removed.
        QVERIFY(appStore().contains(u"applicationTranslation"_qs));
        QCOMPARE(appStore().value(u"applicationTranslation"_qs).toString(), file);
    }

    void savingOptionsReachTheStoresAtOnce()
    {
        auto dialog = standalone();
        GeneralPage *page = dialog->generalPage;
        // From the values expected below, autoLoad and saveToZip start unchecked and saveOnQuit
        // checked; each click toggles one.
        clickBox(page->chkAutoLoad);
        clickBox(page->chkSaveToZip);
        clickBox(page->chkSaveOnQuit);
        // Auto-load belongs to the application store, the other two to the project settings.
        QCOMPARE(appStore().value(u"autoLoad"_qs).toBool(), true);
        QVERIFY(settings().saveToZip());
        QVERIFY(!settings().saveOnQuit());

        // Backups on close are the application's, for every project.
        QVERIFY(page->chkBackupOnClose->isChecked());
        QVERIFY(page->spnBackupCount->isEnabled());
        typeInto(page->spnBackupCount, QStringLiteral("3"));
        // The backup count goes to appSettings as soon as it is confirmed.
        QCOMPARE(appSettings::backupCount(), 3);
        clickBox(page->chkBackupOnClose);
        QVERIFY(!appSettings::backupOnClose());
        // Turning backups off greys out the count.
        QVERIFY(!page->spnBackupCount->isEnabled());
        // A new window reads the count back from appSettings, still 3 with backups off.
        QCOMPARE(standalone()->generalPage->spnBackupCount->value(), 3);
    }

    void theWindowFitsASmallScreenAndItsPagesScroll()
    {
        auto dialog = standalone();
        // The screen's available geometry leaves out the taskbar and similar reserved space.
        const QSize room = dialog->screen()->availableGeometry().size();
        // The failure message gives the window size against the room available.
        QVERIFY2(dialog->height() <= room.height() && dialog->width() <= room.width(),
                 qPrintable(u"%1x%2 on %3x%4"_qs.arg(dialog->width()).arg(dialog->height()).arg(room.width()).arg(room.height())));
        // Whatever page is shown, nothing forces the window taller than a 768-pixel screen allows.
        for (int row = 0; row < dialog->lstMenu->count(); ++row) {
            dialog->setTab(row);
            // A limit of 700 leaves 68 pixels of a 768-pixel screen for everything outside the
            // dialog.
            QVERIFY2(dialog->minimumSizeHint().height() <= 700, qPrintable(QString::number(row)));
        }
        // The progress check box's text must stay on one line to keep the page narrow.
        QVERIFY(!dialog->generalPage->chkProgressChars->text().contains(u'\n'));
    }

    void labelsAndStatusesAreEditedInTheProject()
    {
        MainWindow window;
        window.welcomePage()->createFile(projectPath(), true);
        const int labels = window.mdlLabels()->rowCount();
        const int statuses = window.mdlStatus()->rowCount();
        // The labels action opens the dialog straight on the labels row, 3.
        window.actLabels->trigger();
        auto *dialog = window.findChild<settingsWindow *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->lstMenu->currentRow(), 3);
        ListPage *page = dialog->labelsPage;
        // Row 0 is the empty label; it is hidden from the list but stays in the model.
        QVERIFY(page->list->isRowHidden(0));
        // Add appends "New label" at the end, so its row is the old count.
        QTest::mouseClick(page->btnAdd, Qt::LeftButton);
        QCOMPARE(window.mdlLabels()->rowCount(), labels + 1);
        QCOMPARE(window.mdlLabels()->item(labels)->text(), QStringLiteral("New label"));

        // The colour button stays disabled until a label is selected.
        QVERIFY(!page->btnColor->isEnabled());
        const QModelIndex added = window.mdlLabels()->index(labels, 0);
        // Scrolled into view first, so its visual rect can be clicked.
        page->list->scrollTo(added);
        QTest::mouseClick(page->list->viewport(), Qt::LeftButton, {}, page->list->visualRect(added).center());
        QTRY_VERIFY(page->btnColor->isEnabled());
        // Queued before the click so the colour dialog returns it.
        m_dialogs->colors = {QColor(u"#336699"_qs)};
        QTest::mouseClick(page->btnColor, Qt::LeftButton);
        // iconColor reads the colour back from the label's icon.
        QCOMPARE(iconColor(window.mdlLabels()->item(labels)->icon()).name(), QStringLiteral("#336699"));
        // The colour change marks the project dirty; value_or(false) counts no answer as clean.
        QVERIFY(window.projectDirty().value_or(false));

        // The empty entry stays even when selected for removal.
        page->list->selectionModel()->select(window.mdlLabels()->index(0, 0), QItemSelectionModel::Select);
        QTest::mouseClick(page->btnRemove, Qt::LeftButton);
        QCOMPARE(window.mdlLabels()->rowCount(), labels);
        QCOMPARE(window.mdlLabels()->item(0)->text(), QString());
        // A QPointer turns null once the window is deleted.
        const QPointer<settingsWindow> closed = dialog;
        dialog->close();
        QTRY_VERIFY(closed.isNull()); // a new window each time

        window.actStatus->trigger();
        // The new window is made through the event loop, so the check retries until it and its
        // status page exist.
        QTRY_VERIFY(window.findChild<settingsWindow *>() && window.findChild<settingsWindow *>()->statusPage);
        auto *statusDialog = window.findChild<settingsWindow *>();
        // The status action opens on row 4.
        QCOMPARE(statusDialog->lstMenu->currentRow(), 4);
        QTest::mouseClick(statusDialog->statusPage->btnAdd, Qt::LeftButton);
        QCOMPARE(window.mdlStatus()->item(statuses)->text(), QStringLiteral("New status"));
    }

    void fontCorkBackgroundAndLabelColourShowAtOnceAndSurviveReopening()
    {
        // Kept outside the block so it outlives the first window.
        QString labelText;
        {
            MainWindow window;
            window.welcomePage()->createFile(projectPath(), true);
            window.show();
            // The plain settings action opens on row 0.
            window.actSettings->trigger();
            auto *dialog = window.findChild<settingsWindow *>();
            QVERIFY(dialog);
            QCOMPARE(dialog->lstMenu->currentRow(), 0);

            TextEditorPage *editor = dialog->viewsPage->textEditor;
            // editorsChanged marks one reload of the open editors.
            QSignalSpy reloaded(dialog, &settingsWindow::editorsChanged);
            // Typing 23 and confirming makes more than one value change.
            typeInto(editor->spnEditorFontSize, QStringLiteral("23"));
            // The reload comes later, so the spy waits for it.
            QVERIFY(reloaded.wait());
            QCOMPARE(reloaded.size(), 1); // one reload for the burst of changes
            QFont font;
            // The font is stored as a QFont string, read back with fromString.
            font.fromString(settings().textEditorSetting(u"font"_qs));
            QCOMPARE(font.pointSize(), 23);

            m_dialogs->colors = {QColor(u"#204060"_qs)};
            // The cork colour must appear in the root board's style sheet at once, not only after
            // reopening.
            QTest::mouseClick(dialog->viewsPage->btnCorkColor, Qt::LeftButton);
            corkView *cork = rootBoard(window);
            QVERIFY2(cork->styleSheet().contains(u"#204060"_qs), qPrintable(cork->styleSheet()));

            // Kept to check that recolouring a label leaves its text alone.
            labelText = window.mdlLabels()->item(1)->text();
            dialog->setTab(3);
            const QModelIndex label = window.mdlLabels()->index(1, 0);
            QTest::mouseClick(dialog->labelsPage->list->viewport(), Qt::LeftButton, {},
                              dialog->labelsPage->list->visualRect(label).center());
            m_dialogs->colors = {QColor(u"#aa3300"_qs)};
            // The click selects the label through the event loop, so this waits for the button to
            // enable.
            QTRY_VERIFY(dialog->labelsPage->btnColor->isEnabled());
            QTest::mouseClick(dialog->labelsPage->btnColor, Qt::LeftButton);
            dialog->close();
            // Saving and closing the project writes the changes to the file before the window
            // goes.
            QVERIFY(window.saveDatas());
            QVERIFY(window.closeProject());
        }
        // Reset so everything below comes only from the saved file.
        settings().reset();
        MainWindow window;
        QVERIFY(window.loadProject(projectPath()));
        QFont font;
        font.fromString(settings().textEditorSetting(u"font"_qs));
        QCOMPARE(font.pointSize(), 23);
        QCOMPARE(settings().value(u"corkBackground"_qs).toObject().value(u"color"_qs).toString(), u"#204060"_qs);
        // The reopened board is styled from the loaded colour, not only the stored value.
        QVERIFY(rootBoard(window)->styleSheet().contains(u"#204060"_qs));
        QCOMPARE(window.mdlLabels()->item(1)->text(), labelText);
        // Label 1 keeps its text and now has the chosen colour.
        QCOMPARE(iconColor(window.mdlLabels()->item(1)->icon()).name(), QStringLiteral("#aa3300"));
    }

    void newThemesTakeTheFirstFreeName()
    {
        const QString folder = writablePath(u"resources/themes"_qs);
        // The first two names are taken, so the next free one is newtheme_2.
        testhelpers::writeFile(folder + u"/newtheme.theme"_qs, "[General]\nName=One\n");
        testhelpers::writeFile(folder + u"/newtheme_1.theme"_qs, "[General]\nName=Two\n");
        auto dialog = standalone();
        dialog->setTab(5);
        FullscreenPage *page = dialog->fullscreenPage;
        const int before = page->lstThemes->count();
        QTest::mouseClick(page->btnThemeAdd, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(folder + u"/newtheme_2.theme"_qs));
        // getThemeName reads the Name the new file was given.
        QCOMPARE(getThemeName(folder + u"/newtheme_2.theme"_qs), u"New theme"_qs);
        QCOMPARE(page->lstThemes->count(), before + 1);
        // The other two are untouched.
        QCOMPARE(testhelpers::readFile(folder + u"/newtheme.theme"_qs), QByteArray("[General]\nName=One\n"));
    }

    void onlyTheWritersOwnThemesCanBeEditedOrDeleted()
    {
        const QString folder = writablePath(u"resources/themes"_qs);
        testhelpers::writeFile(folder + u"/mine.theme"_qs, "[General]\nName=Mine\n");
        // The project's theme is stored by base name, without folder or extension.
        settings().setValue(u"fullScreenTheme"_qs, u"mine"_qs);
        auto dialog = standalone();
        dialog->setTab(5);
        FullscreenPage *page = dialog->fullscreenPage;
        QListWidgetItem *mine = nullptr;
        QListWidgetItem *shipped = nullptr;
        for (int row = 0; row < page->lstThemes->count(); ++row) {
            QListWidgetItem *item = page->lstThemes->item(row);
            // UserRole holds each theme's file path; the writer's own themes are those under the
            // writable folder.
            if (item->data(Qt::UserRole).toString().startsWith(folder))
                mine = item;
            else
                shipped = item;
        }
        QVERIFY(mine);
        QCOMPARE(page->lstThemes->currentItem(), mine); // the project's theme is selected
        QVERIFY(page->btnThemeEdit->isEnabled());
        // Runs only when at least one theme from outside the writer's folder is listed.
        if (shipped) {
            QTest::mouseClick(page->lstThemes->viewport(), Qt::LeftButton, {},
                              page->lstThemes->visualItemRect(shipped).center());
            QCOMPARE(page->lstThemes->currentItem(), shipped);
            QVERIFY(shipped->toolTip().endsWith(u" (read-only)"_qs));
            QVERIFY(!page->btnThemeEdit->isEnabled());
            QVERIFY(!page->btnThemeRemove->isEnabled());
            // Selecting a theme also stores its base name as the project's theme.
            QCOMPARE(settings().value(u"fullScreenTheme"_qs).toString(),
                     QFileInfo(shipped->data(Qt::UserRole).toString()).completeBaseName());
        }
        page->lstThemes->setCurrentItem(mine);
        // Removing the writer's own theme deletes its file.
        QTest::mouseClick(page->btnThemeRemove, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(folder + u"/mine.theme"_qs));
    }

    void editingAThemeWritesOnApplyAndDropsOnCancel_data()
    {
        // Whether the edit ends with OK or with Cancel.
        QTest::addColumn<bool>("apply");
        QTest::newRow("apply") << true;
        QTest::newRow("cancel") << false;
    }

    void editingAThemeWritesOnApplyAndDropsOnCancel()
    {
        QFETCH(bool, apply);
        const QString file = writablePath(u"resources/themes"_qs) + u"/mine.theme"_qs;
        testhelpers::writeFile(file, "[General]\nName=Mine\n");
        settings().setValue(u"fullScreenTheme"_qs, u"mine"_qs);
        auto dialog = standalone();
        dialog->setTab(5);
        FullscreenPage *page = dialog->fullscreenPage;
        QTest::mouseClick(page->btnThemeEdit, Qt::LeftButton);
        // Edit switches the page's stack from the theme list to the editor.
        ThemeEditor *editor = page->themeEditor;
        QCOMPARE(page->stkThemes->currentWidget(), editor);
        QCOMPARE(editor->txtThemeName->text(), u"Mine"_qs);
        editor->txtThemeName->selectAll();
        // The name is replaced, since its text was selected first.
        QTest::keyClicks(editor->txtThemeName, u"Evening"_qs);
        // The width and colour edits below are made with row 1 chosen.
        chooseRow(editor->cmbThemeEdit, 1);
        typeInto(editor->spnThemePanelWidth, u"820"_qs);
        m_dialogs->colors = {QColor(u"#102030"_qs)};
        QTest::mouseClick(editor->btnThemePanelColor, Qt::LeftButton);
        // The editor's in-memory theme holds the colour before any button is pressed.
        QCOMPARE(editor->theme().value(u"Foreground/Color"_qs).toString(), u"#102030"_qs);
        QTest::mouseClick(apply ? editor->btnThemeEditOK : editor->btnThemeEditCancel, Qt::LeftButton);
        // Either button returns the stack to the list page.
        QCOMPARE(page->stkThemes->currentIndex(), 0);
        const QVariantMap saved = loadThemeDatas(file);
        QCOMPARE(saved.value(u"Name"_qs).toString(), apply ? u"Evening"_qs : u"Mine"_qs);
        // On cancel the file still has only a name, so loading it yields the default width and
        // colour.
        QCOMPARE(saved.value(u"Foreground/Width"_qs).toInt(), apply ? 820 : themeDefaults().value(u"Foreground/Width"_qs).toInt());
        QCOMPARE(saved.value(u"Foreground/Color"_qs).toString(), apply ? u"#102030"_qs : themeDefaults().value(u"Foreground/Color"_qs).toString());
    }

    void theDarkAppearanceTakesEffectAtOnce()
    {
        // Starts from the light appearance whatever an earlier test left.
        appearance::apply(appearance::Mode::Light);
        MainWindow window;
        window.welcomePage()->createFile(projectPath(), true);
        window.show();
        // A colour the writer chose stays; one left at the light default follows.
        settings().setSubValue(u"textEditor"_qs, u"background"_qs, style::base());
        settings().setSubValue(u"textEditor"_qs, u"fontColor"_qs, u"#123456"_qs);
        // The light highlight is kept to check it leaves the style sheets.
        const QString lightTitle = style::highlightLight();
        settingsWindow *dialog = window.showSettings();
        // Row 1 is the dark appearance, as the stored value below shows.
        chooseRow(dialog->generalPage->cmbAppearance, 1);

        QCOMPARE(appStore().value(u"appearance"_qs).toString(), u"dark"_qs);
        // Lightness runs from 0 to 255, so under 100 means a dark window colour.
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
        QCOMPARE(style::base(), appearance::darkPalette().color(QPalette::Base).name());
        QCOMPARE(settings().textEditorSetting(u"background"_qs), style::base());
        QCOMPARE(settings().textEditorSetting(u"fontColor"_qs), u"#123456"_qs);
        // Sheets built from the light colours now hold the dark ones.
        QVERIFY(window.styleSheet().contains(style::highlightLight()));
        QVERIFY(!window.styleSheet().contains(lightTitle));
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        // Some label in the dialog must now use the dark highlighted-text colour.
        const bool titleRestyled = std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
            return label->styleSheet().contains(style::highlightedTextDark());
        });
        QVERIFY(titleRestyled);

        // Going back to light moves the default background back with it.
        chooseRow(dialog->generalPage->cmbAppearance, 0);
        QCOMPARE(style::base(), appearance::lightPalette().color(QPalette::Base).name());
        QCOMPARE(settings().textEditorSetting(u"background"_qs), style::base());
        dialog->close();
    }

    void addingACorkImageCopiesOnlyRealPictures_data()
    {
        // Image format written to the source file.
        QTest::addColumn<QByteArray>("format"); // empty: not a picture at all
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("stored");   // empty: nothing chosen
        QTest::newRow("a PNG picture") << QByteArray("PNG") << u"desk.png"_qs << u"desk.png"_qs;
        // The kind comes from the file's content, so JPEG data named .png is stored as .jpg.
        QTest::newRow("a JPEG named .png keeps its kind") << QByteArray("JPG") << u"photo.png"_qs << u"photo.jpg"_qs;
        // Text with an image name is refused with one warning.
        QTest::newRow("text pretending to be a picture") << QByteArray() << u"notes.jpg"_qs << QString();
    }

    void addingACorkImageCopiesOnlyRealPictures()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, fileName);
        QFETCH(QString, stored);
        const QString backgrounds = writablePath(u"resources/backgrounds"_qs);
        // The backgrounds folder starts empty, so existence checks below see only this test's
        // copy.
        QDir(backgrounds).removeRecursively();
        const QString source = m_dir->filePath(fileName);
        if (format.isEmpty()) {
            testhelpers::writeFile(source, "just words");
        } else {
            // A small 40×20 picture is enough for any format check.
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::darkRed);
            QVERIFY(image.save(source, format.constData()));
        }
        // Kept to show a refused file leaves the stored image unchanged.
        const QJsonObject before = settings().value(u"corkBackground"_qs).toObject();
        auto dialog = standalone();
        QComboBox *images = dialog->viewsPage->cmbCorkImage;
        m_dialogs->fileNames = {source};
        // The last row is the entry that adds a new image.
        const int addRow = images->count() - 1;
        images->setFocus();
        images->setCurrentIndex(addRow);
        // setCurrentIndex does not emit activated, so it is emitted here as a writer's pick would.
        Q_EMIT images->activated(addRow);

        const QString image = settings().value(u"corkBackground"_qs).toObject().value(u"image"_qs).toString();
        if (stored.isEmpty()) {
            // Exactly one warning, and no copy in the backgrounds folder.
            QCOMPARE(m_dialogs->count(u"warning"_qs), 1);
            QCOMPARE(image, before.value(u"image"_qs).toString());
            QVERIFY(!QFileInfo::exists(QDir(backgrounds).filePath(fileName)));
        } else {
            QCOMPARE(image, stored);
            QVERIFY(QFileInfo::exists(QDir(backgrounds).filePath(stored)));
            QCOMPARE(images->currentData().toString(), stored); // listed and selected
        }
        // A readFile result other than "<missing>" means the source file is still there after the
        // copy.
        QVERIFY(testhelpers::readFile(source) != "<missing>"); // the writer's file stays where it was
    }

    void theTreeFollowsItsViewSettings()
    {
        MainWindow window;
        window.welcomePage()->createFile(projectPath(), true);
        // Opens the dialog on row 2, the views page.
        settingsWindow *dialog = window.showSettings(2);
        // viewSettingsChanged carries the name of the view whose look changed.
        QSignalSpy repainted(&window, &MainWindow::viewSettingsChanged);
        // colorCombos is keyed "view/setting"; row 2 of the tree's icon combo stores Label.
        chooseRow(dialog->viewsPage->colorCombos.value(u"Tree/Icon"_qs), 2);
        QCOMPARE(settings().viewSetting(u"Tree"_qs, u"Icon"_qs), u"Label"_qs);
        QVERIFY(!repainted.isEmpty());
        QCOMPARE(repainted.last().at(0).toString(), u"Tree"_qs);

        dialog->viewsPage->sldTreeIconSize->setFocus();
        // End takes the slider to its maximum, and both the size label and the tree's icons follow
        // at once.
        QTest::keyClick(dialog->viewsPage->sldTreeIconSize, Qt::Key_End);
        QCOMPARE(dialog->viewsPage->lblTreeIconSize->text(), u"128x128"_qs);
        QCOMPARE(window.projectPage()->treeRedacOutline->iconSize(), QSize(128, 128));

        // The second button of the folder-info group stores WC.
        clickBox(dialog->viewsPage->grpFolderInfo->buttons().at(1));
        QCOMPARE(settings().viewSetting(u"Tree"_qs, u"InfoFolder"_qs), u"WC"_qs);
        dialog->close();
    }
};

// QTEST_MAIN makes the application and runs every test slot; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(tst_SettingsWindow)
#include "tst_settingswindow.moc"
