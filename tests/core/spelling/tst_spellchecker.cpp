/*
 * Tests the Spellchecker registry and its back ends: Enchant, symmetric delete, word frequency,
 * and a grammar checker whose external tool is absent. initTestCase writes a small gzip JSON
 * frequency list into a temporary folder. init then empties the per-back-end folders and the
 * custom-word file and registers all four back ends again, so every test starts with empty caches
 * and no saved words. The tests cover word checking, dictionary naming and defaults, custom words
 * kept across a new registration, suggestions, prepared symmetric-delete files and grammar report
 * parsing. They also check that a prefetched dictionary is made once on another thread while other
 * calls wait. The Enchant tests need an installed en_US dictionary and call SKIP_OR_FAIL_UNDER_CI
 * without one.
 */
#include "core/spelling/basicdictionary.h"
#include "core/spelling/enchantbackend.h"
#include "core/spelling/grammarbackend.h"
#include "core/spelling/gzipjson.h"
#include "core/spelling/spellbackend.h"
#include "core/spelling/spellchecker.h"
#include "core/spelling/symdeletebackend.h"
#include "core/spelling/wordfrequencybackend.h"
#include "common/requirements.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// A back end that takes its time to make a dictionary and counts who is inside it at once.
class SlowBackend : public SpellBackend
{
public:
    // The number of guarded calls running inside the back end right now; an Inside guard raises it
    // on entry and lowers it on exit.
    mutable std::atomic<int> inside{0};
    // The highest value inside has reached; anything above 1 means two calls overlapped.
    mutable std::atomic<int> most{0};
    // A plain int, written in createDictionary and read by the test once getDictionary has
    // returned.
    int made = 0;
    // The thread that made the dictionary, compared with the test's own thread.
    std::thread::id madeOn;

    // The methods that hold an Inside guard are the ones counted for overlap.
    QString libraryId() const override { Inside here(this); return QStringLiteral("slow"); }
    QString url() const override { return {}; }
    bool isInstalled() const override { Inside here(this); return true; }
    QString defaultDictionary() const override { return QStringLiteral("xx"); }
    QStringList dictionaries() const override { Inside here(this); return {QStringLiteral("xx")}; }
    std::shared_ptr<BasicDictionary> createDictionary(const QString &name) override
    {
        Inside here(this);
        // The pause keeps the prefetch busy long enough for the test's calls to arrive while it is
        // still running.
        QThread::msleep(300);
        ++made;
        madeOn = std::this_thread::get_id();
        return std::make_shared<Words>(name);
    }

private:
    // Accepts every word and suggests nothing; the test only needs the dictionary to exist.
    struct Words : BasicDictionary
    {
        using BasicDictionary::BasicDictionary;
        bool isMisspelled(const QString &) override { return false; }
        QStringList getSuggestions(const QString &) override { return {}; }
    };
    // A scope guard that counts a call in when it is built and out when it is destroyed, updating
    // most along the way.
    struct Inside
    {
        const SlowBackend *backEnd;
        explicit Inside(const SlowBackend *b) : backEnd(b)
        {
            const int now = ++b->inside;
            int seen = b->most;
            // A lock-free maximum: compare_exchange_weak reloads seen when it fails, so the loop
            // retries until most is at least now. For example, now 2 with seen 1 stores 2, while
            // now 1 with seen 2 stops at once.
            while (now > seen && !b->most.compare_exchange_weak(seen, now)) {}
        }
        ~Inside() { --backEnd->inside; }
    };
};

} // namespace

class tst_Spellchecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void checkText_data();
    void checkText();
    void nameWithoutColonBelongsToTheFirstBackEnd();
    void defaultDictionaryOfTheWordFrequencyBackEnd();
    void missingDictionaryYieldsNone();
    void backEndsAreListedInRegistrationOrder();
    void customWordsAreLowerCaseAndSurviveARestart();
    void damagedCustomWordsFileIsKeptAside();
    void removingACustomWordKeepsListedWords();
    void findSuggestions();
    void symmetricDeleteKeepsTheCaseOfTheWord();
    void symmetricDeletePreparedFileIsReused();
    void grammarCheckerWithoutItsToolIsNotInstalled();
    void grammarReportIsParsed();
    void enchantChecksWithHunspell();
    void enchantCustomWordsSurviveARestart();
    void enchantDefaultIsTheBestInstalledDictionary_data();
    void enchantDefaultIsTheBestInstalledDictionary();
    void enchantDefaultUnderTheCLocaleIsInstalled();
    void builtInCorrectorsWithoutWordListsAreInstalledWithoutDictionaries();
    void prefetchedDictionaryIsMadeOnceElsewhereWhileOtherCallsWait();

