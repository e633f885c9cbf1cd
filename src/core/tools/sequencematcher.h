#pragma once

#include <QHash>
#include <QList>
#include <QSet>

// Longest-matching-block comparison of two sequences (Ratcliff and Obershelp's gestalt
// matching): the longest common block is matched first, then the parts on either side of it,
// recursively. Elements are small integers (interned tokens), so any kind of token compares fast.
class SequenceMatcher
{
public:
    struct Block {
        int a = 0;
        int b = 0;
        int size = 0;
        bool operator==(const Block &other) const = default;
    };
    enum class Tag { Equal, Replace, Delete, Insert };
    struct Opcode {
        Tag tag = Tag::Equal;
        int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        bool operator==(const Opcode &other) const = default;
    };

    // With autoJunk, elements making up more than 1% of a long second sequence (200 elements
    // or more) are not used to start a match: they are the spaces and common words that would
    // otherwise glue unrelated parts together and make the search slow.
    SequenceMatcher(const QList<int> &a, const QList<int> &b, bool autoJunk = false);

    // The matching blocks in order, ending with a zero-sized block at (size of a, size of b).
    QList<Block> matchingBlocks() const;
    // The edits turning a into b, covering both sequences from start to end.
    QList<Opcode> opcodes() const;
    // 2 × matches / total length; 1 for two empty sequences.
    double ratio() const;
    // An upper bound of ratio() from the elements' counts alone.
    double quickRatio() const;

private:
    Block longestMatch(int alo, int ahi, int blo, int bhi) const;

    QList<int> m_a;
    QList<int> m_b;
    // Element → its positions in b (popular elements left out).
    QHash<int, QList<int>> m_b2j;
    QSet<int> m_popular;
    mutable QList<Block> m_blocks;
    mutable bool m_haveBlocks = false;
};
