/*
 * Tests that each save records the day's writing figures and that a fresh load reads them back,
 * for a project stored as a folder and as a zip archive. The helpers save the sample project and
 * reopen it with settings reset and the tracker's clock pinned to one moment. They also read the
 * history member straight from disk or plant content into it. Each test edits text through the
 * outline model, saves, and checks the day in memory and after reopening. Content in the member
 * that cannot be read as a history must give exactly one load warning, and the tests check what a
 * later save then stores.
 */
#include "core/models/outlinemodel.h"
#include "core/stats/projectcounts.h"
#include "core/stats/projecthistory.h"
#include "core/stats/writinghistory.h"
#include "core/storage/loadsave.h"
#include "core/storage/ziparchive.h"
#include "common/testhelpers.h"
#include "core/storage/sampleproject.h"
#include "common/testpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace storagetest;
using testhelpers::readFile;
using testhelpers::writeFile;
namespace O = Enums::Outline;

namespace {

// A fixed moment, so every save in these tests lands on the same day however long the run takes.
const QDateTime fixedNow(QDate(2025, 3, 31), QTime(10, 0));
const QDate today = fixedNow.date();
const QString member = QStringLiteral("writing-history.txt");

// Joins `count` copies of `word` with single spaces, so the word count is exact; count 3 gives
// "word word word".
QString words(int count, const QString &word = QStringLiteral("word"))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(word);
    return list.join(QLatin1Char(' '));
}

// The sample project saved at `path`, in the form asked.
void saveSample(const QString &path, bool zip)
{
    Project project;
    buildSampleProject(project);
    project.setPath(path);
    QVERIFY(saveProject(project, zip).ok);
}

// Settings are reset so nothing carries over between tests. The clock is pinned before
// loadProject, so the tracker sees the fixed moment from the load onward.
ProjectLoadResult open(Project &project, const QString &path)
{
    settings().reset();
    project.writingTracker().setClock([] { return fixedNow; });
    return loadProject(project, path);
}

// The history member as the project on disk holds it: a file beside the marker, or an entry.
QByteArray storedMember(const QString &path, bool zip)
{
    // In a folder project the member lives in the "P" folder beside the P.plq marker; a missing
    // file reads as empty bytes.
    if (!zip) {
        const QString file = QFileInfo(path).absolutePath() + QStringLiteral("/P/") + member;
        return QFileInfo::exists(file) ? readFile(file) : QByteArray();
    }
    // In an archive the first entry with the member's name is returned; no such entry gives empty
    // bytes.
    for (const auto &[name, bytes] : readZipArchive(readFile(path)).entries) {
        if (name == member)
            return bytes;
    }
    return {};
}

// For an archive, all entries are read back, the member is appended and the whole archive is
// rewritten in place.
void putMember(const QString &path, bool zip, const QByteArray &bytes)
{
    if (!zip)
        return writeFile(QFileInfo(path).absolutePath() + QStringLiteral("/P/") + member, bytes);
    ZipEntries entries = readZipArchive(readFile(path)).entries;
    entries.append({member, bytes});
    writeFile(path, buildZipArchive(entries).bytes);
}

} // namespace

