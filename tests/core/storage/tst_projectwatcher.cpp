/*
 * Checks ProjectWatcher against real file-system changes in a fresh temporary folder holding three
 * member files and an editor's swap file beside them. The data-driven test repeats each kind of
 * change under both the folder and the file mechanisms and checks whether `changed` fires after a
 * 20 ms quiet interval. The second test watches again after a save-like folder replacement and
 * expects reports only from the new folder.
 */
#include "core/storage/projectwatcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// True only when the file opened and every byte was written; WriteOnly truncates a file that
// already exists.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Paths relative to the temporary folder; the last one, the scene file, is what the stop and
// re-watch checks rewrite.
const QStringList members = {u"infos.txt"_s, u"outline/0-Chapter/folder.txt"_s, u"outline/0-Chapter/0-Scene.md"_s};

} // namespace

// Lets Mechanism be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(ProjectWatcher::Mechanism)

class tst_projectwatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before every row; replacing the pointer deletes the previous folder, so no row sees
        // another's files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath(u"outline/0-Chapter"_s));
        for (const QString &member : members)
            QVERIFY(writeFile(path(member), "first\n"));
        // The swap file is not a member, and the row that writes it expects no report.
        QVERIFY(writeFile(path(u"outline/0-Chapter/.0-Scene.md.swp"_s), "editor's own\n"));
    }

    // GIVEN an open project's files watched WHEN another program changes them THEN the change
    // is reported once things are quiet, and a file of no concern to the project is not.
    void shouldReportChangesToMembersAndTheirFolders_data()
    {
        QTest::addColumn<ProjectWatcher::Mechanism>("mechanism");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reported");
        const std::pair<ProjectWatcher::Mechanism, const char *> mechanisms[] = {
            {ProjectWatcher::Mechanism::Folders, "folders watched"}, {ProjectWatcher::Mechanism::Files, "files watched"}};
        for (const auto &[mechanism, name] : mechanisms) {
            // Prefixes each row tag with the mechanism, for example "files watched: a member
            // deleted".
            const auto row = [name](const char *what) -> QTestData & { return QTest::addRow("%s: %s", name, what); };
            row("a member written in place") << mechanism << u"write outline/0-Chapter/0-Scene.md"_s << true;
            row("a member at the top written in place") << mechanism << u"write infos.txt"_s << true;
            row("a member replaced by a rename") << mechanism << u"replace outline/0-Chapter/0-Scene.md"_s << true;
            row("a member deleted") << mechanism << u"delete outline/0-Chapter/folder.txt"_s << true;
            row("a file added beside the members") << mechanism << u"write outline/0-Chapter/1-New.md"_s << true;
            row("a member's folder renamed") << mechanism << u"rename outline/0-Chapter"_s << true;
            row("a folder added to the outline") << mechanism << u"mkdir outline/1-Chapter"_s << true;
            row("another program's file written in place")
                << mechanism << u"write outline/0-Chapter/.0-Scene.md.swp"_s << false;
            row("nothing watched any more") << mechanism << u"stop"_s << false;
        }
    }

    void shouldReportChangesToMembersAndTheirFolders()
    {
        QFETCH(ProjectWatcher::Mechanism, mechanism);
        QFETCH(QString, change);
        QFETCH(bool, reported);
        ProjectWatcher watcher(nullptr, mechanism);
#if defined(Q_OS_LINUX)
        // Only on Linux must the watcher use the mechanism it was asked for.
        QCOMPARE(watcher.mechanism(), mechanism);
#endif
        // A 20 ms quiet interval keeps reports quick; the 300 ms of silence waited for below is
        // far longer.
        watcher.setQuietInterval(20);
        watcher.watch(m_dir->path(), members);
        // The spy exists only from here, so anything emitted while watching started is not
        // counted.
        QSignalSpy changed(&watcher, &ProjectWatcher::changed);
        // The change reads as a verb and a relative path: "write infos.txt" gives the verb "write"
        // and the full path of infos.txt.
        const QString verb = change.section(u' ', 0, 0);
        const QString target = path(change.section(u' ', 1));
        if (verb == u"write") {
            QVERIFY(writeFile(target, "theirs\n"));
        } else if (verb == u"replace") {
            // Replace writes the new bytes elsewhere first, then removes the member and renames
            // the new file onto its path.
            QVERIFY(writeFile(path(u"elsewhere.tmp"_s), "theirs\n"));
            QVERIFY(QFile::remove(target));
            QVERIFY(QFile::rename(path(u"elsewhere.tmp"_s), target));
        } else if (verb == u"delete") {
            QVERIFY(QFile::remove(target));
        } else if (verb == u"mkdir") {
            QVERIFY(QDir().mkdir(target));
        } else if (verb == u"rename") {
            QVERIFY(QDir().rename(target, target + u"-renamed"_s));
        } else if (verb == u"stop") {
            // After stop, even a member written in place must stay unreported.
            watcher.stop();
            QVERIFY(writeFile(path(members.constLast()), "theirs\n"));
        }
        // A report must arrive within 5 s; for rows expecting none, 300 ms of silence is taken as
        // none.
        if (reported)
            QVERIFY(changed.wait(5000));
        else
            QVERIFY(!changed.wait(300));
    }

    // GIVEN a save that replaced a member's folder WHEN the files are watched again THEN a
    // change in the new folder is reported, and nothing from the old one.
    void shouldFollowAFolderReplacedBetweenTwoWatches()
    {
        ProjectWatcher watcher;
        watcher.setQuietInterval(20);
        watcher.watch(m_dir->path(), members);
        QSignalSpy changed(&watcher, &ProjectWatcher::changed);
        const QString chapter = path(u"outline/0-Chapter"_s);
        // Acts as a save would: the chapter folder moves to "0-Chapter.old" and a new one is
        // filled with the two chapter members, skipping infos.txt.
        QVERIFY(QDir().rename(chapter, chapter + u".old"_s));
        QVERIFY(QDir().mkpath(chapter));
        for (const QString &member : members.mid(1))
            QVERIFY(writeFile(path(member), "saved\n"));
        // The first watch reports this replacement itself.
        QVERIFY(changed.wait(5000));
        // Watching the same members again must bind to the new folder; the spy is cleared so only
        // later changes count.
        watcher.watch(m_dir->path(), members);
        changed.clear();
        // Writing into the old folder must stay silent, and then writing the new scene file must
        // be reported.
        QVERIFY(writeFile(chapter + u".old/0-Scene.md"_s, "old folder\n"));
        QVERIFY(!changed.wait(300));
        QVERIFY(writeFile(path(members.constLast()), "theirs\n"));
        QVERIFY(changed.wait(5000));
    }

private:
    // Joins a member path to the current temporary folder.
    QString path(const QString &relative) const { return m_dir->path() + u'/' + relative; }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(tst_projectwatcher)
#include "tst_projectwatcher.moc"
