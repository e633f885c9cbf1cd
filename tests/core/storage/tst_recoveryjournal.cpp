// The crash-recovery journal: what is written, what a reader makes of a damaged, old or foreign
// journal, and what recovering it changes in a project.
#include "core/storage/journalfile.h"
#include "core/storage/journalrecovery.h"
#include "core/storage/loadsave.h"
#include "core/storage/recoveryjournal.h"
#include "common/testhelpers.h"
#include "sampleproject.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

namespace {
namespace O = Enums::Outline;

// Joins `words` numbered words with spaces: longText(3) is "word0 word1 word2". longText(3000) has
// 25889 characters: 50 for word0 to word9, 540 for word10 to word99, 6300 for word100 to word999,
// 16000 for word1000 to word2999, plus 2999 spaces.
QString longText(int words, const QString &word = QStringLiteral("word"))
{
    QStringList list;
    for (int i = 0; i < words; ++i)
        list.append(word + QString::number(i));
    return list.join(u' ');
}

QString entryText(const journalFile::Contents &contents, const QString &id, const QString &field)
{
    for (const journalFile::Entry &entry : contents.entries) {
        if (entry.id == id && entry.field == field)
            return entry.text;
    }
    return QStringLiteral("<none>");
}
} // namespace

class tst_RecoveryJournal : public QObject
{
    Q_OBJECT

private:
    // Made afresh in init and removed in cleanup, so every test and every row starts with no
    // journals and no project files.
    std::unique_ptr<QTemporaryDir> m_dir;

    // The folder handed to journals as theirs, inside the temporary folder.
    QString journals() const { return m_dir->filePath(QStringLiteral("journal")); }
    // Novel.plq at the top of the temporary folder, or in `folder` below it, which gives a second
    // project of the same name.
    QString marker(const QString &folder = QString()) const
    {
        return m_dir->filePath(folder.isEmpty() ? QStringLiteral("Novel.plq") : folder + QStringLiteral("/Novel.plq"));
    }

    // The sample project saved on disk; its files are "now".
    void saveSample(const QString &markerPath)
    {
        Project project;
        storagetest::buildSampleProject(project);
        project.setPath(markerPath);
        // The marker's folder is created first, for markers placed in a subfolder.
        QDir().mkpath(QFileInfo(markerPath).absolutePath());
        QVERIFY(saveProject(project, false).ok);
    }