private:
    // Builds paths inside the temporary folder for each back end's files.
    QString folder(const QString &name) const { return m_dir.filePath(name); }
    void registerAll();
    // Held by pointer so that it is made in initTestCase, after test mode is on, and lasts the
    // whole run.
    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_dir;
};

void tst_Spellchecker::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_dir = QDir(m_temp->path());
    // Words with their counts; "it's" checks that an apostrophe inside a word is handled.
    QJsonObject counts{{u"the"_qs, 1000}, {u"hello"_qs, 500}, {u"help"_qs, 400},
                       {u"world"_qs, 300}, {u"word"_qs, 200}, {u"spelling"_qs, 100},
                       {u"is"_qs, 900},    {u"a"_qs, 950},    {u"it's"_qs, 50}};
    QVERIFY(QDir().mkpath(folder(u"wordfreq"_qs)));
    // The file name carries the language: the tests expect the word-frequency back end to offer
    // "en" from this folder.
    QVERIFY(gzipjson::writeFile(folder(u"wordfreq/en.frequencies.json.gz"_qs),
                                QJsonDocument(counts)));
}

void tst_Spellchecker::init()
{
    // Every test starts from fresh custom words and prepared files.
    for (const QString &name : {u"enchant"_qs, u"symdelete"_qs, u"grammar"_qs}) {
        QDir(folder(name)).removeRecursively();
        QVERIFY(QDir().mkpath(folder(name)));
    }
    // This is the custom-word file of the word-frequency dictionary, removed so that added words
    // do not carry over between tests.
    QFile::remove(folder(u"wordfreq/en.json.gz"_qs));
    // Registering anew also drops the dictionaries cached by the previous test.
    registerAll();
}

void tst_Spellchecker::cleanupTestCase()
{
    // Leaves no back ends registered once the tests are done.
    Spellchecker::clearImplementations();
}

// GIVEN a dictionary being made on another thread WHEN the window asks for the lists and the
// dictionary meanwhile THEN it waits (the back end is never used by two threads at once) and
// gets the dictionary made once, there.
void tst_Spellchecker::prefetchedDictionaryIsMadeOnceElsewhereWhileOtherCallsWait()
{
    // Only the slow back end is registered, so the lists and "slow:xx" can come from nowhere else.
    Spellchecker::clearImplementations();
    auto owned = std::make_unique<SlowBackend>();
    SlowBackend *slow = owned.get();
    Spellchecker::registerImplementation(std::move(owned));
    // Starts making the dictionary on another thread and returns without waiting for it.
    Spellchecker::prefetchDictionary(u"slow:xx"_qs);
    // Asks for the lists while the dictionary is still being made; the answer must wait instead of
    // entering the back end at the same time.
    const auto lists = Spellchecker::availableDictionaries();
    QCOMPARE(lists.value(0).second, QStringList{u"xx"_qs});
    const std::shared_ptr<BasicDictionary> dictionary = Spellchecker::getDictionary(u"slow:xx"_qs);
    QVERIFY(dictionary);
    // made is 1, so getDictionary reused the prefetched dictionary instead of making a second one.
    QCOMPARE(slow->made, 1);
    QVERIFY(slow->madeOn != std::this_thread::get_id());
    // most is 1, so no two calls were ever inside the back end together.
    QCOMPARE(slow->most.load(), 1);
}

void tst_Spellchecker::registerAll()
{
    Spellchecker::clearImplementations();
    // Order matters: supportedLibraries lists the back ends in this order, and a name without a
    // colon goes to the first one.
    Spellchecker::registerImplementation(std::make_unique<EnchantBackend>(folder(u"enchant"_qs)));
    Spellchecker::registerImplementation(std::make_unique<SymDeleteBackend>(
        QStringList{folder(u"symdelete"_qs)}, QStringList{folder(u"wordfreq"_qs)}));
    Spellchecker::registerImplementation(
        std::make_unique<WordFrequencyBackend>(QStringList{folder(u"wordfreq"_qs)}));
    Spellchecker::registerImplementation(
        std::make_unique<GrammarBackend>(QStringList{folder(u"grammar"_qs)}));
}

