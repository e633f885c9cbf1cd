/*
 * Splits texts into tokens and counts how often each word, or each run of consecutive tokens,
 * occurs. forEachToken is the single tokenizer behind tokens, countWords and countPhrases, so all
 * three agree on what a word is. countWords folds case and merges repeats through a hash from word
 * to row. countPhrases first turns every token into a small integer, then counts the runs of each
 * length in its own open-addressing table. Both poll the shared Control between texts and report
 * through Progress, which limits how often the callback runs.
 */
#include "core/search/frequencycount.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

#include <QChar>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace frequency {

namespace {

// Apostrophe and underscore join words, so "don't" and "a_b" stay single tokens; ASCII is settled
// by ranges before the Unicode category lookup.
bool isWordCharacter(char32_t c)
{
    if (c == U'\'' || c == U'_')
        return true;
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    // A decomposed accent belongs to its letter: "é" typed as e + U+0301 stays one word.
    case QChar::Mark_NonSpacing:
    case QChar::Punctuation_Connector:
        return true;
    default:
        return false;
    }
}

// Calls visit(start, size, characters) for every token of the text, in order.
template<typename Visit>
void forEachToken(const QString &text, Visit &&visit)
{
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = -1;
    qsizetype characters = 0;
    qsizetype i = 0;
    while (i < size) {
        char32_t c = data[i].unicode();
        qsizetype width = 1;
        // A lone surrogate with no partner after it is tested as a single code unit and advances
        // by one.
        if (QChar::isHighSurrogate(c) && i + 1 < size && data[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(data[i], data[i + 1]);
            width = 2;
        }
        if (isWordCharacter(c)) {
            if (start < 0) {
                start = i;
                characters = 0;
            }
            // characters counts code points while the visited size counts UTF-16 units: a word of
            // three letters from outside the Basic Multilingual Plane has size 6 but characters 3.
            ++characters;
        } else if (start >= 0) {
            visit(start, i - start, characters);
            start = -1;
        }
        i += width;
    }
    if (start >= 0)
        visit(start, size - start, characters);
}

bool cancelled(const Control &control)
{
    // With no cancel flag the run cannot be stopped; only the flag itself is read, so relaxed
    // ordering is used.
    return control.cancel && control.cancel->load(std::memory_order_relaxed);
}

// Reports progress about two hundred times over a whole run, not once per text.
class Progress
{
public:
    // Example: total 1000 gives step 5, so reports come at 5, 10, ... 1000, two hundred calls;
    // total 50 gives step 1 and reports every step; total 0 counts as 1, and the step never drops
    // below 1, so the modulo never divides by zero.
    Progress(const Control &control, qsizetype total)
        : m_control(control), m_total(std::max<qsizetype>(total, 1)),
          m_step(std::max<qsizetype>(m_total / 200, 1))
    {
    }
    void advance()
    {
        ++m_done;
        if (m_control.progress && (m_done % m_step == 0 || m_done == m_total))
            m_control.progress(m_done, m_total);
    }

private:
    const Control &m_control;
    qsizetype m_total;
    qsizetype m_step;
    qsizetype m_done = 0;
};

// Spreads every bit of the hash into the low bits, which countPhrases uses alone to pick a slot.
quint64 mix(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

} // namespace

QStringList outlineTexts(const outlineModel *model)
{
    QStringList texts;
    if (!model || !model->rootItem())
        return texts;
    // Children are pushed last to first so the first child pops next, giving pre-order with
    // siblings in row order.
    std::vector<const outlineItem *> stack{model->rootItem()};
    while (!stack.empty()) {
        const outlineItem *item = stack.back();
        stack.pop_back();
        texts.append(item->text());
        for (int row = item->childCount() - 1; row >= 0; --row)
            stack.push_back(item->child(row));
    }
    return texts;
}

QStringList tokens(const QString &text)
{
    QStringList result;
    forEachToken(text, [&](qsizetype start, qsizetype size, qsizetype) { result.append(text.mid(start, size)); });
    return result;
}

std::optional<QList<Row>> countWords(const QStringList &texts, int minSize, const QString &exclude,
                                     const Control &control)
{
    // Exclusions are trimmed and lower-cased to match the lower-cased words below: "The, and "
    // excludes "the" and "and".
    QSet<QString> excluded;
    for (const QString &entry : exclude.split(u','))
        excluded.insert(entry.trimmed().toLower());

    QHash<QString, qsizetype> index; // lower-case word -> row
    QList<Row> rows;
    Progress progress(control, texts.size());
    for (const QString &text : texts) {
        if (cancelled(control))
            return std::nullopt;
        forEachToken(text, [&](qsizetype start, qsizetype size, qsizetype characters) {
            // minSize compares code points, not UTF-16 units, so an accented letter typed as
            // letter plus mark counts as two.
            if (characters < minSize)
                return;
            const QString word = QStringView(text).mid(start, size).toString().toLower();
            if (excluded.contains(word))
                return;
            auto it = index.find(word);
            if (it == index.end()) {
                index.insert(word, rows.size());
                rows.append({word, 1});
            } else {
                ++rows[*it].count;
            }
        });
        progress.advance();
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.count > b.count; });
    return rows;
}

