#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// How a replacement matches: the search panel's three options plus the two that only
// replacing has.
struct ReplaceFlags
{
    bool regex = false;         // the text to find is a regular expression; \1 or $1 in the replacement
    bool caseSensitive = true;
    bool wholeWord = false;
    bool preserveCase = false;  // "anna" -> "mara", "Anna" -> "Mara", "ANNA" -> "MARA"
    bool inReferences = false;  // also inside references such as {C:3:Anna}
};

// A text to find and what to put in its place, compiled once and applied to many texts.
// A match of no characters is never replaced: inserting at every position of a book is not
// what a writer means, and skipping them keeps every scan moving forward.
class Replacer
{
public:
    struct Match
    {
        qsizetype start = 0;
        qsizetype length = 0;
        QString replacement; // shared between matches whenever it does not depend on them
    };

    Replacer(const QString &find, const QString &replacement, const ReplaceFlags &flags = {});

    bool isValid() const { return m_error.isEmpty(); }
    // Why the pattern or the replacement cannot be used (translated).
    QString errorString() const { return m_error; }
    const QRegularExpression &regex() const { return m_regex; }
    const ReplaceFlags &flags() const { return m_flags; }

    // Every match of the text, in order, with its replacement; references are skipped unless
    // the flags include them.
    QList<Match> matches(const QString &text) const;
    // The text with every match replaced.
    QString apply(const QString &text) const;
    QString replacementFor(const QRegularExpressionMatch &match) const;

    // The replacement in the case of the matched text: all capitals, a capital first letter,
    // or all small letters; anything else keeps the replacement as typed.
    static QString matchCase(QStringView matched, const QString &replacement);

private:
    // The replacement template: literal pieces and, in regular-expression mode, group numbers.
    struct Piece
    {
        QString literal;
        int group = -1; // -1 for a literal piece
    };
    bool parseTemplate(const QString &replacement);

    QRegularExpression m_regex;
    ReplaceFlags m_flags;
    QList<Piece> m_pieces;
    bool m_constant = true; // no group references: one replacement text serves every match
    QString m_plain;        // the replacement when constant
    QString m_upper, m_title, m_lower; // its case variants, made once
    QString m_error;
};
