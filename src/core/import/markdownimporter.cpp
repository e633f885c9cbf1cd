/*
 * Turns Markdown text into a tree of import nodes. Each heading, written with leading '#' or
 * underlined with '=' or '-', opens a folder nested by its level, and the lines between headings
 * become a text titled after the heading above them. read loads and decodes a file and passes the
 * text to readText, which pandoc's output also goes through. A stack of Frame records holds the
 * open headings: a new heading first flushes the pending lines into the innermost frame, then pops
 * frames until its parent is on top. After the last line, foldSingleTexts collapses folders that
 * hold a single text.
 */
#include "core/import/markdownimporter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString markdownTitle()
{
    return QCoreApplication::translate("Import", "Markdown Import");
}

// An underline of exactly `length` copies of `mark`, at least three.
bool isUnderline(const QString &line, QChar mark, qsizetype length)
{
    // `length` counts code points while line.size() counts UTF-16 units; the two agree for the
    // ASCII marks an underline is made of. For the title "Title" (5), only "=====" or "-----"
    // qualifies, not "===" or "======".
    if (line.size() < 3 || line.size() != length)
        return false;
    for (QChar c : line) {
        if (c != mark)
            return false;
    }
    return true;
}

struct Frame
{
    // Points at the vector a heading's children go into, which sits inside an element of its
    // parent's vector. heading pops every deeper frame before appending to a parent, so no open
    // frame points into a vector that grows. The root frame has level 0 and the caller's title.
    std::vector<ImportNode> *children;
    qsizetype level;
    QString title;
};

// A folder whose only child is a text becomes that text; preorder, so a folder whose single
// child turns into a text only here stays a folder.
void foldSingleTexts(std::vector<ImportNode> &nodes)
{
    for (ImportNode &node : nodes) {
        // Example: the folder "Chapter", holding only one text, takes that text's body and becomes
        // a text that keeps the title "Chapter". The continue skips recursing into the children
        // just cleared.
        if (!node.isText && node.children.size() == 1 && node.children.front().isText) {
            ImportNode child = std::move(node.children.front());
            node.children.clear();
            node.isText = true;
            node.text = std::move(child.text);
            continue;
        }
        foldSingleTexts(node.children);
    }
}

// The lines between two headings without the empty lines that separated them from the
// headings: a text starts at its first line and ends with its last.
QString withoutBlankEdges(const QString &text)
{
    QStringList lines = text.split(u'\n');
    // Lines holding only whitespace count as blank at both ends. Blank lines inside the text are
    // kept, and an all-blank input gives an empty string.
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

} // namespace

markdownImporter::markdownImporter()
{
    addGroup(QCoreApplication::translate("Import", "Markdown import"));
    addSetting(QStringLiteral("info"), QStringLiteral("label"),
               QCoreApplication::translate("Import", "<b>Info:</b> A very simple parser that will go through a markdown "
                        "document and create items for each titles.<br/>&nbsp;"));
}

ImportReadResult markdownImporter::read(const QString &path, const QString &parentTitle)
{
    QByteArray data;
    QString error;
    // Each failure returns before any parsing. An empty file and a file that fails UTF-8 decoding
    // get their own messages.
    if (!readImportFile(path, &data, &error))
        return ImportReadResult::failure(markdownTitle(), error);
    if (data.isEmpty())
        return ImportReadResult::failure(markdownTitle(),
                                         QCoreApplication::translate("Import", "%1 is empty: there is nothing to import.").arg(path));
    QString text;
    if (!decodeImportText(data, &text))
        return ImportReadResult::failure(markdownTitle(),
                                         QCoreApplication::translate("Import", "%1 is not a UTF-8 text file.").arg(path));
    return readText(text, parentTitle);
}

ImportReadResult markdownImporter::readText(const QString &input, const QString &parentTitle)
{
    // Group 1 is the run of hashes, whose length is the level; group 2 is the title without
    // surrounding spaces or closing hashes. For "## Scene one ##" that is level 2 with the title
    // "Scene one". The space after the hashes is optional.
    static const QRegularExpression atx(QStringLiteral("^(#+)\\s*(.+?)\\s*#*$"));
    QString text = input;
    // Line ends are unified before splitting. Replacing "\r\n" first keeps a Windows line end from
    // turning into two lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');

    std::vector<ImportNode> top;
    // The root frame's level 0 is below every heading level, so heading never pops it. Text before
    // the first heading is titled parentTitle.
    std::vector<Frame> stack{{&top, 0, parentTitle}};
    QString pending;

    const auto flush = [&] {
        // Pending lines that are all whitespace produce no item.
        if (!pending.trimmed().isEmpty()) {
            ImportNode node(stack.back().title, true);
            node.text = withoutBlankEdges(pending);
            stack.back().children->push_back(std::move(node));
        }
        pending.clear();
    };
    const auto heading = [&](qsizetype level, const QString &name) {
        flush();
        // After "# A", "## B" and "### C", a new "## D" pops C and B and goes under A, beside B.
        while (stack.back().level >= level)
            stack.pop_back();
        std::vector<ImportNode> &kids = *stack.back().children;
        kids.emplace_back(name);
        stack.push_back({&kids.back().children, level, name});
        // Depth is the number of open headings, not the hash count: "#" followed by "###" nests
        // only two deep. Going past kMaxImportDepth aborts the whole read.
        return stack.size() - 1 <= qsizetype(kMaxImportDepth);
    };
    const auto tooDeep = [] {
        return ImportReadResult::failure(
            markdownTitle(),
            QCoreApplication::translate("Import", "The headings nest more than %1 levels deep; nothing was imported.")
                .arg(kMaxImportDepth));
    };

    bool skipNext = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (skipNext) {
            skipNext = false;
            continue;
        }
        const QString &line = lines.at(i);
        // A '#' line that the pattern rejects is kept as text; it is not tried as an underlined
        // title.
        if (line.startsWith(u'#')) {
            const auto match = atx.match(line);
            if (match.hasMatch()) {
                if (!heading(match.capturedLength(1), match.captured(2)))
                    return tooDeep();
                continue;
            }
        } else if (line.size() >= 2 && !line.startsWith(u'-') && !line.startsWith(u'=')
                   && i + 1 < lines.size()) {
            const QString &next = lines.at(i + 1);
            // Counted in code points, so a character outside the BMP needs one underline mark.
            const qsizetype length = line.toUcs4().size();
            const qsizetype level = isUnderline(next, u'=', length) ? 1
                                    : isUnderline(next, u'-', length) ? 2
                                                                      : 0;
            if (level > 0) {
                if (!heading(level, line))
                    return tooDeep();
                // The underline is consumed together with its title rather than added to the text.
                skipNext = true;
                continue;
            }
        }
        // Every kept line ends with a line feed; withoutBlankEdges later drops the blank lines at
        // the edges.
        pending += line;
        pending += u'\n';
    }
    // Emits the text that follows the final heading.
    flush();
    foldSingleTexts(top);
    return ImportReadResult::success(std::move(top));
}
