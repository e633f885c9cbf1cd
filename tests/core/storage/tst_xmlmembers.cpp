// The XML members are written by two writers (libxml2's for plots.xml and world.opml, the item
// XML form for revisions.xml) that share one cleaner: whatever a text holds, each member must
// read back, and the same characters must be dropped in both.

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"
#include "core/storage/projectreader.h"
#include "core/storage/projectwriter.h"
#include "sampleproject.h"

#include <QStandardPaths>
#include <QTest>

namespace {

// Appends one code point at a time, so a character above U+FFFF becomes a surrogate pair: {'x',
// 0x1F600, 'y'} gives four UTF-16 units.
QString fromUcs4(std::initializer_list<char32_t> codePoints)
{
    QString text;
    for (const char32_t c : codePoints)
        text.append(QString::fromUcs4(&c, 1));
    return text;
}

// Keys each member's bytes by its path, which is the form readProjectMembers takes back below. If
// two members share a path, QHash::insert keeps the later one.
QHash<QString, QByteArray> membersOf(Project &project)
{
    QHash<QString, QByteArray> files;
    for (const ProjectMember &member : buildProjectContent(project).members)
        files.insert(member.path, member.content);
    return files;
}

} // namespace

class tst_xmlmembers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In test mode, QStandardPaths returns locations kept only for tests, so anything it resolves
    // during the run stays apart from the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void shouldDropOnlyWhatXmlCannotHoldInEveryXmlMember_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A high surrogate with no low surrogate after it is not a code point, so fromUcs4 cannot
        // build it. QChar holds the single UTF-16 unit directly instead.
        const QString lone = QString(QChar(0xD800));
        // Each row's text goes into all three members, and expected is what every one of them must
        // read back. NUL, U+0001 and U+001F fall outside the characters XML 1.0 allows.
        QTest::newRow("a NUL and the other C0 controls go")
            << QStringLiteral("a") + QChar(0) + QChar(1) + QChar(0x1F) + QStringLiteral("b") << QStringLiteral("ab");
        QTest::newRow("vertical tab and form feed go") << QStringLiteral("a\vb\fc") << QStringLiteral("abc");
        // These three are the only C0 controls that XML 1.0 allows, so the cleaner must leave them
        // in place.
        QTest::newRow("tab, line feed and carriage return stay")
            << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\tb\nc\rd");
        // XML 1.0 allows U+007F and U+0080 to U+009F, so these must survive even though they are
        // control characters.
        QTest::newRow("DEL and the C1 controls stay") << fromUcs4({'a', 0x7F, 0x85, 0x9F}) << fromUcs4({'a', 0x7F, 0x85, 0x9F});
        QTest::newRow("the two non-characters U+FFFE and U+FFFF go") << fromUcs4({'a', 0xFFFE, 0xFFFF, 'b'}) << QStringLiteral("ab");
        // The XML 1.0 character ranges are [#x20-#xD7FF], [#xE000-#xFFFD] and [#x10000-#x10FFFF].
        // This row holds each range's limits, so the cleaner must not cut them off by one.
        QTest::newRow("the edges of the allowed ranges stay")
            << fromUcs4({0xD7FF, 0xE000, 0xFFFD, 0x10000, 0x10FFFF}) << fromUcs4({0xD7FF, 0xE000, 0xFFFD, 0x10000, 0x10FFFF});
        QTest::newRow("a character outside the basic plane stays") << fromUcs4({'x', 0x1F600, 'y'}) << fromUcs4({'x', 0x1F600, 'y'});
        // Unlike the rows above, this one expects a replacement instead of a removal, so the text
        // keeps its length.
        QTest::newRow("a lone surrogate becomes the replacement character")
            << QStringLiteral("a") + lone + QStringLiteral("b") << fromUcs4({'a', 0xFFFD, 'b'});
        // Markup characters are legal once escaped, so the writer must escape them and the reader
        // must turn them back into the same text.
        QTest::newRow("markup characters are escaped, not dropped")
            << QStringLiteral("<a href=\"x\">&amp;</a> 'q'") << QStringLiteral("<a href=\"x\">&amp;</a> 'q'");
    }

    void shouldDropOnlyWhatXmlCannotHoldInEveryXmlMember()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Project project;
        storagetest::buildSampleProject(project);
        // Set before the members are built, since revisions.xml is one of the three members
        // checked below.
        settings().setRevisionsKeep(true);
        project.mdlPlots()->item(0, Enums::Plot::name)->setText(text);
        project.mdlWorld()->item(0, Enums::World::name)->setText(text);
        outlineItem *opening = project.mdlOutline()->getItemByID(QStringLiteral("2"));
        // The reader must give back exactly this one revision, holding the cleaned text.
        opening->appendRevision(1700000000, text);

        const QHash<QString, QByteArray> files = membersOf(project);
        Project read;
        const ProjectReadResult result = readProjectMembers(read, files, true);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(read.mdlPlots()->item(0, Enums::Plot::name)->text(), expected);
        QCOMPARE(read.mdlWorld()->item(0, Enums::World::name)->text(), expected);
        const QList<outlineItem::Revision> revisions = read.mdlOutline()->getItemByID(QStringLiteral("2"))->revisions();
        QCOMPARE(revisions.size(), 1);
        QCOMPARE(revisions.first().text, expected);
    }
};

QTEST_MAIN(tst_xmlmembers)
#include "tst_xmlmembers.moc"
