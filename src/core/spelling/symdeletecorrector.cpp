/*
 * Keeps a list of words with counts and finds near spellings by symmetric deletes. createEntry
 * indexes each word under the hashes of every string left after deleting up to m_maxEditDistance
 * characters from its first m_prefixLength characters. lookupClosest builds the same deletes for
 * the input, gathers the words in the matching buckets and keeps those at the smallest full
 * distance. lookupCompound runs lookupClosest on each space-separated term and on every two-part
 * split of a term. load fills the corrector through createEntry and save writes the counted words
 * back; deleteEntry only drops a count, so m_counts decides which indexed words exist.
 */
#include "core/spelling/symdeletecorrector.h"

#include "core/app/atomicfile.h"

#include <QDataStream>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

constexpr quint32 Magic = 0x504c5344; // "PLSD"
constexpr quint32 FormatVersion = 1;

// Depth-first over single-character deletions. A string of length n - k can only be reached after
// k deletions, so a string already in out has already been expanded as far as it may be and is
// skipped. For "abc" with maxDistance 2 this adds bc, c, b, ac, a and ab beside the word.
void collectDeletes(const QString &word, int distance, int maxDistance, QSet<QString> &out)
{
    if (distance >= maxDistance || word.isEmpty())
        return;
    for (qsizetype i = 0; i < word.size(); ++i) {
        QString shorter = word;
        shorter.remove(i, 1);
        if (!out.contains(shorter)) {
            out.insert(shorter);
            collectDeletes(shorter, distance + 1, maxDistance, out);
        }
    }
}

QSet<QString> deletes(const QString &word, int maxDistance)
{
    // The word itself counts as its zero-delete variant, so an exact prefix match shares a bucket.
    QSet<QString> out{word};
    collectDeletes(word, 0, maxDistance, out);
    return out;
}

} // namespace

SymDeleteCorrector::SymDeleteCorrector(int maxEditDistance, int prefixLength)
    : m_maxEditDistance(maxEditDistance), m_prefixLength(prefixLength)
{
}

void SymDeleteCorrector::createEntry(const QString &word, qint64 count)
{
    if (word.isEmpty())
        return;
    // Counts below 1 are stored as 1; adding a known word again only replaces its count.
    m_counts[word] = std::max<qint64>(count, 1);
    if (m_index.contains(word))
        return; // its deletes are still indexed
    // Ids are positions in m_words, which only grows, so the ids held in m_deletes stay valid
    // after deleteEntry.
    const int id = int(m_words.size());
    m_words.append(word);
    m_index.insert(word, id);
    // Only the prefix is expanded, which bounds the number of deletes for long words; words
    // sharing a prefix share buckets and the full distance in lookupClosest tells them apart.
    // Buckets are keyed by hash alone, so a collision only adds candidates that the distance check
    // rejects.
    for (const QString &variant : deletes(word.left(m_prefixLength), m_maxEditDistance))
        m_deletes[qHash(variant)].push_back(id);
}

void SymDeleteCorrector::deleteEntry(const QString &word)
{
    // The index keeps its entries; lookups skip words that are no longer counted.
    m_counts.remove(word);
}

int SymDeleteCorrector::distance(const QString &a, const QString &b, int limit)
{
    // Optimal string alignment (restricted Damerau-Levenshtein); limit + 1 when farther.
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // A length gap larger than limit already needs that many insertions, so the table is skipped.
    if (std::abs(n - m) > limit)
        return limit + 1;
    std::vector<int> prev2(size_t(m) + 1), prev(size_t(m) + 1), cur(size_t(m) + 1);
    for (qsizetype j = 0; j <= m; ++j)
        prev[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        cur[0] = int(i);
        int rowMin = cur[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int value = std::min({prev[size_t(j)] + 1, cur[size_t(j) - 1] + 1,
                                  prev[size_t(j) - 1] + cost});
            // Adjacent swap: "ab" against "ba" costs 1 here instead of 2 substitutions.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                value = std::min(value, prev2[size_t(j) - 2] + 1);
            cur[size_t(j)] = value;
            rowMin = std::min(rowMin, value);
        }
        // Row minimums never decrease from one row to the next, so once every cell exceeds limit
        // the result can only be farther.
        if (rowMin > limit)
            return limit + 1;
        std::swap(prev2, prev);
        std::swap(prev, cur);
    }
    return std::min(prev[size_t(m)], limit + 1);
}

