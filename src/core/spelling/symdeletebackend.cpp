/*
 * Provides the symmetric-delete spelling back end. A dictionary comes from a prepared ".sym" file
 * in the back end's own folders. Failing that, it is built from a word-frequency list and saved as
 * ".sym" in the writable folder, so later runs can load it. SymDeleteDictionary answers checks and
 * suggestions from a SymDeleteCorrector and mirrors custom words into it. It remembers which
 * entries it added, so removing a custom word deletes only those.
 */
#include "core/spelling/symdeletebackend.h"

#include "core/spelling/frequencylist.h"
#include "core/spelling/spellchecker.h"

#include <QDir>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSymDelete, "pellucidan.spelling.symdelete")

namespace {
const QLatin1String SymSuffix(".sym");
// Used both to build each corrector and for its lookups.
constexpr int MaxEditDistance = 2;
} // namespace

SymDeleteBackend::SymDeleteBackend(const QStringList &folders, const QStringList &frequencyFolders)
    : m_folders(folders), m_frequencyFolders(frequencyFolders)
{
}

QStringList SymDeleteBackend::folders() const
{
    return frequencylist::foldersOrDefault(m_folders, libraryId());
}

QStringList SymDeleteBackend::frequencyFolders() const
{
    // Defaults to the word-frequency back end's folders, so both back ends read the same lists.
    return frequencylist::foldersOrDefault(m_frequencyFolders, Spellchecker::WordFreqId);
}

QString SymDeleteBackend::libraryId() const
{
    return Spellchecker::SymDeleteId;
}

QString SymDeleteBackend::url() const
{
    return QUrl::fromLocalFile(frequencyFolders().constLast()).toString();
}

bool SymDeleteBackend::isInstalled() const
{
    // Our own code: always there. Without word lists it simply has no dictionaries, which
    // the dictionary menu says instead of calling it "not installed".
    return true;
}

QString SymDeleteBackend::defaultDictionary() const
{
    return frequencylist::defaultLanguage();
}

QStringList SymDeleteBackend::dictionaries() const
{
    QStringList names;
    for (const QString &folder : folders()) {
        // Names come from both the ".sym" files and the frequency lists, so "en.sym" and
        // "en.frequencies.json.gz" together give one "en".
        for (const QString &file : QDir(folder).entryList({QStringLiteral("*") + SymSuffix}, QDir::Files)) {
            const QString name = file.chopped(SymSuffix.size());
            if (!names.contains(name))
                names.append(name);
        }
    }
    for (const QString &language : frequencylist::languages(frequencyFolders())) {
        if (!names.contains(language))
            names.append(language);
    }
    names.sort();
    return names;
}

std::shared_ptr<BasicDictionary> SymDeleteBackend::createDictionary(const QString &name)
{
    // The name must appear in the listing, which is rescanned on every call.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || !dictionaries().contains(name))
        return nullptr;
    const QStringList own = folders();
    const QString writable = own.constLast();
    QDir().mkpath(writable);

    auto corrector = std::make_unique<SymDeleteCorrector>(MaxEditDistance);
    bool loaded = false;
    for (const QString &folder : own) {
        const QString path = QDir(folder).filePath(name + SymSuffix);
        if (QFileInfo::exists(path) && corrector->load(path)) {
            loaded = true;
            break;
        }
        // After a failed load, the corrector is replaced so nothing half-loaded is carried into
        // the next folder or the fallback.
        corrector = std::make_unique<SymDeleteCorrector>(MaxEditDistance);
    }
    if (!loaded) {
        const QString list = frequencylist::find(frequencyFolders(), name);
        if (const auto counts = list.isEmpty() ? std::nullopt : frequencylist::load(list)) {
            // Every word of the list becomes an entry with its count. Saving into the writable
            // folder, which is among those searched above, lets later runs load the file instead
            // of rebuilding.
            for (auto it = counts->cbegin(); it != counts->cend(); ++it)
                corrector->createEntry(it.key(), it.value());
            QString error;
            if (!corrector->save(QDir(writable).filePath(name + SymSuffix), &error))
                qCWarning(lcSymDelete) << "Prepared dictionary not saved:" << error;
        } else {
            // Even so, a dictionary is returned; with an empty corrector, every word is reported
            // misspelled.
            qCWarning(lcSymDelete) << "No word list for" << name << "- every word is unknown";
        }
    }
    return std::make_shared<SymDeleteDictionary>(
        name, std::move(corrector), frequencylist::customWordsPath(writable, name));
}

SymDeleteDictionary::SymDeleteDictionary(const QString &name,
                                         std::unique_ptr<SymDeleteCorrector> corrector,
                                         const QString &customWordsPath)
    : BasicDictionary(name), m_corrector(std::move(corrector))
{
    loadCustomWords(customWordsPath);
}

bool SymDeleteDictionary::isMisspelled(const QString &word)
{
    // The lowercase lookup matches frequency-list words, which load() stores in lowercase: "Paris"
    // is found as "paris". The exact-case lookup finds custom words added in their own case.
    return !m_corrector->contains(word.toLower()) && !m_corrector->contains(word);
}

QStringList SymDeleteDictionary::getSuggestions(const QString &word)
{
    const QString lower = word.toLower();
    // Both compound and closest lookups run on the lowercase word. A distance of 0 is the word
    // itself and is skipped below.
    QList<SymDeleteCorrector::Suggestion> all = m_corrector->lookupCompound(lower, MaxEditDistance);
    all += m_corrector->lookupClosest(lower, MaxEditDistance);
    // Restores the word's capitalisation: "HELO" gives "HELLO", and "Helo" gives "Hello".
    // Requiring word != lower keeps words without letters, such as "42", from counting as all
    // capitals.
    const bool allCapitals = word == word.toUpper() && word != lower;
    const bool capitalised = !word.isEmpty() && word.at(0).isUpper();
    QStringList result;
    for (const SymDeleteCorrector::Suggestion &s : all) {
        if (s.distance == 0)
            continue;
        QString term = s.term;
        if (allCapitals)
            term = term.toUpper();
        else if (capitalised && !term.isEmpty())
            term[0] = term.at(0).toUpper();
        // The two lookups can return the same term; only its first occurrence is kept.
        if (!result.contains(term))
            result.append(term);
    }
    return result;
}

void SymDeleteDictionary::customWordAdded(const QString &word)
{
    // A word already known to the corrector is left alone and not recorded. This means removing it
    // as a custom word later keeps it.
    if (!m_corrector->contains(word)) {
        m_corrector->createEntry(word, 1);
        m_fromCustomWords.insert(word);
    }
}

void SymDeleteDictionary::customWordRemoved(const QString &word)
{
    // Only entries this dictionary added are deleted, so words from the list survive the removal
    // of a custom word.
    if (m_fromCustomWords.remove(word))
        m_corrector->deleteEntry(word);
}
