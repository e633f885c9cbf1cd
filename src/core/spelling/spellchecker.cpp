/*
 * Keeps the process-wide set of spell back ends, and the dictionaries made from them, in one
 * function-local Registry. Every public call except normalizeDictName() first waits for a running
 * prefetch. Through backEnds(), the first query registers the default back ends when nothing has
 * been registered or cleared yet. Queries walk the back ends in registration order.
 * getDictionary() splits a name into library and back-end dictionary, then either returns the
 * object cached under that name or has the matching installed back end make one and caches it.
 */
#include "core/spelling/spellchecker.h"

#include "core/spelling/basicdictionary.h"
#include "core/spelling/enchantbackend.h"
#include "core/spelling/grammarbackend.h"
#include "core/spelling/spellbackend.h"
#include "core/spelling/symdeletebackend.h"
#include "core/spelling/wordfrequencybackend.h"

#include <QHash>
#include <QLoggingCategory>

#include <future>

#include <vector>

Q_LOGGING_CATEGORY(lcSpellchecker, "pellucidan.spelling.spellchecker")

const QString Spellchecker::EnchantId = QStringLiteral("enchant");
const QString Spellchecker::SymDeleteId = QStringLiteral("symdelete");
const QString Spellchecker::WordFreqId = QStringLiteral("wordfreq");
const QString Spellchecker::GrammarId = QStringLiteral("grammar");

namespace {

// initialised turns true on any registration or clear. The cache is keyed by the full
// "library:dictionary" name. prefetching holds at most one running dictionary build.
struct Registry {
    bool initialised = false;
    std::vector<std::unique_ptr<SpellBackend>> backEnds;
    QHash<QString, std::shared_ptr<BasicDictionary>> cache;
    std::future<void> prefetching;
};

// Set on the prefetch thread so that its own getDictionary() call does not wait on the future it
// is running inside, which would never finish.
thread_local bool onPrefetchThread = false;

Registry &registry()
{
    static Registry instance;
    return instance;
}

// A dictionary being made on another thread is made before anything else is asked.
void waitForPrefetch()
{
    // get() makes the future invalid, so later calls do not wait again. It also rethrows any
    // exception thrown on the prefetch thread.
    if (!onPrefetchThread && registry().prefetching.valid())
        registry().prefetching.get();
}

} // namespace

void Spellchecker::registerImplementation(std::unique_ptr<SpellBackend> backEnd)
{
    waitForPrefetch();
    // Set even for a null back end, so that any registration stops the defaults from being added
    // later.
    registry().initialised = true;
    if (backEnd)
        registry().backEnds.push_back(std::move(backEnd));
}

void Spellchecker::registerDefaultImplementations()
{
    registerImplementation(std::make_unique<EnchantBackend>());
    registerImplementation(std::make_unique<SymDeleteBackend>());
    registerImplementation(std::make_unique<WordFrequencyBackend>());
    registerImplementation(std::make_unique<GrammarBackend>());
}

void Spellchecker::clearImplementations()
{
    waitForPrefetch();
    registry().cache.clear();
    registry().backEnds.clear();
    registry().initialised = true;
}

QList<SpellBackend *> Spellchecker::backEnds()
{
    waitForPrefetch();
    if (!registry().initialised)
        registerDefaultImplementations();
    QList<SpellBackend *> list;
    for (const auto &backEnd : registry().backEnds)
        list.append(backEnd.get());
    return list;
}

bool Spellchecker::isInstalled()
{
    const QList<SpellBackend *> all = backEnds();
    return std::any_of(all.cbegin(), all.cend(), [](SpellBackend *b) { return b->isInstalled(); });
}

QList<std::pair<QString, QString>> Spellchecker::supportedLibraries()
{
    QList<std::pair<QString, QString>> result;
    for (SpellBackend *backEnd : backEnds())
        result.append({backEnd->libraryId(), backEnd->requirement()});
    return result;
}