void tst_Spellchecker::checkText_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("reported");

    // Both built-in back ends get the same rows and must give the same answers.
    for (const QString &dictionary : {u"wordfreq:en"_qs, u"symdelete:en"_qs}) {
        // The library part before the colon, such as "wordfreq", prefixes each row name.
        const QByteArray library = dictionary.section(QLatin1Char(':'), 0, 0).toUtf8();
        QTest::addRow("%s: a misspelled word followed by a space is reported", library.data())
            << dictionary << u"helo "_qs << QStringList{u"helo"_qs};
        // A word with nothing after it is not checked, so "helo" alone goes unreported while "helo
        // " is reported.
        QTest::addRow("%s: a misspelled word at the very end is not", library.data())
            << dictionary << u"helo"_qs << QStringList();
        QTest::addRow("%s: a one-letter word is never reported", library.data())
            << dictionary << u"x "_qs << QStringList();
        // "'twas" is not in the list, yet it is skipped because it starts with an apostrophe.
        QTest::addRow("%s: a word starting with an apostrophe is not reported", library.data())
            << dictionary << u"'twas "_qs << QStringList();
        QTest::addRow("%s: known words in any case pass", library.data())
            << dictionary << u"Hello WORLD, it's a word."_qs << QStringList();
        // Reported words keep the case they were written in, and the comma, exclamation mark and
        // period end words.
        QTest::addRow("%s: several misspellings with punctuation", library.data())
            << dictionary << u"Helo, wrold! the spelng."_qs
            << QStringList{u"Helo"_qs, u"wrold"_qs, u"spelng"_qs};
    }
}

void tst_Spellchecker::checkText()
{
    QFETCH(QString, dictionary);
    QFETCH(QString, text);
    QFETCH(QStringList, reported);
    const std::shared_ptr<BasicDictionary> dict = Spellchecker::getDictionary(dictionary);
    QVERIFY(dict);
    QStringList words;
    // checkText reports each word as a misspelling with no replacements; suggestions come from
    // other calls.
    for (const BasicMatch &match : dict->checkText(text)) {
        QCOMPARE(match.locqualityissuetype, u"misspelling"_qs);
        QVERIFY(match.replacements.isEmpty());
        words << match.getWord(text);
    }
    QCOMPARE(words, reported);
}

void tst_Spellchecker::nameWithoutColonBelongsToTheFirstBackEnd()
{
    Spellchecker::clearImplementations();
    Spellchecker::registerImplementation(
        std::make_unique<WordFrequencyBackend>(QStringList{folder(u"wordfreq"_qs)}));
    // The bare name and "wordfreq:en" must both return this same cached object.
    const auto first = Spellchecker::getDictionary(u"en"_qs);
    QVERIFY(first);
    QCOMPARE(Spellchecker::getDictionary(u"en"_qs).get(), first.get());
    QCOMPARE(Spellchecker::getDictionary(u"wordfreq:en"_qs).get(), first.get());
}

void tst_Spellchecker::defaultDictionaryOfTheWordFrequencyBackEnd()
{
    Spellchecker::clearImplementations();
    Spellchecker::registerImplementation(
        std::make_unique<WordFrequencyBackend>(QStringList{folder(u"wordfreq"_qs)}));
    // The tests run in the C locale, which names no language: English is the fallback.
    QCOMPARE(Spellchecker::getDefaultDictionary(), u"wordfreq:en"_qs);
    // With no name given, getDictionary opens the default.
    QVERIFY(Spellchecker::getDictionary());
}

void tst_Spellchecker::missingDictionaryYieldsNone()
{
    QVERIFY(!Spellchecker::getDictionary(u"wordfreq:xx"_qs));
    QVERIFY(!Spellchecker::getDictionary(u"symdelete:xx"_qs));
    QVERIFY(!Spellchecker::getDictionary(u"nosuchlibrary:en"_qs));
    QVERIFY(!Spellchecker::getDictionary(u"grammar:en"_qs)); // not installed
    // A name that climbs out of the dictionary folder gives no dictionary.
    QVERIFY(!Spellchecker::getDictionary(u"wordfreq:../../etc"_qs));

    Spellchecker::clearImplementations();
    // With no back ends there is nothing installed, no default and no dictionary.
    QVERIFY(!Spellchecker::isInstalled());
    QCOMPARE(Spellchecker::getDefaultDictionary(), QString());
    QVERIFY(!Spellchecker::getDictionary());
}

