/*
 * Compares two texts line by line and, within changed lines, word by word, then renders the result
 * as HTML. compareLines interns the lines to integers, runs SequenceMatcher on them, and passes
 * the opcodes to LineDiff, which emits numbered entries. Replaced blocks pair their most similar
 * lines using similarity(), a word-level match with autoJunk, and each pair gets word runs from
 * compareWords. toHtml then colours the entries and can show spaces visibly or keep only the
 * modifications.
 */
#include "core/tools/textdiff.h"

#include "core/tools/sequencematcher.h"

#include <QCoreApplication>
#include <QHash>

namespace textdiff {
namespace {

// Lines below this likeness are shown as removed and added rather than as one changed line.
constexpr double kPairCutoff = 0.6;
// Beyond this many candidate pairs in one block the lines are paired in order, to stay fast.
constexpr qsizetype kMaxPairSearch = 2500;

class Interner
{
public:
    // Ids are dense from 0 in first-seen order; both sides of a comparison must go through the
    // same Interner for their ids to be comparable.
    int id(const QString &token)
    {
        const auto it = m_ids.constFind(token);
        if (it != m_ids.cend())
            return it.value();
        const int next = int(m_ids.size());
        m_ids.insert(token, next);
        return next;
    }
    QList<int> ids(const QStringList &tokens)
    {
        QList<int> result;
        result.reserve(tokens.size());
        for (const QString &token : tokens)
            result.append(id(token));
        return result;
    }

private:
    QHash<QString, int> m_ids;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// Runs of word characters become one token, and every other character becomes its own token, so
// "a, b" gives "a", ",", " ", "b". Joining the tokens gives back the line, which the runs in
// compareWords rely on.
QStringList words(const QString &line)
{
    QStringList tokens;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start + 1;
        if (isWordChar(line.at(start))) {
            while (end < line.size() && isWordChar(line.at(end)))
                ++end;
        } else if (line.at(start).isHighSurrogate() && end < line.size()) {
            ++end; // keep a surrogate pair whole
        }
        tokens.append(line.mid(start, end - start));
        start = end;
    }
    return tokens;
}

QStringList lines(const QString &text)
{
    // A trailing "\r" is chopped, so CRLF and LF texts compare alike; a text ending in "\n" yields
    // a last empty line.
    QStringList result = text.split(u'\n');
    for (QString &line : result) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return result;
}

// Holds references to the caller's line lists, so it must not outlive compareLines; `number`
// counts the displayed lines.
struct LineDiff {
    const QStringList &a;
    const QStringList &b;
    QList<Entry> out;
    int number = 0;

    void common(const QString &line)
    {
        out.append({Entry::Common, number++, line, line, {}});
    }
    void removed(const QString &line)
    {
        out.append({Entry::Removed, number++, line, QString(), {}});
    }
    void added(const QString &line)
    {
        out.append({Entry::Added, number++, QString(), line, {}});
    }
    void changed(const QString &oldLine, const QString &newLine)
    {
        // A changed entry stands for two lines, the old and the new, so the numbering skips by 2.
        out.append({Entry::Changed, number, oldLine, newLine, compareWords(oldLine, newLine)});
        number += 2;
    }
    void plain(int alo, int ahi, int blo, int bhi)
    {
        for (int i = alo; i < ahi; ++i)
            removed(a.at(i));
        for (int j = blo; j < bhi; ++j)
            added(b.at(j));
    }

