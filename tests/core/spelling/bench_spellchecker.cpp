/*
 * Times how long each spelling back end takes to check one English paragraph. initTestCase counts
 * the paragraph's own words into a gzip JSON frequency list in a temporary folder. It then
 * registers the Enchant, symmetric-delete and word-frequency back ends over that folder.
 * checkParagraph runs checkText under QBENCHMARK once per dictionary name and skips any dictionary
 * that cannot be opened.
 */
#include "core/spelling/basicdictionary.h"
#include "core/spelling/enchantbackend.h"
#include "core/spelling/gzipjson.h"
#include "core/spelling/spellchecker.h"
#include "core/spelling/symdeletebackend.h"
#include "core/spelling/wordfrequencybackend.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// Shared by initTestCase, which builds the word list from it, and by checkParagraph, which times
// checking it.
const QString Paragraph = u"It was a bright cold day in April, and the clocks were striking "
                          "thirteen. The hallway smelt of boiled cabbage and old rag mats; at one "
                          "end of it a coloured poster, too large for indoor display, had been "
                          "tacked to the wall. It depicted simply an enormous face, more than a "
                          "metre wide: the face of a man of about fourty-five, with a heavy black "
                          "moustache and ruggedly handsom features. Winston made for the stairs. "
                          "It was no use trying the lift; even at the best of times it was seldom "
                          "working, and at present the electric current was cut off during "
                          "daylight hours. "_qs;

} // namespace

class bench_Spellchecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkParagraph_data();
    void checkParagraph();

private:
    QTemporaryDir m_dir;
};

void bench_Spellchecker::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the run does not write into the user's
    // real data folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    // A frequency list made from the paragraph itself, enough to time our own back ends.
    QJsonObject counts;
    // Lower-cases first and then splits on anything other than letters and apostrophes, so "It"
    // and "it" count as one word and words with apostrophes stay whole.
    const QStringList words = Paragraph.toLower().split(QRegularExpression(u"[^a-z']+"_qs),
                                                        Qt::SkipEmptyParts);
    for (const QString &word : words)
        counts[word] = counts.value(word).toInt() + 1;
    QDir().mkpath(dir.filePath(u"wordfreq"_qs));
    QVERIFY(gzipjson::writeFile(dir.filePath(u"wordfreq/en.frequencies.json.gz"_qs),
                                QJsonDocument(counts)));
    // Starts from no back ends, so only the three registered below, all pointed at the temporary
    // folder, are timed.
    Spellchecker::clearImplementations();
    Spellchecker::registerImplementation(std::make_unique<EnchantBackend>(dir.filePath(u"enchant"_qs)));
    Spellchecker::registerImplementation(std::make_unique<SymDeleteBackend>(
        QStringList{dir.filePath(u"symdelete"_qs)}, QStringList{dir.filePath(u"wordfreq"_qs)}));
    Spellchecker::registerImplementation(
        std::make_unique<WordFrequencyBackend>(QStringList{dir.filePath(u"wordfreq"_qs)}));
}

void bench_Spellchecker::checkParagraph_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("enchant (hunspell en_US)") << u"enchant:en_US"_qs;
    QTest::newRow("symmetric delete") << u"symdelete:en"_qs;
    QTest::newRow("word frequency") << u"wordfreq:en"_qs;
}

void bench_Spellchecker::checkParagraph()
{
    QFETCH(QString, dictionary);
    const auto dict = Spellchecker::getDictionary(dictionary);
    // The Enchant row needs a system dictionary; without one the row is skipped rather than
    // failed.
    if (!dict)
        QSKIP("dictionary not available");
    qsizetype found = 0;
    QBENCHMARK {
        found = dict->checkText(Paragraph).size();
    }
    // Prints the count from the last run so the timings can be read next to how many words each
    // back end reported.
    qInfo("%lld words reported", qlonglong(found));
}

QTEST_GUILESS_MAIN(bench_Spellchecker)
#include "bench_spellchecker.moc"
