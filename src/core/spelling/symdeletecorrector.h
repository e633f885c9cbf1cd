#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <unordered_map>
#include <vector>

// Spelling correction by symmetric deletes: every word is indexed under the strings made by
// deleting up to maxEditDistance characters from its prefix, so a lookup only generates the
// deletes of the input instead of every possible edit.
class SymDeleteCorrector
{
public:
    struct Suggestion {
        QString term;
        int distance = 0;
        qint64 count = 0;
    };

    explicit SymDeleteCorrector(int maxEditDistance = 2, int prefixLength = 7);

    void createEntry(const QString &word, qint64 count);
    void deleteEntry(const QString &word);
    bool contains(const QString &word) const { return m_counts.contains(word); }
    qsizetype size() const { return m_counts.size(); }

    // The nearest known words (smallest distance, then most frequent first).
    QList<Suggestion> lookupClosest(const QString &input, int maxDistance) const;
    // One suggestion for a whole phrase: each word corrected, or split in two known words.
    QList<Suggestion> lookupCompound(const QString &input, int maxDistance) const;

    // The prepared dictionary: a small binary file of words and counts.
    bool load(const QString &path);
    bool save(const QString &path, QString *error = nullptr) const;

    static int distance(const QString &a, const QString &b, int limit);

private:
    int m_maxEditDistance;
    int m_prefixLength;
    QHash<QString, qint64> m_counts;
    QHash<QString, int> m_index;
    QList<QString> m_words;
    std::unordered_map<size_t, std::vector<int>> m_deletes;
};
