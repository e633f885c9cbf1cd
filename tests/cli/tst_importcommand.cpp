/*
 * Drives pellucidan-cli's import command as a child process against a copy of the bundled sample
 * project and against fresh projects, all inside one temporary folder with its own HOME and XDG
 * folders. A compile-then-import round trip is checked by turning both outlines into comparable
 * lines with outlineLines, while snapshot records bytes and modification times to prove that dry
 * runs, refused inputs and incremental imports leave files alone. initTestCase must run first,
 * since it fills m_environment and m_demo. The demo copy is shared by several tests, so the IDs
 * expected in the dry-run output depend on earlier tests not having added items to it.
 */
#include "common/testhelpers.h"

#include "core/compile/exportersettings.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

namespace {

using Run = testhelpers::CliRun;
using testhelpers::readFile;
using testhelpers::writeFile;

struct FileState
{
    // Bytes plus modification time in milliseconds since the epoch; the defaulted == compares
    // both, so a file rewritten with the same bytes but a later time still counts as changed.
    QByteArray content;
    qint64 modified = 0;
    bool operator==(const FileState &) const = default;
};

// Every file under root with its bytes and modification time.
QMap<QString, FileState> snapshot(const QString &root)
{
    QMap<QString, FileState> result;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        result.insert(QDir(root).relativeFilePath(path),
                      FileState{readFile(path), QFileInfo(path).lastModified().toMSecsSinceEpoch()});
    }
    return result;
}

// "depth type title words" per item; an empty text counts as a folder, since a heading with
// nothing under it comes back as one.
QStringList outlineLines(const QJsonObject &item, int depth = 0, bool compiledOnly = false)
{
    // One line per item, depth first, parents before children: an md child titled Scene with 120
    // words at depth 1 gives "1 md Scene 120", the same child with 0 words gives "1 folder Scene
    // 0", and any other type always shows 0 words. With compiledOnly, a child whose compile value
    // is 0 is skipped together with its whole subtree, because the continue comes before the
    // recursion.
    QStringList lines;
    for (const QJsonValue &value : item.value(QStringLiteral("children")).toArray()) {
        const QJsonObject child = value.toObject();
        if (compiledOnly && child.value(QStringLiteral("compile")).toInt() == 0)
            continue;
        const int words = child.value(QStringLiteral("wordCount")).toInt();
        QString type = child.value(QStringLiteral("type")).toString();
        if (type == u"md" && words == 0)
            type = QStringLiteral("folder");
        // arg(type, title) fills %2 and %3 in one call, so a title that itself contains %4 is not
        // taken for a placeholder; the word count then fills %4.
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(depth)
                         .arg(type, child.value(QStringLiteral("title")).toString())
                         .arg(type == u"md" ? words : 0));
        lines += outlineLines(child, depth + 1, compiledOnly);
    }
    return lines;
}

} // namespace