    // A journal of `markerPath` as a writer leaves it, with records at the given time.
    QString writeJournal(const QString &markerPath, const QList<journalFile::Entry> &entries, qint64 time,
                         const QString &suffix = QStringLiteral("1.journal"), const QString &headerProject = QString())
    {
        // Magic, then a header naming the project (its canonical marker unless headerProject is
        // given), then one full record per entry; every record takes `time`, not the entry's own
        // time.
        QByteArray bytes = journalFile::magic()
            + journalFile::headerRecord(headerProject.isEmpty() ? journalFile::canonicalMarker(markerPath) : headerProject, time);
        for (const journalFile::Entry &entry : entries)
            bytes += journalFile::fullRecord(entry.id, entry.field, entry.text, time);
        // Named like a writer's journal of this marker: its baseName, a dash and the suffix, such
        // as "1.held.journal".
        const QString path = journals() + u'/' + journalFile::baseName(markerPath) + u'-' + suffix;
        writeFile(path, bytes);
        return path;
    }

private Q_SLOTS:
    // Test mode keeps anything read from standard locations apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    // GIVEN a sequence of edits of one field WHEN they are journalled THEN reading gives the
    // last text, and long texts are kept as changed ranges, not whole copies.
    void shouldReadBackTheLastTextOfEachField_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<bool>("ranges"); // the file is much smaller than whole copies would be
        // 25889 characters, so splitting at 5000 falls inside it.
        const QString base = longText(3000);
        QTest::newRow("a short text typed word by word")
            << QStringList{u"The"_qs, u"The keeper"_qs, u"The keeper waits."_qs} << false;
        QTest::newRow("words typed in the middle of a long text")
            << QStringList{base, base.left(5000) + u" storm "_qs + base.mid(5000),
                           base.left(5000) + u" storm rising "_qs + base.mid(5000)}
            << true;
        QTest::newRow("the end of a long text deleted")
            << QStringList{base, base.left(base.size() - 40), base.left(base.size() - 80)} << true;
        QTest::newRow("a long text replaced by a short one")
            << QStringList{base, u"Gone."_qs} << false;
        // Quotes, a backslash, a tab, CR LF and the control characters U+0001 and U+001F, each of
        // which must come back unchanged.
        const QString escaped = u"He said \"no\" \\ then\tleft\r\n"_qs + QChar(1) + QChar(0x1f) + u"/."_qs;
        QTest::newRow("quotes, backslashes and control characters, short and long")
            << QStringList{escaped, base + escaped, escaped + base + escaped} << false;
        QTest::newRow("non-Latin text and line breaks")
            << QStringList{u"Ἐν ἀρχῇ\nἦν"_qs, u"Ἐν ἀρχῇ ἦν\nὁ λόγος 😀"_qs,
                           u"Café naïve — “ὁ λόγος” 😀\n"_qs + longText(3000) + u" Ωmega ß 𝄞"_qs} << false;
    }

    void shouldReadBackTheLastTextOfEachField()
    {
        QFETCH(QStringList, versions);
        QFETCH(bool, ranges);
        RecoveryJournal journal;
        journal.start(marker(), journals());
        qint64 wholeCopies = 0;
        for (const QString &version : versions) {
            // The title is recorded again with the same text each round and must still read back.
            journal.record(u"4"_qs, u"text"_qs, version);
            journal.record(u"4"_qs, u"title"_qs, u"Scene"_qs);
            journal.waitForWrites(); // one batch per version
            // Sums what whole copies of every version would take, in UTF-8 bytes; for the
            // middle-insert row that is 25889 + 25896 + 25903 = 77688, so the file must stay under
            // 38844 bytes.
            wholeCopies += version.toUtf8().size();
        }
        const journalFile::Contents contents = journalFile::read(journal.path());
        // An empty damage message means the reader found nothing wrong.
        QVERIFY2(contents.damage.isEmpty(), qPrintable(contents.damage));
        QCOMPARE(contents.project, journalFile::canonicalMarker(marker()));
        QCOMPARE(entryText(contents, u"4"_qs, u"text"_qs), versions.constLast());
        QCOMPARE(entryText(contents, u"4"_qs, u"title"_qs), u"Scene"_qs);
        if (ranges)
            QVERIFY2(QFileInfo(journal.path()).size() < wholeCopies / 2, qPrintable(QString::number(QFileInfo(journal.path()).size())));
    }

    void shouldWriteAChangeWithinTwoSecondsWithoutBeingAsked()
    {
        QVERIFY(RecoveryJournal::defaultDelay <= 1000); // leaves the write a second of its own
        RecoveryJournal journal;
        journal.start(marker(), journals());
        QSignalSpy written(&journal, &RecoveryJournal::written);
        QElapsedTimer clock;
        clock.start();
        journal.record(u"2"_qs, u"text"_qs, u"Hello lighthouse"_qs);
        QVERIFY(!QFileInfo::exists(journal.path())); // nothing on the typing path
        // `written` must fire on its own, with no waitForWrites called here.
        QVERIFY(written.wait(10000));
        QCOMPARE(entryText(journalFile::read(journal.path()), u"2"_qs, u"text"_qs), u"Hello lighthouse"_qs);
        // The write may not come before the delay; 50 ms of slack covers timer precision.
        QVERIFY(clock.elapsed() >= RecoveryJournal::defaultDelay - 50);
    }

    void shouldCompactALargeJournalToTheLastRecordOfEachField()
    {
        RecoveryJournal journal;
        journal.start(marker(), journals());
        // Whole rewrites of a 40 kB text: every record is a full one.
        QString last;
        // Worked size: longText(5000, "v0-") is 38889 characters, 43889 in a two-digit round and
        // 48889 in a three-digit one; 160 rounds of whole copies add up to 7272240 bytes, so a
        // file holding every record in full would be over the 4 MiB allowed below.
        for (int i = 0; i < 160; ++i) {
            last = longText(5000, QStringLiteral("v%1-").arg(i));
            journal.record(u"4"_qs, u"text"_qs, last);
            // A small field changes each round, so compaction must keep the last record of two
            // fields, not one.
            journal.record(u"9"_qs, u"notes"_qs, QString::number(i));
            journal.waitForWrites();
        }
        QVERIFY2(QFileInfo(journal.path()).size() < 4 * 1024 * 1024, qPrintable(QString::number(QFileInfo(journal.path()).size())));
        const journalFile::Contents contents = journalFile::read(journal.path());
        QVERIFY(contents.damage.isEmpty());
        QCOMPARE(entryText(contents, u"4"_qs, u"text"_qs), last);
        QCOMPARE(entryText(contents, u"9"_qs, u"notes"_qs), u"159"_qs);
        // Compaction leaves no .tmp file behind.
        QVERIFY(!QFileInfo::exists(journal.path() + u".tmp"_qs));
    }

    void shouldRemoveTheFileOnDiscardAndStartAfreshAfterwards()
    {
        RecoveryJournal journal;
        journal.start(marker(), journals());
        journal.record(u"4"_qs, u"text"_qs, u"saved words"_qs);
        journal.waitForWrites();
        QVERIFY(QFileInfo::exists(journal.path()));
        // Discard is waited for like a write before the file is checked.
        journal.discard();
        journal.waitForWrites();
        QVERIFY(!QFileInfo::exists(journal.path()));
        journal.record(u"9"_qs, u"text"_qs, u"after the save"_qs);
        journal.waitForWrites();
        const journalFile::Contents contents = journalFile::read(journal.path());
        // Only the record made after the discard is in the new file; the earlier one did not come
        // back.
        QCOMPARE(contents.entries.size(), 1);
        QCOMPARE(entryText(contents, u"9"_qs, u"text"_qs), u"after the save"_qs);
    }

    // A damaged journal is read up to the damage; the rest is reported with its size.
    void shouldReadADamagedJournalUpToTheDamage_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reported");
        QTest::newRow("the last record torn by the crash") << "torn" << "cut short";
        QTest::newRow("a byte of the second record flipped") << "flipped" << "checksum";
        QTest::newRow("a length far beyond any record") << "huge" << "larger";
        QTest::newRow("a change beyond the end of its text") << "range" << "does not fit";
        QTest::newRow("a record for a field the format does not have") << "field" << "not understood";
    }

    void shouldReadADamagedJournalUpToTheDamage()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reported);
        // The good part: magic, header and one full record for item 2; goodEnd is the byte at
        // which the damage begins.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QByteArray bytes = journalFile::magic() + journalFile::headerRecord(journalFile::canonicalMarker(marker()), now)
            + journalFile::fullRecord(u"2"_qs, u"text"_qs, u"kept words"_qs, now);
        const qsizetype goodEnd = bytes.size();
        QByteArray second = journalFile::fullRecord(u"4"_qs, u"text"_qs, u"lost words"_qs, now);
        // Each row spoils the second record its own way: torn drops its last three bytes, flipped
        // toggles one bit of its fourth byte from the end, huge puts eight given bytes in front of
        // it, range writes a change record against item 2's ten-character text, and field names a
        // field outside the format.
        if (damage == u"torn")
            second.chop(3);
        else if (damage == u"flipped")
            second[second.size() - 4] = char(second.at(second.size() - 4) ^ 0x20);
        else if (damage == u"huge")
            second = QByteArray::fromHex("f0ffffff00000000") + second;
        else if (damage == u"range")
            second = journalFile::rangeRecord(u"2"_qs, u"text"_qs, now, 10, 8, 5, u"x"_qs);
        else if (damage == u"field")
            second = journalFile::fullRecord(u"4"_qs, u"ID"_qs, u"99"_qs, now);
        bytes += second;
        if (damage != u"torn") // a crash tears the last record only
            bytes += journalFile::fullRecord(u"9"_qs, u"text"_qs, u"after the damage"_qs, now);
        const QString path = journals() + u"/damaged.journal"_qs;
        writeFile(path, bytes);

        const journalFile::Contents contents = journalFile::read(path);
        QVERIFY(contents.opened);
        // Only item 2's record is read.
        QCOMPARE(contents.entries.size(), 1);
        QCOMPARE(entryText(contents, u"2"_qs, u"text"_qs), u"kept words"_qs);
        QVERIFY2(contents.damage.contains(reported), qPrintable(contents.damage));
        QCOMPARE(contents.damageOffset, goodEnd);
        // Everything from the damage to the end of the file counts as unread, the trailing good
        // record included.
        QCOMPARE(contents.unreadBytes, bytes.size() - goodEnd);
    }

    void shouldRefuseAFileThatIsNoJournal()
    {
        const QString path = journals() + u"/other.journal"_qs;
        // A file of foreign bytes is not opened at all and yields no entries.
        writeFile(path, QByteArray("PK\x03\x04 not a journal at all"));
        const journalFile::Contents contents = journalFile::read(path);
        QVERIFY(!contents.opened);
        QVERIFY(contents.entries.isEmpty());
    }

    // Which journals are offered when a project opens.
    void shouldOfferOnlyJournalsNewerThanTheProjectsFilesOfThatProject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("logged"); // a log line that must appear, or empty
        QTest::newRow("newer than the files") << "newer" << true << "";
        QTest::newRow("older than the files") << "older" << false << "older than the project's files";
        QTest::newRow("older but kept by the writer for later") << "held" << true << "";
        QTest::newRow("of another project with the same name") << "foreign" << false << "belongs to";
        QTest::newRow("damaged after its first record") << "damaged" << true << "damaged at byte";
    }

    void shouldOfferOnlyJournalsNewerThanTheProjectsFilesOfThatProject()
    {
        QFETCH(QString, kind);
        QFETCH(bool, offered);
        QFETCH(QString, logged);
        saveSample(marker());
        // Records are stamped against the newest project file time: 60000 ms before it for the
        // older and held rows, 1000 ms after it for the others.
        const qint64 newest = journalRecovery::newestProjectFileTime(marker());
        QVERIFY(newest > 0);
        const qint64 time = kind == u"older" || kind == u"held" ? newest - 60000 : newest + 1000;
        const QList<journalFile::Entry> entries = {{u"2"_qs, u"text"_qs, u"Hello world, and the storm"_qs, time}};
        QString path;
        if (kind == u"foreign") {
            // Same name, other folder, and a file name that clashes with ours.
            saveSample(marker(u"elsewhere"_qs));
            path = writeJournal(marker(), entries, time, u"1.journal"_qs, journalFile::canonicalMarker(marker(u"elsewhere"_qs)));
        } else if (kind == u"held") {
            // The .held suffix keeps an older journal offered.
            path = writeJournal(marker(), entries, time, u"1.held.journal"_qs);
        } else {
            path = writeJournal(marker(), entries, time);
        }
        if (kind == u"damaged") {
            // Appends a second entry record cut two bytes short, right after the first good one.
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(journalFile::fullRecord(u"4"_qs, u"text"_qs, u"lost"_qs, time).chopped(2));
        }
        if (!logged.isEmpty())
            QTest::ignoreMessage(kind == u"damaged" ? QtWarningMsg : QtInfoMsg, QRegularExpression(QRegularExpression::escape(logged)));

        const journalRecovery::Scan scan = journalRecovery::scan(marker(), journals());
        // The scan lists the journal in every case; only offeredPaths depends on the row.
        QCOMPARE(scan.journals.size(), 1);
        QCOMPARE(scan.offeredPaths(), offered ? QStringList{path} : QStringList());
        Project project;
        project.setPath(marker());
        QVERIFY(loadProject(project, marker()).opened);
        // changesFor compares the offered journals with the project just loaded, so the current
        // text comes from the saved sample and the recovered one from the journal.
        const QList<journalRecovery::Change> changes = journalRecovery::changesFor(project, scan);
        QCOMPARE(changes.size(), offered ? 1 : 0);
        if (offered) {
            QCOMPARE(changes.first().current, u"Hello world"_qs);
            QCOMPARE(changes.first().recovered, u"Hello world, and the storm"_qs);
        }
        QVERIFY(QFileInfo::exists(path)); // ignored, never removed behind the writer's back
    }

    void shouldRecoverChangedFieldsAndBringBackTextsTheProjectLacks()
    {
        saveSample(marker());
        // One second after the newest project file, so the journal is offered.
        const qint64 time = journalRecovery::newestProjectFileTime(marker()) + 1000;
        writeJournal(marker(), {{u"2"_qs, u"text"_qs, u"Hello world"_qs, time}, // as in the files: nothing to do
                                {u"4"_qs, u"text"_qs, u"Fourth, rewritten."_qs, time},
                                {u"10"_qs, u"notes"_qs, u"new notes"_qs, time},
                                {u"77"_qs, u"title"_qs, u"Written after the save"_qs, time},
                                {u"77"_qs, u"text"_qs, u"A scene nobody saved."_qs, time},
                                {u"78"_qs, u"title"_qs, u"An empty folder"_qs, time}},
                     time);
        Project project;
        project.setPath(marker());
        QVERIFY(loadProject(project, marker()).opened);
        // Top-level row count before recovery, to see how many items recovery adds.
        const int before = project.mdlOutline()->rowCount();
        const QList<journalRecovery::Change> changes =
            journalRecovery::changesFor(project, journalRecovery::scan(marker(), journals()));
        QCOMPARE(changes.size(), 4);
        // apply returns how many changes it made, here all four.
        QCOMPARE(journalRecovery::apply(project, changes), 4);
        QCOMPARE(project.mdlOutline()->getItemByID(u"4"_qs)->text(), u"Fourth, rewritten."_qs);
        QCOMPARE(project.mdlOutline()->getItemByID(u"10"_qs)->data(O::notes).toString(), u"new notes"_qs);
        // One new top-level item, the unsaved scene, added as the root's last child with the
        // recovered title and text.
        QCOMPARE(project.mdlOutline()->rowCount(), before + 1);
        const outlineItem *added = project.mdlOutline()->rootItem()->children().constLast();
        QCOMPARE(added->title(), u"Written after the save"_qs);
        QCOMPARE(added->text(), u"A scene nobody saved."_qs);
        QVERIFY(added->ID() != u"77"_qs || !project.mdlOutline()->getItemByID(u"77"_qs, added));
    }
};

QTEST_MAIN(tst_RecoveryJournal)
#include "tst_recoveryjournal.moc"
