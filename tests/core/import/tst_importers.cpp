/*
 * Checks what each importer builds from well-formed input by writing small files into a temporary
 * directory, importing them under a folder named Book, and comparing the result with outlineShape
 * or with the items' text and notes. It covers the registry and option parsing, Markdown heading
 * rules, folder filtering and ordering, OPML and mind map structure, and the general settings that
 * wrap, trim and split imported items. It also covers conversion through pandoc when pandoc is
 * installed. Most cases are data-driven: the _data function supplies input and the expected shape,
 * and the body runs one import per row.
 */
#include "importtesthelpers.h"

#include "core/import/folderimporter.h"
#include "core/import/importers.h"
#include "core/import/markdownimporter.h"
#include "core/import/mindmapimporter.h"
#include "core/import/opmlimporter.h"
#include "core/import/pandocimporter.h"
#include "core/compile/converters.h"
#include "core/compile/processrunner.h"
#include "common/requirements.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_importers : public QObject
{
    Q_OBJECT

private:
    // Shared by all cases; files with fixed names such as in.md are overwritten by each row that
    // writes them.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A model with one folder "Book" to import under.
    struct Target
    {
        outlineModel model;
        // Set by the constructor to the pointer appendItem returns; the tests read imported
        // structure below it.
        outlineItem *book = nullptr;
        Target()
        {
            book = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Book")));
        }
        // Aims an import at the Book folder by its ID; without these settings imports land at the
        // outline's root.
        GeneralImportSettings under() const
        {
            GeneralImportSettings settings;
            settings.importUnderID = book->ID();
            return settings;
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void shouldListTheImportersInRegistryOrder()
    {
        // The registry's fixed order: the four internal importers first, then the eight pandoc
        // formats.
        const QStringList expected{
            QStringLiteral("Internal:Markdown"), QStringLiteral("Internal:Folder"),
            QStringLiteral("Internal:OPML"), QStringLiteral("Internal:Mind Map"),
            QStringLiteral("Pandoc:Markdown"), QStringLiteral("Pandoc:ODT"), QStringLiteral("Pandoc:ePub"),
            QStringLiteral("Pandoc:DocX"), QStringLiteral("Pandoc:HTML"),
            QStringLiteral("Pandoc:reStructuredText"), QStringLiteral("Pandoc:LaTeX"),
            QStringLiteral("Pandoc:OPML")};
        QCOMPARE(importers::identifiers(), expected);
        QVERIFY(importers::create(QStringLiteral("Internal:Folder"))->readsFolder());
        QCOMPARE(importers::create(QStringLiteral("Pandoc:Markdown"))->description(),
                 QStringLiteral("Markdown, using pandoc"));
    }

    void shouldReadOptionsFromTextAndFallBackToTheFirstChoice()
    {
        mindMapImporter importer;
        // The option's default is the first of its choices, Text.
        QCOMPARE(importer.value(QStringLiteral("importTipAs")).toString(), QStringLiteral("Text"));
        QString error;
        // Text is matched to a choice regardless of case, so "folder" stores "Folder".
        QVERIFY(importer.setValueFromText(QStringLiteral("importTipAs"), QStringLiteral("folder"), &error));
        QCOMPARE(importer.value(QStringLiteral("importTipAs")).toString(), QStringLiteral("Folder"));
        QVERIFY(!importer.setValueFromText(QStringLiteral("importTipAs"), QStringLiteral("Leaf"), &error));
        QVERIFY2(error.contains(QStringLiteral("Text, Folder")), qPrintable(error));
        // An unknown option name fails both through setValueFromText and through getSetting.
        QVERIFY(!importer.setValueFromText(QStringLiteral("nothing"), QStringLiteral("1"), &error));
        QVERIFY(!importer.getSetting(QStringLiteral("nothing")));

        folderImporter folder;
        // A boolean option rejects "maybe" but reads "no" as false.
        QVERIFY(!folder.setValueFromText(QStringLiteral("sortItems"), QStringLiteral("maybe"), &error));
        QVERIFY(folder.setValueFromText(QStringLiteral("sortItems"), QStringLiteral("no"), &error));
        QCOMPARE(folder.value(QStringLiteral("sortItems")).toBool(), false);
    }

    void shouldTurnMarkdownHeadingsIntoFolders_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QString>("shape");
        // A has text before its subheading B, so it becomes a folder holding a text named A plus
        // B. B has only text and becomes a text. C has nothing and stays an empty folder.
        QTest::newRow("headings A, B (under A) and C")
            << QByteArray("# A\npara one\n## B\npara two\n# C\n") << QStringLiteral("A/[A* B*] C/[]");
        // A heading followed only by text becomes a text item, and the text above it is named
        // after the target, here Book.
        QTest::newRow("text before the first heading takes the target's title")
            << QByteArray("intro\n\n# A\ntext\n") << QStringLiteral("Book* A*");
        // "#word" counts as a heading even without a space; "C#" loses its trailing hash and, with
        // no body, stays an empty folder.
        QTest::newRow("a hash sign directly before a word, a trailing hash dropped")
            << QByteArray("#word\n\n# C#\n") << QStringLiteral("word/[] C/[]");
        // Four equals signs under a five-letter title are too short, so all three lines are the
        // body of an item named after the target.
        QTest::newRow("an underline shorter than the title is text")
            << QByteArray("Title\n====\nbody\n") << QStringLiteral("Book*");
        // Five equals signs match the five letters, giving heading Title with body text, hence a
        // text item.
        QTest::newRow("an underline as long as the title makes a level-1 heading")
            << QByteArray("Title\n=====\nbody\n") << QStringLiteral("Title*");
        // Dashes mean level 2, so Sub goes under Top, and Top's own line x becomes a text named
        // Top.
        QTest::newRow("dashes make a level-2 heading")
            << QByteArray("# Top\nx\nSub\n---\ny\n") << QStringLiteral("Top/[Top* Sub*]");
        // Level 8 nests under level 7, and the level-2 heading closes both, ending up beside
        // Seven.
        QTest::newRow("seven hash signs give a level-7 folder")
            << QByteArray("####### Seven\n######## Eight\n## Two\n") << QStringLiteral("Seven/[Eight/[]] Two/[]");
        // B has only text and becomes a text, but A keeps its folder kind even though it now holds
        // just that text.
        QTest::newRow("a folder whose only child becomes a text stays a folder")
            << QByteArray("# A\n## B\ntext\n") << QStringLiteral("A/[B*]");
        // With CRLF line ends, A still gets its body and becomes a text, and B stays an empty
        // folder.
        QTest::newRow("Windows line ends")
            << QByteArray("# A\r\nline\r\n# B\r\n") << QStringLiteral("A* B/[]");
    }

    void shouldTurnMarkdownHeadingsIntoFolders()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QString, shape);
        // Each row overwrites in.md, and a fresh Target gives each row its own model.
        QVERIFY(writeFile(path(QStringLiteral("in.md")), markdown));
        Target target;
        markdownImporter importer;
        const ImportRunResult result = importFile(target.model, importer, path(QStringLiteral("in.md")), target.under());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(outlineShape(target.book), shape);
    }

    void shouldKeepTheTextBetweenHeadingsWithoutTheBlankLinesAroundIt_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QString>("text");
        // Blank lines around the body go, but inline markup and leading spaces inside it stay.
        QTest::newRow("an empty line after the heading")
            << QByteArray("# A\n\nFirst *line*.\n  Second.\n# B\n") << QStringLiteral("First *line*.\n  Second.");
        // The blank line between paragraphs stays; the three before # B are trimmed.
        QTest::newRow("empty lines before the next heading")
            << QByteArray("# A\nOne.\n\nTwo.\n\n\n# B\n") << QStringLiteral("One.\n\nTwo.");
        QTest::newRow("a hard line break inside stays")
            << QByteArray("# A\n\nOne.  \nTwo.\n") << QStringLiteral("One.  \nTwo.");
    }
    void shouldKeepTheTextBetweenHeadingsWithoutTheBlankLinesAroundIt()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QString, text);
        QVERIFY(writeFile(path(QStringLiteral("text.md")), markdown));
        Target target;
        markdownImporter importer;
        const ImportRunResult result = importFile(target.model, importer, path(QStringLiteral("text.md")), target.under());
        QVERIFY(result.ok);
        // The first created item is A, which its body makes a text.
        QVERIFY(result.items.at(0)->isText());
        QCOMPARE(result.items.at(0)->text(), text);
    }

    void shouldNameTheTextBeforeTheFirstHeadingAfterWhereItLands_data()
    {
        QTest::addColumn<bool>("underBook");
        QTest::addColumn<bool>("topFolder");
        QTest::addColumn<QString>("shape");
        // Under Book the opening text is named Book. With topLevelFolder alone, a new root folder
        // named intro.md wraps the import and the text takes its title. With neither, the text
        // goes to the root named intro, the file name without its extension, and Book stays empty.
        QTest::newRow("under a chosen folder: its title") << true << false << QStringLiteral("Book/[Book* A*]");
        QTest::newRow("in a new top folder: the folder's title")
            << false << true << QStringLiteral("Book/[] intro.md/[intro.md* A*]");
        QTest::newRow("under the outline's root: the file's name") << false << false << QStringLiteral("Book/[] intro* A*");
    }
    void shouldNameTheTextBeforeTheFirstHeadingAfterWhereItLands()
    {
        QFETCH(bool, underBook);
        QFETCH(bool, topFolder);
        QFETCH(QString, shape);
        QVERIFY(writeFile(path(QStringLiteral("intro.md")), "Opening words.\n\n# A\ntext\n"));
        Target target;
        // Without under() the settings carry no target, so the import goes to the root beside
        // Book.
        GeneralImportSettings settings = underBook ? target.under() : GeneralImportSettings();
        settings.topLevelFolder = topFolder;
        markdownImporter importer;
        const ImportRunResult result = importFile(target.model, importer, path(QStringLiteral("intro.md")), settings);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(outlineShape(target.model.rootItem()), shape);
    }

    void shouldImportAFolderTree_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("sort");
        QTest::addColumn<bool>("foldersFirst");
        QTest::addColumn<QString>("shape");
        // Folders first puts z ahead of the files, and titles drop their extensions (A.txt gives
        // A, inner.TXT gives inner). image.png is left out by the filter, and latin1.txt, though
        // it matches *.txt, appears in no expected shape, so the importer leaves it out too.
        QTest::newRow("defaults: folders first, then files by name")
            << QStringLiteral("*.txt, *.md") << true << true << QStringLiteral("z/[inner*] A* b*");
        QTest::newRow("folders and files sorted together")
            << QStringLiteral("*.txt, *.md") << true << false << QStringLiteral("A* b* z/[inner*]");
        // "*.md," matches b.md and, through its empty entry, NOTES, but not inner.TXT, so z stays
        // an empty folder.
        QTest::newRow("a trailing comma takes files without an extension")
            << QStringLiteral("*.md,") << true << true << QStringLiteral("z/[] NOTES* b*");
    }

    void shouldImportAFolderTree()
    {
        QFETCH(QString, ext);
        QFETCH(bool, sort);
        QFETCH(bool, foldersFirst);
        QFETCH(QString, shape);
        // The XXXXXX template makes a new directory per row inside m_dir, removed when tree goes
        // out of scope, so rows never see each other's files.
        QTemporaryDir tree(m_dir.filePath(QStringLiteral("treeXXXXXX")));
        QVERIFY(writeFile(tree.filePath(QStringLiteral("b.md")), "bee"));
        QVERIFY(writeFile(tree.filePath(QStringLiteral("A.txt")), "ay"));
        QVERIFY(writeFile(tree.filePath(QStringLiteral("NOTES")), "notes"));
        QVERIFY(writeFile(tree.filePath(QStringLiteral("image.png")), "\x89PNG\r\n\x1a\n"));
        QVERIFY(writeFile(tree.filePath(QStringLiteral("latin1.txt")), "caf\xe9"));
        QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("z")));
        // The upper-case extension still matches *.txt in the first two rows.
        QVERIFY(writeFile(tree.filePath(QStringLiteral("z/inner.TXT")), "deep"));

        Target target;
        folderImporter importer;
        importer.setValue(QStringLiteral("ext"), ext);
        importer.setValue(QStringLiteral("sortItems"), sort);
        importer.setValue(QStringLiteral("separateFolderFiles"), foldersFirst);
        const ImportRunResult result = importFile(target.model, importer, tree.path(), target.under());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(outlineShape(target.book), shape);
        // extensionList drops asterisks and spaces, lowercases, and turns the trailing comma into
        // an empty entry.
        QCOMPARE(folderImporter::extensionList(QStringLiteral("*.txt, *.MD,")),
                 (QStringList{QStringLiteral(".txt"), QStringLiteral(".md"), QString()}));
    }

    void shouldListALinkToAFolderWithoutEnteringIt()
    {
        QTemporaryDir tree(m_dir.filePath(QStringLiteral("loopXXXXXX")));
        QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(writeFile(tree.filePath(QStringLiteral("sub/t.txt")), "text"));
        // sub/back links to the tree's own root, a cycle; the import still finishes, listing back
        // as an empty folder, placed before t because folders come first.
        QVERIFY(QFile::link(tree.path(), tree.filePath(QStringLiteral("sub/back"))));
        Target target;
        folderImporter importer;
        const ImportRunResult result = importFile(target.model, importer, tree.path(), target.under());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(outlineShape(target.book), QStringLiteral("sub/[back/[] t*]"));
    }

    void shouldImportOpmlOutlinesWithTheirNotes()
    {
        QVERIFY(writeFile(path(QStringLiteral("plan.opml")),
                          "<?xml version=\"1.0\"?><opml version=\"2.0\"><head/><body>"
                          "<outline text=\"Part\" _note=\"lost\"><outline text=\"Scene\" _note=\"Hello{{lf}}\"/>"
                          "<outline text=\"Blank\" _note=\"   \"/></outline>"
                          "<outline _note=\"no title, skipped\"><outline text=\"gone\"/></outline>"
                          "<outline text=\"Empty leaf\"/></body></opml>"));
        Target target;
        opmlImporter importer;
        const ImportRunResult result = importFile(target.model, importer, path(QStringLiteral("plan.opml")), target.under());
        QVERIFY2(result.ok, qPrintable(result.error));
        // Part has children, so it becomes a folder and its note is dropped. Scene's note becomes
        // its text verbatim, {{lf}} included. Blank's whitespace-only note gives empty text. The
        // outline with no text attribute is skipped along with its child.
        QCOMPARE(outlineShape(target.book), QStringLiteral("Part/[Scene* Blank*] Empty leaf*"));
        // Items come back in creation order: Part, Scene, then Blank.
        QCOMPARE(result.items.at(0)->data(Enums::Outline::notes).toString(), QString());
        QCOMPARE(result.items.at(1)->text(), QStringLiteral("Hello{{lf}}"));
        QCOMPARE(result.items.at(2)->text(), QString());
    }

    void shouldImportMindMapTipsAsTextsOrFolders_data()
    {
        QTest::addColumn<QString>("tipAs");
        QTest::addColumn<QString>("shape");
        QTest::newRow("tips as texts") << QStringLiteral("Text") << QStringLiteral("Centre/[Tip* One line*]");
        QTest::newRow("tips as folders") << QStringLiteral("Folder") << QStringLiteral("Centre/[Tip/[] One line/[]]");
    }

    void shouldImportMindMapTipsAsTextsOrFolders()
    {
        QFETCH(QString, tipAs);
        QFETCH(QString, shape);
        // Tip carries a link and a NOTE richcontent; the second node has no TEXT attribute and
        // takes its title from its NODE richcontent, "One line".
        QVERIFY(writeFile(path(QStringLiteral("map.mm")),
                          "<map version=\"1.0\"><node TEXT=\"Centre\">"
                          "<node TEXT=\"Tip\" LINK=\"https://example.org\"><richcontent TYPE=\"NOTE\"><html><body>"
                          "<p>A note about the tip.</p></body></html></richcontent></node>"
                          "<node><richcontent TYPE=\"NODE\"><html><body><p>One line</p></body></html>"
                          "</richcontent></node></node></map>"));
        Target target;
        mindMapImporter importer;
        importer.setValue(QStringLiteral("importTipAs"), tipAs);
        const ImportRunResult result = importFile(target.model, importer, path(QStringLiteral("map.mm")), target.under());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(outlineShape(target.book), shape);
        const outlineItem *tip = result.items.at(1);
        // Note and link go to the text when tips are texts, and to the notes when they are
        // folders.
        const QString held = tipAs == u"Text" ? tip->text() : tip->data(Enums::Outline::notes).toString();
        QVERIFY2(held.contains(QStringLiteral("A note about the tip.")), qPrintable(held));
        // The link follows the note after a blank line.
        QVERIFY2(held.endsWith(QStringLiteral("\n\nhttps://example.org")), qPrintable(held));
    }

    void shouldApplyTheGeneralTransformations()
    {
        // title32 has exactly 32 characters and title33 is 32 y's plus a Z, so trimming at 32
        // keeps the first whole and cuts only the Z from the second.
        const QString title32 = QString(32, u'x');
        const QString title33 = QString(32, u'y') + u'Z';
        QVERIFY(writeFile(path(QStringLiteral("chapter.md")),
                          QStringLiteral("# %1\nshort\n# %2\nscene one\n---\nscene two\n---\nscene three\n")
                              .arg(title32, title33).toUtf8()));
        Target target;
        markdownImporter importer;
        GeneralImportSettings settings = target.under();
        settings.topLevelFolder = true;
        settings.trimLongTitles = true;
        settings.splitScenes = true;
        // An empty field gives the default mark "\n---\n", as the next case checks.
        settings.splitMark = GeneralImportSettings::splitMarkFromField(QString());
        const ImportRunResult result = importFile(target.model, importer, path(QStringLiteral("chapter.md")), settings);
        QVERIFY2(result.ok, qPrintable(result.error));
        const QString y32 = QString(32, u'y');
        // The three scenes take the trimmed title, the later two with _2 and _3. With the wrapping
        // chapter.md folder that makes five items: one folder plus four texts.
        QCOMPARE(outlineShape(target.book),
                 QStringLiteral("chapter.md/[%1* %2* %2_2* %2_3*]").arg(title32, y32));
        QCOMPARE(result.items.size(), 5);
        // child(1) and child(3) are the first and last scenes of the split heading.
        const outlineItem *chapter = target.book->child(0);
        QCOMPARE(chapter->child(1)->text(), QStringLiteral("scene one"));
        QCOMPARE(chapter->child(3)->text(), QStringLiteral("scene three"));
    }

    void shouldReadTheSplitMarkField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mark");
        QTest::newRow("empty field: the placeholder") << QString() << QStringLiteral("\n---\n");
        // Backslash and t, two characters in the field, become one tab.
        QTest::newRow("backslash t is a tab") << QStringLiteral("\\t") << QStringLiteral("\t");
        QTest::newRow("plain text stays") << QStringLiteral("***") << QStringLiteral("***");
    }

    void shouldReadTheSplitMarkField()
    {
        QFETCH(QString, field);
        QFETCH(QString, mark);
        QCOMPARE(GeneralImportSettings::splitMarkFromField(field), mark);
    }

    void shouldImportAtTheTopWithoutAChosenFolder()
    {
        QVERIFY(writeFile(path(QStringLiteral("top.md")), "# New\n"));
        Target target;
        markdownImporter importer;
        // With default settings, the new empty folder is appended at the root after Book.
        QVERIFY(importFile(target.model, importer, path(QStringLiteral("top.md"))).ok);
        QCOMPARE(outlineShape(target.model.rootItem()), QStringLiteral("Book/[] New/[]"));
    }

    void shouldConvertThroughPandoc_data()
    {
        QTest::addColumn<QString>("formatTo");
        QTest::newRow("DocX through OPML") << QStringLiteral("OPML");
        QTest::newRow("DocX through Markdown") << QStringLiteral("markdown");
    }

    void shouldConvertThroughPandoc()
    {
        QFETCH(QString, formatTo);
        if (pandocConverter::runCmd().isEmpty())
            SKIP_OR_FAIL_UNDER_CI("pandoc is not installed");
        const QString source = path(QStringLiteral("source.md"));
        const QString docx = path(QStringLiteral("book.docx"));
        QVERIFY(writeFile(source, "# Alpha\n\nText of alpha.\n\n# Beta\n\nText of beta.\n"));
        // pandoc turns the Markdown source into a .docx, so the DocX importer gets real input.
        QVERIFY(runProcess(pandocConverter::runCmd(), {source, QStringLiteral("-o"), docx}).finishedCleanly());

        auto importer = importers::create(QStringLiteral("Pandoc:DocX"));
        QVERIFY(importer && importer->isValid());
        importer->setValue(QStringLiteral("formatTo"), formatTo);
        // The cast relies on create returning a pandocImporter for a Pandoc identifier.
        const QStringList args = static_cast<pandocImporter *>(importer.get())->arguments(docx);
        // --standalone is passed only when converting to OPML, and in both rows --from=docx comes
        // first.
        QCOMPARE(args.contains(QStringLiteral("--standalone")), formatTo == u"OPML");
        QCOMPARE(args.first(), QStringLiteral("--from=docx"));

        Target target;
        const ImportRunResult result = importFile(target.model, *importer, docx, target.under());
        QVERIFY2(result.ok, qPrintable(result.error));
        // Both routes give the same shape: each heading with its paragraph becomes a text.
        QCOMPARE(outlineShape(target.book), QStringLiteral("Alpha* Beta*"));
        QVERIFY2(result.items.at(1)->text().contains(QStringLiteral("Text of beta.")),
                 qPrintable(result.items.at(1)->text()));
    }
};

QTEST_MAIN(tst_importers)
#include "tst_importers.moc"
