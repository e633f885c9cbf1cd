/*
 * Writes attribute text so that the output stays ASCII, and reads XML through libxml2 under fixed
 * limits. cleanText strips the characters XML 1.0 forbids, and appendAttribute passes every value
 * through it before escaping. parse wraps libxml2's default element handlers in depth-counting
 * hooks and replaces its entity-declaration handlers; any refusal is recorded in a ParseGuard that
 * the hooks reach through the parser context. After the parse it checks, in order, the refusal,
 * well-formedness, the internal subset's entity tables and the root element. The node helpers then
 * walk the resulting tree, skipping non-element nodes and accepting null.
 */
#include "core/models/xmlform.h"

#include <QList>

#include <limits>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlversion.h>

namespace xmlform {

// True for the code points in XML 1.0's Char production: tab, line feed, carriage return and the
// three listed ranges, which leave out 0xFFFE, 0xFFFF and the surrogates.
static bool allowed(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString cleanText(const QString &text)
{
    // Fast path: most texts hold nothing to remove.
    bool clean = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Flags controls other than tab, LF and CR, the two noncharacters and any surrogate. A
        // valid surrogate pair also ends the fast path, so text with characters above U+FFFF
        // always takes the slower rebuild below.
        if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF
            || ch.isSurrogate()) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    // Rebuilds code point by code point so that a surrogate pair is judged as the one character it
    // encodes; for example U+1F600 is kept while U+0001 is dropped.
    const auto ucs4 = text.toUcs4();
    for (char32_t c : ucs4) {
        if (allowed(c) && !(c >= 0xD800 && c <= 0xDFFF)) {
            const char32_t one[1] = {c};
            out.append(QString::fromUcs4(one, 1));
        }
    }
    return out;
}

static void appendEscaped(QByteArray &out, const QString &value)
{
    // Cleaning first means no forbidden character reaches the output, not even as a numeric
    // reference, which a reader would reject as not well-formed.
    const QString text = cleanText(value);
    out.reserve(out.size() + text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // Joins a pair into one code point so that it is written as a single reference; for
        // example U+1F600 becomes &#128512; rather than two references to surrogates.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        // Written as references because a parser normalizes literal tabs and line breaks in
        // attribute values to spaces.
        case '\n': out.append("&#10;"); break;
        case '\r': out.append("&#13;"); break;
        case '\t': out.append("&#9;"); break;
        default:
            // Everything above ASCII becomes a decimal reference; for example é (U+00E9) is
            // written as &#233;, so the output bytes are plain ASCII.
            if (c < 0x80) {
                out.append(char(c));
            } else {
                out.append("&#");
                out.append(QByteArray::number(quint32(c)));
                out.append(';');
            }
        }
    }
}

void appendAttribute(QByteArray &out, const char *name, const QString &value)
{
    out.append(' ');
    out.append(name);
    out.append("=\"");
    appendEscaped(out, value);
    out.append('"');
}

void appendAttribute(QByteArray &out, const QString &name, const QString &value)
{
    // The name is only converted to UTF-8 and is not escaped, so it must already be a valid XML
    // name.
    appendAttribute(out, name.toUtf8().constData(), value);
}

void DocDeleter::operator()(_xmlDoc *doc) const
{
    if (doc)
        xmlFreeDoc(doc);
}

namespace {

// What the parse hooks saw; kept in the parser context's private pointer.
struct ParseGuard
{
    // libxml2's default SAX2 handlers, saved so that the counting hooks can forward to them and
    // the tree still gets built.
    startElementNsSAX2Func startElement = nullptr;
    endElementNsSAX2Func endElement = nullptr;
    int depth = 0;
    // Empty while the parse is allowed; refuse keeps only the first reason given.
    QString refusal;
};

void refuse(xmlParserCtxtPtr ctxt, const QString &why)
{
    auto *guard = static_cast<ParseGuard *>(ctxt->_private);
    if (guard->refusal.isEmpty())
        guard->refusal = why;
    // Stops the parse at once; parse then reports the refusal instead of libxml2's own error.
    xmlStopParser(ctxt);
}

// An entity declaration is refused when it is declared, before anything could refer to it.
void onEntityDecl(void *ctx, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    refuse(static_cast<xmlParserCtxtPtr>(ctx), QStringLiteral("entity declarations are not accepted"));
}

void onUnparsedEntityDecl(void *ctx, const xmlChar *, const xmlChar *, const xmlChar *, const xmlChar *)
{
    refuse(static_cast<xmlParserCtxtPtr>(ctx), QStringLiteral("entity declarations are not accepted"));
}

void onStartElement(void *ctx, const xmlChar *localname, const xmlChar *prefix, const xmlChar *uri,
                    int nbNamespaces, const xmlChar **namespaces, int nbAttributes, int nbDefaulted,
                    const xmlChar **attributes)
{
    auto *ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto *guard = static_cast<ParseGuard *>(ctxt->_private);
    // Counts before checking, so with maxNesting at 256 the 257th nested level is refused and
    // never reaches the tree builder.
    if (++guard->depth > maxNesting) {
        refuse(ctxt, QStringLiteral("elements are nested deeper than %1 levels").arg(maxNesting));
        return;
    }
    guard->startElement(ctx, localname, prefix, uri, nbNamespaces, namespaces, nbAttributes, nbDefaulted,
                        attributes);
}

void onEndElement(void *ctx, const xmlChar *localname, const xmlChar *prefix, const xmlChar *uri)
{
    auto *ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto *guard = static_cast<ParseGuard *>(ctxt->_private);
    // Keeps depth equal to the number of open elements, so sibling elements do not add up.
    --guard->depth;
    guard->endElement(ctx, localname, prefix, uri);
}

struct ContextDeleter {
    void operator()(xmlParserCtxtPtr ctxt) const { xmlFreeParserCtxt(ctxt); }
};

} // namespace

