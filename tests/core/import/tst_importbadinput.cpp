/*
 * Feeds each importer input it should refuse, then checks that ok is false, the error contains an
 * expected phrase, no items come back, and the model's saved XML and next free ID are unchanged.
 * initTestCase writes every fixture once into a shared temporary directory. The data function
 * pairs an importer identifier with a fixture name and a message fragment. A last case checks that
 * a large but valid Markdown file of 10,000 headings still imports.
 */
#include "importtesthelpers.h"

#include "core/import/folderimporter.h"
#include "core/import/importers.h"
#include "core/import/markdownimporter.h"
#include "core/import/mindmapimporter.h"
#include "core/import/opmlimporter.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Every input an importer cannot take ends with a message and leaves the outline untouched.
class tst_importbadinput : public QObject
{
    Q_OBJECT

private:
    // Created once per test object and removed with it, so fixtures written in initTestCase stay
    // available to every row.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode makes QStandardPaths return test-only locations, so anything the code under
        // test stores there stays out of the user's own directories.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(writeFile(path(QStringLiteral("empty")), QByteArray()));
        // The explicit size of 12 is needed because the bytes include NULs, which would end a
        // plain C string early; the Markdown row expects these bytes to fail the UTF-8 check.
        QVERIFY(writeFile(path(QStringLiteral("binary")), QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12)));
        QVERIFY(writeFile(path(QStringLiteral("malformed.xml")), "<opml><body><outline text=\"a\"></body>"));
        QVERIFY(writeFile(path(QStringLiteral("nobody.opml")), "<opml><head/></opml>"));
        // The second entity expands the first four times; the OPML row expects this file to be
        // rejected as not valid OPML.
        QVERIFY(writeFile(path(QStringLiteral("entities.xml")),
                          "<!DOCTYPE opml [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                          "<opml><body><outline text=\"&b;\"/></body></opml>"));
        // The entity refers outside the document, and the OPML row expects the whole file to be
        // rejected rather than the entity resolved.
        QVERIFY(writeFile(path(QStringLiteral("external.xml")),
                          "<!DOCTYPE opml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<opml><body><outline text=\"&x;\"/></body></opml>"));
        QVERIFY(writeFile(path(QStringLiteral("nomap.mm")), "<map version=\"1.0\"></map>"));
        // Sparse: 100 MB on paper, nothing on disk.
        QFile huge(path(QStringLiteral("huge.md")));
        // Rows using this file expect "too large" from Markdown and folder import, but "File open
        // failed." from OPML.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100LL * 1024 * 1024));
        huge.close();
        // QFile::link takes the target first, so dangling.md points at "gone", which is never
        // created.
        QVERIFY(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling.md"))));
        // A FIFO with no writer would block a reader, so the expected refusal, "not a regular
        // file", has to come before any read.
        QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.md"))).constData(), 0600) == 0);

        QByteArray deep;
        // Each level needs one more hash sign: 2,000 levels already make 2 MB.
        for (int level = 1; level <= 2000; ++level)
            deep += QByteArray(level, '#') + " Level\n";
        QVERIFY(writeFile(path(QStringLiteral("deep.md")), deep));

        // The 100,000 opening tags are never closed; the OPML and mind map rows expect the parser
        // to reject these files as invalid.
        QByteArray deepXml = "<opml><body>";
        for (int level = 0; level < 100000; ++level)
            deepXml += "<outline text=\"x\">";
        QVERIFY(writeFile(path(QStringLiteral("deep.opml")), deepXml));
        QByteArray deepMap = "<map>";
        for (int level = 0; level < 100000; ++level)
            deepMap += "<node TEXT=\"x\">";
        QVERIFY(writeFile(path(QStringLiteral("deep.mm")), deepMap));

        // Nested exactly too deep for the outline, yet well within libxml2's own limit.
        QByteArray tooDeep = "<opml><body>";
        for (int level = 0; level < kMaxImportDepth + 1; ++level)
            tooDeep += "<outline text=\"x\">";
        // Closing every tag keeps the file well formed, so only the outline's depth limit can
        // refuse it.
        for (int level = 0; level < kMaxImportDepth + 1; ++level)
            tooDeep += "</outline>";
        QVERIFY(writeFile(path(QStringLiteral("toodeep.opml")), tooDeep + "</body></opml>"));

        // Each folder below holds one bad entry, and the folder rows expect the whole import to
        // fail even though withpipe also holds a readable a.txt.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("withpipe")));
        QVERIFY(writeFile(path(QStringLiteral("withpipe/a.txt")), "fine"));
        QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("withpipe/b.txt"))).constData(), 0600) == 0);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("withlink")));
        QVERIFY(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("withlink/lost.md"))));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("withhuge")));
        QVERIFY(QFile::copy(path(QStringLiteral("huge.md")), path(QStringLiteral("withhuge/big.txt"))));
    }

    void shouldRefuseWithAMessageAndLeaveTheOutlineAlone_data()
    {
        // input is a name inside m_dir, and message is a fragment the error must contain.
        QTest::addColumn<QString>("importer");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        const QString markdown = QStringLiteral("Internal:Markdown");
        const QString folder = QStringLiteral("Internal:Folder");
        const QString opml = QStringLiteral("Internal:OPML");
        const QString mindMap = QStringLiteral("Internal:Mind Map");
        QTest::newRow("empty Markdown") << markdown << "empty" << "is empty";
        QTest::newRow("binary Markdown") << markdown << "binary" << "is not a UTF-8 text file";
        QTest::newRow("100 MB Markdown") << markdown << "huge.md" << "too large";
        QTest::newRow("Markdown through a broken link") << markdown << "dangling.md" << "cannot be read";
        QTest::newRow("Markdown from a pipe") << markdown << "pipe.md" << "not a regular file";
        QTest::newRow("a missing Markdown file") << markdown << "missing.md" << "cannot be read";
        QTest::newRow("2,000 nested Markdown headings") << markdown << "deep.md" << "levels deep";
        QTest::newRow("empty OPML") << opml << "empty" << "valid OPML";
        QTest::newRow("binary OPML") << opml << "binary" << "valid OPML";
        QTest::newRow("malformed OPML") << opml << "malformed.xml" << "valid OPML";
        QTest::newRow("OPML without a body") << opml << "nobody.opml" << "valid OPML";
        QTest::newRow("OPML declaring entities") << opml << "entities.xml" << "valid OPML";
        QTest::newRow("OPML with an external entity") << opml << "external.xml" << "valid OPML";
        QTest::newRow("OPML nested 100,000 levels") << opml << "deep.opml" << "valid OPML";
        QTest::newRow("OPML nested too deep for the outline") << opml << "toodeep.opml" << "levels deep";
        QTest::newRow("100 MB OPML") << opml << "huge.md" << "File open failed.";
        QTest::newRow("empty mind map") << mindMap << "empty" << "valid Mind Map";
        QTest::newRow("mind map without a node") << mindMap << "nomap.mm" << "valid Mind Map";
        QTest::newRow("mind map nested 100,000 levels") << mindMap << "deep.mm" << "valid Mind Map";
        // An empty regular file given to the folder importer must be refused for not being a
        // folder.
        QTest::newRow("a file given to the folder importer") << folder << "empty" << "is not a folder";
        QTest::newRow("a folder holding a pipe") << folder << "withpipe" << "not a regular file";
        QTest::newRow("a folder holding a broken link") << folder << "withlink" << "cannot be read";
        QTest::newRow("a folder holding a 100 MB text") << folder << "withhuge" << "too large";
    }

    void shouldRefuseWithAMessageAndLeaveTheOutlineAlone()
    {
        QFETCH(QString, importer);
        QFETCH(QString, input);
        QFETCH(QString, message);
        outlineModel model;
        // The model starts with one item; its XML and next free ID are recorded so the end can
        // show that a refused import left no trace, not even a consumed ID.
        model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Existing"), QStringLiteral("md")));
        const QByteArray before = model.saveToXML().data;
        const int nextID = model.nextAvailableID();

        auto object = importers::create(importer);
        QVERIFY(object);
        const ImportRunResult result = importFile(model, *object, path(input));
        QVERIFY(!result.ok);
        // On failure the printed message shows both the error and its detail.
        QVERIFY2(result.error.contains(message), qPrintable(result.error + u" / " + result.detail));
        QVERIFY(result.items.isEmpty());
        QCOMPARE(model.saveToXML().data, before);
        QCOMPARE(model.nextAvailableID(), nextID);
    }

    // Ten thousand level-2 headings, each followed by text, give one text item per heading, all at
    // the root because no target folder is set.
    void shouldImportTenThousandHeadings()
    {
        QByteArray many;
        for (int i = 0; i < 10000; ++i)
            many += "## Scene " + QByteArray::number(i) + "\nText of the scene.\n";
        QVERIFY(writeFile(path(QStringLiteral("many.md")), many));
        outlineModel model;
        markdownImporter importer;
        const ImportRunResult result = importFile(model, importer, path(QStringLiteral("many.md")));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.items.size(), 10000);
        QCOMPARE(model.rootItem()->childCount(), 10000);
        QVERIFY(result.items.last()->isText());
    }
};

QTEST_MAIN(tst_importbadinput)
#include "tst_importbadinput.moc"
