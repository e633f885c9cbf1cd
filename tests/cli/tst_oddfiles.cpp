// Odd files in a project (links, pipes, undecodable names, files the loader cannot take) and odd
// values given to `set`: nothing is lost, nothing blocks, every file left out is named.
#include "common/testhelpers.h"
#include "core/storage/ziparchive.h"
#include "common/testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testhelpers::readFile;
using testhelpers::writeFile;
using Run = testhelpers::CliRun;

// Every CLI run shares one XDG_RUNTIME_DIR, a temporary directory created on the first call and
// kept for the life of the test process; other variables come from the test's own environment, and
// runs may take up to a minute by default.
Run cli(const QStringList &arguments, int timeoutMs = 60000)
{
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return testhelpers::runCli(arguments, environment, QByteArray(), timeoutMs);
}

// Every entry below root by relative path: a file's bytes, a link's target, or its kind. Never
// opens anything but regular files, so pipes do not block it.
QMap<QString, QByteArray> tree(const QString &root)
{
    // Keys are paths relative to root; the iterator does not follow links into other folders, so a
    // link is recorded by its target only.
    QMap<QString, QByteArray> result;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(root).relativeFilePath(path);
        // Lock files are left out, so a lock a tool creates and removes during a run cannot make
        // two snapshots differ.
        if (relative.endsWith(QLatin1String(".lock")))
            continue;
        // The link test comes first because isDir() and isFile() look through a link; a link to a
        // text would otherwise be read as that text.
        if (info.isSymLink())
            result.insert(relative, "-> " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isDir())
            result.insert(relative, "<folder>");
        else if (info.isFile())
            result.insert(relative, readFile(path));
        else
            result.insert(relative, "<other>");
    }
    return result;
}

// A "Short Story" folder project at dir/P.plq that keeps revisions, with ID 1 to 10.
QString newProject(const QTemporaryDir &dir, bool zip = false)
{
    // The project folder P lies beside the marker, so P/outline and P/settings.txt are its files.
    const QString marker = dir.filePath(QStringLiteral("P.plq"));
    QStringList arguments{QStringLiteral("new"), marker, QStringLiteral("--template"), QStringLiteral("Short Story")};
    // With --zip the marker itself holds the project as an archive, which the tests open with
    // readZipArchive.
    if (zip)
        arguments.append(QStringLiteral("--zip"));
    const Run made = cli(arguments);
    if (made.status != 0)
        qWarning() << made.err;
    return marker;
}

// A text with ID 42 and a revisions entry for the same ID; tests place the text where the loader
// skips it and add the entry to revisions.xml, to see both survive later saves.
const QByteArray lostItem = "title:          Lost\nID:             42\ntype:           md\n\nLost words.\n";
const QByteArray lostRevision = "<outlineItem ID=\"42\" title=\"Lost\" type=\"md\">"
                                "<revision timestamp=\"1797414703\" text=\"Lost words, first draft.\"/></outlineItem>";

} // namespace