void tst_Spellchecker::backEndsAreListedInRegistrationOrder()
{
    const auto supported = Spellchecker::supportedLibraries();
    QStringList ids;
    for (const auto &entry : supported)
        ids << entry.first;
    // The list follows registration order and includes back ends that are not installed.
    QCOMPARE(ids, (QStringList{u"enchant"_qs, u"symdelete"_qs, u"wordfreq"_qs, u"grammar"_qs}));
    QVERIFY(Spellchecker::isInstalled());
    const QStringList available = Spellchecker::availableLibraries();
    QVERIFY(available.contains(u"symdelete"_qs));
    QVERIFY(available.contains(u"wordfreq"_qs));
    // grammar is supported but not available, because its tool is missing.
    QVERIFY(!available.contains(u"grammar"_qs));
    for (const auto &[library, names] : Spellchecker::availableDictionaries()) {
        if (library == u"wordfreq"_qs)
            QCOMPARE(names, QStringList{u"en"_qs});
    }
    QCOMPARE(Spellchecker::normalizeDictName(u"wordfreq"_qs, u"en"_qs), u"wordfreq:en"_qs);
    // One URL for each registered back end.
    QCOMPARE(Spellchecker::getLibraryURLs().size(), 4);
    QVERIFY(!Spellchecker::getLibraryURL(u"enchant"_qs).isEmpty());
}

void tst_Spellchecker::customWordsAreLowerCaseAndSurviveARestart()
{
    for (const QString &name : {u"wordfreq:en"_qs, u"symdelete:en"_qs}) {
        auto dict = Spellchecker::getDictionary(name);
        QVERIFY(dict);
        // Before adding, the capitalised word is reported; addWord keeps it in lower case, and
        // after that the word passes.
        QVERIFY(!dict->checkText(u"Pellucidan "_qs).isEmpty());
        dict->addWord(u"PELLUCIDAN"_qs);
        QVERIFY(dict->isCustomWord(u"pellucidan"_qs));
        QVERIFY(dict->checkText(u"Pellucidan "_qs).isEmpty());

        const auto stored = gzipjson::readFile(dict->customWordsPath());
        QVERIFY(stored);
        // The saved file holds only the lower-case form.
        QCOMPARE(stored->array(), QJsonArray{u"pellucidan"_qs});
    }

    registerAll(); // a new run: new back ends, empty cache
    for (const QString &name : {u"wordfreq:en"_qs, u"symdelete:en"_qs}) {
        auto dict = Spellchecker::getDictionary(name);
        // After registering again, the word is read back from the file and matches in any case.
        QVERIFY(dict->isCustomWord(u"Pellucidan"_qs));
        QVERIFY(dict->checkText(u"pellucidan "_qs).isEmpty());
        dict->removeWord(u"Pellucidan"_qs);
        QVERIFY(!dict->isCustomWord(u"pellucidan"_qs));
        // Once removed, the word is reported again.
        QCOMPARE(dict->checkText(u"pellucidan "_qs).size(), 1);
    }
}

void tst_Spellchecker::damagedCustomWordsFileIsKeptAside()
{
    const QString path = folder(u"wordfreq/en.json.gz"_qs);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Not gzip, so reading this file fails when the dictionary opens.
        file.write("not gzip at all");
    }
    auto dict = Spellchecker::getDictionary(u"wordfreq:en"_qs);
    QVERIFY(dict);
    // Opening the dictionary writes a readable file in place of the damaged one.
    QVERIFY(gzipjson::readFile(path)); // written anew
    // The damaged file is kept aside under a ".damaged-" suffix, and exactly one such copy must
    // exist.
    const QStringList aside = QDir(folder(u"wordfreq"_qs)).entryList({u"en.json.gz.damaged-*"_qs});
    QCOMPARE(aside.size(), 1);
    // Removes the copy so that later runs start without one.
    for (const QString &name : aside)
        QFile::remove(folder(u"wordfreq/"_qs + name));
}

void tst_Spellchecker::removingACustomWordKeepsListedWords()
{
    auto dict = Spellchecker::getDictionary(u"wordfreq:en"_qs);
    dict->addWord(u"hello"_qs);
    dict->removeWord(u"hello"_qs);
    // Removing a custom word that is also in the frequency list leaves it spelled correctly.
    QVERIFY(!dict->isMisspelled(u"hello"_qs));
}