DocPtr parse(const QByteArray &xml, bool huge, QString *error, const char *encoding)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return DocPtr();
    };
    // xmlCtxtReadMemory takes the length as an int.
    if (xml.size() > std::numeric_limits<int>::max())
        return fail(QStringLiteral("the document is too large"));
    std::unique_ptr<xmlParserCtxt, ContextDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt || !ctxt->sax)
        return fail(QStringLiteral("out of memory"));
    // No network, no DTD loading, no entity substitution; entity declarations, which are only
    // good for expansion attacks in our documents, stop the parse as soon as they are declared.
    ParseGuard guard;
    guard.startElement = ctxt->sax->startElementNs;
    guard.endElement = ctxt->sax->endElementNs;
    // The guard lives in this stack frame; the hooks use it only during the xmlCtxtReadMemory call
    // below.
    ctxt->_private = &guard;
    ctxt->sax->entityDecl = onEntityDecl;
    ctxt->sax->unparsedEntityDecl = onUnparsedEntityDecl;
    ctxt->sax->startElementNs = onStartElement;
    ctxt->sax->endElementNs = onEndElement;
    // Warnings and errors are not printed by libxml2; the last error is still read from the
    // context below.
    int options = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;
    // Only for the whole-outline documents, whose texts can exceed libxml2's default limits.
    if (huge)
        options |= XML_PARSE_HUGE;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt.get(), xml.constData(), int(xml.size()), nullptr, encoding, options);
    // Owned from here on, so every failure return below frees the partial document.
    DocPtr owned(doc);
    // Checked first: a stopped parse also leaves the document unfinished, and the refusal is the
    // more precise reason.
    if (!guard.refusal.isEmpty())
        return fail(guard.refusal);
    if (!doc || !ctxt->wellFormed) {
        const xmlError *e = xmlCtxtGetLastError(ctxt.get());
        QString why = e && e->message ? QString::fromUtf8(e->message).trimmed()
                                      : QStringLiteral("not well-formed XML");
        if (e && e->line > 0)
            why += QStringLiteral(" (line %1)").arg(e->line);
        return fail(why);
    }
    // A second check on the finished tree: any entity or parameter-entity table in the internal
    // subset makes the document refused.
    if (doc->intSubset && (doc->intSubset->entities || doc->intSubset->pentities))
        return fail(QStringLiteral("entity declarations are not accepted"));
    // After this check, rootElement is non-null for every document that parse returns.
    if (!xmlDocGetRootElement(doc))
        return fail(QStringLiteral("the document has no element"));
    return owned;
}

_xmlNode *rootElement(_xmlDoc *doc)
{
    return doc ? xmlDocGetRootElement(doc) : nullptr;
}

QString nodeName(_xmlNode *node)
{
    // Empty for a null node; libxml2 keeps the local name here, without any namespace prefix.
    return node && node->name ? QString::fromUtf8(reinterpret_cast<const char *>(node->name))
                              : QString();
}

bool hasAttribute(_xmlNode *node, const char *name)
{
    return xmlHasProp(node, reinterpret_cast<const xmlChar *>(name)) != nullptr;
}

QString attribute(_xmlNode *node, const char *name)
{
    // xmlGetProp returns a copy that the caller must free. A missing attribute gives an empty
    // QString, so hasAttribute is what tells it apart from an empty value.
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (!value)
        return QString();
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

_xmlNode *firstElement(_xmlNode *node)
{
    // Skips text, comment and other non-element nodes; a null node gives null.
    for (xmlNodePtr n = node ? node->children : nullptr; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE)
            return n;
    }
    return nullptr;
}

_xmlNode *nextElement(_xmlNode *node)
{
    for (xmlNodePtr n = node ? node->next : nullptr; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE)
            return n;
    }
    return nullptr;
}

LibraryVersion libraryVersion()
{
    // libxml2 reports its run-time version as one number, e.g. "20914" for 2.9.14.
    QString runtime = QStringLiteral("N/A");
    if (const char *raw = xmlParserVersion) {
        bool ok = false;
        // A non-numeric string is shown as reported. The third field is the version the build was
        // compiled against.
        const int n = QString::fromLatin1(raw).toInt(&ok);
        runtime = ok ? versionTupleToString({n / 10000, (n / 100) % 100, n % 100}) : QString::fromLatin1(raw);
    }
    return {QStringLiteral("libxml2"), runtime, QStringLiteral(LIBXML_DOTTED_VERSION)};
}

} // namespace xmlform