class tst_importcommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    QString m_demo;

    Run cli(const QStringList &arguments)
    {
        return testhelpers::runCli(arguments, m_environment, QByteArray(), 120000);
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The marker path is returned even when creation fails, with only a warning, so the failure
    // shows up in the caller's later assertions.
    QString newProject(const QString &name)
    {
        const QString marker = path(name + QStringLiteral(".plq"));
        const Run run = cli({QStringLiteral("new"), marker});
        if (run.status != 0)
            qWarning() << run.err;
        return marker;
    }

    QJsonObject outline(const QString &marker)
    {
        const Run run = cli({QStringLiteral("info"), marker});
        // A run that prints no JSON object yields an empty outline, which makes outlineLines
        // return an empty list.
        return QJsonDocument::fromJson(run.out).object().value(QStringLiteral("outline")).toObject();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        // HOME, config, data and runtime all point inside the temporary folder, so each CLI run
        // reads no user's settings and leaves nothing behind.
        m_environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/config")));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/data")));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("home/runtime")));
        QVERIFY(QDir().mkpath(path(QStringLiteral("home/runtime"))));
        // The runtime folder is made readable, writable and searchable by the owner only, the mode
        // expected of an XDG runtime folder.
        QFile::setPermissions(path(QStringLiteral("home/runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const QString source = QStringLiteral(PELLUCIDAN_SOURCE_DIR "/resources/sample-projects/");
        const QString name = QStringLiteral("The Glassblower's Winter");
        // The sample project is copied, marker and every file under its folder with subfolders
        // recreated, so that the tests that write to it never change the source tree.
        QVERIFY(QFile::copy(source + name + QStringLiteral(".plq"), path(name + QStringLiteral(".plq"))));
        QDirIterator it(source + name, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = path(name + u'/' + QDir(source + name).relativeFilePath(file));
            QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
            QVERIFY(QFile::copy(file, target));
        }
        m_demo = path(name + QStringLiteral(".plq"));
    }

    void shouldRoundTripTheDemoThroughMarkdown()
    {
        ExporterSettings settings;
        // Text titles are switched on so that the compiled Markdown carries a heading for each
        // text, which is what lets the import rebuild the items from it.
        settings.setSimpleFlag(ExporterSettings::ContentKey::TextTitle, true);
        QVERIFY(settings.saveFile(path(QStringLiteral("titles.json"))).ok);
        const QString book = path(QStringLiteral("book.md"));
        Run run = cli({QStringLiteral("compile"), m_demo, QStringLiteral("--format"), QStringLiteral("md"),
                       QStringLiteral("-o"), book, QStringLiteral("--settings"), path(QStringLiteral("titles.json"))});
        QVERIFY2(run.status == 0, run.err.constData());

        const QString target = newProject(QStringLiteral("roundtrip"));
        run = cli({QStringLiteral("import"), target, book, QStringLiteral("--importer"), QStringLiteral("markdown")});
        QVERIFY2(run.status == 0, run.err.constData());
        // The imported outline is compared only with the demo items that are compiled, since items
        // with compile 0 never reach the Markdown.
        QCOMPARE(outlineLines(outline(target)), outlineLines(outline(m_demo), 0, true));

        // Every printed line is one created item.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), outlineLines(outline(target)).size());
        const QJsonObject first = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(first.value(QStringLiteral("title")).toString(), QStringLiteral("Part One: Embers"));
        QCOMPARE(first.value(QStringLiteral("type")).toString(), QStringLiteral("folder"));
        QVERIFY(!first.value(QStringLiteral("id")).toString().isEmpty());
    }

    void shouldWriteOnlyNewAndChangedFiles()
    {
        const QString target = newProject(QStringLiteral("incremental"));
        writeFile(path(QStringLiteral("first.md")), "# One\nfirst text\n");
        QCOMPARE(cli({QStringLiteral("import"), target, path(QStringLiteral("first.md")), QStringLiteral("--importer"),
                      QStringLiteral("markdown")}).status, 0);
        const QString folder = path(QStringLiteral("incremental"));
        const auto before = snapshot(folder);
        QTest::qWait(20); // lets a rewritten file show a later time
        writeFile(path(QStringLiteral("second.md")), "# Two\nsecond text\n");
        const Run run = cli({QStringLiteral("import"), target, path(QStringLiteral("second.md")),
                             QStringLiteral("--importer"), QStringLiteral("markdown")});
        QVERIFY2(run.status == 0, run.err.constData());
        const auto after = snapshot(folder);
        // Every file that existed before must keep both its bytes and its time;
        // writing-history.txt is skipped because the import records its words there.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key() == QStringLiteral("writing-history.txt"))
                continue; // records the words the import added today
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" was rewritten")));
        }
        // Exactly one file is added: the item for the second text.
        QCOMPARE(after.size(), before.size() + 1);
    }

    void shouldWriteNothingOnADryRun()
    {
        const auto before = snapshot(path(QStringLiteral("The Glassblower's Winter")));
        writeFile(path(QStringLiteral("dry.opml")),
                  "<opml><body><outline text=\"Act\"><outline text=\"Scene\" _note=\"x\"/></outline></body></opml>");
        const Run run = cli({QStringLiteral("import"), m_demo, path(QStringLiteral("dry.opml")), QStringLiteral("--importer"),
                             QStringLiteral("opml"), QStringLiteral("--under"), QStringLiteral("1"), QStringLiteral("--dry-run")});
        QVERIFY2(run.status == 0, run.err.constData());
        // A dry run still prints what it would create, with the IDs it would assign: Act under
        // item 1, and Scene under Act; the snapshot comparison that follows proves nothing was
        // written.
        QCOMPARE(run.out, QByteArray("{\"id\":\"8\",\"parent\":\"1\",\"title\":\"Act\",\"type\":\"folder\"}\n"
                                     "{\"id\":\"9\",\"parent\":\"8\",\"title\":\"Scene\",\"type\":\"md\"}\n"));
        QCOMPARE(snapshot(path(QStringLiteral("The Glassblower's Winter"))), before);
    }

    void shouldRefuseBadInputAndLeaveTheProjectAlone_data()
    {
        QTest::addColumn<QString>("importer");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // One hundred thousand nested, never closed outline elements, built to test that deep
        // nesting is refused as invalid OPML rather than read.
        QByteArray deep = "<opml><body>";
        for (int i = 0; i < 100000; ++i)
            deep += "<outline text=\"x\">";
        QTest::newRow("malformed OPML") << "opml" << QByteArray("<opml><body>") << "valid OPML";
        QTest::newRow("empty Markdown") << "markdown" << QByteArray() << "is empty";
        QTest::newRow("binary Markdown") << "markdown" << QByteArray("\x00\x01\x02\xff", 4) << "UTF-8";
        QTest::newRow("OPML nested 100,000 levels") << "opml" << deep << "valid OPML";
        // The "<huge>" content is a signal, not the file's content: the test function replaces it
        // with a 100 MB file.
        QTest::newRow("100 MB Markdown") << "markdown" << QByteArray("<huge>") << "too large";
    }

    void shouldRefuseBadInputAndLeaveTheProjectAlone()
    {
        QFETCH(QString, importer);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString input = path(QStringLiteral("bad-input"));
        // Any earlier row's input is removed first, so resize and writeFile start from no file at
        // all.
        QFile::remove(input);
        if (content == "<huge>") {
            QFile file(input);
            // resize on an empty file extends it with zero bytes, producing the 100 MB input
            // without building it in memory.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(100LL * 1024 * 1024));
        } else {
            writeFile(input, content);
        }
        const auto before = snapshot(path(QStringLiteral("The Glassblower's Winter")));
        const Run run = cli({QStringLiteral("import"), m_demo, input, QStringLiteral("--importer"), importer});
        // Every refused input must give exit 1, nothing on stdout, exactly one stderr line naming
        // the problem and saying the project was not changed, and a byte-for-byte and
        // time-for-time identical demo project.
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QVERIFY2(run.err.contains("the project was not changed"), run.err.constData());
        QCOMPARE(snapshot(path(QStringLiteral("The Glassblower's Winter"))), before);
        QFile::remove(input);
    }

    void shouldExitTwoOnUsageErrors_data()
    {
        // The project and file names are relative and do not exist; exit 2 is still expected, so
        // the argument checks must come before any file is opened.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no importer") << QStringList{QStringLiteral("p.plq"), QStringLiteral("f.md")};
        QTest::newRow("unknown importer")
            << QStringList{QStringLiteral("p.plq"), QStringLiteral("f.md"), QStringLiteral("--importer"), QStringLiteral("word")};
        QTest::newRow("pandoc without a format")
            << QStringList{QStringLiteral("p.plq"), QStringLiteral("f.md"), QStringLiteral("--importer"), QStringLiteral("pandoc")};
        QTest::newRow("a format pandoc does not read here")
            << QStringList{QStringLiteral("p.plq"), QStringLiteral("f"), QStringLiteral("--importer"), QStringLiteral("pandoc"),
                           QStringLiteral("--format"), QStringLiteral("pdf")};
        QTest::newRow("an option without a value")
            << QStringList{QStringLiteral("p.plq"), QStringLiteral("d"), QStringLiteral("--importer"), QStringLiteral("folder"),
                           QStringLiteral("--option"), QStringLiteral("sortItems")};
        QTest::newRow("an option the importer lacks")
            << QStringList{QStringLiteral("p.plq"), QStringLiteral("d"), QStringLiteral("--importer"), QStringLiteral("folder"),
                           QStringLiteral("--option"), QStringLiteral("colour=red")};
        QTest::newRow("a choice not offered")
            << QStringList{QStringLiteral("p.plq"), QStringLiteral("m.mm"), QStringLiteral("--importer"), QStringLiteral("mindmap"),
                           QStringLiteral("--option"), QStringLiteral("importTipAs=Leaf")};
        QTest::newRow("a missing file argument")
            << QStringList{QStringLiteral("p.plq"), QStringLiteral("--importer"), QStringLiteral("markdown")};
    }

    void shouldExitTwoOnUsageErrors()
    {
        QFETCH(QStringList, arguments);
        const Run run = cli(QStringList{QStringLiteral("import")} + arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count('\n'), 1);
    }

    void shouldImportAFolderWithOptions()
    {
        const QString target = newProject(QStringLiteral("folders"));
        writeFile(path(QStringLiteral("tree/b.md")), "bee");
        writeFile(path(QStringLiteral("tree/a/inner.txt")), "inner");
        // ext=*.md keeps only b.md, so folder a stays empty and, having no text, shows as a folder
        // with 0 words, while --top-level-folder wraps everything in a folder named after tree.
        const Run run = cli({QStringLiteral("import"), target, path(QStringLiteral("tree")), QStringLiteral("--importer"),
                             QStringLiteral("folder"), QStringLiteral("--option"), QStringLiteral("separateFolderFiles=false"),
                             QStringLiteral("--option"), QStringLiteral("ext=*.md"), QStringLiteral("--top-level-folder")});
        QVERIFY2(run.status == 0, run.err.constData());
        QCOMPARE(outlineLines(outline(target)),
                 (QStringList{QStringLiteral("0 folder tree 0"), QStringLiteral("1 folder a 0"),
                              QStringLiteral("1 md b 1")}));
    }
};

QTEST_GUILESS_MAIN(tst_importcommand)
#include "tst_importcommand.moc"