void tst_Spellchecker::findSuggestions()
{
    auto dict = Spellchecker::getDictionary(u"wordfreq:en"_qs);
    const QString text = u"Say helo now"_qs;
    // The empty range from 6 to 6 gives no match.
    QVERIFY(dict->findSuggestions(text, 6, 6).isEmpty()); // a point gives nothing
    // "Say" is not in the frequency list, so either this range gives nothing or "Say" counts as
    // misspelled.
    QVERIFY(dict->findSuggestions(text, 0, 3).isEmpty() || dict->isMisspelled(u"Say"_qs));
    // The range 4 to 8 covers "helo" exactly; "hello" (500) and "help" (400) are each one edit
    // away, and the more frequent one comes first.
    const QList<BasicMatch> matches = dict->findSuggestions(text, 4, 8);
    QCOMPARE(matches.size(), 1);
    QCOMPARE(matches.first().start, 4);
    QCOMPARE(matches.first().end, 8);
    QCOMPARE(matches.first().replacements.value(0), u"hello"_qs);
    // The misspelled word itself is never offered as a replacement.
    QVERIFY(!matches.first().replacements.contains(u"helo"_qs));
}

void tst_Spellchecker::symmetricDeleteKeepsTheCaseOfTheWord()
{
    auto dict = Spellchecker::getDictionary(u"symdelete:en"_qs);
    QVERIFY(dict);
    // Suggestions follow the word's case: all capitals, capitalised, or lower case.
    QCOMPARE(dict->getSuggestions(u"HELO"_qs).value(0), u"HELLO"_qs);
    QCOMPARE(dict->getSuggestions(u"Helo"_qs).value(0), u"Hello"_qs);
    QCOMPARE(dict->getSuggestions(u"helo"_qs).value(0), u"hello"_qs);
    // A run-together word can be split into two listed words.
    QVERIFY(dict->getSuggestions(u"helloworld"_qs).contains(u"hello world"_qs));
    // A correctly spelled word does not suggest itself.
    QVERIFY(!dict->getSuggestions(u"hello"_qs).contains(u"hello"_qs));
}

void tst_Spellchecker::symmetricDeletePreparedFileIsReused()
{
    // Opening the dictionary leaves a prepared en.sym in the symdelete folder.
    QVERIFY(Spellchecker::getDictionary(u"symdelete:en"_qs));
    const QString prepared = folder(u"symdelete/en.sym"_qs);
    QVERIFY(QFile::exists(prepared));

    // Without the frequency list the prepared file alone serves the language.
    Spellchecker::clearImplementations();
    const QString empty = folder(u"nofrequencies"_qs);
    QVERIFY(QDir().mkpath(empty));
    Spellchecker::registerImplementation(std::make_unique<SymDeleteBackend>(
        QStringList{folder(u"symdelete"_qs)}, QStringList{empty}));
    // With only en.sym and an empty frequency folder, "en" is still listed and opens.
    QCOMPARE(Spellchecker::availableDictionaries().value(0).second, QStringList{u"en"_qs});
    auto dict = Spellchecker::getDictionary(u"symdelete:en"_qs);
    QVERIFY(dict);
    QVERIFY(!dict->isMisspelled(u"spelling"_qs));
    QVERIFY(dict->isMisspelled(u"spelng"_qs));
}

void tst_Spellchecker::grammarCheckerWithoutItsToolIsNotInstalled()
{
    // Built directly rather than registered, to ask it about its tool.
    GrammarBackend backEnd({folder(u"grammar"_qs)});
    QVERIFY(!backEnd.isInstalled());
    QVERIFY(backEnd.dictionaries().isEmpty());
    QVERIFY(!backEnd.createDictionary(u"en-US"_qs));
}

