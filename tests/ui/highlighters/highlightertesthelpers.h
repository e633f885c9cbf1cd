#pragma once

// Shared by the highlighter tests: a dictionary that knows a few words or reports fixed
// problems, and a look at the formats a highlighter left in a document.
#include "core/spelling/basicdictionary.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>

namespace highlightertest {

// Knows the given words; reports every other word as misspelled.
class WordListDictionary : public BasicDictionary
{
public:
    explicit WordListDictionary(const QStringList &words)
        : BasicDictionary(QStringLiteral("test:words")), m_words(words.cbegin(), words.cend())
    {
    }
    bool isMisspelled(const QString &word) override { return !m_words.contains(word.toLower()); }
    QStringList getSuggestions(const QString &) override { return {}; }

private:
    QSet<QString> m_words;
};

// Reports the same problems for every text, as a grammar checker would.
class FixedMatchesDictionary : public BasicDictionary
{
public:
    explicit FixedMatchesDictionary(QList<BasicMatch> matches)
        : BasicDictionary(QStringLiteral("test:fixed")), m_matches(std::move(matches))
    {
    }
    QList<BasicMatch> checkText(const QString &) override { return m_matches; }
    bool isMisspelled(const QString &) override { return false; }
    QStringList getSuggestions(const QString &) override { return {}; }

private:
    QList<BasicMatch> m_matches;
};

// The format the highlighter gave the character at a document position (empty when none).
inline QTextCharFormat formatAt(const QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    const int inBlock = position - block.position();
    QTextCharFormat found;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (inBlock >= range.start && inBlock < range.start + range.length)
            found = range.format;
    }
    return found;
}

inline int positionOf(const QTextDocument *document, const QString &needle)
{
    return int(document->toPlainText().indexOf(needle));
}

} // namespace highlightertest
