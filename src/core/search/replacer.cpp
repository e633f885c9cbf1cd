/*
 * Compiles a find text once into a regular expression through compileSearchRegex, the same routine
 * the search panel uses, and parses the replacement into literal pieces and group references. Any
 * error is kept in m_error and makes isValid false. matches walks the expression over a text,
 * drops empty matches and matches that overlap a reference, and asks replacementFor for each
 * replacement. apply splices those replacements into a copy of the text. Case preservation sorts
 * the matched text by its letters into all capitals, all small letters, or a single leading
 * capital.
 */
#include "core/search/replacer.h"

#include "core/references/references.h"
#include "core/search/searchoptions.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Replacer", text);
}

// Upper and lower letters of a text, and where its first letter stands.
struct LetterCase
{
    int upper = 0;
    int lower = 0;
    // Stays -1 until a letter with a case is seen; letters that are neither upper nor lower count
    // in neither total.
    qsizetype first = -1;
    bool firstUpper = false;
};

LetterCase letterCase(QStringView text)
{
    LetterCase c;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (!ch.isLetter())
            continue;
        const bool up = ch.isUpper();
        const bool low = ch.isLower();
        if (c.first < 0 && (up || low)) {
            c.first = i;
            c.firstUpper = up;
        }
        c.upper += up ? 1 : 0;
        c.lower += low ? 1 : 0;
    }
    return c;
}

QString titleCase(const QString &text)
{
    const LetterCase c = letterCase(text);
    // A text with no cased letter comes back unchanged.
    if (c.first < 0)
        return text;
    const QString rest = text.mid(c.first + 1);
    const LetterCase restCase = letterCase(rest);
    // A name such as "McKay" keeps its inner capitals; "MARA" becomes "Mara".
    const bool mixed = restCase.upper > 0 && restCase.lower > 0;
    // Characters before the first letter stay as they are: "«anna" becomes "«Anna".
    return text.left(c.first) + text.at(c.first).toUpper() + (mixed ? rest : rest.toLower());
}

} // namespace

Replacer::Replacer(const QString &find, const QString &replacement, const ReplaceFlags &flags)
    : m_flags(flags)
{
    // Setting m_error here, before anything is compiled, is what makes isValid false.
    if (find.isEmpty()) {
        m_error = tr("There is nothing to find.");
        return;
    }
    SearchOptions options;
    options.setRegex(flags.regex);
    options.setCaseSensitive(flags.caseSensitive);
    options.setMatchWords(flags.wholeWord);
    // A throwaway SearchOptions carries the flags, so case and whole-word matching compile exactly
    // as the search panel's do.
    const CompiledSearch compiled = compileSearchRegex(find, options);
    if (!compiled.ok()) {
        m_error = tr("Invalid regular expression: %1").arg(compiled.error);
        return;
    }
    m_regex = compiled.regex;
    // parseTemplate sets m_error itself on failure; the regex stays compiled but isValid reports
    // false.
    if (!parseTemplate(replacement))
        return;
    if (m_constant) {
        // Without group references the template is one literal piece at most.
        m_plain = m_pieces.isEmpty() ? QString() : m_pieces.first().literal;
        // The case variants are built once here so that replacementFor can return them without
        // building a string for each match.
        m_upper = m_plain.toUpper();
        m_lower = m_plain.toLower();
        m_title = titleCase(m_plain);
    }
}