void tst_Spellchecker::grammarReportIsParsed()
{
    // The third entry has a negative offset and no rule, so it is dropped. The first two keep
    // offset as start and offset plus length as end, so 4 and 4 give 4 to 8.
    const QByteArray report = R"({"matches":[
        {"offset":4,"length":4,"message":"Possible spelling mistake.",
         "replacements":[{"value":"hello"},{"value":"help"}],"rule":{"issueType":"misspelling"}},
        {"offset":0,"length":3,"message":"Start with a capital.","replacements":[{"value":"The"}],
         "rule":{"issueType":"typographical"}},
        {"offset":-1,"length":2}]})";
    const QList<BasicMatch> matches = GrammarBackend::parseReport(report);
    QCOMPARE(matches.size(), 2);
    QCOMPARE(matches.at(0).start, 4);
    QCOMPARE(matches.at(0).end, 8);
    QCOMPARE(matches.at(0).replacements, (QStringList{u"hello"_qs, u"help"_qs}));
    // The issue type comes from rule.issueType and the message from message.
    QCOMPARE(matches.at(1).locqualityissuetype, u"typographical"_qs);
    QCOMPARE(matches.at(1).msg, u"Start with a capital."_qs);
    // Text that is not JSON gives no matches.
    QVERIFY(GrammarBackend::parseReport("garbage").isEmpty());
}

void tst_Spellchecker::enchantDefaultIsTheBestInstalledDictionary_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("chosen");
    // The dictionaries installed in most rows.
    const QStringList some{u"de_AT"_qs, u"de_DE"_qs, u"en_US"_qs, u"fr"_qs};
    QTest::newRow("the system locale's own dictionary") << some << u"de_DE"_qs << u"en_US"_qs << u"de_DE"_qs;
    // de_CH is not installed, so de_AT, the first installed German dictionary, is chosen.
    QTest::newRow("another one of the system locale's language")
        << some << u"de_CH"_qs << u"en_US"_qs << u"de_AT"_qs;
    // C names no language, so the interface language decides, and fr_FR leads to the installed
    // "fr".
    QTest::newRow("a C locale: the interface's language") << some << u"C"_qs << u"fr_FR"_qs << u"fr"_qs;
    // POSIX names no language and nl_NL has no dictionary here, so en_US is chosen.
    QTest::newRow("a POSIX locale and an interface without a dictionary: U.S. English")
        << some << u"POSIX"_qs << u"nl_NL"_qs << u"en_US"_qs;
    // en_US is not installed, so en_GB stands in for it.
    QTest::newRow("English of another region stands for U.S. English")
        << QStringList{u"de_DE"_qs, u"en_GB"_qs} << u"C"_qs << u"en_US"_qs << u"en_GB"_qs;
    // Neither nl nor pt_BR matches, so the first one installed is chosen.
    QTest::newRow("no language matches: the first installed")
        << QStringList{u"nl"_qs, u"pt_BR"_qs} << u"C"_qs << u"en_US"_qs << u"nl"_qs;
    QTest::newRow("nothing installed: none") << QStringList() << u"C"_qs << u"en_US"_qs << QString();
}

void tst_Spellchecker::enchantDefaultIsTheBestInstalledDictionary()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, systemLocale);
    QFETCH(QString, uiLanguage);
    QFETCH(QString, chosen);
    QCOMPARE(EnchantBackend::chooseDefault(installed, systemLocale, uiLanguage), chosen);
}

void tst_Spellchecker::enchantDefaultUnderTheCLocaleIsInstalled()
{
    // The tests run under the C locale, which names no language.
    EnchantBackend probe(folder(u"enchant"_qs));
    if (!probe.dictionaries().contains(u"en_US"_qs))
        SKIP_OR_FAIL_UNDER_CI("No en_US dictionary for Enchant (install hunspell-en-us)");
    // The default under the C locale must be a dictionary that Enchant really has.
    QVERIFY(probe.dictionaries().contains(probe.defaultDictionary()));
    QCOMPARE(Spellchecker::getDefaultDictionary(), u"enchant:"_qs + probe.defaultDictionary());
    QVERIFY(Spellchecker::getDictionary());
    // A project that stored the locale's name still gets a dictionary.
    QVERIFY(Spellchecker::getDictionary(u"enchant:C"_qs));
}

void tst_Spellchecker::builtInCorrectorsWithoutWordListsAreInstalledWithoutDictionaries()
{
    const QString empty = folder(u"nowordlists"_qs);
    QVERIFY(QDir().mkpath(empty));
    Spellchecker::clearImplementations();
    // Both back ends point at the empty folder for every list they take.
    Spellchecker::registerImplementation(std::make_unique<SymDeleteBackend>(QStringList{empty}, QStringList{empty}));
    Spellchecker::registerImplementation(std::make_unique<WordFrequencyBackend>(QStringList{empty}));
    // Our own code is always there: the dictionary menu says it has no dictionaries rather than
    // calling it "not installed".
    QCOMPARE(Spellchecker::availableLibraries(), (QStringList{u"symdelete"_qs, u"wordfreq"_qs}));
    for (const auto &[library, names] : Spellchecker::availableDictionaries())
        QVERIFY2(names.isEmpty(), qPrintable(library));
    // A default that cannot be opened is no default.
    QCOMPARE(Spellchecker::getDefaultDictionary(), QString());
    // With no default, no dictionary opens without a name.
    QVERIFY(!Spellchecker::getDictionary());
}

