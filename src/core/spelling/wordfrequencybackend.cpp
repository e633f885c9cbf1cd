/*
 * Serves spelling from a plain word-frequency list. The backend finds a language's list in its
 * folders and loads it into a word-to-count table; the dictionary checks the lowercase form of a
 * word against that table and suggests known words one or two edits away, most frequent first.
 * Edits draw their letters from an alphabet collected from the list's own words. Custom words
 * enter the same table, and m_fromCustomWords remembers which ones came only from there, so
 * removing them never takes out list words.
 */
#include "core/spelling/wordfrequencybackend.h"

#include "core/spelling/frequencylist.h"
#include "core/spelling/spellchecker.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

WordFrequencyBackend::WordFrequencyBackend(const QStringList &folders) : m_folders(folders) {}

QStringList WordFrequencyBackend::folders() const
{
    return frequencylist::foldersOrDefault(m_folders, libraryId());
}

QString WordFrequencyBackend::libraryId() const
{
    return Spellchecker::WordFreqId;
}

QString WordFrequencyBackend::url() const
{
    // Installing means dropping a frequency list into this folder.
    return QUrl::fromLocalFile(folders().constLast()).toString();
}

bool WordFrequencyBackend::isInstalled() const
{
    // Our own code: always there. Without word lists it simply has no dictionaries, which
    // the dictionary menu says instead of calling it "not installed".
    return true;
}

QString WordFrequencyBackend::defaultDictionary() const
{
    return frequencylist::defaultLanguage();
}

QStringList WordFrequencyBackend::dictionaries() const
{
    return frequencylist::languages(folders());
}

std::shared_ptr<BasicDictionary> WordFrequencyBackend::createDictionary(const QString &name)
{
    const QStringList all = folders();
    const QString path = frequencylist::find(all, name);
    // A missing or unreadable list gives no dictionary (nullptr).
    if (path.isEmpty())
        return nullptr;
    std::optional<QHash<QString, qint64>> counts = frequencylist::load(path);
    if (!counts)
        return nullptr;
    // The last folder is created because the custom words file is placed there.
    QDir().mkpath(all.constLast());
    return std::make_shared<WordFrequencyDictionary>(
        name, std::move(*counts), frequencylist::customWordsPath(all.constLast(), name));
}

WordFrequencyDictionary::WordFrequencyDictionary(const QString &name,
                                                 QHash<QString, qint64> counts,
                                                 const QString &customWordsPath)
    : BasicDictionary(name), m_counts(std::move(counts))
{
    // Edits use the letters the language's words are made of (the most common 64 of them).
    QHash<QChar, qint64> letters;
    // Each occurrence in each distinct word adds one, whatever the word's frequency.
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        for (QChar c : it.key())
            letters[c] += 1;
    }
    QList<std::pair<qint64, QChar>> ranked;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        ranked.append({it.value(), it.key()});
    // Most frequent letters first; letters with equal counts come in no fixed order, which can
    // matter at the 64-letter cut.
    std::sort(ranked.begin(), ranked.end(), [](auto a, auto b) { return a.first > b.first; });
    for (qsizetype i = 0; i < ranked.size() && i < 64; ++i)
        m_alphabet.append(ranked.at(i).second);

    loadCustomWords(customWordsPath);
}

bool WordFrequencyDictionary::isMisspelled(const QString &word)
{
    return !m_counts.contains(word.toLower());
}

namespace {

// All strings one edit from word: at each cut point a deletion, a swap of the next two characters,
// and a replacement and an insertion with every alphabet letter. A word of n characters and an
// alphabet of A letters gives up to n + (n - 1) + nA + (n + 1)A strings, e.g. 5 + 4 + 25 + 30 = 64
// for n = 5 and A = 5.
QSet<QString> edits1(const QString &word, const QString &alphabet)
{
    QSet<QString> result;
    const qsizetype n = word.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const QString left = word.left(i);
        const QString right = word.mid(i);
        if (!right.isEmpty())
            result.insert(left + right.mid(1));
        if (right.size() > 1)
            result.insert(left + right.at(1) + right.at(0) + right.mid(2));
        for (QChar c : alphabet) {
            if (!right.isEmpty())
                result.insert(left + c + right.mid(1));
            result.insert(left + c + right);
        }
    }
    return result;
}

} // namespace

QStringList WordFrequencyDictionary::getSuggestions(const QString &word)
{
    const QString lower = word.toLower();
    // The length cap bounds the second round, which runs edits1 on every first edit.
    if (lower.isEmpty() || lower.size() > 64)
        return {};
    QSet<QString> candidates;
    const QSet<QString> first = edits1(lower, m_alphabet);
    for (const QString &edit : first) {
        if (m_counts.contains(edit))
            candidates.insert(edit);
    }
    // Words two edits away are looked at only when no word is one edit away.
    if (candidates.isEmpty()) {
        for (const QString &edit : first) {
            for (const QString &second : edits1(edit, m_alphabet)) {
                if (m_counts.contains(second))
                    candidates.insert(second);
            }
        }
    }
    // Replacing a letter by itself yields the input, so a known input word would otherwise suggest
    // itself.
    candidates.remove(lower);
    QStringList result(candidates.cbegin(), candidates.cend());
    // Most frequent first, alphabetical among equal counts.
    std::sort(result.begin(), result.end(), [this](const QString &a, const QString &b) {
        const qint64 ca = m_counts.value(a);
        const qint64 cb = m_counts.value(b);
        return ca != cb ? ca > cb : a < b;
    });
    return result;
}

void WordFrequencyDictionary::customWordAdded(const QString &word)
{
    // A word already in the list keeps its count and is not marked as custom-only.
    if (!m_counts.contains(word)) {
        m_counts.insert(word, 1);
        m_fromCustomWords.insert(word);
    }
}

void WordFrequencyDictionary::customWordRemoved(const QString &word)
{
    // A word the language list knows stays known when it stops being a custom word.
    if (m_fromCustomWords.remove(word))
        m_counts.remove(word);
}