QList<SymDeleteCorrector::Suggestion> SymDeleteCorrector::lookupClosest(const QString &input,
                                                                        int maxDistance) const
{
    maxDistance = std::min(maxDistance, m_maxEditDistance);
    QList<Suggestion> found;
    if (input.isEmpty())
        return found;
    // A known word is returned alone, at distance 0.
    if (const auto it = m_counts.constFind(input); it != m_counts.cend())
        return {Suggestion{input, 0, it.value()}};
    QSet<int> seen;
    // best shrinks as closer words appear and is passed as the distance limit, so farther
    // candidates are cut off early.
    int best = maxDistance;
    for (const QString &variant : deletes(input.left(m_prefixLength), maxDistance)) {
        const auto bucket = m_deletes.find(qHash(variant));
        if (bucket == m_deletes.end())
            continue;
        for (int id : bucket->second) {
            // A word can sit in several buckets hit by the input's deletes; seen keeps it from
            // being measured twice.
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const QString &word = m_words.at(id);
            const auto count = m_counts.constFind(word);
            // Words removed by deleteEntry stay indexed but have no count.
            if (count == m_counts.cend())
                continue;
            const int d = distance(input, word, best);
            if (d > best)
                continue;
            // A closer word drops every suggestion found so far at a larger distance.
            if (d < best) {
                best = d;
                found.erase(std::remove_if(found.begin(), found.end(),
                                           [d](const Suggestion &s) { return s.distance > d; }),
                            found.end());
            }
            found.append(Suggestion{word, d, count.value()});
        }
    }
    // All remaining suggestions share the distance best, so this orders them by count, most
    // frequent first, then alphabetically.
    std::sort(found.begin(), found.end(), [](const Suggestion &a, const Suggestion &b) {
        return a.count != b.count ? a.count > b.count : a.term < b.term;
    });
    return found;
}

QList<SymDeleteCorrector::Suggestion> SymDeleteCorrector::lookupCompound(const QString &input,
                                                                         int maxDistance) const
{
    const QStringList terms = input.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (terms.isEmpty())
        return {};
    QStringList corrected;
    qint64 count = 0;
    for (const QString &term : terms) {
        const QList<Suggestion> closest = lookupClosest(term, maxDistance);
        // A term with a known word at distance 0 or 1 is taken directly and never split.
        if (!closest.isEmpty() && closest.first().distance <= 1) {
            corrected.append(closest.first().term);
            count = count == 0 ? closest.first().count : std::min(count, closest.first().count);
            continue;
        }
        // Two words typed without the space between them.
        QString bestSplit;
        // A split must keep the sum of its two halves' distances within maxDistance; ties go to
        // the split whose rarer half is more frequent.
        int bestDistance = maxDistance + 1;
        qint64 bestCount = 0;
        // Every cut leaves both halves non-empty; for "thecat" the cuts run from "t" + "hecat" to
        // "theca" + "t".
        for (qsizetype i = 1; i < term.size(); ++i) {
            const QList<Suggestion> left = lookupClosest(term.left(i), maxDistance);
            if (left.isEmpty())
                continue;
            const QList<Suggestion> right = lookupClosest(term.mid(i), maxDistance);
            if (right.isEmpty())
                continue;
            const int d = left.first().distance + right.first().distance;
            const qint64 c = std::min(left.first().count, right.first().count);
            if (d < bestDistance || (d == bestDistance && c > bestCount)) {
                bestDistance = d;
                bestCount = c;
                bestSplit = left.first().term + QLatin1Char(' ') + right.first().term;
            }
        }
        // The single-word correction wins over a split at equal distance; a term with neither
        // stays as typed.
        if (!closest.isEmpty() && closest.first().distance <= bestDistance) {
            corrected.append(closest.first().term);
        } else if (!bestSplit.isEmpty()) {
            corrected.append(bestSplit);
        } else {
            corrected.append(term);
        }
    }
    const QString phrase = corrected.join(QLatin1Char(' '));
    // The limit is the sum of both lengths, which no edit distance can exceed, so the real
    // distance of the whole phrase is returned.
    return {Suggestion{phrase, distance(input, phrase, int(input.size() + phrase.size())), count}};
}

bool SymDeleteCorrector::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 entries = 0;
    in >> magic >> version >> entries;
    // The header must match before any word is read.
    if (in.status() != QDataStream::Ok || magic != Magic || version != FormatVersion)
        return false;
    QList<std::pair<QString, qint64>> words;
    // The loop stops at the first read error instead of trusting the stored entry count.
    for (quint32 i = 0; i < entries && in.status() == QDataStream::Ok; ++i) {
        QString word;
        qint64 count = 0;
        in >> word >> count;
        words.append({word, count});
    }
    // Words are added only after the whole file has been read cleanly with nothing left over, so a
    // damaged file leaves the corrector unchanged.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    for (const auto &[word, count] : words)
        createEntry(word, count);
    return true;
}

bool SymDeleteCorrector::save(const QString &path, QString *error) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    // Only counted words are written, so words dropped by deleteEntry do not come back on the next
    // load; the entry count matches the number of pairs that follow.
    out << Magic << FormatVersion << quint32(m_counts.size());
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        out << it.key() << it.value();
    const WriteResult result = writeFileAtomically(path, bytes);
    // error is optional; the result is returned either way.
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}
