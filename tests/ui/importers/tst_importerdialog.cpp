/*
 * Drives importerDialog as a user would: choosing an importer, picking a file through scripted
 * dialog answers, previewing, changing the general options, importing and meeting a broken file.
 * Each test builds a Fixture, a project holding a folder "Part" with a text "Scene", and gives the
 * dialog that project. The ScriptedDialogProvider inside answers file prompts from fileNames and
 * records prompts and message boxes in calls. shape() turns an outline into a one-line string so a
 * preview or an imported project can be compared in one step, and the XML from outline() shows
 * whether the project was left untouched.
 */
#include "common/testhelpers.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/importers/generalsettings.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/editors/mdeditview.h"
#include "ui/views/corkview.h"
#include "ui/importers/importerdialog.h"
#include "common/scripteddialogprovider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

class tst_importerdialog : public QObject
{
    Q_OBJECT

private:
    // Holds the sample files and the isolated user settings for the whole test case.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A project with a folder "Part" holding a text "Scene".
    struct Fixture
    {
        Project project;
        outlineItem *part = nullptr;
        // Answers the dialog's file prompts from fileNames and records prompts and message boxes
        // in calls, which the tests read back.
        ScriptedDialogProvider dialogs;
        // Scene is appended under Part's model index, so the root holds Part alone and shape() of
        // the root gives "Part/[Scene*]".
        Fixture()
        {
            part = project.mdlOutline()->appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Part")));
            auto scene = std::make_unique<outlineItem>(nullptr, QStringLiteral("Scene"), QStringLiteral("md"));
            scene->setData(Enums::Outline::text, QStringLiteral("Words."));
            project.mdlOutline()->appendItem(std::move(scene), project.mdlOutline()->indexFromItem(part));
        }
        // Serialised outline XML, taken before and after an action so a byte comparison shows
        // whether the project changed.
        QByteArray outline() const { return project.mdlOutline()->saveToXML().data; }
    };

    // Folders end in "/" followed by their children in brackets, texts end in "*", and siblings
    // are joined by spaces; a root holding Part and the texts One and Two gives "Part/[Scene*]
    // One* Two*".
    static QString shape(const outlineItem *item)
    {
        QStringList parts;
        for (const outlineItem *child : item->children()) {
            QString part = child->title() + (child->isFolder() ? QStringLiteral("/") : QStringLiteral("*"));
            if (child->isFolder())
                part += u'[' + shape(child) + u']';
            parts.append(part);
        }
        return parts.join(u' ');
    }

    // The answer is set before the click, since the click opens the file prompt that reads it.
    static void choose(importerDialog &dialog, ScriptedDialogProvider &dialogs, const QString &file)
    {
        dialogs.fileNames = {file};
        QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
    }

    static void click(QCheckBox *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // User settings are moved into the temporary directory and reset, so no option saved on
        // this machine changes what the importers produce.
        testhelpers::isolateUserSettings(m_dir);
        settings().reset();
        QVERIFY(m_dir.isValid());
        // Two headings, so the Markdown importer yields the texts One and Two, each holding the
        // line below its heading.
        testhelpers::writeFile(path(QStringLiteral("chapter.md")), "# One\nfirst\n# Two\nsecond\n");
        testhelpers::writeFile(path(QStringLiteral("broken.opml")), "<opml><body><outline text=\"x\">");
    }

    void shouldListImportersUnderEngineHeaders()
    {
        Fixture f;
        importerDialog dialog(nullptr, &f.project);
        QComboBox *list = dialog.formatList();
        // Row 0 is the "Internal" header, so Markdown, the first importer under it, starts
        // selected; row 5 is the "Pandoc" header.
        QCOMPARE(list->itemText(0), QStringLiteral("Internal"));
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(list->currentText(), QStringLiteral("Markdown"));
        QCOMPARE(list->itemText(5), QStringLiteral("Pandoc"));
        // Preview and import stay disabled until a file is chosen.
        QVERIFY(!dialog.previewButton()->isEnabled());
        QVERIFY(!dialog.importButton()->isEnabled());
        QVERIFY(dialog.settingsPanel()->findChild<QWidget *>(QStringLiteral("info")));
    }

