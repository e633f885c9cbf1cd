#include "core/models/xmlform.h"

#include <QList>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace xmlform {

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
    const QString text = cleanText(value);
    out.reserve(out.size() + text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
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
        case '\n': out.append("&#10;"); break;
        case '\r': out.append("&#13;"); break;
        case '\t': out.append("&#9;"); break;
        default:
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
    appendAttribute(out, name.toUtf8().constData(), value);
}

void DocDeleter::operator()(_xmlDoc *doc) const
{
    xmlFreeDoc(doc);
}

DocPtr parse(const QByteArray &xml, bool huge, QString *error)
{
    int options = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;
    if (huge)
        options |= XML_PARSE_HUGE;
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", options);
    if (!doc) {
        if (error) {
            const xmlError *e = xmlGetLastError();
            *error = e && e->message ? QString::fromUtf8(e->message).trimmed()
                                     : QStringLiteral("not well-formed XML");
            if (e)
                *error += QStringLiteral(" (line %1)").arg(e->line);
        }
        return nullptr;
    }
    // Our documents never declare entities; refusing them keeps expansion attacks out.
    if (doc->intSubset && (doc->intSubset->entities || doc->intSubset->pentities)) {
        if (error)
            *error = QStringLiteral("entity declarations are not accepted");
        xmlFreeDoc(doc);
        return nullptr;
    }
    if (!xmlDocGetRootElement(doc)) {
        if (error)
            *error = QStringLiteral("the document has no element");
        xmlFreeDoc(doc);
        return nullptr;
    }
    return DocPtr(doc);
}

_xmlNode *rootElement(_xmlDoc *doc)
{
    return doc ? xmlDocGetRootElement(doc) : nullptr;
}

QString nodeName(_xmlNode *node)
{
    return node && node->name ? QString::fromUtf8(reinterpret_cast<const char *>(node->name))
                              : QString();
}

bool hasAttribute(_xmlNode *node, const char *name)
{
    return xmlHasProp(node, reinterpret_cast<const xmlChar *>(name)) != nullptr;
}

QString attribute(_xmlNode *node, const char *name)
{
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (!value)
        return QString();
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

_xmlNode *firstElement(_xmlNode *node)
{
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

} // namespace xmlform