    // Pairs the most alike lines of a replaced block, then the parts before and after them.
    void replaced(int alo, int ahi, int blo, int bhi)
    {
        if (alo >= ahi || blo >= bhi) {
            plain(alo, ahi, blo, bhi);
            return;
        }
        // For example, blocks of 50 by 60 lines give 3000 candidate pairs, which is more than
        // 2500, so those lines are paired in order.
        if (qsizetype(ahi - alo) * (bhi - blo) > kMaxPairSearch) {
            inOrder(alo, ahi, blo, bhi);
            return;
        }
        // Starting at the cutoff with a strict > means only pairs above 0.6 qualify; on ties the
        // first pair found wins, with j as the outer loop.
        double best = kPairCutoff;
        int bestI = -1, bestJ = -1;
        for (int j = blo; j < bhi; ++j) {
            for (int i = alo; i < ahi; ++i) {
                const double r = similarity(a.at(i), b.at(j));
                if (r > best) {
                    best = r;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        if (bestI < 0) {
            plain(alo, ahi, blo, bhi);
            return;
        }
        // Recursing on the ranges before and after the chosen pair keeps pairs from crossing, so
        // both texts stay in order.
        replaced(alo, bestI, blo, bestJ);
        changed(a.at(bestI), b.at(bestJ));
        replaced(bestI + 1, ahi, bestJ + 1, bhi);
    }

    void inOrder(int alo, int ahi, int blo, int bhi)
    {
        // Lines are paired by position, and any lines left over on the longer side go to plain().
        while (alo < ahi && blo < bhi) {
            if (similarity(a.at(alo), b.at(blo)) > kPairCutoff)
                changed(a.at(alo), b.at(blo));
            else
                plain(alo, alo + 1, blo, blo + 1);
            ++alo;
            ++blo;
        }
        plain(alo, ahi, blo, bhi);
    }
};

QString shown(const QString &text, bool spaces)
{
    QString escaped = text.toHtmlEscaped();
    // Each space becomes a visible space sign followed by a hair space.
    if (spaces)
        escaped.replace(u' ', QStringLiteral("\u2423\u200A"));
    return escaped;
}

} // namespace

QList<Run> compareWords(const QString &oldLine, const QString &newLine)
{
    Interner interner;
    const QStringList a = words(oldLine);
    const QStringList b = words(newLine);
    const SequenceMatcher matcher(interner.ids(a), interner.ids(b), true);
    QList<Run> runs;
    const auto add = [&runs](Run::Kind kind, const QStringList &tokens, int from, int to) {
        if (from >= to)
            return;
        QString text;
        for (int k = from; k < to; ++k)
            text += tokens.at(k);
        // Adjacent runs of the same kind are merged, so the output alternates between kinds.
        if (!runs.isEmpty() && runs.last().kind == kind)
            runs.last().text += text;
        else
            runs.append({kind, text});
    };
    for (const SequenceMatcher::Opcode &op : matcher.opcodes()) {
        if (op.tag == SequenceMatcher::Tag::Equal) {
            add(Run::Same, a, op.a1, op.a2);
        } else {
            add(Run::Deleted, a, op.a1, op.a2);
            add(Run::Inserted, b, op.b1, op.b2);
        }
    }
    return runs;
}

double similarity(const QString &oldLine, const QString &newLine)
{
    Interner interner;
    const SequenceMatcher matcher(interner.ids(words(oldLine)), interner.ids(words(newLine)), true);
    // The count-only bound rules out most unlike pairs before any matching.
    if (matcher.quickRatio() <= kPairCutoff)
        return matcher.quickRatio();
    return matcher.ratio();
}

QList<Entry> compareLines(const QString &oldText, const QString &newText)
{
    const QStringList a = lines(oldText);
    const QStringList b = lines(newText);
    Interner interner;
    // Without autoJunk, frequent lines such as blank ones can still start a match.
    const SequenceMatcher matcher(interner.ids(a), interner.ids(b));
    LineDiff diff{a, b, {}, 0};
    for (const SequenceMatcher::Opcode &op : matcher.opcodes()) {
        switch (op.tag) {
        case SequenceMatcher::Tag::Equal:
            for (int i = op.a1; i < op.a2; ++i)
                diff.common(a.at(i));
            break;
        case SequenceMatcher::Tag::Delete:
        // One of the two ranges is empty here, so plain() emits only the other.
        case SequenceMatcher::Tag::Insert:
            diff.plain(op.a1, op.a2, op.b1, op.b2);
            break;
        case SequenceMatcher::Tag::Replace:
            diff.replaced(op.a1, op.a2, op.b1, op.b2);
            break;
        }
    }
    return diff.out;
}

QString toHtml(const QList<Entry> &entries, const HtmlOptions &options)
{
    QString html;
    for (const Entry &entry : entries) {
        const QString n = QString::number(entry.number);
        switch (entry.kind) {
        case Entry::Common:
            // With modificationsOnly, common lines are left out and each change gets its line
            // number as a header.
            if (!options.modificationsOnly)
                html += entry.oldLine.toHtmlEscaped() + u"<br>";
            break;
        case Entry::Changed:
            if (options.modificationsOnly)
                html += u"<br><span style='color: blue;'>"
                        + QCoreApplication::translate("revisions", "Line {}:").replace(u"{}"_qs, n)
                        + u"</span><br>";
            for (const Run &run : entry.runs) {
                if (run.kind == Run::Same)
                    html += run.text.toHtmlEscaped();
                else
                    html += (run.kind == Run::Deleted ? u"<span style='color:red; background:yellow;'>"_qs
                                                      : u"<span style='color:green; background:yellow;'>"_qs)
                            + shown(run.text, options.showSpaces) + u"</span>";
            }
            html += u"<br>";
            break;
        case Entry::Removed:
        case Entry::Added:
            if (options.modificationsOnly)
                html += u"<br>" + n + u":<br>";
            html += (entry.kind == Entry::Removed ? u"<span style='color:red;'>"_qs
                                                  : u"<span style='color:green;'>"_qs)
                    + (entry.kind == Entry::Removed ? entry.oldLine : entry.newLine).toHtmlEscaped()
                    + u"</span><br>";
            break;
        }
    }
    return html;
}

} // namespace textdiff
