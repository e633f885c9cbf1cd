/*
 * Tests the export dialog on a small in-memory project: a book titled "The Keeper" with one part
 * that holds one scene. Each test opens an exporterDialog on the project, picks a row in the
 * combined list of exporter headers and formats, and drives the preview, export and manage buttons
 * as a user would. Runs are asynchronous, so tests wait on runFinished, whose first argument is
 * the success flag. Save and error dialogs go through a ScriptedDialogProvider, which hands out
 * prepared file names and records each call. Tests that need pandoc check PATH for it, and some
 * point PATH at an empty folder to hide it.
 */
#include "common/testhelpers.h"

#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/exporters/exportersmanager.h"
#include "ui/exporters/exportpreviewpanel.h"
#include "ui/exporters/exportsettingspanel.h"
#include "common/scripteddialogprovider.h"
#include "common/requirements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class tst_exporterdialog : public QObject
{
    Q_OBJECT

private:
    // Holds the isolated user settings and the export targets. It also serves as a PATH folder
    // with no programs in it when a test must hide pandoc.
    QTemporaryDir m_dir;

    // Each test builds its own project, so no test sees outline or title changes made by another.
    // The provider lives as long as the fixture, and its calls list records every dialog the
    // exporter asked for during the test.
    struct Fixture
    {
        Project project;
        ScriptedDialogProvider dialogs;
        Fixture()
        {
            flatData::initFlatData(project.mdlFlatData());
            // Row infoRow, column 0 holds the book title. The file-name suggestions turn it into
            // "The Keeper.md", "The Keeper.docx" and so on.
            flatData::setValue(project.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("The Keeper"));
            auto *part = project.mdlOutline()->appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Part One")));
            auto scene = std::make_unique<outlineItem>(nullptr, QStringLiteral("Scene"), QStringLiteral("md"));
            scene->setData(Enums::Outline::text, QStringLiteral("The lamp was lit at dusk."));
            // Appending under Part One's index makes the scene a child of the part. The Markdown
            // preview then shows a "# Part One" heading followed by the scene text.
            project.mdlOutline()->appendItem(std::move(scene), project.mdlOutline()->indexFromItem(part));
        }
    };

    // Header rows are told apart from format rows by having no UserRole data and a null
    // UserRole+1. Each header sets whether the format rows after it belong to the wanted exporter.
    // For example, ("Pandoc", "HTML") passes over the built-in HTML row because inExporter stays
    // false until the Pandoc header. Returns false when no such format row exists.
    static bool select(exporterDialog &dialog, const QString &exporter, const QString &format)
    {
        QComboBox *list = dialog.formatList();
        bool inExporter = false;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->itemData(row, Qt::UserRole).isValid() && list->itemData(row, Qt::UserRole + 1).isNull())
                inExporter = list->itemText(row) == exporter;
            else if (inExporter && list->itemText(row) == format) {
                list->setCurrentIndex(row);
                return true;
            }
        }
        return false;
    }

    // Looks only on PATH, so a test that narrows PATH sees pandoc as absent.
    static bool hasPandoc() { return !QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode and the isolated settings folder keep these runs away from the user's real
        // configuration. The reset then starts every test from default settings.
        QStandardPaths::setTestModeEnabled(true);
        testhelpers::isolateUserSettings(m_dir);
        settings().reset();
        QVERIFY(m_dir.isValid());
    }

    // Row 0 is the first exporter's header, and the dialog opens on the first real format below it
    // at row 1. DocX is listed only when pandoc is found on PATH.
    void shouldListFormatsUnderExporterHeaders()
    {
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        QComboBox *list = dialog.formatList();
        QCOMPARE(list->itemText(0), QStringLiteral("Pellucidan"));
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(list->currentText(), QStringLiteral("Plain text"));
        // A format that is not written yet is not offered.
        QVERIFY(list->findText(QStringLiteral("not implemented"), Qt::MatchContains) < 0);
        if (hasPandoc()) {
            QVERIFY(list->findText(QStringLiteral("Pandoc")) > 0);
            QVERIFY(list->findText(QStringLiteral("DocX")) > 0);
        } else {
            QVERIFY(list->findText(QStringLiteral("DocX")) < 0);
        }
    }

    // Choosing a header row disables both the settings and preview groups. It keeps the same
    // settings panel object rather than building a new one.
    void shouldDisableTheGroupsOnAHeader()
    {
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        QVERIFY(select(dialog, QStringLiteral("Pellucidan"), QStringLiteral("Markdown")));
        QVERIFY(dialog.settingsGroup()->isEnabled());
        exportSettingsPanel *panel = dialog.settingsPanel();
        dialog.formatList()->setCurrentIndex(0);
        QVERIFY(!dialog.settingsGroup()->isEnabled());
        QVERIFY(!dialog.previewGroup()->isEnabled());
        QCOMPARE(dialog.settingsPanel(), panel);
    }

    void shouldPreviewInTheWindow_data()
    {
        QTest::addColumn<QString>("exporter");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("needsPandoc");
        QTest::newRow("built-in HTML") << "Pellucidan" << "HTML" << false;
        QTest::newRow("built-in Markdown") << "Pellucidan" << "Markdown" << false;
        QTest::newRow("pandoc HTML") << "Pandoc" << "HTML" << true;
        QTest::newRow("pandoc reST") << "Pandoc" << "reST" << true;
    }

    void shouldPreviewInTheWindow()
    {
        QFETCH(QString, exporter);
        QFETCH(QString, format);
        QFETCH(bool, needsPandoc);
        if (needsPandoc && !hasPandoc())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QVERIFY(select(dialog, exporter, format));
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.previewButton(), Qt::LeftButton);
        // Right after the click, a run has either already finished or is still going. If neither
        // is true, the click did not start a run.
        QVERIFY(finished.count() == 1 || dialog.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        // The first argument of runFinished is the success flag. It must be true for every format
        // listed in the data rows.
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY2(dialog.previewPanel()->shownText().contains(QStringLiteral("The lamp was lit at dusk.")),
                 qPrintable(dialog.previewPanel()->shownText()));
        QVERIFY(!dialog.previewPanel()->isBusy());
    }

    void shouldShowAnHtmlPreviewInThreeTabs_data()
    {
        QTest::addColumn<QString>("exporter");
        QTest::addColumn<bool>("needsPandoc");
        QTest::newRow("built-in HTML") << "Pellucidan" << false;
        QTest::newRow("pandoc HTML") << "Pandoc" << true;
    }
    void shouldShowAnHtmlPreviewInThreeTabs()
    {
        QFETCH(QString, exporter);
        QFETCH(bool, needsPandoc);
        if (needsPandoc && !hasPandoc())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        if (!select(dialog, exporter, QStringLiteral("HTML")))
            SKIP_OR_FAIL_UNDER_CI("No Markdown-to-HTML converter in this build");
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.previewButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(finished.first().first().toBool());
        exportPreviewPanel *panel = dialog.previewPanel();
        QTabWidget *tabs = panel->htmlTabs();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Markdown source"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("HTML Source"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("HTML Output"));
        // After a run, the third tab with the rendered output is the one shown.
        QCOMPARE(tabs->currentIndex(), 2);
        const QString markdown = panel->markdownSourceView()->toPlainText();
        QVERIFY2(markdown.contains(QStringLiteral("# Part One")) && markdown.contains(QStringLiteral("The lamp was lit at dusk.")),
                 qPrintable(markdown));
        QVERIFY2(panel->htmlSourceView()->toPlainText().contains(QStringLiteral("<p>The lamp was lit at dusk.</p>")),
                 qPrintable(panel->htmlSourceView()->toPlainText()));
        QVERIFY(panel->shownText().contains(QStringLiteral("The lamp was lit at dusk.")));
        // A click on a tab shows the source.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        QCOMPARE(tabs->currentWidget(), panel->markdownSourceView());
    }

    void shouldPreviewWithTheChosenFontAndHighlighter()
    {
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QVERIFY(select(dialog, QStringLiteral("Pellucidan"), QStringLiteral("Markdown")));
        exportSettingsPanel *settings = dialog.settingsPanel();
        // The Preview page is found by its object name. Its tool box section is then opened,
        // because the controls on it must be visible to take clicks.
        QWidget *page = settings->findChild<QWidget *>(QStringLiteral("pagePreview"));
        QVERIFY(page);
        // Each page of the tool box sits in a scroll area of its own.
        for (int i = 0; i < settings->toolBox()->count(); ++i)
            if (settings->toolBox()->widget(i)->isAncestorOf(page))
                settings->toolBox()->setCurrentIndex(i);
        auto *size = page->findChild<QSpinBox *>(QStringLiteral("spnPreviewFontSize"));
        auto *highlight = page->findChild<QCheckBox *>(QStringLiteral("chkMarkdownHighlighter"));
        QVERIFY(size && highlight);
        // Waits until the opened section has laid out its check box, so the clicks below land on a
        // visible widget.
        QTRY_VERIFY(highlight->isVisible());
        // Unticks the box first, so the later single click leaves it ticked whatever the saved
        // default was. Clicks are made near the left edge, where the indicator sits.
        if (highlight->isChecked())
            QTest::mouseClick(highlight, Qt::LeftButton, {}, QPoint(8, highlight->height() / 2));
        // Typing replaces the whole value, and Tab moves focus away so the spin box commits 17
        // before the preview starts.
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("17"));
        QTest::keyClick(size, Qt::Key_Tab);
        QTest::mouseClick(highlight, Qt::LeftButton, {}, QPoint(8, highlight->height() / 2));
        QVERIFY(highlight->isChecked());

        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.previewButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QPlainTextEdit *view = dialog.previewPanel()->textView();
        QCOMPARE(view->font().pointSize(), 17);
        QVERIFY(dialog.previewPanel()->isHighlighted());
        // The title line is drawn by the highlighter.
        const QTextBlock title = view->document()->firstBlock();
        QVERIFY2(title.text().startsWith(u'#'), qPrintable(title.text()));
        // A highlighted block carries extra formats in its layout, while an unhighlighted one has
        // none. The plain run below checks this.
        QVERIFY(!title.layout()->formats().isEmpty());

        // Unticked, the next preview is plain.
        QTest::mouseClick(highlight, Qt::LeftButton, {}, QPoint(8, highlight->height() / 2));
        QTest::mouseClick(dialog.previewButton(), Qt::LeftButton);
        // Two is expected because the spy still holds the signal from the first run.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
        QVERIFY(!dialog.previewPanel()->isHighlighted());
        QVERIFY(view->document()->firstBlock().layout()->formats().isEmpty());
    }

    void shouldDescribeEachFormatAndWhatItRequires()
    {
        // Without any program on the search path the PDF format cannot run.
        const QByteArray path = qgetenv("PATH");
        // With PATH pointing only at the empty temporary folder, no helper program is found, so
        // the PDF entry must report itself uninstalled.
        qputenv("PATH", QFile::encodeName(m_dir.path()));
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        QTest::mouseClick(dialog.manageButton(), Qt::LeftButton);
        exportersManager *manager = dialog.manager();
        QVERIFY(manager);
        manager->exporterList()->setCurrentRow(1); // Pandoc
        QListWidget *formats = manager->formatList();
        // The format list opens on its first entry, Markdown, whose description carries no
        // uninstalled status.
        QCOMPARE(formats->currentRow(), 0);
        QVERIFY2(manager->formatDescription()->text().startsWith(QStringLiteral("<b>Markdown:</b> Export to markdown")),
                 qPrintable(manager->formatDescription()->text()));
        QVERIFY(!manager->formatDescription()->text().contains(QStringLiteral("uninstalled")));
        const QList<QListWidgetItem *> pdf = formats->findItems(QStringLiteral("PDF"), Qt::MatchExactly);
        QCOMPARE(pdf.size(), 1);
        // Clicks the centre of the PDF item so the selection changes as a user's click would. The
        // description then lists the status and what the format requires.
        QTest::mouseClick(formats->viewport(), Qt::LeftButton, {}, formats->visualItemRect(pdf.first()).center());
        const QString text = manager->formatDescription()->text();
        QVERIFY2(text.contains(QStringLiteral("<b>PDF:</b>")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("<b>Status:</b> uninstalled.")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("<b>Requires:</b> ")) && text.contains(QStringLiteral("LaTeX")), qPrintable(text));
        // Puts back the PATH saved at the start of the test.
        qputenv("PATH", path);
    }

    void shouldSuggestTheBookTitleAsFileName_data()
    {
        QTest::addColumn<QString>("exporter");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("built-in Markdown") << "Pellucidan" << "Markdown" << "The Keeper.md";
        QTest::newRow("pandoc DocX") << "Pandoc" << "DocX" << "The Keeper.docx";
        QTest::newRow("pandoc ePub") << "Pandoc" << "ePub" << "The Keeper.epub";
    }
    void shouldSuggestTheBookTitleAsFileName()
    {
        QFETCH(QString, exporter);
        QFETCH(QString, format);
        QFETCH(QString, suggested);
        if (exporter == u"Pandoc" && !hasPandoc())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QVERIFY(select(dialog, exporter, format));
        // Only the suggestion is checked here. The one recorded call is the save dialog, its text
        // is the proposed path, and no run starts.
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton); // the user cancels the dialog
        QCOMPARE(f.dialogs.calls.size(), 1);
        QCOMPARE(f.dialogs.calls.first().kind, QStringLiteral("save"));
        QCOMPARE(QFileInfo(f.dialogs.calls.first().text).fileName(), suggested);
        QVERIFY(!dialog.isRunning());
    }

    // Rows cover where the file goes and how the title becomes a name. The file goes beside the
    // project, or into the folder of the last export if that folder still exists. The title is
    // trimmed, a blank title falls back to the project's base name, and slashes and characters
    // such as ? : " become underscores. For example, "../../etc/passwd" becomes
    // "_.._etc_passwd.epub", which stays in the project's folder.
    void suggestedPath_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the title beside the project") << QString() << " The Keeper " << m_dir.filePath(QStringLiteral("The Keeper.epub"));
        QTest::newRow("the folder of the last export") << QDir::tempPath() + QStringLiteral("/old.epub") << "The Keeper"
                                                       << QDir(QDir::tempPath()).filePath(QStringLiteral("The Keeper.epub"));
        QTest::newRow("a gone folder of the last export") << m_dir.filePath(QStringLiteral("gone/old.epub")) << "The Keeper"
                                                          << m_dir.filePath(QStringLiteral("The Keeper.epub"));
        QTest::newRow("no title: the project's name") << QString() << "  " << m_dir.filePath(QStringLiteral("novel.epub"));
        QTest::newRow("a title that names other folders stays in this one") << QString() << "../../etc/passwd"
                                                          << m_dir.filePath(QStringLiteral("_.._etc_passwd.epub"));
        QTest::newRow("characters file systems refuse") << QString() << "Who? Me: \"Yes\"" << m_dir.filePath(QStringLiteral("Who_ Me_ _Yes_.epub"));
    }
    void suggestedPath()
    {
        QFETCH(QString, last);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        // The project is novel.plq in the temporary folder. Its folder is the default destination,
        // and "novel" is the fallback name.
        QCOMPARE(exporterDialog::suggestedPath(last, m_dir.filePath(QStringLiteral("novel.plq")), title, QStringLiteral(".epub")),
                 expected);
    }

    void shouldExportThroughTheFileDialogWithoutBlocking()
    {
        if (!hasPandoc())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QVERIFY(select(dialog, QStringLiteral("Pandoc"), QStringLiteral("DocX")));
        const QString target = m_dir.filePath(QStringLiteral("book"));
        f.dialogs.fileNames = {target};
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
        // The save dialog gets the target without an extension, and the exporter adds ".docx",
        // which is the file read below.
        QCOMPARE(f.dialogs.calls.first().kind, QStringLiteral("save"));
        // While pandoc runs the window answers events and refuses a second run.
        QVERIFY(dialog.isRunning());
        // The export button stays disabled while pandoc runs and is enabled again once runFinished
        // arrives.
        QVERIFY(!dialog.exportButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(finished.first().first().toBool());
        // A DocX file is a ZIP archive, so it starts with the bytes "PK".
        QVERIFY(testhelpers::readFile(target + QStringLiteral(".docx")).startsWith("PK"));
        QVERIFY(dialog.exportButton()->isEnabled());
    }

    void shouldShowPandocFormatsAtOnceWhenItsPathIsSet()
    {
        const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
        if (pandoc.isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path())); // pandoc is no longer found
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        QComboBox *list = dialog.formatList();
        // With pandoc hidden, the list shows an "Install pandoc" hint row in place of its formats.
        QVERIFY(list->findText(QStringLiteral("DocX")) < 0);
        QVERIFY(list->findText(QStringLiteral("Install pandoc"), Qt::MatchStartsWith) > 0);

        QTest::mouseClick(dialog.manageButton(), Qt::LeftButton);
        exportersManager *manager = dialog.manager();
        QVERIFY(manager);
        manager->exporterList()->setCurrentRow(1);
        QCOMPARE(manager->statusLabel()->text(), QStringLiteral("Not found"));
        manager->pathField()->clear();
        QTest::keyClicks(manager->pathField(), pandoc);
        QTest::keyClick(manager->pathField(), Qt::Key_Return);
        // Once pandoc's full path is entered and Return pressed, the status becomes "Custom" and
        // the formats appear in the open dialog's list at once. The list then sits on header row
        // 0, so the settings group is disabled.
        QCOMPARE(manager->statusLabel()->text(), QStringLiteral("Custom"));
        QVERIFY(list->findText(QStringLiteral("DocX")) > 0);
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!dialog.settingsGroup()->isEnabled());

        // Empties the custom path again before PATH is restored, so the stored setting no longer
        // names this path.
        manager->pathField()->clear();
        QTest::keyClick(manager->pathField(), Qt::Key_Return);
        qputenv("PATH", path);
    }

    void shouldShowAPandocFailure()
    {
        if (!hasPandoc())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        // The test needs the lualatex engine to be missing so that pandoc fails. It is skipped
        // where lualatex exists, because the run could then succeed.
        if (!QStandardPaths::findExecutable(QStringLiteral("lualatex")).isEmpty())
            QSKIP("lualatex is installed here");
        Fixture f;
        exporterDialog dialog(nullptr, &f.project);
        dialog.show();
        if (!select(dialog, QStringLiteral("Pandoc"), QStringLiteral("PDF")))
            SKIP_OR_FAIL_UNDER_CI("no PDF engine installed (scripts/setup installs weasyprint)");
        // The engine chooser is found by its object name "pdf-engine". Setting its text to
        // lualatex forces that engine.
        auto *engine = dialog.settingsPanel()->findChild<QComboBox *>(QStringLiteral("pdf-engine"));
        QVERIFY(engine);
        engine->setCurrentText(QStringLiteral("lualatex"));
        const QString target = m_dir.filePath(QStringLiteral("never.pdf"));
        f.dialogs.fileNames = {target};
        QSignalSpy finished(&dialog, &exporterDialog::runFinished);
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        // The failure is reported through a critical message that names the engine, and no PDF is
        // left at the target.
        QCOMPARE(f.dialogs.calls.last().kind, QStringLiteral("critical"));
        QVERIFY2(f.dialogs.calls.last().text.contains(QStringLiteral("lualatex")), qPrintable(f.dialogs.calls.last().text));
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(tst_exporterdialog)
#include "tst_exporterdialog.moc"
