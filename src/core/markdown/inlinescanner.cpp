/*
 * Finds inline Markdown and CriticMarkup constructs in a string without regular expressions. Each
 * find function returns Match spans, made of the start, the length and the widths of the opening
 * and closing marks, following the pattern noted beside it. Most scans share one shape: indexOf
 * finds the next opener, a NextFinder returns the nearest closer after it, and the search resumes
 * after the match. As a result, the spans in one list never overlap and finder queries only move
 * forward, which lets each finder reuse its last answer; lists from different functions can
 * overlap. isTableDivider separately recognises a table's divider line.
 */
#include "core/markdown/inlinescanner.h"

#include <QRegularExpression>

#include <vector>

namespace inlinescanner {

namespace {

bool isSpace(QChar c)
{
    return c.isSpace();
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isWordChar(QChar c)
{
    // Plays the role of \w across Unicode: letters, numbers, combining marks and underscore.
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// Smallest position >= from where the predicate holds. Queries come in non-decreasing order
// of `from`, so the last answer (or the knowledge that there is none) is reused.
template <typename Pred>
class NextFinder
{
public:
    NextFinder(qsizetype size, Pred pred) : m_size(size), m_pred(pred) {}

    qsizetype find(qsizetype from)
    {
        // The predicate is false on [m_from, m_found), so any later query up to m_found has the
        // same answer, and when nothing was found no query after m_from finds anything either.
        // Answers are correct in any query order; only the reuse needs rising queries. Example
        // with the predicate true at 5 and 9: find(2) scans to 5, find(4) reuses 5, and find(6)
        // scans on to 9.
        if (m_valid && from >= m_from && (m_found < 0 || from <= m_found))
            return m_found;
        // A negative start is clamped to 0.
        qsizetype k = std::max<qsizetype>(from, 0);
        while (k < m_size && !m_pred(k))
            ++k;
        m_valid = true;
        m_from = from;
        m_found = k < m_size ? k : -1;
        return m_found;
    }

private:
    qsizetype m_size;
    Pred m_pred;
    bool m_valid = false;
    qsizetype m_from = 0;
    qsizetype m_found = -1;
};

template <typename Pred>
NextFinder<Pred> makeFinder(const QString &w, Pred pred)
{
    return NextFinder<Pred>(w.size(), pred);
}

bool hasAt(const QString &w, qsizetype i, QLatin1String s)
{
    // Returns false, rather than reading out of range, when s would start before 0 or run past the
    // end.
    return i >= 0 && i + s.size() <= w.size() && QStringView(w).mid(i, s.size()) == s;
}

Match span(qsizetype start, qsizetype end, int opening = 0, int closing = 0)
{
    // Positions are narrowed to int, and the length is end minus start.
    return Match{int(start), int(end - start), opening, closing};
}

// "open .* close", minimal: the nearest closer that starts at least `gap` after the opener's
// start.
QList<Match> findDelimited(const QString &w, QLatin1String open, QLatin1String close, int markup)
{
    QList<Match> result;
    auto closer = makeFinder(w, [&](qsizetype k) { return hasAt(w, k, close); });
    qsizetype i = 0;
    while ((i = w.indexOf(open, i)) >= 0) {
        // The closer may start right after the opener. "{++a++}" gives start 0 and length 7 with 3
        // marks on each side, and "{++++}" matches with empty content.
        const qsizetype c = closer.find(i + open.size());
        if (c < 0)
            break;
        result.append(span(i, c + close.size(), markup, markup));
        i = c + close.size();
    }
    return result;
}

} // namespace

bool isTableDivider(const QString &line)
{
    // Cheap test first: this runs on every paragraph line that follows another one.
    qsizetype i = 0;
    // Requires up to three leading spaces, then '|' or '-', and "---" somewhere in the line; only
    // then is the full pattern tried.
    while (i < line.size() && i < 3 && line.at(i) == QLatin1Char(' '))
        ++i;
    if (i >= line.size() || (line.at(i) != QLatin1Char('|') && line.at(i) != QLatin1Char('-')))
        return false;
    if (!line.contains(QLatin1String("---")))
        return false;
    // The pattern needs at least one '|' between runs of three or more dashes, with optional
    // colons or spaces beside the pipes. "|---|:---:|" and "---|---" qualify, but a lone "---"
    // rule does not.
    static const QRegularExpression divider(QRegularExpression::anchoredPattern(
        QStringLiteral("^ {0,3}(\\|[ :]?)?-{3,}([ :]?\\|[ :]?-{3,}([ :]?\\|)?)+\\s*$")));
    return divider.match(line).hasMatch();
}

QList<Match> findVerbatim(const QString &w)
{
    // A run of n backticks opens; the next n consecutive backticks after it close. Unmatched, the
    // search goes on one character later (a run of three is retried as a run of two).
    QList<Match> result;
    const qsizetype n = w.size();
    // runEnd[p]: end of the backtick run holding p; longestAfter[p]: the longest run starting at
    // or after p, which rules out a closer in O(1).
    std::vector<qsizetype> runEnd(size_t(n) + 1, n);
    std::vector<int> longestAfter(size_t(n) + 1, 0);
    for (qsizetype p = n - 1; p >= 0; --p) {
        const bool tick = w.at(p) == QLatin1Char('`');
        runEnd[size_t(p)] = !tick ? p : (p + 1 < n && w.at(p + 1) == QLatin1Char('`'))
                                            ? runEnd[size_t(p) + 1]
                                            : p + 1;
        longestAfter[size_t(p)] = longestAfter[size_t(p) + 1];
        if (tick && (p == 0 || w.at(p - 1) != QLatin1Char('`')))
            longestAfter[size_t(p)] = std::max(longestAfter[size_t(p)], int(runEnd[size_t(p)] - p));
    }
    qsizetype i = 0;
    while (i < n) {
        if (w.at(i) != QLatin1Char('`')) {
            ++i;
            continue;
        }
        const qsizetype end = runEnd[size_t(i)];
        const int count = int(end - i);
        // A run that touches the end, or that has no later run at least as long, cannot be closed.
        // i moves on by one, so the same run is retried one backtick shorter.
        if (end >= n || longestAfter[size_t(end)] < count) {
            ++i;
            continue;
        }
        // First run after the opener holding `count` backticks.
        qsizetype p = end;
        qsizetype close = -1;
        while (p < n) {
            if (w.at(p) != QLatin1Char('`')) {
                ++p;
                continue;
            }
            const qsizetype e = runEnd[size_t(p)];
            // A longer run also closes, using its first `count` backticks: in "`a``" the opener at
            // 0 closes at 2, giving a span of length 3.
            if (e - p >= count) {
                close = p;
                break;
            }
            // Shorter runs are skipped whole.
            p = e;
        }
        if (close < 0) {
            ++i;
            continue;
        }
        // For "``a`b``" this gives start 0 and length 7, with two marks on each side.
        result.append(span(i, close + count, count, count));
        i = close + count;
    }
    return result;
}

namespace {
// Spans from each opener through "](" to the next ")": the shape images and inline links share.
QList<Match> findBracketThenTarget(const QString &w, QLatin1String opener)
{
    QList<Match> result;
    auto middle = makeFinder(w, [&](qsizetype k) { return hasAt(w, k, QLatin1String("](")); });
    auto end = makeFinder(w, [&](qsizetype k) { return w.at(k) == QLatin1Char(')'); });
    qsizetype i = 0;
    while ((i = w.indexOf(opener, i)) >= 0) {
        // The "](" starts at least two characters after the opener's start, and the ")" at least
        // one after "](". After "![" that allows empty alt text; after "[" it requires at least
        // one character of link text. Example "[a](b)": a = 2, b = 5, span 0 to 6.
        const qsizetype a = middle.find(i + 2);
        const qsizetype b = a < 0 ? -1 : end.find(a + 3);
        // A part missing here is missing for every later opener too, so the scan stops.
        if (b < 0)
            break;
        result.append(span(i, b + 1));
        i = b + 1;
    }
    return result;
}
} // namespace

QList<Match> findImages(const QString &w)
{
    // "!\[(.*)\]\((.+)\)"
    return findBracketThenTarget(w, QLatin1String("!["));
}

QList<Match> findInlineLinks(const QString &w)
{
    // "\[(.+)\]\((.+)\)"
    return findBracketThenTarget(w, QLatin1String("["));
}

QList<Match> findReferenceLinks(const QString &w)
{
    // "\[(.+)\]"
    QList<Match> result;
    auto end = makeFinder(w, [&](qsizetype k) { return w.at(k) == QLatin1Char(']'); });
    qsizetype i = 0;
    while ((i = w.indexOf(QLatin1Char('['), i)) >= 0) {
        // The "]" must be at least two characters after "[", so "[x]" matches as 0–3 and "[]" does
        // not. An unclosed "[" ends the scan.
        const qsizetype b = end.find(i + 2);
        if (b < 0)
            break;
        result.append(span(i, b + 1));
        i = b + 1;
    }
    return result;
}

QList<Match> findHtmlEntities(const QString &w)
{
    // "&[a-zA-Z]+;|&#x?[0-9]+;"
    QList<Match> result;
    const qsizetype n = w.size();
    qsizetype i = 0;
    while ((i = w.indexOf(QLatin1Char('&'), i)) >= 0) {
        qsizetype p = i + 1;
        while (p < n && isAsciiLetter(w.at(p)))
            ++p;
        // Named form: letters then ';', as in "&amp;". Numeric form: "&#", an optional lowercase
        // 'x', decimal digits and ';', so "&#x41;" matches but "&#xA0;" does not.
        if (p > i + 1 && p < n && w.at(p) == QLatin1Char(';')) {
            result.append(span(i, p + 1));
            i = p + 1;
            continue;
        }
        if (i + 1 < n && w.at(i + 1) == QLatin1Char('#')) {
            p = i + 2;
            if (p < n && w.at(p) == QLatin1Char('x'))
                ++p;
            const qsizetype digits = p;
            while (p < n && isAsciiDigit(w.at(p)))
                ++p;
            if (p > digits && p < n && w.at(p) == QLatin1Char(';')) {
                result.append(span(i, p + 1));
                i = p + 1;
                continue;
            }
        }
        // An '&' that starts neither form is skipped by one character.
        ++i;
    }
    return result;
}

QList<Match> findAutomaticLinks(const QString &w)
{
    // "(<([a-zA-Z]+\:.+)>)|(<(.+@.+)>)", minimal
    QList<Match> result;
    const qsizetype n = w.size();
    auto schemeEnd = makeFinder(w, [&](qsizetype k) { return w.at(k) == QLatin1Char('>'); });
    auto at = makeFinder(w, [&](qsizetype k) { return w.at(k) == QLatin1Char('@'); });
    auto mailEnd = makeFinder(w, [&](qsizetype k) { return w.at(k) == QLatin1Char('>'); });
    qsizetype i = 0;
    while ((i = w.indexOf(QLatin1Char('<'), i)) >= 0) {
        qsizetype p = i + 1;
        while (p < n && isAsciiLetter(w.at(p)))
            ++p;
        if (p > i + 1 && p < n && w.at(p) == QLatin1Char(':')) {
            const qsizetype b = schemeEnd.find(p + 2);
            if (b >= 0) {
                result.append(span(i, b + 1));
                i = b + 1;
                continue;
            }
        }
        // Otherwise the mail form applies: an '@' at least one character after '<' and a '>' at
        // least one character after the '@', as in "<a@b>". Each closer kind has its own finder.
        const qsizetype a = at.find(i + 2);
        const qsizetype b = a < 0 ? -1 : mailEnd.find(a + 2);
        if (b >= 0) {
            result.append(span(i, b + 1));
            i = b + 1;
            continue;
        }
        ++i;
    }
    return result;
}

namespace {

// Both alternatives of a pattern ("**...**" or "__...__") searched left to right in one pass, as
// the alternation would be, with one closer finder per mark.
template <typename Opens, typename Closes>
QList<Match> findPaired(const QString &w, int markup, Opens opens, Closes closes)
{
    QList<Match> result;
    const qsizetype n = w.size();
    auto starCloser = makeFinder(w, [&](qsizetype j) { return closes(j, QLatin1Char('*')); });
    auto lineCloser = makeFinder(w, [&](qsizetype j) { return closes(j, QLatin1Char('_')); });
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = w.at(i);
        // Each '*' or '_' is tried as an opener. If it has no closer it is skipped rather than
        // ending the scan, since the other mark may still pair.
        if ((c != QLatin1Char('*') && c != QLatin1Char('_')) || !opens(i, c))
            continue;
        // The closer search starts at i + markup, the first content position, so the content is
        // never empty.
        const qsizetype j = c == QLatin1Char('*') ? starCloser.find(i + markup)
                                                  : lineCloser.find(i + markup);
        if (j < 0)
            continue;
        // The closer's position j is the last content character; the closing mark follows it.
        result.append(span(i, j + 1 + markup, markup, markup));
        // Together with the loop's ++i, the scan resumes right after the closing mark. Example
        // "**a**" with markup 2: j = 2, span 0 to 5.
        i = j + markup;
    }
    return result;
}

} // namespace

QList<Match> findStrong(const QString &w)
{
    // "\*\*(?=\S).*\S\*\*(?!\*)|__(?=\S).*\S__(?!_)", minimal
    const qsizetype n = w.size();
    return findPaired(
        w, 2,
        [&](qsizetype i, QChar m) {
            // Opener: two marks followed by a non-space. Closer at j: a non-space content
            // character, then two marks with no third mark after them.
            return i + 2 < n && w.at(i + 1) == m && !isSpace(w.at(i + 2));
        },
        [&](qsizetype j, QChar m) {
            // In "**a***" the closer is at 3, so the span runs 0 to 6 and its content is "a*".
            return j + 2 < n && !isSpace(w.at(j)) && w.at(j + 1) == m && w.at(j + 2) == m
                   && (j + 3 >= n || w.at(j + 3) != m);
        });
}

QList<Match> findEmphasis(const QString &w)
{
    // "(\*(?![\s*]).*[^\s*]\*)|_(?![\s_]).*[^\s_]_", minimal
    const qsizetype n = w.size();
    return findPaired(
        w, 1,
        [&](qsizetype i, QChar m) {
            // The character after the mark must be neither a space nor the same mark, so "**"
            // never opens emphasis. The closing mark must follow a content character that is
            // neither a space nor the mark. "*a*" spans 0 to 3.
            return i + 1 < n && !isSpace(w.at(i + 1)) && w.at(i + 1) != m;
        },
        [&](qsizetype j, QChar m) {
            return j + 1 < n && !isSpace(w.at(j)) && w.at(j) != m && w.at(j + 1) == m;
        });
}

QList<Match> findMentions(const QString &w)
{
    // "\B@\w+(\-\w+)*(/\w+(\-\w+)*)?"
    QList<Match> result;
    const qsizetype n = w.size();
    auto wordRun = [&](qsizetype p) {
        while (p < n && isWordChar(w.at(p)))
            ++p;
        return p;
    };
    auto hyphenated = [&](qsizetype p) {
        // Each '-' must be followed by a word character.
        while (p + 1 < n && w.at(p) == QLatin1Char('-') && isWordChar(w.at(p + 1)))
            p = wordRun(p + 1);
        return p;
    };
    qsizetype i = 0;
    while ((i = w.indexOf(QLatin1Char('@'), i)) >= 0) {
        // '@' is no word character, so \B holds when the character before is none either.
        if (i > 0 && isWordChar(w.at(i - 1))) {
            ++i;
            continue;
        }
        // At least one word character must follow the '@'.
        qsizetype p = wordRun(i + 1);
        if (p == i + 1) {
            ++i;
            continue;
        }
        p = hyphenated(p);
        // One optional '/' part follows, so "@ann-lee/team-x" is taken whole. A trailing '-' or
        // '/' that is not followed by a word character is left out.
        if (p + 1 < n && w.at(p) == QLatin1Char('/') && isWordChar(w.at(p + 1)))
            p = hyphenated(wordRun(p + 1));
        result.append(span(i, p));
        i = p;
    }
    return result;
}

QList<Match> findCMAdditions(const QString &w)
{
    // CriticMarkup marks are three characters on both sides.
    return findDelimited(w, QLatin1String("{++"), QLatin1String("++}"), 3);
}

QList<Match> findCMDeletions(const QString &w)
{
    return findDelimited(w, QLatin1String("{--"), QLatin1String("--}"), 3);
}

QList<Match> findCMSubstitutions(const QString &w)
{
    // "(\{~~.*~>.*~~\})", minimal
    QList<Match> result;
    auto arrow = makeFinder(w, [&](qsizetype k) { return hasAt(w, k, QLatin1String("~>")); });
    auto end = makeFinder(w, [&](qsizetype k) { return hasAt(w, k, QLatin1String("~~}")); });
    qsizetype i = 0;
    while ((i = w.indexOf(QLatin1String("{~~"), i)) >= 0) {
        // The arrow may follow the opener directly, and the end may follow the arrow directly.
        // "{~~a~>b~~}" gives the arrow at 4, the end at 7 and a span from 0 to 10, with three
        // marks on each side.
        const qsizetype a = arrow.find(i + 3);
        const qsizetype b = a < 0 ? -1 : end.find(a + 2);
        if (b < 0)
            break;
        result.append(span(i, b + 3, 3, 3));
        i = b + 3;
    }
    return result;
}

QList<Match> findCMComments(const QString &w)
{
    return findDelimited(w, QLatin1String("{>>"), QLatin1String("<<}"), 3);
}

QList<Match> findCMHighlights(const QString &w)
{
    return findDelimited(w, QLatin1String("{=="), QLatin1String("==}"), 3);
}

QList<Match> findStrikethrough(const QString &w)
{
    // "~~[^\s]+.*[^\s]+~~", minimal: the closing "~~" needs a non-space before it and at least
    // two content characters.
    QList<Match> result;
    const qsizetype n = w.size();
    auto closer = makeFinder(w, [&](qsizetype k) {
        // Queries start at i + 4 or later, so reading k - 1 stays in range.
        return k + 1 < n && w.at(k) == QLatin1Char('~') && w.at(k + 1) == QLatin1Char('~')
               && !isSpace(w.at(k - 1));
    });
    qsizetype i = 0;
    while ((i = w.indexOf(QLatin1String("~~"), i)) >= 0) {
        // An opener followed by a space or by the end is skipped by one character.
        if (i + 2 >= n || isSpace(w.at(i + 2))) {
            ++i;
            continue;
        }
        // Example "~~ab~~": the closer is at 4 and the span runs 0 to 6. "~~a~~" has no closer at
        // 4 or later, which ends the scan.
        const qsizetype k = closer.find(i + 4);
        if (k < 0)
            break;
        result.append(span(i, k + 2, 2, 2));
        i = k + 2;
    }
    return result;
}

QList<Match> findHtmlTags(const QString &w)
{
    // "<[^<>]+>"
    QList<Match> result;
    const qsizetype n = w.size();
    qsizetype i = 0;
    while ((i = w.indexOf(QLatin1Char('<'), i)) >= 0) {
        qsizetype j = i + 1;
        while (j < n && w.at(j) != QLatin1Char('<') && w.at(j) != QLatin1Char('>'))
            ++j;
        // A '<' followed directly by '>' or by another '<' gives no tag: "<a <b>" yields only the
        // span 3 to 6.
        if (j < n && w.at(j) == QLatin1Char('>') && j > i + 1) {
            result.append(span(i, j + 1));
            i = j + 1;
        } else {
            i = j; // nothing between i and j can open a tag
        }
    }
    return result;
}

namespace {

// "M([^\s]|(B\s))+M", minimal, where B is the backslash sequence that lets a space in.
QList<Match> findScript(const QString &w, QChar mark, int backslashes)
{
    QList<Match> result;
    const qsizetype n = w.size();
    qsizetype i = 0;
    while ((i = w.indexOf(mark, i)) >= 0) {
        qsizetype p = i + 1;
        qsizetype end = -1;
        while (p < n) {
            const QChar c = w.at(p);
            // A mark closes only after at least one content character, so "~~a~" gives one span
            // from 0 to 4 whose content starts with '~'.
            if (c == mark && p > i + 1) {
                end = p + 1;
                break;
            }
            if (!isSpace(c)) {
                ++p;
                continue;
            }
            bool escaped = p - backslashes > i;
            for (int b = 1; b <= backslashes && escaped; ++b)
                escaped = w.at(p - b) == QLatin1Char('\\');
            if (!escaped)
                break;
            ++p;
        }
        if (end < 0) {
            // On failure the search resumes where the scan stopped, and always at least one past
            // the opener.
            i = std::max(i + 1, p);
            continue;
        }
        result.append(span(i, end, 1, 1));
        i = end;
    }
    return result;
}

} // namespace

QList<Match> findSubScripts(const QString &w)
{
    return findScript(w, QLatin1Char('~'), 1);
}

QList<Match> findSuperScripts(const QString &w)
{
    return findScript(w, QLatin1Char('^'), 2);
}

} // namespace inlinescanner
