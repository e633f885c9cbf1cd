/*
 * Round-trip tests for loadProject and saveProject. A sample project is written either in the
 * folder form (a marker such as Sample.plq holding "1", beside a folder with the same base name)
 * or as a zip archive, then read back. Results are checked against exact bytes, against the
 * committed fixtures, or against snapshots taken before and after a save. The storage test helpers
 * snapshot, changedFiles and diffText show which files a save rewrote, by content and inode. The
 * tests also cover legacy archives, damaged members, oversized names and detecting the version
 * from the marker.
 */
#include "core/storage/loadsave.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "core/storage/ziparchive.h"
#include "sampleproject.h"
#include "storagetesthelpers.h"
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QStandardPaths>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

using namespace storagetest;

namespace {

namespace O = Enums::Outline;

using testhelpers::readFile;
using testhelpers::writeFile;

ProjectLoadResult load(Project &project, const QString &path)
{
    // Settings are shared across cases and are loaded with a project, so each load starts from
    // defaults.
    settings().reset();
    return loadProject(project, path);
}

QString fixture(const QString &name)
{
    // Path of a committed project fixture in the test data folder.
    return testpaths::testData(u"/projects/") + name;
}

} // namespace

class tst_loadsave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void writesTheFormatExamplesExactly()
    {
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("Sample.plq")));
        // false asks for the folder form; the archive cases pass true and check that no folder is
        // made.
        const ProjectSaveResult saved = saveProject(project, false);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        const QString folder = dir.filePath(QStringLiteral("Sample"));

        // The marker holds only the format version, 1, and so does PELLUCIDAN inside the folder.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Sample.plq"))), QByteArray("1"));
        QCOMPARE(readFile(folder + "/PELLUCIDAN"), QByteArray("1"));
        // Header names are padded so values start in column 17 ("title:" plus ten blanks is 16
        // characters). The last header line is followed by two empty lines and then the text, and
        // charCount 11 is the length of "Hello world".
        QCOMPARE(readFile(folder + "/outline/0-Part_One/0-Opening.md"),
                 QByteArray("title:          Opening\n"
                            "ID:             2\n"
                            "type:           md\n"
                            "label:          2\n"
                            "compile:        2\n"
                            "setGoal:        500\n"
                            "charCount:      11\n"
                            "\n\nHello world"));
        QVERIFY(readFile(folder + "/outline/0-Part_One/folder.txt").startsWith("title:          Part One\nID:             1\ntype:           folder\n"));
        QVERIFY(QFileInfo::exists(folder + "/outline/1-Part_Two/0-Scene-4.md"));
        QVERIFY(QFileInfo::exists(folder + "/outline/1-Part_Two/1-Scene-9.md"));
        const QByteArray epilogue = readFile(folder + "/outline/2--pilogue-_after.md");
        // Continuation lines of a multi-line value are written indented with blanks; the read-back
        // below expects "a\nb\nc".
        QVERIFY2(epilogue.contains("notes:          a\n                  b\n                c\n"), epilogue.constData());
        QVERIFY(epilogue.contains("compile:        0\n"));
        // Label names are padded to one width, Idea comes first and Scene further down.
        QVERIFY(readFile(folder + "/labels.txt").contains("\nScene:               #ff0000\n"));
        QVERIFY(readFile(folder + "/labels.txt").startsWith("Idea:                #ffff00\n"));
        QCOMPARE(readFile(folder + "/status.txt"), QByteArray("TODO\nFirst draft\nSecond draft\nFinal\n"));
        QCOMPARE(readFile(folder + "/infos.txt"), QByteArray("Title:          The Lighthouse\nAuthor:         Ann Writer\n"));
        QCOMPARE(readFile(folder + "/summary.txt"),
                 QByteArray("Sentence:    A keeper waits.\nFull:        First line.\n             Second line.\n"));
        const QByteArray ann = readFile(folder + "/characters/0-Ann.txt");
        // Character fields are padded so values start in column 22 ("Name:" plus 16 blanks), and
        // an empty Age is still written.
        QVERIFY2(ann.startsWith("Name:                Ann\nID:                  0\nImportance:          2\nPOV:                 True\n"
                                "Motivation:          To keep the light\nColor:               #a0b0c0\n"
                                "Place_.._ birth:     Harbour\nAge:                 \n"),
                 ann.constData());
        QVERIFY(QFileInfo::exists(folder + "/characters/1-Bob_Stone.txt"));
        const QByteArray plots = readFile(folder + "/plots.xml");
        QVERIFY2(plots.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n  <plot name=\"Storm\" ID=\"0\""), plots.constData());
        const qsizetype storm = plots.indexOf("<plot name=\"Storm\"");
        const QByteArray stormLine = plots.mid(storm, plots.indexOf('\n', storm) - storm);
        // The Storm plot's own line carries neither a characters nor a steps attribute, while
        // characters="0" and step elements appear elsewhere in the file.
        QVERIFY2(!stormLine.contains("characters=") && !stormLine.contains("steps="), stormLine.constData());
        QVERIFY2(plots.contains("characters=\"0\""), plots.constData());
        QVERIFY(plots.contains("<step name="));
        const QByteArray world = readFile(folder + "/world.opml");
        QVERIFY2(world.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"1.0\">\n  <body>\n    <outline name=\"Places\" ID=\"0\">\n"),
                 world.constData());
        QVERIFY(!QFileInfo::exists(folder + "/revisions.xml")); // keep is off by default

        // Read back: the nameless world element keeps its children, the colon stays escaped,
        // inner blanks of the notes are lost.
        Project again;
        const ProjectLoadResult loaded = load(again, dir.filePath(QStringLiteral("Sample.plq")));
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        QCOMPARE(loaded.errors, QStringList());
        // Row 1 of the world model is the nameless element: its text is empty, but both of its
        // children are kept.
        QCOMPARE(again.mdlWorld()->item(1, 0)->text(), QString());
        QCOMPARE(again.mdlWorld()->item(1, 0)->rowCount(), 2);
        QCOMPARE(again.mdlCharacter()->character(0)->infos().first().description, QStringLiteral("Place_.._ birth"));
        const outlineItem *ep = again.mdlOutline()->getItemByID(QStringLiteral("10"));
        QVERIFY(ep);
        QCOMPARE(ep->data(O::notes).toString(), QStringLiteral("a\nb\nc"));
        QCOMPARE(ep->text(), QStringLiteral("The end."));
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("9"))->text(),
                 QStringLiteral("Ninth.\n\nWith a second paragraph.\n"));
        // lastPath holds the path an item was read from, relative to the project folder; for a
        // folder item that is the folder itself.
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("2"))->lastPath(), QStringLiteral("outline/0-Part_One/0-Opening.md"));
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("1"))->lastPath(), QStringLiteral("outline/0-Part_One"));
    }

    // The folder fixture is exactly what the writer makes of the sample project: a change of the
    // format shows here as a diff. PELLUCIDAN_FIXTURE_OUT=<tests/data/projects> writes it there
    // instead of a temporary folder, to take a deliberate change into the fixture.
    void fixtureIsWhatTheWriterProduces()
    {
        QTemporaryDir dir;
        // Falls back to the temporary folder unless the variable is set.
        const QString target = qEnvironmentVariable("PELLUCIDAN_FIXTURE_OUT", dir.path());
        Project project;
        buildSampleProject(project);
        settings().setRevisionsKeep(true);
        // With keep on, changing item 4's text gives revisions.xml a revision to hold.
        project.mdlOutline()->getItemByID(QStringLiteral("4"))->setData(O::text, QStringLiteral("Fourth, revised."));
        project.setPath(target + QStringLiteral("/complete.plq"));
        QVERIFY(saveProject(project, false).ok);
        // Reading drops the inner indentation of multi-line values: the fixture holds the form
        // that reads back to itself.
        Project again;
        QVERIFY(load(again, project.path()).opened);
        // What is compared is the save of the reloaded project, not the first save.
        QVERIFY(saveProject(again, false).ok);

        QTemporaryDir committed;
        QVERIFY(copyTree(fixture(QStringLiteral("complete.plq")), committed.filePath(QStringLiteral("complete.plq"))));
        QVERIFY(copyTree(fixture(QStringLiteral("complete")), committed.filePath(QStringLiteral("complete"))));
        const auto expected = snapshot(committed.path());
        auto written = snapshot(target);
        // Only complete.plq and the complete folder are compared; anything else under the target,
        // such as the other fixtures when writing into the data folder, is dropped from the
        // written side.
        for (auto it = written.begin(); it != written.end();) {
            const bool ours = it.key() == u"complete.plq" || it.key().startsWith(u"complete/");
            it = ours ? std::next(it) : written.erase(it);
        }
        // A revision is stamped with the time it was taken: the fixture's stamp stands for it.
        static const QRegularExpression stamp(QStringLiteral("timestamp=\"[0-9]+\""));
        const QString revisions = QStringLiteral("complete/revisions.xml");
        // The fixture's timestamp is copied into the written file, so only a change of format
        // shows in the diff. Nothing is replaced when either side lacks a stamp.
        const QString fixtureStamp = stamp.match(QString::fromUtf8(expected.value(revisions).content)).captured(0);
        if (written.contains(revisions) && !fixtureStamp.isEmpty())
            written[revisions].content = QString::fromUtf8(written.value(revisions).content).replace(stamp, fixtureStamp).toUtf8();
        QVERIFY2(diffText(expected, written).isEmpty(), qPrintable(diffText(expected, written)));
    }

    void tenthSiblingRenamesWithoutRewriting()
    {
        QTemporaryDir dir;
        Project project;
        settings().reset();
        outlineItem *root = project.mdlOutline()->rootItem();
        // Nine siblings take one-digit row prefixes, 0 to 8.
        for (int i = 0; i < 9; ++i)
            addItem(root, QStringLiteral("T%1").arg(i), QStringLiteral("md"))->setData(O::text, QStringLiteral("text %1").arg(i));
        project.setPath(dir.filePath(QStringLiteral("P.plq")));
        QVERIFY(saveProject(project, false).ok);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("P/outline/8-T8.md"))));
        const auto before = snapshot(dir.path());
        // A tenth sibling makes the prefixes two digits wide, so 5-T5.md becomes 05-T5.md and
        // every existing file is renamed.
        addItem(root, QStringLiteral("T9"), QStringLiteral("md"));
        QVERIFY(saveProject(project, false).ok);
        const auto after = snapshot(dir.path());
        QStringList names = QDir(dir.filePath(QStringLiteral("P/outline"))).entryList(QDir::Files);
        QCOMPARE(names.first(), QStringLiteral("00-T0.md"));
        QCOMPARE(names.size(), 10);
        // Same inode: the file was moved to its new name, not written again.
        QCOMPARE(after.value(QStringLiteral("P/outline/05-T5.md")).inode, before.value(QStringLiteral("P/outline/5-T5.md")).inode);
        QCOMPARE(changedFiles(before, after).filter(QStringLiteral(".md")).size(), 19); // 9 moved, 9 gone, 1 new
    }

    void fixtureRoundTripsByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder project") << "complete";
    }
    void fixtureRoundTripsByteForByte()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(copyTree(fixture(name + ".plq"), dir.filePath(name + ".plq")));
        QVERIFY(copyTree(fixture(name), dir.filePath(name)));
        const auto original = snapshot(dir.path());

        Project project;
        const ProjectLoadResult loaded = load(project, dir.filePath(name + ".plq"));
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        QCOMPARE(loaded.errors, QStringList());
        // The first save after loading must produce the fixture's bytes again.
        QVERIFY(saveProject(project).ok);
        const auto saved = snapshot(dir.path());
        QVERIFY2(diffText(original, saved).isEmpty(), qPrintable(diffText(original, saved)));
        // Only the marker was written again.
        QCOMPARE(changedFiles(original, saved), QStringList{name + ".plq"});

        // Save as: a fresh folder with the same bytes.
        clearSaveCache(project);
        QDir().mkpath(dir.filePath(QStringLiteral("copy")));
        project.setPath(dir.filePath(QStringLiteral("copy/") + name + ".plq"));
        QVERIFY(saveProject(project).ok);
        const auto copy = snapshot(dir.filePath(QStringLiteral("copy")));
        QVERIFY2(diffText(original, copy).isEmpty(), qPrintable(diffText(original, copy)));
    }

    void archiveFixtureRoundTrips()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("archive.plq"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("archive.plq")), path));
        // The copy is given owner write so the save can write over the archive.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const ZipReadResult original = readZipArchive(readFile(path));
        QVERIFY(original.ok);
        Project project;
        const ProjectLoadResult loaded = load(project, path);
        QVERIFY(loaded.opened && loaded.zip);
        QCOMPARE(loaded.errors, QStringList());
        QVERIFY(saveProject(project).ok);
        const ZipReadResult saved = readZipArchive(readFile(path));
        QVERIFY(saved.ok);
        // Entries compare in order and byte for byte, so the archive written back equals the
        // fixture.
        QCOMPARE(saved.entries, original.entries);

        // The same project as a folder holds the members of the folder fixture.
        settings().setSaveToZip(false);
        QVERIFY(saveProject(project).ok);
        const auto folder = snapshot(dir.filePath(QStringLiteral("archive")));
        for (const auto &[name, content] : original.entries) {
            // settings.txt is left out of the byte comparison because the setting changed just
            // above is among the project's settings; the size check still wants one folder file
            // per entry.
            if (name != u"settings.txt")
                QCOMPARE(folder.value(name).content, content);
        }
        QCOMPARE(folder.size(), original.entries.size());
    }

    // A title or name of any length saves: file names stay short, the titles come back whole.
    void longTitlesAndNamesSaveAndComeBackWhole()
    {
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("S.plq")));
        // 300 characters each for a text's title, its parent folder's title and a character's
        // name.
        const QString longTitle = QString(300, u'x');
        outlineItem *text = project.mdlOutline()->getItemByID(QStringLiteral("2"));
        text->setData(O::title, longTitle);
        outlineItem *folder = text->parent();
        folder->setData(O::title, QString(300, u'f'));
        project.mdlCharacter()->setData(project.mdlCharacter()->index(0, Enums::Character::name), QString(300, u'c'));
        const auto saved = saveProject(project, false);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QDirIterator files(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (files.hasNext())
            QVERIFY2(files.next().section(u'/', -1).toUtf8().size() <= 80, qPrintable(files.filePath()));

        Project again;
        QVERIFY(loadProject(again, project.path()).opened);
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("2"))->title(), longTitle);
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("2"))->parent()->title(), QString(300, u'f'));
        QCOMPARE(again.mdlCharacter()->index(0, Enums::Character::name).data().toString(), QString(300, u'c'));
    }

    void oneTextChangeRewritesOnlyItsFileAndCountingAncestors()
    {
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("S.plq")));
        QVERIFY(saveProject(project, false).ok);
        auto before = snapshot(dir.path());

        // Same character count: the folder's file stays.
        project.mdlOutline()->getItemByID(QStringLiteral("2"))->setData(O::text, QStringLiteral("Hello World"));
        QVERIFY(saveProject(project, false).ok);
        auto after = snapshot(dir.path());
        QCOMPARE(changedFiles(before, after), (QStringList{"S.plq", "S/outline/0-Part_One/0-Opening.md"}));

        before = after;
        // "Hello wide world" has 3 words and 16 characters, so the counts change up the tree and
        // the parent folder's folder.txt is rewritten too.
        project.mdlOutline()->getItemByID(QStringLiteral("2"))->setData(O::text, QStringLiteral("Hello wide world"));
        QVERIFY(saveProject(project, false).ok);
        after = snapshot(dir.path());
        // A word more is a word written today: the writing history records it.
        QCOMPARE(changedFiles(before, after),
                 (QStringList{"S.plq", "S/outline/0-Part_One/0-Opening.md", "S/outline/0-Part_One/folder.txt",
                              "S/writing-history.txt"}));

        before = after;
        QVERIFY(saveProject(project, false).ok);
        // With nothing changed, only the marker is written, as in every save above.
        QCOMPARE(changedFiles(before, snapshot(dir.path())), QStringList{"S.plq"});
    }

    void revisionsFileFollowsTheKeepSetting()
    {
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        settings().setRevisionsKeep(true);
        project.setPath(dir.filePath(QStringLiteral("S.plq")));
        QVERIFY(saveProject(project, false).ok);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("S/revisions.xml"))));
        project.mdlOutline()->getItemByID(QStringLiteral("2"))->setData(O::text, QStringLiteral("Changed"));
        // With keep on, the change records the old text "Hello world" as item 2's one revision.
        QVERIFY(saveProject(project, false).ok);
        Project again;
        QVERIFY(load(again, dir.filePath(QStringLiteral("S.plq"))).opened);
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("2"))->revisions().size(), 1);
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("2"))->revisions().first().text, QStringLiteral("Hello world"));
        settings().setRevisionsKeep(false);
        // With keep off, the save removes revisions.xml, since it is one of the save's own files.
        QVERIFY(saveProject(again, false).ok);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("S/revisions.xml"))));
    }

    void movingAndDeletingTouchOnlyWhatTheyMust()
    {
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("S.plq")));
        QVERIFY(saveProject(project, false).ok);
        auto before = snapshot(dir.path());

        // Scene 9 moves above scene 4: both names change, no content is rewritten.
        outlineItem *partTwo = project.mdlOutline()->getItemByID(QStringLiteral("3"));
        // removeChild(1) then insertChild(0) puts scene 9 first, so the two files exchange their
        // row prefixes 0 and 1.
        partTwo->insertChild(0, partTwo->removeChild(1));
        QVERIFY(saveProject(project, false).ok);
        auto after = snapshot(dir.path());
        QCOMPARE(after.value(QStringLiteral("S/outline/1-Part_Two/0-Scene-9.md")).inode,
                 before.value(QStringLiteral("S/outline/1-Part_Two/1-Scene-9.md")).inode);
        QCOMPARE(after.value(QStringLiteral("S/outline/1-Part_Two/1-Scene-4.md")).inode,
                 before.value(QStringLiteral("S/outline/1-Part_Two/0-Scene-4.md")).inode);
        // Reordering the children does not rewrite the parent's folder.txt.
        QCOMPARE(changedFiles(before, after).filter(QStringLiteral("folder.txt")), QStringList());

        // Deleting a folder removes its folder from disk with all its files.
        before = after;
        // Removing item 3, Part Two, also shifts the epilogue from row 2 to row 1.
        project.mdlOutline()->removeIndex(project.mdlOutline()->getIndexByID(QStringLiteral("3")));
        QVERIFY(saveProject(project, false).ok);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("S/outline/1-Part_Two"))));
        // The epilogue moved up a row: renamed, not rewritten.
        after = snapshot(dir.path());
        QCOMPARE(after.value(QStringLiteral("S/outline/1--pilogue-_after.md")).inode,
                 before.value(QStringLiteral("S/outline/2--pilogue-_after.md")).inode);
    }

    void archiveFormRoundTrips()
    {
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("Z.plq")));
        QVERIFY(saveProject(project, true).ok);
        // The archive form writes no folder beside the marker.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Z"))));
        const ZipReadResult zip = readZipArchive(readFile(dir.filePath(QStringLiteral("Z.plq"))));
        QVERIFY(zip.ok);
        // PELLUCIDAN is the first entry of the archive and settings.txt the last.
        QCOMPARE(zip.entries.first().first, QStringLiteral("PELLUCIDAN"));
        QCOMPARE(zip.entries.last().first, QStringLiteral("settings.txt"));

        Project again;
        const ProjectLoadResult loaded = load(again, dir.filePath(QStringLiteral("Z.plq")));
        QVERIFY(loaded.opened);
        QVERIFY(loaded.zip);
        QCOMPARE(loaded.version, 1);
        QCOMPARE(loaded.errors, QStringList());
        // Opening an archive sets saveToZip, so the form opened is the form saved next.
        QVERIFY(settings().saveToZip());
        // After reading an archive there is no save cache, so nothing in a folder counts as the
        // project's own yet.
        QVERIFY(again.saveCache().isEmpty());
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("9"))->text(), QStringLiteral("Ninth.\n\nWith a second paragraph.\n"));

        // Converting to a folder keeps every file it does not write, a member-like one included.
        writeFile(dir.filePath(QStringLiteral("Z/.git/HEAD")), "ref: main\n");
        writeFile(dir.filePath(QStringLiteral("Z/notes.odt")), "notes");
        // A leftover that looks like a member survives because the empty cache does not claim it.
        writeFile(dir.filePath(QStringLiteral("Z/outline/9-Leftover.md")), "ID: 99\n\n\nold");
        QVERIFY(saveProject(again, false).ok);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Z.plq"))), QByteArray("1"));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Z/.git/HEAD"))), QByteArray("ref: main\n"));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Z/notes.odt"))), QByteArray("notes"));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Z/outline/9-Leftover.md"))), QByteArray("ID: 99\n\n\nold"));
        Project third;
        // The folder form reads back without errors and clears saveToZip.
        QCOMPARE(load(third, dir.filePath(QStringLiteral("Z.plq"))).errors, QStringList());
        QVERIFY(!settings().saveToZip());
    }

    void convertingAnArchiveWithForeignEntriesKeepsTheArchive()
    {
        // GIVEN an archive project that also holds a file of the writer's own
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        const QString marker = dir.filePath(QStringLiteral("Z.plq"));
        project.setPath(marker);
        QVERIFY(saveProject(project, true).ok);
        ZipReadResult zip = readZipArchive(readFile(marker));
        zip.entries.append({QStringLiteral("research/map.png"), QByteArray("\x89PNG map")});
        // The archive is rebuilt with one extra entry that the project never writes.
        writeFile(marker, buildZipArchive(zip.entries).bytes);
        Project loaded;
        QVERIFY(load(loaded, marker).opened);

        // WHEN it is converted to the folder form
        const ProjectSaveResult saved = saveProject(loaded, false);

        // THEN the old archive, foreign entry and all, stands beside the new marker
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(readFile(marker), QByteArray("1"));
        const QString kept = dir.filePath(QStringLiteral("Z-archive.zip"));
        // movedAside reports each move as "old -> new", here the marker moved to Z-archive.zip.
        QCOMPARE(saved.movedAside, QStringList{marker + QStringLiteral(" -> ") + kept});
        const ZipReadResult old = readZipArchive(readFile(kept));
        QVERIFY(old.ok);
        QVERIFY(old.entries.contains(qMakePair(QStringLiteral("research/map.png"), QByteArray("\x89PNG map"))));

        // and a second save has nothing more to keep
        QVERIFY(saveProject(loaded, false).ok);
        // No second copy under the next numbered name appears.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Z-archive-2.zip"))));
    }

    void versionDetection_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("version");
        QTest::newRow("a one followed by a line break") << QByteArray("1\n") << true << 1;
        // Blanks and a trailing line break around the number are accepted.
        QTest::newRow("blanks around the number") << QByteArray("  1  ") << true << 1;
        QTest::newRow("text that is not a number") << QByteArray("hello") << false << 0;
        QTest::newRow("an empty marker") << QByteArray() << false << 0;
        QTest::newRow("bytes that are not UTF-8") << QByteArray("\xff\xfe\x31") << false << 0;
        QTest::newRow("a damaged archive") << QByteArray("PK\x03\x04garbage that is not an archive") << false << 0;
    }
    void versionDetection()
    {
        QFETCH(QByteArray, marker);
        QFETCH(bool, opens);
        QFETCH(int, version);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("P.plq")), marker);
        // The folder exists, so any refusal comes from the marker alone.
        QDir().mkpath(dir.filePath(QStringLiteral("P")));
        Project project;
        const ProjectLoadResult loaded = load(project, dir.filePath(QStringLiteral("P.plq")));
        QCOMPARE(loaded.opened, opens);
        if (opens)
            QCOMPARE(loaded.version, version);
        else
            QVERIFY2(loaded.message.contains(QStringLiteral("P.plq")), qPrintable(loaded.message));
    }

    void archiveWithoutVersionEntriesIsLegacy()
    {
        QTemporaryDir dir;
        const ZipWriteResult zip = buildZipArchive({{QStringLiteral("outline.xml"), QByteArray("<outlineItem title=\"Root\" ID=\"0\" lastPath=\"\"/>")},
                                                    {QStringLiteral("settings.txt"), QByteArray("{}")}});
        QVERIFY(zip.ok);
        writeFile(dir.filePath(QStringLiteral("L.plq")), zip.bytes);
        Project project;
        const ProjectLoadResult loaded = load(project, dir.filePath(QStringLiteral("L.plq")));
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        QCOMPARE(loaded.version, 0);
        // Only outline.xml and settings.txt are present, so each other legacy member is listed as
        // an error in this order, yet the project opens as version 0.
        QCOMPARE(loaded.errors, (QStringList{"flatModel.xml", "perso.xml", "world.xml", "labels.xml", "status.xml", "plots.xml"}));
    }

    void damagedMembersFailClearlyAndChangeNothing_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a text that is not UTF-8") << "outline/0-Part_One/0-Opening.md" << QByteArray("title: \xc3\x28\n");
        QTest::newRow("plots that are not XML") << "plots.xml" << QByteArray("<root><plot");
        QTest::newRow("world that is not XML") << "world.opml" << QByteArray("not xml");
        QTest::newRow("settings that are not JSON") << "settings.txt" << QByteArray("{ broken");
    }
    void damagedMembersFailClearlyAndChangeNothing()
    {
        QFETCH(QString, member);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("S.plq")));
        QVERIFY(saveProject(project, false).ok);
        // Damaging one member after a clean save keeps every other member valid, so the refusal
        // can only come from this one.
        writeFile(dir.filePath(QStringLiteral("S/") + member), content);
        const auto before = snapshot(dir.path());
        Project again;
        const ProjectLoadResult loaded = load(again, dir.filePath(QStringLiteral("S.plq")));
        QVERIFY(!loaded.opened);
        QVERIFY2(loaded.message.contains(member), qPrintable(loaded.message));
        // A refused load writes nothing: the before and after snapshots match.
        QCOMPARE(changedFiles(before, snapshot(dir.path())), QStringList());
    }

    // A book large enough to be decoded on several threads reads exactly as written, and a
    // damaged text among hundreds is named, the first in file order when there are two.
    void readsABookOfManyTextsWhole_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("read when opened") << false;
        QTest::newRow("read and decoded ahead on another thread") << true;
    }

    void readsABookOfManyTextsWhole()
    {
        QFETCH(bool, ahead);
        // The prefetch runs just before the load, so the read-ahead path is used when ahead is
        // true.
        const auto open = [ahead](Project &project, const QString &path) {
            if (ahead)
                prefetchProject(path);
            return load(project, path);
        };
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        outlineItem *part = addItem(project.mdlOutline()->rootItem(), QStringLiteral("Many"), QStringLiteral("folder"));
        QHash<QString, QString> texts;
        for (int i = 0; i < 300; ++i) {
            outlineItem *text = addItem(part, QStringLiteral("Text %1").arg(i), QStringLiteral("md"));
            // Each body is "Été N, " repeated 300 times (two words each) plus "End N" and an
            // emoji: 600 + 3 = 603 words, with non-ASCII letters and a character outside the Basic
            // Multilingual Plane.
            const QString body = QStringLiteral("Été %1, ").arg(i).repeated(300) + QStringLiteral("\n\nEnd %1 \U0001F600").arg(i);
            text->setData(O::text, body);
            texts.insert(text->ID(), body);
        }
        project.setPath(dir.filePath(QStringLiteral("B.plq")));
        // Counted as the project's settings say, though the texts are counted before they are read.
        settings().setValue(QStringLiteral("countSpaces"), false);
        QVERIFY(saveProject(project, false).ok);
        // countSpaces is false when saved and true when reopened; the counts checked below must
        // follow the saved false.
        settings().setValue(QStringLiteral("countSpaces"), true);

        Project again;
        ProjectLoadResult loaded = open(again, dir.filePath(QStringLiteral("B.plq")));
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const outlineItem *item = again.mdlOutline()->getItemByID(it.key());
            QVERIFY2(item, qPrintable(it.key()));
            QCOMPARE(item->text(), it.value());
            QCOMPARE(item->wordCount(), 603);
            QCOMPARE(item->charCount(), charCount(it.value(), false));
        }
        // Folders count what they hold, up to the root.
        QCOMPARE(again.mdlOutline()->getItemByID(part->ID())->wordCount(), 300 * 603);
        const outlineItem *root = again.mdlOutline()->rootItem();
        int words = 0;
        for (int i = 0; i < root->childCount(); ++i)
            words += root->child(i)->wordCount();
        // The root also holds the sample's own texts, so its total is above the Many folder's and
        // equals the sum of its children.
        QVERIFY(words > 300 * 603);
        QCOMPARE(root->wordCount(), words);
        // Loading took countSpaces from the project; the test sets it back to true.
        QVERIFY(!settings().countSpaces());
        settings().setValue(QStringLiteral("countSpaces"), true);
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("2"))->text(), QStringLiteral("Hello world"));

        QStringList files = QDir(dir.filePath(QStringLiteral("B/outline/3-Many"))).entryList(QDir::Files, QDir::Name);
        QVERIFY(files.size() > 200);
        // Files 100 and 200 in name order are damaged, the later one written first, so the message
        // must name the one earlier in file order, not the one written first.
        const QString first = QStringLiteral("outline/3-Many/") + files.at(100);
        const QString second = QStringLiteral("outline/3-Many/") + files.at(200);
        writeFile(dir.filePath(QStringLiteral("B/") + second), "title: x\n\n\xc3\x28");
        writeFile(dir.filePath(QStringLiteral("B/") + first), "title: x\n\n\xff");
        Project damaged;
        loaded = open(damaged, dir.filePath(QStringLiteral("B.plq")));
        QVERIFY(!loaded.opened);
        QVERIFY2(loaded.message.contains(first), qPrintable(loaded.message));
    }

    void missingMembersAreListed()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("P.plq")), "1");
        QDir().mkpath(dir.filePath(QStringLiteral("P")));
        Project project;
        const ProjectLoadResult loaded = load(project, dir.filePath(QStringLiteral("P.plq")));
        QVERIFY(loaded.opened);
        // An empty folder with a valid marker still opens, listing each expected member as missing
        // in this order.
        QCOMPARE(loaded.errors, (QStringList{"settings.txt", "labels.txt", "status.txt", "infos.txt", "summary.txt", "plots.xml", "world.opml"}));
        // The models keep their default shape: one label row and two rows of flat data.
        QCOMPARE(project.mdlLabels()->rowCount(), 1);
        QCOMPARE(project.mdlFlatData()->rowCount(), 2);
    }

    void skippedFilesSurviveTheNextSave()
    {
        QTemporaryDir dir;
        Project project;
        buildSampleProject(project);
        project.setPath(dir.filePath(QStringLiteral("S.plq")));
        QVERIFY(saveProject(project, false).ok);
        // Part Two's folder.txt is removed, so the load skips that folder and scene 4 under it is
        // not read.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("S/outline/1-Part_Two/folder.txt"))));
        writeFile(dir.filePath(QStringLiteral("S/outline/5-NoID.md")), "title: no id\n\n\nbody");
        writeFile(dir.filePath(QStringLiteral("S/outline/map.xml")), "<map/>");
        Project again;
        const ProjectLoadResult loaded = load(again, dir.filePath(QStringLiteral("S.plq")));
        QVERIFY(loaded.opened);
        QVERIFY(!again.mdlOutline()->getItemByID(QStringLiteral("4")));
        QVERIFY(loaded.errors.contains(QStringLiteral("outline/5-NoID.md")));
        QVERIFY(saveProject(again, false).ok);
        // Scene 4's file, the file without an ID and the foreign map.xml all survive the save:
        // files the load skipped are not deleted as stale.
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("S/outline/1-Part_Two/0-Scene-4.md"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("S/outline/5-NoID.md"))));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("S/outline/map.xml"))));
    }

    void legacyArchiveOpensAndSavesAsFormatOne()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(fixture(QStringLiteral("legacy-v0.plq")), dir.filePath(QStringLiteral("Old.plq"))));
        QFile::setPermissions(dir.filePath(QStringLiteral("Old.plq")), QFile::ReadOwner | QFile::WriteOwner);
        Project project;
        const ProjectLoadResult loaded = load(project, dir.filePath(QStringLiteral("Old.plq")));
        QVERIFY2(loaded.opened, qPrintable(loaded.message));
        QCOMPARE(loaded.version, 0);
        QCOMPARE(loaded.errors, QStringList());
        // The legacy archive's title, its single character with one info, two labels, one plot,
        // one world item and item 2's text all come through.
        QCOMPARE(flatData::value(project.mdlFlatData(), 0, 0), QStringLiteral("Old Book"));
        QCOMPARE(project.mdlCharacter()->count(), 1);
        QCOMPARE(project.mdlCharacter()->character(0)->ID(), QStringLiteral("7"));
        QCOMPARE(project.mdlCharacter()->character(0)->name(), QStringLiteral("Mara"));
        QCOMPARE(project.mdlCharacter()->character(0)->infos().size(), 1);
        QCOMPARE(project.mdlCharacter()->character(0)->infos().first().description, QStringLiteral("Age"));
        QCOMPARE(project.mdlLabels()->rowCount(), 2);
        QCOMPARE(iconColor(project.mdlLabels()->item(0, 0)->icon()).alpha(), 0);
        QCOMPARE(project.mdlLabels()->item(1, 0)->text(), QStringLiteral("Idea"));
        QCOMPARE(project.mdlPlots()->rowCount(), 1);
        QCOMPARE(project.mdlWorld()->rowCount(), 1);
        QVERIFY(project.mdlOutline()->getItemByID(QStringLiteral("2")));
        QCOMPARE(project.mdlOutline()->getItemByID(QStringLiteral("2"))->text(), QStringLiteral("Once upon a time."));

        settings().setSaveToZip(false);
        // Saving with saveToZip off turns the version 0 archive into format 1, with marker "1" and
        // a folder that reads back without errors.
        QVERIFY(saveProject(project).ok);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("Old.plq"))), QByteArray("1"));
        Project again;
        const ProjectLoadResult reloaded = load(again, dir.filePath(QStringLiteral("Old.plq")));
        QCOMPARE(reloaded.version, 1);
        QCOMPARE(reloaded.errors, QStringList());
        QCOMPARE(again.mdlOutline()->getItemByID(QStringLiteral("2"))->text(), QStringLiteral("Once upon a time."));
    }

    void noCurrentProjectIsRefused()
    {
        Project project;
        // A fresh Project has no path set, and the save is refused with this fixed message.
        const ProjectSaveResult saved = saveProject(project, false);
        QVERIFY(!saved.ok);
        QCOMPARE(saved.error, QStringLiteral("Cannot save project because there is no current project in the UI."));
    }
};

QTEST_MAIN(tst_loadsave)
#include "tst_loadsave.moc"
