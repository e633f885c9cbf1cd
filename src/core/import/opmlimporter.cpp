/*
 * Reads OPML into an import tree. Under the root's first "body" element, each "outline" element
 * with a "text" attribute becomes an item: a folder when it has outline children, otherwise a text
 * whose body is its "_note" attribute. read takes a file and readText takes a document already in
 * memory. Both feed readBytes, which parses with xmlform, locates the body and rejects trees
 * deeper than kMaxImportDepth.
 */
#include "core/import/opmlimporter.h"

#include "core/models/xmlform.h"

#include <libxml/tree.h>

#include <QCoreApplication>

namespace {

QString opmlTitle()
{
    return QCoreApplication::translate("Import", "OPML Import");
}

bool isBlankNote(QString note)
{
    // A note made only of "{{lf}}" line-break markers and whitespace counts as blank. A note that
    // is kept is stored unchanged, markers included.
    note.replace(QLatin1String("{{lf}}"), QLatin1String("\n"));
    return note.trimmed().isEmpty();
}

// Nesting is bounded by the parser (xmlform::maxNesting), so recursion stays shallow.
void readOutlines(xmlNode *parent, std::vector<ImportNode> &into)
{
    for (xmlNode *node = xmlform::firstElement(parent); node; node = xmlform::nextElement(node)) {
        // An outline without a "text" attribute is skipped together with everything under it. An
        // empty "text" still makes an item, with an empty title.
        if (xmlform::nodeName(node) != u"outline" || !xmlform::hasAttribute(node, "text"))
            continue;
        ImportNode item(xmlform::attribute(node, "text"));
        bool hasChildOutlines = false;
        // Any outline child, even one without "text", makes a folder, so a folder can end up with
        // no items.
        for (xmlNode *child = xmlform::firstElement(node); child; child = xmlform::nextElement(child)) {
            if (xmlform::nodeName(child) == u"outline") {
                hasChildOutlines = true;
                break;
            }
        }
        if (hasChildOutlines) {
            readOutlines(node, item.children);
        } else {
            item.isText = true;
            const QString note = xmlform::attribute(node, "_note");
            if (!isBlankNote(note))
                item.text = note;
        }
        into.push_back(std::move(item));
    }
}

} // namespace

ImportReadResult opmlImporter::read(const QString &path, const QString &)
{
    QByteArray data;
    QString error;
    if (!readImportFile(path, &data, &error))
        return ImportReadResult::failure(opmlTitle(), QCoreApplication::translate("Import", "File open failed."), error);
    // The file's own encoding declaration counts.
    return readBytes(data, nullptr);
}

ImportReadResult opmlImporter::readText(const QString &text)
{
    // An empty string succeeds with no items and is not parsed. Otherwise the bytes from toUtf8
    // are passed with "UTF-8" to match.
    if (text.isEmpty())
        return ImportReadResult::success({});
    return readBytes(text.toUtf8(), "UTF-8");
}

ImportReadResult opmlImporter::readBytes(const QByteArray &data, const char *encoding)
{
    QString error;
    const auto invalid = [&error] {
        return ImportReadResult::failure(opmlTitle(),
                                         QCoreApplication::translate("Import", "This does not appear to be a valid OPML file."),
                                         error);
    };
    if (data.trimmed().isEmpty()) {
        error = QStringLiteral("the file is empty");
        return invalid();
    }
    xmlform::DocPtr doc = xmlform::parse(data, false, &error, encoding);
    if (!doc)
        return invalid();
    xmlNode *body = nullptr;
    // The first "body" child of the root is used; elements nested deeper are not searched.
    for (xmlNode *node = xmlform::firstElement(xmlform::rootElement(doc.get())); node;
         node = xmlform::nextElement(node)) {
        if (xmlform::nodeName(node) == u"body") {
            body = node;
            break;
        }
    }
    if (!body) {
        error = QStringLiteral("no \"body\" element");
        return invalid();
    }
    std::vector<ImportNode> nodes;
    readOutlines(body, nodes);
    if (importnode::depth(nodes) > kMaxImportDepth)
        return ImportReadResult::failure(
            opmlTitle(), QCoreApplication::translate("Import", "The outline nests more than %1 levels deep; nothing was imported.")
                             .arg(kMaxImportDepth));
    return ImportReadResult::success(std::move(nodes));
}