class tst_ProjectHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the user's real settings and data are
    // not touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void shouldRecordTheDayAtEverySave_data()
    {
        QTest::addColumn<bool>("zip");
        QTest::newRow("folder") << false;
        QTest::newRow("archive") << true;
    }

    // Additions, deletions, a paste of 5,000 words and its undo, a text added and removed:
    // after each save the day holds the words added, the words written and the project's total,
    // in memory and on disk.
    void shouldRecordTheDayAtEverySave()
    {
        QFETCH(bool, zip);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("P.plq"));
        saveSample(path, zip);
        QVERIFY2(storedMember(path, zip).isEmpty(), "a save without writing stores no history");

        Project project;
        QVERIFY(open(project, path).opened);
        outlineModel *outline = project.mdlOutline();
        // Looks a text up by its outline ID.
        auto text = [outline](const char *id) { return outline->getItemByID(QString::fromLatin1(id)); };
        QString newID;
        // Written is the day's net change in words, while added only grows. 120 typed gives
        // 120/120. Deleting 20 drops written to 100 and leaves added at 120. Pasting 5,000 gives
        // 5100/5120. Undoing the paste takes written back to 100, but added keeps 5120.
        struct Step
        {
            const char *what;
            std::function<void()> edit;
            int written;
            int added;
        };
        const QList<Step> steps = {
            {"120 words typed", [&] { text("2")->setData(O::text, QString(QStringLiteral("Hello world ") + words(120))); }, 120, 120},
            {"20 of them deleted", [&] { text("2")->setData(O::text, QString(QStringLiteral("Hello world ") + words(100))); }, 100, 120},
            {"5,000 words pasted", [&] { text("4")->setData(O::text, QString(QStringLiteral("Fourth. ") + words(5000, QStringLiteral("paste")))); }, 5100, 5120},
            {"the paste undone", [&] { text("4")->setData(O::text, QStringLiteral("Fourth.")); }, 100, 5120},
            {"a new text of 30 words", [&] {
                 outlineItem *added = addItem(outline->rootItem(), QStringLiteral("New"), QStringLiteral("md"));
                 added->setData(O::text, words(30));
                 newID = added->ID();
             }, 130, 5150},
            {"that text removed", [&] { outline->removeIndex(outline->getIndexByID(newID)); }, 100, 5150},
            {"nothing changed", [] {}, 100, 5150},
        };
        for (const Step &step : steps) {
            step.edit();
            QVERIFY2(saveProject(project, zip).ok, step.what);
            // The total comes from the root item's word count after the edit, so it follows the
            // project rather than a fixed number; minutes are expected to stay 0.
            const WritingDay expected{outline->rootItem()->wordCount(), step.written, step.added, 0};
            QVERIFY2(project.writingTracker().history().day(today) == expected, step.what);
            Project again;
            // A separate Project reads the saved member, so this checks the disk and not only
            // memory.
            QVERIFY(open(again, path).opened);
            QVERIFY2(again.writingTracker().history().day(today) == expected, step.what);
            // Every save falls on the pinned day, so each save updates one entry instead of adding
            // days.
            QCOMPARE(again.writingTracker().history().days().size(), 1);
        }
    }

    void shouldLoadAProjectWithoutAHistoryAndStartOneWhenWordsAreWritten()
    {
        QTemporaryDir dir;
        // Copies the stored complete project, its folder and its .plq marker, into a temporary
        // directory, so the test data itself is never changed.
        QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), testpaths::testData(u"/projects/complete"),
                                                         testpaths::testData(u"/projects/complete.plq"), dir.path()}) == 0);
        const QString path = dir.filePath(QStringLiteral("complete.plq"));
        const QString file = dir.filePath(QStringLiteral("complete/") + member);
        Project project;
        const ProjectLoadResult loaded = open(project, path);
        QVERIFY(loaded.opened);
        // A project that has never stored a history loads with no warnings and an empty history.
        QCOMPARE(loaded.warnings, QStringList());
        QVERIFY(project.writingTracker().history().isEmpty());
        QVERIFY(saveProject(project, false).ok);
        // A save with no words written must not create the history file.
        QVERIFY(!QFileInfo::exists(file));

        const QHash<QString, int> texts = projectCounts::wordsPerText(project.mdlOutline()->rootItem());
        // Any text that has a word count will do; the first key of the hash picks one.
        outlineItem *item = project.mdlOutline()->getItemByID(texts.keys().first());
        // Appending three words must appear as 3 written on today.
        item->setData(O::text, QString(item->text() + QStringLiteral(" three more words")));
        QVERIFY(saveProject(project, false).ok);
        // The file is parsed straight from disk, apart from the tracker that wrote it.
        const auto [stored, parsed] = WritingHistory::parse(QString::fromUtf8(readFile(file)));
        QCOMPARE(stored.day(today).written, 3);
    }

    void shouldKeepWhatItCannotReadAsAHistory_data()
    {
        QTest::addColumn<bool>("zip");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("keptAsIs");
        // Recognised by its heading, with a good first day and a third line whose date cannot be
        // read.
        const QByteArray damaged = "# Pellucidan writing history\n2025-03-01 100 100 100 5\n2025-03-0x 1 1 1 1\n";
        QTest::newRow("a damaged line is skipped and the rest recorded")
            << false << damaged << "writing-history.txt: line 3 skipped" << false;
        // A file of the same name without the heading is treated as the writer's own and must
        // survive saves.
        QTest::newRow("the writer's own notes of that name stay as they are")
            << false << QByteArray("Notes on the history of glass\n") << "is not a writing history" << true;
        QTest::newRow("the same in an archive") << true << QByteArray("Notes on the history of glass\n")
                                                << "is not a writing history" << true;
        // The length 33 is passed explicitly so the embedded zero byte and the bytes after it stay
        // in the array.
        QTest::newRow("bytes that are not text stay as they are")
            << false << QByteArray("# Pellucidan writing history\n\xff\xfe\x00\x01", 33) << "is not a writing history" << true;
    }

    void shouldKeepWhatItCannotReadAsAHistory()
    {
        QFETCH(bool, zip);
        QFETCH(QByteArray, content);
        QFETCH(QString, warning);
        QFETCH(bool, keptAsIs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("P.plq"));
        saveSample(path, zip);
        putMember(path, zip, content);

        Project project;
        const ProjectLoadResult loaded = open(project, path);
        QVERIFY(loaded.opened);
        // One unreadable member gives exactly one warning.
        QCOMPARE(loaded.warnings.size(), 1);
        QVERIFY2(loaded.warnings.first().contains(warning), qPrintable(loaded.warnings.first()));
        // Text "2" is replaced by 40 words, so the save has words to record and must decide what
        // to do with the member.
        project.mdlOutline()->getItemByID(QStringLiteral("2"))->setData(O::text, words(40));
        QVERIFY(saveProject(project, zip).ok);
        const QByteArray stored = storedMember(path, zip);
        // Content kept as is must be byte-identical after the save.
        if (keptAsIs) {
            QCOMPARE(stored, content);
        } else {
            // A recognised but damaged history is rewritten cleanly: the re-parse has no warnings,
            // the good day survives and today is added with a net 38 written.
            const auto [history, parsed] = WritingHistory::parse(QString::fromUtf8(stored));
            QCOMPARE(parsed.warnings, QStringList());
            QCOMPARE(history.day(QDate(2025, 3, 1)), (WritingDay{100, 100, 100, 5}));
            QCOMPARE(history.day(today).written, 38);
        }
    }
};

QTEST_MAIN(tst_ProjectHistory)
#include "tst_projecthistory.moc"