    void shouldPreviewAtOnceAndForgetTheFileWhenCleared()
    {
        Fixture f;
        importerDialog dialog(nullptr, &f.project);
        dialog.show();
        const QByteArray before = f.outline();
        choose(dialog, f.dialogs, path(QStringLiteral("chapter.md")));
        // QTRY_VERIFY waits for the preview model instead of expecting it the moment the click
        // returns.
        QTRY_VERIFY(dialog.previewModel());
        QCOMPARE(shape(dialog.previewModel()->rootItem()), QStringLiteral("Part/[Scene*] One* Two*"));
        // The preview shows the project with the new texts, yet the project's own outline is byte
        // for byte as before.
        QCOMPARE(f.outline(), before);
        QVERIFY(dialog.previewButton()->isEnabled() && dialog.importButton()->isEnabled());
        QVERIFY(!dialog.chooseButton()->isVisible());

        // Selecting a previewed text shows it in the editor beside the tree.
        QTreeView *tree = dialog.previewTree();
        // Row 1 of the preview is One, after Part in row 0; its editor text must be exactly
        // "first", without the heading line.
        const QModelIndex one = tree->model()->index(1, 0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(one).center());
        QTRY_VERIFY(dialog.previewEditor()->txtRedacText->toPlainText().contains(QStringLiteral("first")));
        QCOMPARE(dialog.previewEditor()->txtRedacText->toPlainText(), QStringLiteral("first"));
        // A previewed folder shows its cards, as in the main editor.
        const QModelIndex part = tree->model()->index(0, 0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(part).center());
        QTRY_COMPARE(dialog.previewEditor()->stack->currentWidget(), dialog.previewEditor()->corkRedac);
        // The cork view is rooted at Part and holds one card, for Scene.
        QCOMPARE(dialog.previewEditor()->corkRedac->rootIndex(), part);
        QCOMPARE(dialog.previewEditor()->corkRedac->model()->rowCount(part), 1);

        // Clearing forgets the file, disables both buttons and brings back the choose button that
        // hid once a file was chosen.
        QTest::mouseClick(dialog.clearButton(), Qt::LeftButton);
        QVERIFY(dialog.fileName().isEmpty());
        QVERIFY(!dialog.previewButton()->isEnabled() && !dialog.importButton()->isEnabled());
        QVERIFY(dialog.chooseButton()->isVisible());
    }

    void shouldForgetTheFileWhenAnotherImporterIsSelected()
    {
        Fixture f;
        importerDialog dialog(nullptr, &f.project);
        dialog.show();
        choose(dialog, f.dialogs, path(QStringLiteral("chapter.md")));
        QVERIFY(!dialog.fileName().isEmpty());
        // Row 2 is the Folder importer; switching to it drops the Markdown file, and its prompt
        // asks for a folder under its own title.
        dialog.formatList()->setCurrentIndex(2);
        QCOMPARE(dialog.formatList()->currentText(), QStringLiteral("Folder"));
        QVERIFY(dialog.fileName().isEmpty());
        f.dialogs.fileNames = {m_dir.path()};
        QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
        QCOMPARE(f.dialogs.calls.last().kind, QStringLiteral("folder"));
        QCOMPARE(f.dialogs.calls.last().title, QStringLiteral("Select import folder"));
    }

