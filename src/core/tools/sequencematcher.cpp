/*
 * Matches two integer sequences. The constructor indexes each element's positions in b and, with
 * autoJunk, moves very frequent elements into m_popular. matchingBlocks calls longestMatch on the
 * ranges left on either side of each match, using an explicit stack, then sorts the blocks, joins
 * adjacent ones and caches the result in the mutable members. opcodes and ratio are derived from
 * the cached blocks, while quickRatio only counts elements.
 */
#include "core/tools/sequencematcher.h"

#include <QHash>

#include <algorithm>
#include <tuple>
#include <vector>

SequenceMatcher::SequenceMatcher(const QList<int> &a, const QList<int> &b, bool autoJunk)
    : m_a(a), m_b(b)
{
    // Positions are appended in increasing j, so each list is sorted, which the lower_bound in
    // longestMatch relies on.
    for (int j = 0; j < m_b.size(); ++j)
        m_b2j[m_b.at(j)].append(j);
    const qsizetype n = m_b.size();
    if (autoJunk && n >= 200) {
        // For n = 300 the limit is 4, so an element found 5 or more times in b becomes popular.
        const qsizetype limit = n / 100 + 1;
        for (auto it = m_b2j.begin(); it != m_b2j.end();) {
            if (it.value().size() > limit) {
                m_popular.insert(it.key());
                it = m_b2j.erase(it);
            } else {
                ++it;
            }
        }
    }
}

SequenceMatcher::Block SequenceMatcher::longestMatch(int alo, int ahi, int blo, int bhi) const
{
    // When nothing matches, the result is the empty block (alo, blo, 0).
    int bestI = alo, bestJ = blo, bestSize = 0;
    // len[j - blo] is the length of the match ending at a[i - 1], b[j]; only the touched
    // entries are reset, so a row costs what it matches, not the width of b.
    std::vector<int> lenPrev(size_t(bhi - blo), 0), lenNext(size_t(bhi - blo), 0);
    std::vector<int> touchedPrev, touchedNext;
    const auto extend = [&](int i, int j) {
        // k is one more than the match ending at a[i-1] and b[j-1] in the previous row; at j ==
        // blo a match always starts at 1.
        const int k = (j > blo ? lenPrev[size_t(j - 1 - blo)] : 0) + 1;
        lenNext[size_t(j - blo)] = k;
        touchedNext.push_back(j);
        // The strict > keeps the first block found at each length, which is the one with the
        // lowest i and, within that row, the lowest j.
        if (k > bestSize) {
            bestI = i - k + 1;
            bestJ = j - k + 1;
            bestSize = k;
        }
    };
    for (int i = alo; i < ahi; ++i) {
        // After the swap, lenNext holds a row from two steps back, so its touched entries are
        // cleared first.
        for (int j : touchedNext)
            lenNext[size_t(j - blo)] = 0;
        touchedNext.clear();
        const int element = m_a.at(i);
        const auto found = m_b2j.constFind(element);
        // Popular elements are missing from m_b2j, and an element found in neither structure
        // leaves this row empty.
        if (found == m_b2j.cend() && m_popular.contains(element)) {
            // A popular element starts no match but continues the ones running through it,
            // so common words do not cut a long unchanged passage into scattered pieces.
            for (int previous : touchedPrev) {
                // Only diagonals that matched in the previous row can be continued.
                const int j = previous + 1;
                if (j < bhi && m_b.at(j) == element)
                    extend(i, j);
            }
        } else if (found != m_b2j.cend()) {
            const QList<int> &positions = found.value();
            // Positions are sorted: skip to the range at once.
            auto it = std::lower_bound(positions.cbegin(), positions.cend(), blo);
            for (; it != positions.cend() && *it < bhi; ++it)
                extend(i, *it);
        }
        std::swap(lenPrev, lenNext);
        std::swap(touchedPrev, touchedNext);
    }
    // Extend the match with equal elements left out of the index (popular ones) on both ends.
    while (bestI > alo && bestJ > blo && m_a.at(bestI - 1) == m_b.at(bestJ - 1)) {
        --bestI;
        --bestJ;
        ++bestSize;
    }
    while (bestI + bestSize < ahi && bestJ + bestSize < bhi
           && m_a.at(bestI + bestSize) == m_b.at(bestJ + bestSize))
        ++bestSize;
    return {bestI, bestJ, bestSize};
}

