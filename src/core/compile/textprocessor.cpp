/*
 * Applies the compile's text transformations. The constructor reads the settings once, compiling
 * each enabled regular-expression row and parsing its template into Pieces; process then runs the
 * fixed steps over each text. walkTemplate is the one reader of the template syntax. It is used
 * both to check references against a pattern and to build the Piece list, so checking and
 * substituting read a template alike. replaceQuotes pairs quote marks line by line.
 */
#include "core/compile/textprocessor.h"

#include "core/compile/exportersettings.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTextProcessor, "pellucidan.compile.textprocessor")

namespace {

QString regExpError(const QString &message)
{
    return QCoreApplication::translate("exporterSettings", "Could not process regular expression: \n%1")
        .arg(message);
}

// Walks a substitution template; `group` receives each group reference, `literal` each piece
// of plain text. Returns false (with a reason) on a malformed "\g<...>".
template<typename Group, typename Literal>
bool walkTemplate(const QString &t, Group group, Literal literal, QString *error)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        const QChar c = t.at(i);
        // A non-backslash, or a backslash as the last character, is copied as a literal.
        if (c != u'\\' || i + 1 >= n) {
            literal(QStringView(t).mid(i, 1));
            ++i;
            continue;
        }
        const QChar next = t.at(i + 1);
        if (next.isDigit() && next.unicode() < 128) {
            qsizetype j = i + 1;
            QString digits;
            // At most two ASCII digits are read: "\123" is group 12 followed by the literal "3".
            while (j < n && digits.size() < 2 && t.at(j).isDigit() && t.at(j).unicode() < 128)
                digits += t.at(j++);
            if (!group(digits, error))
                return false;
            i = j;
        } else if (next == u'g' && i + 2 < n && t.at(i + 2) == u'<') {
            const qsizetype close = t.indexOf(u'>', i + 3);
            if (close < 0) {
                if (error)
                    *error = QStringLiteral("missing >, unterminated name");
                return false;
            }
            // The text between "<" and ">" may be a number or a name; "\g<>" passes an empty
            // reference.
            if (!group(t.mid(i + 3, close - i - 3), error))
                return false;
            i = close + 1;
        } else {
            switch (next.unicode()) {
            case u'n': literal(u"\n"); break;
            case u't': literal(u"\t"); break;
            case u'r': literal(u"\r"); break;
            case u'\\': literal(u"\\"); break;
            // An unknown escape is kept whole: "\d" stays "\d".
            default: literal(QStringView(t).mid(i, 2)); break;
            }
            i += 2;
        }
    }
    return true;
}

} // namespace

TextProcessor::TextProcessor(const ExporterSettings &settings)
{
    m_dash = settings.transformFlag(QStringLiteral("Dash"));
    m_ellipse = settings.transformFlag(QStringLiteral("Ellipse"));
    m_spaces = settings.transformFlag(QStringLiteral("Spaces"));

    for (const CustomReplacement &custom : settings.customReplacements()) {
        if (!custom.enabled)
            continue;
        Row row{custom.replace, custom.with, custom.regExp, {}, {}};
        if (row.regExp) {
            row.pattern = QRegularExpression(row.replace);
            if (!row.pattern.isValid()) {
                m_error = regExpError(QStringLiteral("%1 at offset %2 in \"%3\"")
                                          .arg(row.pattern.errorString())
                                          .arg(row.pattern.patternErrorOffset())
                                          .arg(row.replace));
                qCWarning(lcTextProcessor).noquote() << m_error;
                // Stopping here leaves the rows after this one and the quote settings unread;
                // isValid() then reports false.
                return;
            }
            // Compiles the pattern now rather than on its first match in process.
            row.pattern.optimize();
            QString why;
            if (!checkTemplate(row.with, row.pattern, &why)) {
                m_error = regExpError(QStringLiteral("%1 in \"%2\"").arg(why, row.with));
                qCWarning(lcTextProcessor).noquote() << m_error;
                return;
            }
        }
        // Only expression rows get pieces; plain rows replace their text literally.
        if (row.regExp)
            row.pieces = parseTemplate(row.with);
        m_rows.append(row);
    }

    const QString doubleQuotes = settings.doubleQuotes();
    if (!doubleQuotes.isEmpty()) {
        m_doubleQuotes = true;
        std::tie(m_doubleOpen, m_doubleClose) = ExporterSettings::splitQuoteMarks(doubleQuotes);
    }
    const QString singleQuote = settings.singleQuote();
    if (!singleQuote.isEmpty()) {
        m_singleQuote = true;
        std::tie(m_singleOpen, m_singleClose) = ExporterSettings::splitQuoteMarks(singleQuote);
    }
}