// Each test builds its own project in a QTemporaryDir, alters its files by hand, runs the CLI
// against it and compares snapshots of the directory taken with tree() before and after.
class tst_oddfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built");
    }

    // An archive entry without an ID line is reported by check with status 1, and a later set on
    // another item rewrites the archive with that entry's bytes unchanged.
    void anArchiveSaveKeepsTheEntriesTheLoaderSkipped()
    {
        QTemporaryDir dir;
        const QString marker = newProject(dir, true);
        ZipReadResult archive = readZipArchive(readFile(marker));
        QVERIFY2(archive.ok, qPrintable(archive.error));
        const QByteArray noID = "title: Lost\ntype: md\n\nWords of a text whose ID line was lost.\n";
        archive.entries.append({QStringLiteral("outline/10-Lost.md"), noID});
        const ZipWriteResult rebuilt = buildZipArchive(archive.entries);
        QVERIFY(rebuilt.ok);
        testhelpers::writeFile(marker, rebuilt.bytes);

        const Run check = cli({QStringLiteral("check"), marker});
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains("outline/10-Lost.md"), check.err.constData());
        const Run set = cli({QStringLiteral("set"), marker, QStringLiteral("2"), QStringLiteral("title"), QStringLiteral("Renamed")});
        QVERIFY2(set.status == 0, set.err.constData());

        const ZipReadResult saved = readZipArchive(readFile(marker));
        QVERIFY(saved.ok);
        // Starts as a value the entry can never have, so a dropped entry fails the comparison
        // visibly instead of matching.
        QByteArray kept = "<missing>";
        for (const auto &[name, bytes] : saved.entries) {
            if (name == u"outline/10-Lost.md")
                kept = bytes;
        }
        QCOMPARE(kept, noID);
    }

    // kind picks what goes where the loader would skip it; named is the path the check warning
    // must contain, and for the non-UTF-8 name only the prefix before the bad byte is required.
    void filesTheLoaderSkipsAreNamedAndKeepTheirHistory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("named"); // what the warning must name
        QTest::newRow("a text that lost its ID line") << "no ID" << QByteArray("outline/10-Lost.md");
        QTest::newRow("a symbolic link to a text outside the project") << "link" << QByteArray("outline/10-Lost.md");
        QTest::newRow("a named pipe where a text goes") << "fifo" << QByteArray("outline/10-Lost.md");
        QTest::newRow("a named pipe as a folder's folder.txt") << "fifo folder" << QByteArray("outline/10-Lost/folder.txt");
        QTest::newRow("a name that is not UTF-8") << "bad name" << QByteArray("outline/10-Lost");
    }
    void filesTheLoaderSkipsAreNamedAndKeepTheirHistory()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, named);
        QTemporaryDir dir;
        const QString marker = newProject(dir);
        const QString folder = dir.filePath(QStringLiteral("P"));
        // Revisions are turned on by editing the setting's text, then a save writes revisions.xml;
        // the QVERIFY guards that the text to replace exists.
        QByteArray settings = readFile(folder + QStringLiteral("/settings.txt"));
        QVERIFY(settings.contains("\"keep\": false"));
        writeFile(folder + QStringLiteral("/settings.txt"), settings.replace("\"keep\": false", "\"keep\": true"));
        QCOMPARE(cli({QStringLiteral("save"), marker}).status, 0);
        QByteArray revisions = readFile(folder + QStringLiteral("/revisions.xml"));
        // The revision entry for ID 42 goes just before the last closing outlineItem tag;
        // lastIndexOf returns -1 if there is none, which the next line rejects.
        const qsizetype close = revisions.lastIndexOf("</outlineItem>");
        QVERIFY(close > 0);
        writeFile(folder + QStringLiteral("/revisions.xml"), revisions.insert(close, lostRevision));

        const QString lost = folder + QStringLiteral("/outline/10-Lost.md");
        // A file outside the project, which nothing may change.
        writeFile(dir.filePath(QStringLiteral("sentinel/lost.md")), lostItem);
        if (kind == u"no ID") {
            writeFile(lost, "title: Lost\ntype: md\n\nLost words.\n");
        } else if (kind == u"link") {
            // Relative to dir/P/outline, ../../sentinel/lost.md resolves to the file outside the
            // project.
            QVERIFY(QFile::link(QStringLiteral("../../sentinel/lost.md"), lost));
        } else if (kind == u"fifo") {
            // Opening a named pipe for reading blocks until a writer appears, so a loader that
            // opened it would not return; the 20-second timeout below turns that into a failure.
            QCOMPARE(::mkfifo(QFile::encodeName(lost).constData(), 0644), 0);
        } else if (kind == u"fifo folder") {
            // A folder item whose folder.txt is a pipe, holding a valid text with ID 43.
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/outline/10-Lost")));
            QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("/outline/10-Lost/folder.txt")).constData(), 0644), 0);
            writeFile(folder + QStringLiteral("/outline/10-Lost/0-Inside.md"), "title: Inside\nID: 43\ntype: md\n\nInside.\n");
        } else {
            // The name holds the byte 0xff, which is not valid UTF-8 and cannot be made from a
            // QString, so the file is created with POSIX calls on raw bytes; O_EXCL fails rather
            // than reuse an existing file.
            const QByteArray name = QFile::encodeName(folder) + "/outline/10-Lost\xff.md";
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, lostItem.constData(), size_t(lostItem.size())), ssize_t(lostItem.size()));
            ::close(fd);
        }
        // The snapshot covers the sentinel folder as well as the project.
        const auto before = tree(dir.path());

        const Run check = cli({QStringLiteral("check"), marker}, 20000);
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains(named), check.err.constData());
        // check only reads: nothing in the directory may change.
        QCOMPARE(tree(dir.path()), before);

        // Saving another item keeps the skipped file as it is and its history in revisions.xml.
        for (int round = 0; round < 2; ++round) {
            const Run set = cli({QStringLiteral("set"), marker, QStringLiteral("3"), QStringLiteral("text"),
                                 QStringLiteral("Round %1.").arg(round)}, 20000);
            QVERIFY2(set.status == 0, set.err.constData());
            const QByteArray saved = readFile(folder + QStringLiteral("/revisions.xml"));
            QVERIFY2(saved.contains("ID=\"42\"") && saved.contains("Lost words, first draft."), saved.constData());
        }
        auto after = tree(dir.path());
        // Item 3's file and revisions.xml change on purpose, so only entries whose path holds Lost
        // and the sentinel folder must equal their first snapshot.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key().contains(QLatin1String("Lost")) || it.key().startsWith(QLatin1String("sentinel")))
                QCOMPARE(after.value(it.key()), it.value());
        }
        // The linked-to file outside the project still holds its bytes, so no save wrote through
        // the link.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("sentinel/lost.md"))), lostItem);
    }

    // A file name holding raw ESC and BEL bytes must appear in the warning with those bytes
    // written out as text such as \x1b, never as the bytes themselves.
    void fileNamesArePrintedEscaped()
    {
        QTemporaryDir dir;
        const QString marker = newProject(dir);
        writeFile(dir.filePath(QStringLiteral("P/outline/10-\x1b[2J\x1b]0;owned\x07.md")), "title: X\ntype: md\n\nx\n");
        const Run check = cli({QStringLiteral("check"), marker});
        QCOMPARE(check.status, 1);
        QVERIFY2(!check.err.contains('\x1b') && !check.err.contains('\x07'), check.err.constData());
        QVERIFY2(check.err.contains("10-\\x1b[2J"), check.err.constData());
    }

    // The marker is a pipe, a link to /dev/zero, which reads without end, or a folder.
    void aMarkerThatIsNoRegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("a link to an endless device") << "zero";
        QTest::newRow("a folder") << "folder";
    }
    void aMarkerThatIsNoRegularFileIsRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("P.plq"));
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(marker).constData(), 0644), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), marker));
        else
            QVERIFY(QDir().mkpath(marker));
        // Each command must fail with status 1, a single line of error and within 20 seconds,
        // which fails a run that blocks on the pipe or keeps reading the device.
        for (const QString &command : {QStringLiteral("check"), QStringLiteral("info"), QStringLiteral("save")}) {
            const Run run = cli({command, marker}, 20000);
            QVERIFY2(run.status == 1, qPrintable(command + QStringLiteral(": ") + QString::fromUtf8(run.err)));
            QCOMPARE(run.err.count('\n'), 1);
        }
    }

    // Each value is one the loader would not keep in that column; ID 3 is already used, since the
    // template's items have IDs 1 to 10.
    void setRefusesWhatTheLoaderWouldDrop_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("a negative goal") << "setGoal" << "-5";
        QTest::newRow("a label that is no number") << "label" << "abc";
        QTest::newRow("a status past the largest number") << "status" << "99999999999";
        QTest::newRow("a POV in hexadecimal") << "POV" << "0x10";
        QTest::newRow("an ID that is a path") << "ID" << "../x";
        QTest::newRow("an ID another item has") << "ID" << "3";
    }
    void setRefusesWhatTheLoaderWouldDrop()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString marker = newProject(dir);
        const auto before = tree(dir.path());
        const Run set = cli({QStringLiteral("set"), marker, QStringLiteral("2"), column, value});
        QCOMPARE(set.status, 1);
        QCOMPARE(set.err.count('\n'), 1);
        // The message names the column or at least mentions ID.
        QVERIFY2(set.err.contains(column.toUtf8()) || set.err.contains("ID"), set.err.constData());
        // A refused set changes nothing on disk.
        QCOMPARE(tree(dir.path()), before);
    }

    // Values the loader keeps, including an empty value that clears the goal.
    void setStoresWhatTheLoaderReadsBack_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("a goal") << "setGoal" << "500";
        QTest::newRow("a label") << "label" << "1";
        QTest::newRow("a POV") << "POV" << "0";
        QTest::newRow("a goal cleared") << "setGoal" << "";
    }
    void setStoresWhatTheLoaderReadsBack()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString marker = newProject(dir);
        const Run set = cli({QStringLiteral("set"), marker, QStringLiteral("2"), column, value});
        QVERIFY2(set.status == 0, set.err.constData());
        const Run check = cli({QStringLiteral("check"), marker});
        QVERIFY2(check.status == 0, check.err.constData());
        const QJsonObject project = QJsonDocument::fromJson(cli({QStringLiteral("info"), marker}).out).object();
        // Item 2 is the second child of the outline root, at index 1.
        const QJsonValue stored = project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children"))
                                      .toArray().at(1).toObject().value(column);
        // The stored value is turned back into text: a JSON string as it is, null as an empty
        // string to match the cleared goal, a number through QString::number, so 500 gives "500"
        // and 0 gives "0".
        QCOMPARE(stored.isString() ? stored.toString() : (stored.isNull() ? QString() : QString::number(stored.toDouble())), value);
    }

    // 10-Copy.md claims ID 2, which Scene 2 in 01-Scene_2.md already has; check names both files,
    // Scene 2 keeps the ID and the copy, placed last, gets another one.
    void aDuplicateIDIsNamedWithBothFiles()
    {
        QTemporaryDir dir;
        const QString marker = newProject(dir);
        writeFile(dir.filePath(QStringLiteral("P/outline/10-Copy.md")), "title: Copy\nID: 2\ntype: md\n\nA copy.\n");
        const Run check = cli({QStringLiteral("check"), marker});
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains("outline/10-Copy.md") && check.err.contains("outline/01-Scene_2.md"), check.err.constData());
        // The file read first keeps the ID.
        const QJsonObject project = QJsonDocument::fromJson(cli({QStringLiteral("info"), marker}).out).object();
        const QJsonArray children = project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray();
        QCOMPARE(children.at(1).toObject().value(QStringLiteral("ID")).toString(), QStringLiteral("2"));
        QCOMPARE(children.at(1).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Scene 2"));
        QVERIFY(children.last().toObject().value(QStringLiteral("ID")).toString() != QStringLiteral("2"));
    }

    // Runs the test below once on a folder project and once on an archive project.
    void aProjectOfANewerFormatIsNeverSavedOver_data()
    {
        QTest::addColumn<bool>("zip");
        QTest::newRow("a folder project") << false;
        QTest::newRow("an archive project") << true;
    }
    // The format version is raised to 2, in the marker of a folder project or in the PELLUCIDAN
    // and VERSION entries of an archive; check, save and set must all refuse with status 1 and
    // leave every file unchanged.
    void aProjectOfANewerFormatIsNeverSavedOver()
    {
        QFETCH(bool, zip);
        QTemporaryDir dir;
        const QString marker = newProject(dir, zip);
        if (zip) {
            ZipReadResult archive = readZipArchive(readFile(marker));
            QVERIFY(archive.ok);
            // The entries are bound by reference so the version bytes are replaced in place before
            // the archive is rebuilt.
            for (auto &[name, bytes] : archive.entries) {
                if (name == u"PELLUCIDAN" || name == u"VERSION")
                    bytes = "2";
            }
            writeFile(marker, buildZipArchive(archive.entries).bytes);
        } else {
            // For a folder project the marker file's whole content is set to "2".
            writeFile(marker, "2");
        }
        const auto before = tree(dir.path());
        const Run check = cli({QStringLiteral("check"), marker});
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains("format version 2"), check.err.constData());
        for (const QStringList &command : {QStringList{QStringLiteral("save"), marker},
                                           QStringList{QStringLiteral("set"), marker, QStringLiteral("2"),
                                                       QStringLiteral("title"), QStringLiteral("X")}}) {
            const Run run = cli(command);
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains("format version 2"), run.err.constData());
            QCOMPARE(tree(dir.path()), before);
        }
    }

    void aMarkerThatIsALinkStaysALink_data()
    {
        QTest::addColumn<bool>("zip");
        QTest::newRow("a folder project") << false;
        QTest::newRow("an archive project") << true;
    }
    // The marker is moved into store/ and a relative link put at its old path; a set through the
    // link must keep the link, with the same target, and the new title must read back through it.
    void aMarkerThatIsALinkStaysALink()
    {
        QFETCH(bool, zip);
        QTemporaryDir dir;
        const QString marker = newProject(dir, zip);
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("store"))));
        QVERIFY(QFile::rename(marker, dir.filePath(QStringLiteral("store/P.plq"))));
        QVERIFY(QFile::link(QStringLiteral("store/P.plq"), marker));
        const Run set = cli({QStringLiteral("set"), marker, QStringLiteral("2"), QStringLiteral("title"), QStringLiteral("Renamed")});
        QVERIFY2(set.status == 0, set.err.constData());
        QVERIFY(QFileInfo(marker).isSymLink());
        // symLinkTarget() returns an absolute path, so it is compared with the absolute path
        // inside store.
        QCOMPARE(QFileInfo(marker).symLinkTarget(), dir.filePath(QStringLiteral("store/P.plq")));
        const QJsonObject project = QJsonDocument::fromJson(cli({QStringLiteral("info"), marker}).out).object();
        QCOMPARE(project.value(QStringLiteral("outline")).toObject().value(QStringLiteral("children")).toArray()
                     .at(1).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Renamed"));
    }

    void aCompileEmbedsOnlyTheProjectsOwnImages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("ePub") << "epub";
        QTest::newRow("DocX") << "docx";
        QTest::newRow("OpenDocument") << "odt";
    }
    // A compile to each zip-based format must embed the project's own image, leave out an image
    // outside the project referred to in four ways, and name the left-out paths on standard error;
    // the test is skipped without pandoc.
    void aCompileEmbedsOnlyTheProjectsOwnImages()
    {
        QFETCH(QString, format);
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            QSKIP("pandoc is not installed");
        QTemporaryDir dir;
        const QString marker = newProject(dir);
        // 1x1 PNGs that differ in their last pixel byte; the writer's own one lies outside.
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
        // Guards that the decoded bytes are a PNG before marker text is appended.
        QVERIFY(png.startsWith("\x89PNG"));
        // The marker text after the image data lets the test find this file's bytes in any output
        // entry.
        const QByteArray secret = png + "THE-WRITERS-OWN-SECRET";
        QTemporaryDir outside; // the writer's own folder, beside the received project's
        writeFile(outside.filePath(QStringLiteral("key.png")), secret);
        writeFile(dir.filePath(QStringLiteral("P/images/map.png")), png + "PROJECT-IMAGE");
        // Relative to the test directory, ../<name of the outside directory>/key.png reaches the
        // outside image, since both temporary directories are made in the same default temporary
        // folder.
        const QString relative = QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/key.png");
        // The text of item 1 refers to the project image once and to the outside image as a
        // relative path, an absolute path, an HTML img tag and a reference link with a file URL.
        const QString text = QStringLiteral("![map](P/images/map.png)\n\n![key](%1)\n\n![abs](%2)\n\n<img src=\"%2\">\n"
                                            "\n![ref][k]\n\n[k]: file://%2\n")
                                 .arg(relative, outside.filePath(QStringLiteral("key.png")));
        QCOMPARE(cli({QStringLiteral("set"), marker, QStringLiteral("1"), QStringLiteral("text"), text}).status, 0);

        const QString output = dir.filePath(QStringLiteral("out.") + format);
        const Run compiled = cli({QStringLiteral("compile"), marker, QStringLiteral("--format"), format, QStringLiteral("-o"), output});
        QVERIFY2(compiled.status == 0, compiled.err.constData());
        // Standard error must name both the relative and the absolute path of the left-out image.
        QVERIFY2(compiled.err.contains(relative.toUtf8()) && compiled.err.contains(outside.filePath(QStringLiteral("key.png")).toUtf8()),
                 compiled.err.constData());
        const ZipReadResult archive = readZipArchive(readFile(output));
        QVERIFY2(archive.ok, qPrintable(archive.error));
        bool projectImage = false;
        // No entry may hold the outside marker and at least one must hold the project image's
        // marker.
        for (const auto &[name, bytes] : archive.entries) {
            QVERIFY2(!bytes.contains("THE-WRITERS-OWN-SECRET"), qPrintable(name));
            projectImage = projectImage || bytes.contains("PROJECT-IMAGE");
        }
        QVERIFY2(projectImage, "the project's own image is missing from the export");
    }

    // An import that cannot be written leaves the project and every other file untouched, and the
    // project still loads cleanly.
    void aFailedImportLeavesTheProjectAsItWas()
    {
        QTemporaryDir dir;
        const QString marker = newProject(dir);
        writeFile(dir.filePath(QStringLiteral("sentinel/notes.txt")), "the writer's notes");
        // 62 nested outlines of long titles: the deepest paths pass what the system allows.
        QByteArray opml = "<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head/><body>\n";
        // Titles are 78 characters for levels 0 to 9 and 79 for levels 10 to 61, 4888 characters
        // in all before any separators.
        for (int level = 0; level < 62; ++level)
            opml += "<outline text=\"Level " + QByteArray::number(level) + ' ' + QByteArray(70, 'x') + "\">\n";
        opml += "<outline text=\"The deepest text\" _note=\"Words.\"/>\n";
        for (int level = 0; level < 62; ++level)
            opml += "</outline>\n";
        opml += "</body></opml>\n";
        writeFile(dir.filePath(QStringLiteral("deep.opml")), opml);
        const auto before = tree(dir.path());

        const Run imported = cli({QStringLiteral("import"), marker, dir.filePath(QStringLiteral("deep.opml")),
                                  QStringLiteral("--importer"), QStringLiteral("opml")});
        // The import fails with status 1 and says the project was not saved.
        QCOMPARE(imported.status, 1);
        QVERIFY2(imported.err.contains("not saved"), imported.err.constData());
        // The snapshot, sentinel included, must match the one taken before the import.
        QCOMPARE(tree(dir.path()), before);
        QCOMPARE(cli({QStringLiteral("check"), marker}).status, 0);
    }
};

// No GUI application is created.
QTEST_GUILESS_MAIN(tst_oddfiles)
#include "tst_oddfiles.moc"
