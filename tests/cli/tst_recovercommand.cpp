// pellucidan-cli recover, and check and info with conflict copies in the project folder.
#include "core/storage/journalfile.h"
#include "core/storage/journalrecovery.h"
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

class tst_RecoverCommand : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so init can create a new temporary folder for each test and cleanup can
    // delete it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_marker;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The journal folder as it falls under the XDG_DATA_HOME set by environment(); journals
    // written here are the ones the CLI's recover command reads.
    QString journals() const { return path(QStringLiteral("home/data/pellucidan/pellucidan/journal")); }

    // Points HOME and the XDG folders into the test's temporary folder, so each child's data,
    // configuration and journals stay inside it. The offscreen platform lets the CLI run without a
    // display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("home/runtime")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    testhelpers::CliRun cli(const QStringList &arguments) const { return testhelpers::runCli(arguments, environment()); }

    // A failed info run parses to an empty object.
    QJsonObject info() const { return QJsonDocument::fromJson(cli({QStringLiteral("info"), m_marker}).out).object(); }

    // The ID of the first text of the outline.
    QString firstTextID() const
    {
        // Breadth-first walk of the info outline that returns the first item whose type is "md",
        // or an empty string when there is none.
        QList<QJsonObject> pending = {info().value(u"outline").toObject()};
        while (!pending.isEmpty()) {
            const QJsonObject item = pending.takeFirst();
            if (item.value(u"type").toString() == u"md")
                return item.value(u"ID").toString();
            for (const QJsonValue &child : item.value(u"children").toArray())
                pending.append(child.toObject());
        }
        return {};
    }

    // A journal as a crashed window leaves it, newer than the project's files.
    QString writeJournal(const QString &id, const QString &text)
    {
        // The journal is named after the marker's base name and holds the magic bytes, a header
        // tied to the canonical marker, and one full record that sets the item's text column.
        const qint64 time = journalRecovery::newestProjectFileTime(m_marker) + 1000;
        const QString file = journals() + u'/' + journalFile::baseName(m_marker) + u"-crashed.journal"_qs;
        writeFile(file, journalFile::magic() + journalFile::headerRecord(journalFile::canonicalMarker(m_marker), time)
                            + journalFile::fullRecord(id, u"text"_qs, text, time));
        return file;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built"); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_marker = path(QStringLiteral("Novel.plq"));
        const auto created = cli({QStringLiteral("new"), m_marker, QStringLiteral("--template"), QStringLiteral("Short Story")});
        QVERIFY2(created.status == 0, created.err.constData());
    }

    void cleanup() { m_dir.reset(); }

    void shouldListRecoverAndRemoveWhatTheJournalHolds()
    {
        // With no journal present, recover exits 1.
        QCOMPARE(cli({u"recover"_qs, m_marker}).status, 1); // nothing yet
        const QString id = firstTextID();
        QVERIFY(!id.isEmpty());
        const QString journal = writeJournal(id, u"The keeper climbed the stairs in the storm."_qs);

        const auto listed = cli({u"recover"_qs, m_marker});
        QVERIFY2(listed.status == 0, listed.err.constData());
        QVERIFY2(listed.out.contains(QByteArray("item " + id.toUtf8())) && listed.out.contains("text")
                     && listed.out.contains("The keeper climbed the stairs"),
                 listed.out.constData());
        QVERIFY(QFileInfo::exists(journal)); // listing changes nothing

        // --apply writes the journal's text into the project and deletes the journal, after which
        // there is again nothing to recover.
        const auto applied = cli({u"recover"_qs, m_marker, u"--apply"_qs});
        QVERIFY2(applied.status == 0, applied.err.constData());
        QVERIFY(!QFileInfo::exists(journal));
        QVERIFY(QJsonDocument(info()).toJson().contains("The keeper climbed the stairs in the storm."));
        QCOMPARE(cli({u"recover"_qs, m_marker}).status, 1);
    }

    void shouldDiscardTheJournalWithoutTouchingTheProject()
    {
        // The whole info JSON is the snapshot, so any change that discard made to the project
        // would show.
        const QByteArray before = QJsonDocument(info()).toJson();
        const QString journal = writeJournal(firstTextID(), u"Words nobody wants."_qs);
        const auto discarded = cli({u"recover"_qs, m_marker, u"--discard"_qs});
        QVERIFY2(discarded.status == 0, discarded.err.constData());
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(QJsonDocument(info()).toJson(), before);
        QCOMPARE(cli({u"recover"_qs, m_marker, u"--discard"_qs}).status, 1);
        // --apply and --discard together are a usage error, status 2.
        QCOMPARE(cli({u"recover"_qs, m_marker, u"--apply"_qs, u"--discard"_qs}).status, 2);
    }

    void shouldReportADamagedJournalAndRecoverWhatPrecedesTheDamage()
    {
        const QString journal = writeJournal(firstTextID(), u"Kept before the damage."_qs);
        QFile file(journal);
        QVERIFY(file.open(QIODevice::Append));
        // Appends 27 bytes that do not form a readable record after the valid one.
        file.write("\x10\x00\x00\x00garbage-garbage-garbage", 27);
        file.close();
        const auto listed = cli({u"recover"_qs, m_marker});
        // The damage is only reported: recover still exits 0, warns on stderr and lists the record
        // written before it.
        QCOMPARE(listed.status, 0);
        QVERIFY2(listed.err.contains("damaged") && listed.err.contains("bytes after it could not be read"), listed.err.constData());
        QVERIFY(listed.out.contains("Kept before the damage."));
    }

    void shouldNameEachConflictCopyInCheckAndInfo()
    {
        QCOMPARE(cli({u"check"_qs, m_marker}).status, 0);
        const QString folder = path(u"Novel"_qs);
        // A conflict copy sits beside a member, named after that member with extra text in
        // parentheses.
        const QString copy = u"infos (Anna's conflicted copy 2026-12-17 101010).txt"_qs;
        writeFile(folder + u'/' + copy, "Title: Theirs\n");
        const auto checked = cli({u"check"_qs, m_marker});
        // check exits 1 and names both the copy and the member it is a copy of.
        QCOMPARE(checked.status, 1);
        QVERIFY2(checked.err.contains(copy.toUtf8()) && checked.err.contains("of infos.txt"), checked.err.constData());

        const QJsonArray conflicts = info().value(u"conflicts").toArray();
        QCOMPARE(conflicts.size(), 1);
        const QJsonObject entry = conflicts.first().toObject();
        QCOMPARE(entry.value(u"member").toString(), u"infos.txt"_qs);
        QCOMPARE(entry.value(u"copy").toString(), copy);
        // The size 14 is the byte length of "Title: Theirs\n": 13 characters plus the newline.
        QCOMPARE(entry.value(u"size").toInt(), 14);
        QVERIFY(QDateTime::fromString(entry.value(u"time").toString(), Qt::ISODate).isValid());
    }
};

// The tests start no GUI in this process, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(tst_RecoverCommand)
#include "tst_recovercommand.moc"