QList<SequenceMatcher::Block> SequenceMatcher::matchingBlocks() const
{
    // Later calls return a copy of the cached blocks.
    if (m_haveBlocks)
        return m_blocks;
    QList<Block> found;
    // An explicit stack instead of recursion: long texts must not exhaust the call stack.
    QList<std::tuple<int, int, int, int>> queue{{0, int(m_a.size()), 0, int(m_b.size())}};
    while (!queue.isEmpty()) {
        // The ranges are processed last-in first-out; the order does not matter because the blocks
        // are sorted afterwards.
        const auto [alo, ahi, blo, bhi] = queue.takeLast();
        if (alo >= ahi || blo >= bhi)
            continue;
        const Block m = longestMatch(alo, ahi, blo, bhi);
        if (m.size == 0)
            continue;
        found.append(m);
        // A side range is queued only when both of its sequences are non-empty, since a match
        // needs elements on each side.
        if (alo < m.a && blo < m.b)
            queue.append({alo, m.a, blo, m.b});
        if (m.a + m.size < ahi && m.b + m.size < bhi)
            queue.append({m.a + m.size, ahi, m.b + m.size, bhi});
    }
    std::sort(found.begin(), found.end(),
              [](const Block &x, const Block &y) { return std::tie(x.a, x.b) < std::tie(y.a, y.b); });
    // Adjacent blocks are joined.
    QList<Block> joined;
    for (const Block &block : std::as_const(found)) {
        // For example, (0,0,3) followed by (3,3,2) becomes (0,0,5).
        if (!joined.isEmpty() && joined.last().a + joined.last().size == block.a
            && joined.last().b + joined.last().size == block.b)
            joined.last().size += block.size;
        else
            joined.append(block);
    }
    // This sentinel lets opcodes() emit the trailing edit after the last real block.
    joined.append({int(m_a.size()), int(m_b.size()), 0});
    m_blocks = joined;
    m_haveBlocks = true;
    return m_blocks;
}

QList<SequenceMatcher::Opcode> SequenceMatcher::opcodes() const
{
    QList<Opcode> result;
    int i = 0, j = 0;
    for (const Block &block : matchingBlocks()) {
        Tag tag = Tag::Equal;
        // For example, with i = j = 3 and the block (5,7,2), the range a[3,5) is replaced by
        // b[3,7).
        if (i < block.a && j < block.b)
            tag = Tag::Replace;
        else if (i < block.a)
            tag = Tag::Delete;
        else if (j < block.b)
            tag = Tag::Insert;
        if (tag != Tag::Equal)
            result.append({tag, i, block.a, j, block.b});
        i = block.a + block.size;
        j = block.b + block.size;
        // The zero-sized sentinel adds no Equal opcode.
        if (block.size > 0)
            result.append({Tag::Equal, block.a, i, block.b, j});
    }
    return result;
}

double SequenceMatcher::ratio() const
{
    const qsizetype total = m_a.size() + m_b.size();
    if (total == 0)
        return 1.0;
    int matches = 0;
    for (const Block &block : matchingBlocks())
        matches += block.size;
    // For example, with a of length 4, b of length 6 and 3 matched elements, the ratio is 6 / 10 =
    // 0.6.
    return 2.0 * matches / double(total);
}

double SequenceMatcher::quickRatio() const
{
    const qsizetype total = m_a.size() + m_b.size();
    if (total == 0)
        return 1.0;
    // This counts the multiset intersection while ignoring order, so it can never be below
    // ratio().
    QHash<int, int> available;
    for (int x : m_b)
        ++available[x];
    int matches = 0;
    for (int x : m_a) {
        auto it = available.find(x);
        if (it != available.end() && it.value() > 0) {
            --it.value();
            ++matches;
        }
    }
    return 2.0 * matches / double(total);
}