bool Replacer::parseTemplate(const QString &replacement)
{
    m_pieces.clear();
    QString literal;
    // Literal characters gather in one run, which becomes a piece whenever a group reference or
    // the end interrupts it; an empty run adds nothing.
    const auto flush = [&] {
        if (!literal.isEmpty())
            m_pieces.append({literal, -1});
        literal.clear();
    };
    // Outside regular-expression mode backslashes and dollars are plain text, so the whole
    // replacement is a single literal piece.
    if (!m_flags.regex) {
        literal = replacement;
        flush();
        m_constant = true;
        return true;
    }
    // captureCount leaves out the whole match, so group 0 (\0 or $0, the whole match) always
    // passes the check in addGroup.
    const int groups = m_regex.captureCount();
    const QStringList names = m_regex.namedCaptureGroups();
    const auto addGroup = [&](int group, const QString &written) {
        // For example, a pattern with two groups and the replacement "$3" fails here with "$3" in
        // the message.
        if (group > groups) {
            m_error = tr("The replacement refers to %1, which the pattern does not capture.").arg(written);
            return false;
        }
        flush();
        m_pieces.append({QString(), group});
        return true;
    };
    // The group number after position i: two digits when the pattern has that many groups.
    const auto number = [&](qsizetype i, qsizetype *length) {
        int value = replacement.at(i).digitValue();
        *length = 1;
        // With twelve groups "$12" is group 12; with three groups it is group 1 followed by a
        // literal "2".
        if (i + 1 < replacement.size() && replacement.at(i + 1).isDigit()) {
            const int two = value * 10 + replacement.at(i + 1).digitValue();
            if (two <= groups) {
                value = two;
                *length = 2;
            }
        }
        return value;
    };
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        const QChar next = i + 1 < replacement.size() ? replacement.at(i + 1) : QChar();
        // A backslash at the very end has no next character and falls through to the last branch
        // as a literal.
        if (c == u'\\' && !next.isNull()) {
            if (next.isDigit()) {
                qsizetype length = 0;
                const int group = number(i + 1, &length);
                if (!addGroup(group, replacement.mid(i, 1 + length)))
                    return false;
                i += length;
            } else {
                // \n and \t become a newline and a tab; any other escaped character, such as \$ or
                // \\, goes in as itself.
                literal += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
                ++i;
            }
        } else if (c == u'$' && next == u'$') {
            literal += u'$';
            ++i;
        } else if (c == u'$' && next.isDigit()) {
            qsizetype length = 0;
            const int group = number(i + 1, &length);
            if (!addGroup(group, replacement.mid(i, 1 + length)))
                return false;
            i += length;
        } else if (c == u'$' && next == u'{') {
            // Without a closing brace "${" is kept as text: the $ goes in here and the { on the
            // next pass.
            const qsizetype close = replacement.indexOf(u'}', i + 2);
            if (close < 0) {
                literal += c;
                continue;
            }
            const QString name = replacement.mid(i + 2, close - i - 2);
            bool isNumber = false;
            // "${2}" names group 2 by number; any other text is looked up in namedCaptureGroups,
            // whose index is the group number.
            int group = name.toInt(&isNumber);
            if (!isNumber) {
                group = int(names.indexOf(name));
                // An unknown name gives -1. Index 0, the whole match, is not a named group. An
                // empty name is refused before it could match an unnamed group's empty entry.
                if (name.isEmpty() || group <= 0) {
                    m_error = tr("The replacement refers to the group \"%1\", which the pattern does not name.").arg(name);
                    return false;
                }
            }
            if (!addGroup(group, replacement.mid(i, close - i + 1)))
                return false;
            i = close;
        } else {
            literal += c;
        }
    }
    flush();
    m_constant = true;
    // The template counts as constant only when no piece refers to a group, so a regex-mode
    // replacement of plain text still takes the fast path.
    for (const Piece &piece : std::as_const(m_pieces))
        m_constant = m_constant && piece.group < 0;
    return true;
}

QString Replacer::matchCase(QStringView matched, const QString &replacement)
{
    // The rules are checked in order. No cased letter keeps the replacement. No small letter with
    // at least two capitals gives all capitals. No capital gives all small letters. A single
    // capital on the first letter gives title case, so "A" and "Anna" both do. Anything else, such
    // as "McKay" or "iPhone", keeps the replacement as typed.
    const LetterCase c = letterCase(matched);
    if (c.first < 0)
        return replacement;
    if (c.lower == 0 && c.upper >= 2)
        return replacement.toUpper();
    if (c.upper == 0)
        return replacement.toLower();
    if (c.firstUpper && c.upper == 1)
        return titleCase(replacement);
    return replacement;
}

QString Replacer::replacementFor(const QRegularExpressionMatch &match) const
{
    if (m_constant) {
        // This applies the same rules as matchCase, but returns the variants made in the
        // constructor instead of building new strings.
        if (!m_flags.preserveCase)
            return m_plain;
        const LetterCase c = letterCase(match.capturedView());
        if (c.first < 0)
            return m_plain;
        if (c.lower == 0 && c.upper >= 2)
            return m_upper;
        if (c.upper == 0)
            return m_lower;
        if (c.firstUpper && c.upper == 1)
            return m_title;
        return m_plain;
    }
    QString out;
    for (const Piece &piece : m_pieces)
        out += piece.group < 0 ? piece.literal : match.captured(piece.group);
    return m_flags.preserveCase ? matchCase(match.capturedView(), out) : out;
}

QList<Replacer::Match> Replacer::matches(const QString &text) const
{
    QList<Match> found;
    if (!isValid() || text.isEmpty())
        return found;
    QList<references::Match> refs;
    // References are only looked up when they are to be skipped and the text holds a '{', as in
    // {C:3:Anna}.
    if (!m_flags.inReferences && text.contains(u'{'))
        refs = references::findAll(text);
    qsizetype ref = 0;
    auto it = m_regex.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        // Empty matches are skipped here; the global iterator moves past them on its own.
        if (end <= start)
            continue;
        // Both lists run in text order, so one pass over the references serves every match.
        while (ref < refs.size() && refs.at(ref).start + refs.at(ref).length <= start)
            ++ref;
        // A match touching any part of a reference is dropped whole: with a reference over
        // positions 10 to 20, a match from 18 to 22 is skipped.
        if (ref < refs.size() && refs.at(ref).start < end)
            continue;
        found.append({start, end - start, replacementFor(match)});
    }
    return found;
}

QString Replacer::apply(const QString &text) const
{
    const QList<Match> found = matches(text);
    if (found.isEmpty())
        return text;
    QString out;
    // The original size is a first guess; replacements longer than their matches make the string
    // grow.
    out.reserve(text.size());
    qsizetype at = 0;
    for (const Match &m : found) {
        // Each step copies the untouched gap before a match and then its replacement; matches
        // arrive in order without overlap, so at only moves forward.
        out += QStringView(text).mid(at, m.start - at);
        out += m.replacement;
        at = m.start + m.length;
    }
    out += QStringView(text).mid(at);
    return out;
}