std::optional<QList<Row>> countPhrases(const QStringList &texts, int from, int to, const Control &control)
{
    // A from below 1 is raised to 1; an empty range such as from 3, to 2 gives an empty list, not
    // nullopt.
    from = std::max(from, 1);
    if (from > to)
        return QList<Row>();

    // Every token becomes a number (same spelling, same case, same number), so runs compare
    // and hash as short integer sequences instead of strings.
    QHash<QString, quint32> ids;
    QStringList spellings;
    std::vector<quint32> tokenIds;
    std::vector<std::pair<quint32, quint32>> spans; // per text: first token, token count
    const qsizetype passes = to - from + 1;
    // One step per text for tokenizing plus one per text in each length pass, so the total is
    // texts times (passes + 1).
    Progress progress(control, texts.size() * (passes + 1));
    for (const QString &text : texts) {
        if (cancelled(control))
            return std::nullopt;
        // Each text's tokens sit contiguously in tokenIds; spans records where, so a run is only
        // ever built inside one text.
        const auto first = quint32(tokenIds.size());
        forEachToken(text, [&](qsizetype start, qsizetype size, qsizetype) {
            const QString token = text.mid(start, size);
            auto it = ids.constFind(token);
            if (it == ids.constEnd()) {
                it = ids.insert(token, quint32(spellings.size()));
                spellings.append(token);
            }
            tokenIds.push_back(*it);
        });
        spans.emplace_back(first, quint32(tokenIds.size()) - first);
        progress.advance();
    }

    struct Entry
    {
        quint64 hash;
        quint32 start; // into tokenIds
        quint32 text;
        quint32 count;
        quint32 length;
    };
    std::vector<Entry> repeated; // runs seen more than once, all lengths

    for (int n = from; n <= to; ++n) {
        qsizetype runs = 0;
        for (const auto &[first, count] : spans)
            runs += count >= quint32(n) ? count - n + 1 : 0;
        if (runs == 0) {
            // A length with no runs still advances once per text, so the progress total is
            // reached.
            for (qsizetype i = 0; i < qsizetype(spans.size()); ++i)
                progress.advance();
            continue;
        }
        // Open addressing: slot holds entry index + 1, 0 when free; at most half full.
        std::size_t capacity = 16;
        // Example: 20 runs need at least 40 slots, so capacity doubles from 16 to 32 to 64; the
        // table stays at most half full, and as a power of two it lets masking replace modulo.
        while (capacity < std::size_t(runs) * 2)
            capacity *= 2;
        std::vector<quint32> slots(capacity, 0);
        std::vector<Entry> entries;
        entries.reserve(std::size_t(runs));
        const quint32 *tokensData = tokenIds.data();
        for (quint32 t = 0; t < spans.size(); ++t) {
            if (cancelled(control))
                return std::nullopt;
            const auto [first, count] = spans[t];
            for (quint32 s = first; count >= quint32(n) && s + n <= first + count; ++s) {
                quint64 h = quint64(n);
                for (int k = 0; k < n; ++k)
                    h = (h ^ tokensData[s + k]) * 0x100000001b3ULL;
                h = mix(h);
                std::size_t slot = h & (capacity - 1);
                while (true) {
                    const quint32 held = slots[slot];
                    if (held == 0) {
                        entries.push_back({h, s, t, 1, quint32(n)});
                        slots[slot] = quint32(entries.size());
                        break;
                    }
                    Entry &entry = entries[held - 1];
                    // Equal hashes can still belong to different runs, so the tokens themselves
                    // are compared with the entry's first occurrence.
                    if (entry.hash == h
                        && std::equal(tokensData + s, tokensData + s + n, tokensData + entry.start)) {
                        ++entry.count;
                        break;
                    }
                    // Linear probing: a slot taken by a different run sends the search to the next
                    // slot, wrapping at the end.
                    slot = (slot + 1) & (capacity - 1);
                }
            }
            progress.advance();
        }
        // Only runs seen at least twice survive this pass; the table itself is dropped before the
        // next length.
        for (const Entry &entry : entries) {
            if (entry.count > 1)
                repeated.push_back(entry);
        }
    }

    // Ties keep the order of first appearance: by text, then length, then place in the text.
    std::sort(repeated.begin(), repeated.end(), [](const Entry &a, const Entry &b) {
        if (a.count != b.count)
            return a.count > b.count;
        if (a.text != b.text)
            return a.text < b.text;
        if (a.length != b.length)
            return a.length < b.length;
        return a.start < b.start;
    });

    QList<Row> rows;
    rows.reserve(qsizetype(repeated.size()));
    for (const Entry &entry : repeated) {
        // Tokens are joined with one space whatever separated them, so "well,  then" becomes "well
        // then", with the tokens' case kept.
        QString phrase = spellings.at(tokenIds[entry.start]);
        for (quint32 k = 1; k < entry.length; ++k) {
            phrase += u' ';
            phrase += spellings.at(tokenIds[entry.start + k]);
        }
        rows.append({phrase, int(entry.count)});
    }
    return rows;
}

} // namespace frequency