QString TextProcessor::process(const QString &content) const
{
    QString text = content;
    // Runs before the ellipsis step: "a---b" gives "a—b", and "----" gives an em dash followed by
    // "-".
    if (m_dash)
        text.replace(QStringLiteral("---"), QStringLiteral("—"));
    // Dots are taken three at a time from the left: "...." becomes "….".
    if (m_ellipse)
        text.replace(QStringLiteral("..."), QStringLiteral("…"));
    if (m_spaces) {
        // Same as halving pairs of spaces until none is left: every run becomes one space.
        if (text.contains(QLatin1String("  "))) {
            QString collapsed(text.size(), Qt::Uninitialized);
            const char16_t *from = reinterpret_cast<const char16_t *>(text.constData());
            const char16_t *end = from + text.size();
            char16_t *to = reinterpret_cast<char16_t *>(collapsed.data());
            char16_t *start = to;
            char16_t previous = 0;
            for (; from != end; ++from) {
                // A space right after a kept space is dropped, so "a   b" becomes "a b". Tabs and
                // other blanks stay, and since previous starts at 0, a leading space is kept.
                if (*from == u' ' && previous == u' ')
                    continue;
                previous = *to++ = *from;
            }
            // The collapsed text is never longer than the input, so a buffer of that size
            // suffices; it is then cut to what was written.
            collapsed.truncate(to - start);
            text = collapsed;
        }
    }
    for (const Row &row : m_rows) {
        // Rows apply in table order, each to the previous row's result; a plain row with an empty
        // search text is skipped.
        if (row.regExp)
            text = substitute(text, row.pattern, row.pieces);
        else if (!row.replace.isEmpty())
            text.replace(row.replace, row.with);
    }
    // Double quotes are paired before single ones.
    if (m_doubleQuotes)
        text = replaceQuotes(text, u'"', m_doubleOpen, m_doubleClose);
    if (m_singleQuote)
        text = replaceQuotes(text, u'\'', m_singleOpen, m_singleClose);
    // Every text, even an empty one, ends with a line feed.
    text += u'\n';
    return text;
}

bool TextProcessor::checkTemplate(const QString &replacement, const QRegularExpression &pattern,
                                  QString *error)
{
    const int groups = pattern.captureCount();
    const QStringList names = pattern.namedCaptureGroups();
    auto group = [&](const QString &reference, QString *why) {
        bool isNumber = false;
        const int number = reference.toInt(&isNumber);
        // A number is valid up to the group count, with 0 being the whole match. A name must be
        // one of the pattern's names. namedCaptureGroups lists unnamed groups as empty strings, so
        // an empty name is refused explicitly.
        if (isNumber ? number > groups : !names.contains(reference) || reference.isEmpty()) {
            if (why)
                *why = QStringLiteral("invalid group reference %1").arg(reference);
            return false;
        }
        return true;
    };
    // Literal text cannot be wrong, so only the references are checked.
    return walkTemplate(replacement, group, [](QStringView) {}, error);
}

QList<TextProcessor::Piece> TextProcessor::parseTemplate(const QString &replacement)
{
    QList<Piece> pieces;
    walkTemplate(
        replacement,
        [&](const QString &reference, QString *) {
            bool isNumber = false;
            const int number = reference.toInt(&isNumber);
            // Numeric references, whether "\1" or "\g<1>", become group numbers; all others are
            // kept as names.
            pieces.append(isNumber ? Piece{QString(), number, QString()} : Piece{QString(), -1, reference});
            return true;
        },
        [&](QStringView piece) {
            // Consecutive literal characters merge into one piece, and a new piece starts after
            // each reference: "\1-\2" gives group 1, then "-", then group 2.
            if (pieces.isEmpty() || pieces.last().group >= 0 || !pieces.last().groupName.isEmpty())
                pieces.append(Piece{});
            pieces.last().literal += piece;
        },
        nullptr);
    return pieces;
}

QString TextProcessor::substitute(const QString &text, const QRegularExpression &pattern,
                                  const QString &replacement)
{
    return substitute(text, pattern, parseTemplate(replacement));
}

QString TextProcessor::substitute(const QString &text, const QRegularExpression &pattern,
                                  const QList<Piece> &pieces)
{
    auto it = pattern.globalMatch(text);
    // With no match, the text is returned as it is, without building a copy.
    if (!it.hasNext())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype last = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart() - last);
        for (const Piece &piece : pieces) {
            if (piece.group >= 0)
                result += match.capturedView(piece.group);
            else if (!piece.groupName.isEmpty())
                result += match.capturedView(piece.groupName);
            else
                result += piece.literal;
        }
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

QString TextProcessor::replaceQuotes(const QString &text, QChar quote, const QString &opening,
                                     const QString &closing)
{
    // Quotes pair from left to right within a line; a quote left without a partner stays.
    if (!text.contains(quote))
        return text;
    QString result;
    result.reserve(text.size() + 16);
    const char16_t *data = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    const char16_t q = quote.unicode();
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < n) {
        if (data[i] != q) {
            ++i;
            continue;
        }
        qsizetype partner = i + 1;
        // The partner is the next quote on the same line; a line feed ends the search.
        while (partner < n && data[partner] != q && data[partner] != u'\n')
            ++partner;
        if (partner < n && data[partner] == q) {
            result += QStringView(text).mid(copied, i - copied);
            result += opening;
            result += QStringView(text).mid(i + 1, partner - i - 1);
            result += closing;
            // Both marks are replaced and the text between them is copied. With “ and ” as the
            // marks, `say "hi" and "bye` becomes `say “hi” and "bye`, because the last quote has
            // no partner.
            i = copied = partner + 1;
        } else {
            // The scan resumes at the line feed or at the end, past a line that holds no second
            // quote.
            i = partner; // no partner on this line: continue after the line's text
        }
    }
    result += QStringView(text).mid(copied);
    return result;
}
