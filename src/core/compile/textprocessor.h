#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

class ExporterSettings;

// The transformations of a compile applied to the content of every text (never to titles), in
// this order: "---" to an em dash, "..." to an ellipsis, runs of spaces to one space, the custom
// rows in table order, then the double and the single quotes; a line feed is appended last.
// Patterns are checked once, when the processor is built: an invalid one stops the compile.
class TextProcessor
{
public:
    explicit TextProcessor(const ExporterSettings &settings);

    bool isValid() const { return m_error.isEmpty(); }
    // "Could not process regular expression: \n…" with the engine's message.
    QString error() const { return m_error; }

    QString process(const QString &content) const;

    // A substitution's template: "\1" or "\g<1>" / "\g<name>" refer to captured groups; "\n",
    // "\t", "\r" and "\\" are the usual escapes; anything else is kept as written.
    // Returns false with a reason for a reference to a group the pattern does not have.
    static bool checkTemplate(const QString &replacement, const QRegularExpression &pattern,
                              QString *error);
    static QString substitute(const QString &text, const QRegularExpression &pattern,
                              const QString &replacement);

private:
    // A substitution template read once: literal pieces and group references in order.
    struct Piece
    {
        QString literal;
        int group = -1;    // numbered reference, or -1
        QString groupName; // named reference when not empty
    };
    static QList<Piece> parseTemplate(const QString &replacement);
    static QString substitute(const QString &text, const QRegularExpression &pattern,
                              const QList<Piece> &pieces);

    struct Row
    {
        QString replace;
        QString with;
        bool regExp = false;
        QRegularExpression pattern;
        QList<Piece> pieces;
    };
    static QString replaceQuotes(const QString &text, QChar quote, const QString &opening,
                                 const QString &closing);

    bool m_dash = false;
    bool m_ellipse = false;
    bool m_spaces = false;
    QList<Row> m_rows;
    bool m_doubleQuotes = false;
    QString m_doubleOpen, m_doubleClose;
    bool m_singleQuote = false;
    QString m_singleOpen, m_singleClose;
    QString m_error;
};
