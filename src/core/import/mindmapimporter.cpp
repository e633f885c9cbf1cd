/*
 * Builds an import tree from a Mind Map XML document. The first "node" element under the root is
 * the centre, and each nested "node" element becomes an item titled by its TEXT attribute. A
 * node's first "richcontent" element becomes Markdown notes, or becomes its title when the content
 * is a single line of type NODE, and a LINK attribute is appended to the notes. Childless nodes
 * become texts when the "importTipAs" setting is "Text", and their notes move into the text. read
 * loads the file; readBytes parses it and enforces kMaxImportDepth.
 */
#include "core/import/mindmapimporter.h"

#include "core/compile/converters.h"
#include "core/models/xmlform.h"

#include <libxml/tree.h>

#include <QCoreApplication>

namespace {

QString mindMapTitle()
{
    return QCoreApplication::translate("Import", "Mind Map Import");
}

QString serialise(xmlNode *node)
{
    // Dumps the element and everything inside it as markup, without added indentation. Returns an
    // empty string if no buffer could be made.
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return QString();
    xmlNodeDump(buffer, node->doc, node, 0, 0);
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return html;
}

xmlNode *firstChildNamed(xmlNode *parent, QStringView name)
{
    // Only direct element children are examined. The first one with the exact name wins; the
    // result is nullptr if there is none.
    for (xmlNode *child = xmlform::firstElement(parent); child; child = xmlform::nextElement(child)) {
        if (xmlform::nodeName(child) == name)
            return child;
    }
    return nullptr;
}

// Nesting is bounded by the parser (xmlform::maxNesting), so recursion stays shallow.
ImportNode readNode(xmlNode *node, bool tipsAsText)
{
    QString title = xmlform::attribute(node, "TEXT");
    // Titles are kept on one line. A missing or empty TEXT becomes "Untitled".
    title.replace(u'\n', u' ');
    if (title.isEmpty())
        title = QCoreApplication::translate("Import", "Untitled");
    ImportNode item(title);
    const QString link = xmlform::attribute(node, "LINK");

    if (xmlNode *rich = firstChildNamed(node, u"richcontent")) {
        QString type = xmlform::attribute(rich, "TYPE");
        // A richcontent without TYPE counts as a note. A TYPE that is present but empty is neither
        // NOTE nor NODE, and its content still goes to the notes.
        if (!xmlform::hasAttribute(rich, "TYPE"))
            type = QStringLiteral("NOTE");
        xmlNode *html = firstChildNamed(rich, u"html");
        QString content = html ? serialise(html) : QString();
        if (type == u"NODE") {
            const QString plain = HTML2PlainText(content).value_or(QString());
            QStringList lines;
            for (const QString &line : plain.split(u'\n')) {
                if (!line.trimmed().isEmpty())
                    lines.append(line.trimmed());
            }
            // Only a single non-blank line replaces the title, and then the content is not also
            // kept as notes. Several lines, or a failed conversion that leaves no lines, keep the
            // TEXT title and put the HTML into the notes.
            if (lines.size() == 1) {
                item.title = lines.constFirst();
                content.clear();
            }
        }
        // A failed Markdown conversion leaves the notes empty.
        if (!content.isEmpty())
            item.notes = HTML2MD(content).value_or(QString());
    }
    // The link goes after two line feeds even when there are no notes, so such notes start with a
    // blank line.
    if (!link.isEmpty())
        item.notes += QStringLiteral("\n\n") + link;

    bool hasChildren = false;
    for (xmlNode *child = xmlform::firstElement(node); child; child = xmlform::nextElement(child)) {
        if (xmlform::nodeName(child) == u"node") {
            hasChildren = true;
            item.children.push_back(readNode(child, tipsAsText));
        }
    }
    // Only childless nodes are affected here; when tips are not imported as text, isText is left
    // unchanged.
    if (!hasChildren && tipsAsText) {
        item.isText = true;
        if (!item.notes.isEmpty()) {
            item.text = item.notes;
            item.notes.clear();
        }
    }
    return item;
}

} // namespace

mindMapImporter::mindMapImporter()
{
    addGroup(QCoreApplication::translate("Import", "Mind Map import"));
    // The choices are "Text" and "Folder". readBytes treats any stored value other than exactly
    // "Text" as folders.
    addSetting(QStringLiteral("importTipAs"), QStringLiteral("combo"), QCoreApplication::translate("Import", "Import tip as:"),
               QStringLiteral("Text"), QString(), QVariant(), QVariant(), QStringLiteral("Text|Folder"));
}

ImportReadResult mindMapImporter::read(const QString &path, const QString &)
{
    QByteArray data;
    QString error;
    if (!readImportFile(path, &data, &error))
        return ImportReadResult::failure(mindMapTitle(), error);
    // The parent title is not used, and no encoding is imposed here.
    return readBytes(data, nullptr);
}

ImportReadResult mindMapImporter::readBytes(const QByteArray &data, const char *encoding) const
{
    QString error;
    const auto invalid = [&error] {
        return ImportReadResult::failure(mindMapTitle(),
                                         QCoreApplication::translate("Import", "This does not appear to be a valid Mind Map file."),
                                         error);
    };
    // Whitespace-only input is rejected before parsing, with its own detail text.
    if (data.trimmed().isEmpty()) {
        error = QStringLiteral("the file is empty");
        return invalid();
    }
    xmlform::DocPtr doc = xmlform::parse(data, false, &error, encoding);
    if (!doc)
        return invalid();
    // Only the root's first "node" child is read; any later top-level node elements are ignored.
    xmlNode *centre = firstChildNamed(xmlform::rootElement(doc.get()), u"node");
    if (!centre) {
        error = QStringLiteral("no \"node\" element");
        return invalid();
    }
    std::vector<ImportNode> nodes;
    nodes.push_back(readNode(centre, value(QStringLiteral("importTipAs")).toString() == u"Text"));
    // Depth is checked on the finished tree, so a map that nests too deeply fails as a whole and
    // gives no partial result.
    if (importnode::depth(nodes) > kMaxImportDepth)
        return ImportReadResult::failure(
            mindMapTitle(), QCoreApplication::translate("Import", "The map nests more than %1 levels deep; nothing was imported.")
                                .arg(kMaxImportDepth));
    return ImportReadResult::success(std::move(nodes));
}