void tst_Spellchecker::enchantChecksWithHunspell()
{
    EnchantBackend probe(folder(u"enchant"_qs));
    if (!probe.dictionaries().contains(u"en_US"_qs))
        SKIP_OR_FAIL_UNDER_CI("No en_US dictionary for Enchant (install hunspell-en-us)");
    auto dict = Spellchecker::getDictionary(u"enchant:en_US"_qs);
    QVERIFY(dict);
    // A bare "en_US" goes to Enchant because it is registered first, and returns the same object.
    QCOMPARE(dict.get(), Spellchecker::getDictionary(u"en_US"_qs).get());
    // The misspellings are "Thsi" and "wrnog"; "'tis" starts with an apostrophe, "x" has one
    // letter, and neither is reported.
    const QString text = u"Thsi sentence is wrnog. I am 'tis x "_qs;
    QStringList words;
    for (const BasicMatch &match : dict->checkText(text))
        words << match.getWord(text);
    QCOMPARE(words, (QStringList{u"Thsi"_qs, u"wrnog"_qs}));
    // A word with nothing after it is not checked.
    QVERIFY(dict->checkText(u"wrnog"_qs).isEmpty());
    QVERIFY(dict->getSuggestions(u"wrnog"_qs).contains(u"wrong"_qs));
    // The range 17 to 22 is exactly "wrnog".
    const QList<BasicMatch> suggestions = dict->findSuggestions(text, 17, 22);
    QCOMPARE(suggestions.size(), 1);
    QVERIFY(suggestions.first().replacements.contains(u"wrong"_qs));
}

void tst_Spellchecker::enchantCustomWordsSurviveARestart()
{
    EnchantBackend probe(folder(u"enchant"_qs));
    if (!probe.dictionaries().contains(u"en_US"_qs))
        SKIP_OR_FAIL_UNDER_CI("No en_US dictionary for Enchant (install hunspell-en-us)");
    {
        auto dict = Spellchecker::getDictionary(u"enchant:en_US"_qs);
        // Checked once before adding: the remembered answer must not outlive the change.
        QVERIFY(dict->isMisspelled(u"ZORBIX"_qs));
        QVERIFY(dict->isMisspelled(u"Zorbix"_qs));
        dict->addWord(u"Zorbix"_qs);
        QVERIFY(dict->isCustomWord(u"Zorbix"_qs));
        QVERIFY(!dict->isMisspelled(u"Zorbix"_qs));
        QVERIFY2(!dict->isMisspelled(u"ZORBIX"_qs), "the upper-case form of an added word");
        QVERIFY(dict->checkText(u"Zorbix ZORBIX "_qs).isEmpty());
        // An added word also becomes a suggestion.
        QVERIFY(dict->getSuggestions(u"Zorbx"_qs).contains(u"Zorbix"_qs));
    }
    QFile list(folder(u"enchant/en_US.txt"_qs));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // Enchant keeps custom words as text, one per line, in the case they were given.
    QVERIFY(list.readAll().contains("Zorbix\n"));

    // A new registration, so the word must come back from the file.
    registerAll();
    auto dict = Spellchecker::getDictionary(u"enchant:en_US"_qs);
    QVERIFY(dict->isCustomWord(u"Zorbix"_qs));
    QVERIFY(!dict->isMisspelled(u"Zorbix"_qs));
    dict->removeWord(u"Zorbix"_qs);
    QVERIFY(!dict->isCustomWord(u"Zorbix"_qs));
    QVERIFY(dict->isMisspelled(u"Zorbix"_qs));
    // Removing the word also makes its upper-case form misspelled again.
    QVERIFY(dict->isMisspelled(u"ZORBIX"_qs));
    dict->addWord(u"Zorbix"_qs);
    QVERIFY2(!dict->isMisspelled(u"Zorbix"_qs), "a word added again after removal");
}

QTEST_GUILESS_MAIN(tst_Spellchecker)
#include "tst_spellchecker.moc"
