/*
 * Reads and writes text files made of a header of "name: value" entries, with indented
 * continuation lines, then an empty line and a body. readHeader scans the header line by line and
 * reports where the body starts; both parseMMDFile overloads take the body from there, the rvalue
 * one reusing the text's buffer. formatMetaData writes one entry in that layout, writing an empty
 * name as "None", which the reader turns back into an empty name. MetaDocument keeps entries in
 * file order, duplicates included.
 */
#include "core/storage/metadatatext.h"

#include <QHash>
#include <QStringView>

// A repeated name keeps its first position but takes its last value: a:1, b:2, a:3 gives a:3, b:2.
MetaEntries MetaDocument::asMap() const
{
    // One hash lookup per entry: a file of many entries must not take quadratic time.
    MetaEntries result;
    QHash<QString, qsizetype> position;
    position.reserve(entries.size());
    for (const auto &entry : entries) {
        const auto it = position.constFind(entry.first);
        if (it != position.constEnd()) {
            result[*it].second = entry.second;
        } else {
            position.insert(entry.first, result.size());
            result.append(entry);
        }
    }
    return result;
}

QString MetaDocument::value(const QString &name) const
{
    // Searching from the end lets a later duplicate win, as in asMap().
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->first == name)
            return it->second;
    }
    return QString();
}

bool MetaDocument::contains(const QString &name) const
{
    for (const auto &entry : entries) {
        if (entry.first == name)
            return true;
    }
    return false;
}

QString formatMetaData(const QString &name, const QString &value, int tabLength)
{
    QString written = name;
    written.replace(QLatin1Char(':'), QStringLiteral("_.._"));
    if (written.isEmpty())
        written = QStringLiteral("None");
    QString result = written + QLatin1Char(':');
    // Pads the name so that values line up: "Title" with tabLength 20 gets 15 spaces, and its
    // value starts at column 21, like the continuation lines below.
    if (written.size() < tabLength)
        result += QString(tabLength - written.size(), QLatin1Char(' '));
    const QString indent(tabLength + 1, QLatin1Char(' '));
    // Each line after the first goes on its own line behind tabLength + 1 spaces: "a\nb" becomes
    // "a", then a new line of indent and "b".
    const QStringList lines = value.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += QLatin1Char('\n') + indent;
        result += lines.at(i);
    }
    result += QLatin1Char('\n');
    return result;
}

namespace {

// Reads the header's entries into `entries`; returns where the body starts, or -1 without one.
// The header's lines are read one by one; the body, after the first empty line, is taken whole
// (a 2,000-text project is read at start-up: no copy per line of its texts).
qsizetype readHeader(QStringView all, MetaEntries &entries)
{
    bool open = false;
    QString name;
    QString value;
    // Flushes the entry being read; called before each new name and once after the loop.
    auto complete = [&]() {
        if (open)
            entries.append({name == u"None" ? QString() : name, value});
        open = false;
    };

    qsizetype bodyStart = -1;
    // A last line with no newline is still read, as end then falls back to the text's size.
    for (qsizetype at = 0; at <= all.size();) {
        qsizetype end = all.indexOf(u'\n', at);
        if (end < 0)
            end = all.size();
        const QStringView line = all.mid(at, end - at);
        at = end + 1;
        if (line.isEmpty()) {
            bodyStart = at;
            break;
        }
        const qsizetype colon = line.indexOf(u':');
        // A name line starts with a non-space and holds a colon; spaces after the colon are
        // dropped.
        if (!line.front().isSpace() && colon >= 0) {
            complete();
            name = line.left(colon).toString();
            QStringView rest = line.mid(colon + 1);
            qsizetype start = 0;
            while (start < rest.size() && rest.at(start).isSpace())
                ++start;
            value = rest.mid(start).toString();
            open = true;
        } else if (line.startsWith(u"    ")) {
            // Continuation lines before any name line are ignored.
            if (open)
                value += QLatin1Char('\n') + line.trimmed().toString();
        }
        // Any other header line carries nothing.
    }
    complete();

    // With no empty line, or nothing after it, there is no body.
    if (bodyStart < 0 || bodyStart >= all.size())
        return -1;
    if (all.at(bodyStart) == u'\n') // one empty line more between header and body
        ++bodyStart;
    return bodyStart;
}

} // namespace

MetaDocument parseMMDFile(const QString &text)
{
    MetaDocument doc;
    const qsizetype body = readHeader(text, doc.entries);
    if (body >= 0)
        doc.body = QStringView(text).mid(body).toString();
    return doc;
}

MetaDocument parseMMDFile(QString &&text)
{
    MetaDocument doc;
    const qsizetype body = readHeader(text, doc.entries);
    if (body >= 0) {
        // Cutting the header off in place lets the body keep the text's storage instead of copying
        // it.
        text.remove(0, body);
        doc.body = std::move(text);
    }
    return doc;
}

QString slugify(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // Going by code points turns a surrogate pair into a single '-': "Ch 1!" gives "Ch_1-".
    for (const char32_t c : text.toUcs4()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            result += QChar(char16_t(c));
        else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
            result += QLatin1Char('_');
        else
            result += QLatin1Char('-');
    }
    return result;
}
