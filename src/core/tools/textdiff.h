#pragma once

#include <QList>
#include <QString>

// Comparison of two versions of a text for the revisions panel: lines are matched first, and
// only the lines that changed are compared word by word, so long texts compare fast.
namespace textdiff {

struct Run {
    enum Kind { Same, Deleted, Inserted };
    Kind kind = Same;
    QString text;
    bool operator==(const Run &other) const = default;
};

struct Entry {
    enum Kind { Common, Removed, Added, Changed };
    Kind kind = Common;
    // Position in the list of line entries, counting a changed line as its removed form
    // followed by its added form.
    int number = 0;
    QString oldLine; // Common, Removed, Changed
    QString newLine; // Common, Added, Changed
    QList<Run> runs; // Changed: the words that stay, went and came, in reading order
};

// The old version against the new one, line by line; a changed line is a similar removed and
// added pair.
QList<Entry> compareLines(const QString &oldText, const QString &newText);
// Two lines word by word (spaces and punctuation are tokens of their own); a replaced run
// comes out as its deleted part followed by its inserted part.
QList<Run> compareWords(const QString &oldLine, const QString &newLine);
// How alike two lines are, from 0 to 1, by their words.
double similarity(const QString &oldLine, const QString &newLine);

struct HtmlOptions {
    bool modificationsOnly = true;
    bool showSpaces = false;
};
// Rich text of the comparison: removed in red, added in green, changed words on yellow. The
// lines' own text is escaped, so markup typed in a text shows as typed.
QString toHtml(const QList<Entry> &entries, const HtmlOptions &options);

} // namespace textdiff