    void shouldImportUnderTheChosenFolder()
    {
        Fixture f;
        importerDialog dialog(nullptr, &f.project);
        dialog.show();
        generalSettings *panel = dialog.settingsPanel();
        click(panel->importUnderBox());
        QTRY_VERIFY(panel->folderTree()->isVisible());
        QTreeView *folders = panel->folderTree();
        QCOMPARE(folders->model()->rowCount(), 1); // the folder only
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualRect(folders->model()->index(0, 0)).center());
        QCOMPARE(panel->importUnderID(), f.part->ID());
        choose(dialog, f.dialogs, path(QStringLiteral("chapter.md")));
        QTRY_VERIFY(dialog.previewModel());
        // One and Two now land inside Part, after Scene, instead of at the root.
        QCOMPARE(shape(dialog.previewModel()->rootItem()), QStringLiteral("Part/[Scene* One* Two*]"));
    }

    void shouldApplyTheGeneralOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QString>("shape");
        // The first title is 32 a's, the second 32 b's and a c, 33 characters; trimming at 32
        // keeps the first whole and drops the c from the second.
        const QByteArray longTitles = "# " + QByteArray(32, 'a') + "\nx\n# " + QByteArray(32, 'b') + "c\ny\n";
        QTest::newRow("a top-level folder named after the file")
            << "top" << QByteArray("# One\nfirst\n") << "Part/[Scene*] chapter.md/[One*]";
        // The opening paragraph becomes a text named chapter.md, placed before One inside the
        // chapter.md folder.
        QTest::newRow("text before the first heading named after the top-level folder")
            << "top" << QByteArray("Opening words.\n\n# One\nfirst\n") << "Part/[Scene*] chapter.md/[chapter.md* One*]";
        QTest::newRow("titles trimmed at 32 characters")
            << "trim" << longTitles
            << QStringLiteral("Part/[Scene*] %1* %2*").arg(QString(32, u'a'), QString(32, u'b'));
        // Each "---" ends a scene, so one heading gives Scene, Scene_2 and Scene_3.
        QTest::newRow("scenes split at the default mark")
            << "split" << QByteArray("# Scene\nscene one\n---\nscene two\n---\nscene three\n")
            << "Part/[Scene*] Scene* Scene_2* Scene_3*";
    }

    void shouldApplyTheGeneralOptions()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, markdown);
        QFETCH(QString, shape);
        testhelpers::writeFile(path(QStringLiteral("chapter.md")), markdown);
        Fixture f;
        importerDialog dialog(nullptr, &f.project);
        dialog.show();
        generalSettings *panel = dialog.settingsPanel();
        // Ticks the one box named by the row: "top", "trim", or the split box for anything else.
        click(option == u"top" ? panel->topLevelFolderBox() : option == u"trim" ? panel->trimTitlesBox() : panel->splitScenesBox());
        choose(dialog, f.dialogs, path(QStringLiteral("chapter.md")));
        QTRY_VERIFY(dialog.previewModel());
        // this-> is needed because the fetched QString named shape hides the member function.
        QCOMPARE(this->shape(dialog.previewModel()->rootItem()), shape);

        QTest::mouseClick(dialog.importButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog.isVisible());
        // After import the dialog closes and the project takes exactly the previewed shape.
        QCOMPARE(this->shape(f.project.mdlOutline()->rootItem()), shape);
        // Puts chapter.md back to its first content, which the rows overwrote and later tests
        // read.
        testhelpers::writeFile(path(QStringLiteral("chapter.md")), "# One\nfirst\n# Two\nsecond\n");
    }

    void shouldTellAboutABrokenFileAndLeaveTheProjectAlone()
    {
        Fixture f;
        importerDialog dialog(nullptr, &f.project);
        dialog.show();
        // Row 3 is the OPML importer; choosing the broken file must raise a critical message with
        // this title and text.
        dialog.formatList()->setCurrentIndex(3);
        QCOMPARE(dialog.formatList()->currentText(), QStringLiteral("OPML"));
        const QByteArray before = f.outline();
        choose(dialog, f.dialogs, path(QStringLiteral("broken.opml")));
        QTRY_COMPARE(f.dialogs.calls.last().kind, QStringLiteral("critical"));
        QCOMPARE(f.dialogs.calls.last().title, QStringLiteral("OPML Import"));
        QCOMPARE(f.dialogs.calls.last().text, QStringLiteral("This does not appear to be a valid OPML file."));
        // With calls cleared, pressing import must give exactly one more call, keep the dialog
        // open and leave the outline as before.
        f.dialogs.calls.clear();
        QTest::mouseClick(dialog.importButton(), Qt::LeftButton);
        QTRY_COMPARE(f.dialogs.calls.size(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.outline(), before);
        // Once the message box is gone, the window still says what happened.
        QVERIFY(dialog.statusLabel()->isVisible());
        // Both the file name and the reason must appear in the label; its text is printed if the
        // check fails.
        QVERIFY2(dialog.statusLabel()->text().contains(QStringLiteral("broken.opml"))
                     && dialog.statusLabel()->text().contains(QStringLiteral("valid OPML")),
                 qPrintable(dialog.statusLabel()->text()));
        // A file that imports clears it.
        testhelpers::writeFile(path(QStringLiteral("fine.opml")),
                               "<opml><body><outline text=\"Fine\" _note=\"ok\"/></body></opml>");
        // Clearing first brings back the choose button, which stays hidden while a file is chosen,
        // so the fine file can be picked.
        QTest::mouseClick(dialog.clearButton(), Qt::LeftButton);
        choose(dialog, f.dialogs, path(QStringLiteral("fine.opml")));
        QTRY_VERIFY(!dialog.statusLabel()->isVisible());
    }

    void shouldKeepRoomForThePreviewTitles()
    {
        testhelpers::writeFile(path(QStringLiteral("long.md")), "# A chapter with a rather long title\nfirst\n");
        Fixture f;
        importerDialog dialog(nullptr, &f.project);
        dialog.show();
        // Waits for the window to be shown on screen so the widths below are those of a laid-out
        // dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        choose(dialog, f.dialogs, path(QStringLiteral("long.md")));
        QTRY_VERIFY(dialog.previewModel());
        QTreeView *tree = dialog.previewTree();
        // The tree must be at least 160 pixels wide to show the long title; its width is printed
        // if not.
        QVERIFY2(tree->width() >= 160, qPrintable(QString::number(tree->width())));
        // The editor beside it stays the wider of the two.
        QVERIFY(dialog.previewEditor()->width() > tree->width());
    }
};

QTEST_MAIN(tst_importerdialog)
#include "tst_importerdialog.moc"
