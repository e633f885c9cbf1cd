#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class BasicDictionary;
class SpellBackend;

// The process-wide facade over the spell-checking back ends. Dictionaries are named
// "<library id>:<back end's name>" and cached by that name, so every editor asking for the same
// dictionary shares one object (and its custom words).
class Spellchecker
{
public:
    // Library identifiers; stored in projects, so they never change.
    static const QString EnchantId;     // "enchant"
    static const QString SymDeleteId;   // "symdelete"
    static const QString WordFreqId;    // "wordfreq"
    static const QString GrammarId;     // "grammar"

    static void registerImplementation(std::unique_ptr<SpellBackend> backEnd);
    // Enchant, symmetric delete, word frequency, grammar: the order picks the default dictionary
    // and the owner of a name without a colon. Used lazily when nothing was registered.
    static void registerDefaultImplementations();
    // Forgets every back end and cached dictionary (tests; a later query does not re-register).
    static void clearImplementations();

    static bool isInstalled();
    // Every registered back end, installed or not: identifier and requirement text, in order.
    static QList<std::pair<QString, QString>> supportedLibraries();
    static QStringList availableLibraries();
    static QList<std::pair<QString, QStringList>> availableDictionaries();
    static QString normalizeDictName(const QString &library, const QString &dictionary);
    static QString getDefaultDictionary();
    static QString getLibraryURL(const QString &library);
    static QMap<QString, QString> getLibraryURLs();
    // Null for an unknown or uninstalled library or a dictionary that cannot be made (no message).
    static std::shared_ptr<BasicDictionary> getDictionary(const QString &name = QString());
    // Starts making the dictionary on another thread while the caller goes on (opening a project
    // builds its window meanwhile); getDictionary() then finds it made. Every call of this class
    // first waits for it, so the back ends are never used by two threads at once.
    static void prefetchDictionary(const QString &name);

private:
    static QList<SpellBackend *> backEnds();
};