QStringList Spellchecker::availableLibraries()
{
    QStringList result;
    for (SpellBackend *backEnd : backEnds()) {
        if (backEnd->isInstalled())
            result.append(backEnd->libraryId());
    }
    return result;
}

QList<std::pair<QString, QStringList>> Spellchecker::availableDictionaries()
{
    QList<std::pair<QString, QStringList>> result;
    for (SpellBackend *backEnd : backEnds()) {
        if (backEnd->isInstalled())
            result.append({backEnd->libraryId(), backEnd->dictionaries()});
    }
    return result;
}

QString Spellchecker::normalizeDictName(const QString &library, const QString &dictionary)
{
    // ("enchant", "en_US") gives "enchant:en_US".
    return library + QLatin1Char(':') + dictionary;
}

QString Spellchecker::getDefaultDictionary()
{
    for (SpellBackend *backEnd : backEnds()) {
        if (!backEnd->isInstalled())
            continue;
        // A default the back end cannot open (a locale without a dictionary, a built-in
        // corrector without word lists) would leave spelling silently off.
        const QString name = backEnd->defaultDictionary();
        // Takes the first installed back end, in registration order, whose default is among its
        // own dictionaries. If Enchant lists none, for instance, the next back end is asked.
        if (!name.isEmpty() && backEnd->dictionaries().contains(name))
            return normalizeDictName(backEnd->libraryId(), name);
    }
    return {};
}

QString Spellchecker::getLibraryURL(const QString &library)
{
    for (SpellBackend *backEnd : backEnds()) {
        if (backEnd->libraryId() == library)
            return backEnd->url();
    }
    return {};
}

QMap<QString, QString> Spellchecker::getLibraryURLs()
{
    QMap<QString, QString> result;
    for (SpellBackend *backEnd : backEnds())
        result.insert(backEnd->libraryId(), backEnd->url());
    return result;
}

void Spellchecker::prefetchDictionary(const QString &name)
{
    // A new prefetch waits for the previous one to finish, so there is never more than one.
    waitForPrefetch(); // one at a time
    // The name is captured by copy. The dictionary made on the other thread lands in the cache,
    // and the pointer itself is dropped.
    registry().prefetching = std::async(std::launch::async, [name] {
        onPrefetchThread = true;
        getDictionary(name);
    });
}

std::shared_ptr<BasicDictionary> Spellchecker::getDictionary(const QString &requested)
{
    waitForPrefetch();
    // An empty request uses the default, which is itself empty when no back end has a usable
    // dictionary.
    QString name = requested.isEmpty() ? getDefaultDictionary() : requested;
    if (name.isEmpty())
        return nullptr;
    const QList<SpellBackend *> all = backEnds();
    if (all.isEmpty())
        return nullptr;
    QString library;
    QString dictionary;
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // Without a colon, the name belongs to the first registered back end and is rewritten to the
    // full form, so "en_US" and "enchant:en_US" share one cache entry under the default order. The
    // name is split at the first colon: "grammar:en:x" gives library "grammar" and dictionary
    // "en:x".
    if (colon < 0) {
        library = all.first()->libraryId();
        dictionary = name;
        name = normalizeDictName(library, dictionary);
    } else {
        library = name.left(colon);
        dictionary = name.mid(colon + 1);
    }
    // A cached dictionary is returned without checking again whether its back end is installed.
    if (const auto cached = registry().cache.constFind(name); cached != registry().cache.cend())
        return cached.value();
    for (SpellBackend *backEnd : all) {
        if (backEnd->libraryId() != library || !backEnd->isInstalled())
            continue;
        std::shared_ptr<BasicDictionary> object = backEnd->createDictionary(dictionary);
        // A failure is not cached, so a later request tries again.
        if (!object) {
            qCInfo(lcSpellchecker) << "No dictionary" << name;
            return nullptr;
        }
        registry().cache.insert(name, object);
        return object;
    }
    // Reached when no installed back end has the requested library identifier.
    return nullptr;
}
