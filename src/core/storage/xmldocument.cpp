#include "core/storage/xmldocument.h"

#include "core/models/xmlform.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

std::unique_ptr<XmlDocument> XmlDocument::parse(const QByteArray &bytes, QString *error, bool huge)
{
    // Members are handed over as bytes and read in the encoding they declare.
    xmlform::DocPtr doc = xmlform::parse(bytes, huge, error, nullptr);
    if (!doc)
        return nullptr;
    return std::unique_ptr<XmlDocument>(new XmlDocument(doc.release()));
}

XmlDocument::~XmlDocument()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}

_xmlNode *XmlDocument::root() const
{
    return xmlDocGetRootElement(m_doc);
}

QList<_xmlNode *> XmlDocument::childElements(_xmlNode *node)
{
    QList<_xmlNode *> result;
    for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            result.append(child);
    }
    return result;
}

QString XmlDocument::name(_xmlNode *node)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(node->name));
}

bool XmlDocument::hasAttribute(_xmlNode *node, const char *name)
{
    return xmlHasProp(node, reinterpret_cast<const xmlChar *>(name)) != nullptr;
}

QString XmlDocument::attribute(_xmlNode *node, const char *name)
{
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (!value)
        return QString();
    const QString result = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return result;
}

QString cleanXmlText(const QString &text)
{
    bool clean = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF || c.isSurrogate()) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const bool allowed = c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF)
            || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (allowed)
            result.append(QString::fromUcs4(&c, 1));
    }
    return result;
}

struct XmlWriter::Private
{
    xmlBufferPtr buffer = nullptr;
    xmlTextWriterPtr writer = nullptr;
};

XmlWriter::XmlWriter() : d(std::make_unique<Private>())
{
    d->buffer = xmlBufferCreate();
    d->writer = xmlNewTextWriterMemory(d->buffer, 0);
    xmlTextWriterSetIndent(d->writer, 1);
    xmlTextWriterSetIndentString(d->writer, reinterpret_cast<const xmlChar *>("  "));
    xmlTextWriterStartDocument(d->writer, "1.0", "UTF-8", nullptr);
}

XmlWriter::~XmlWriter()
{
    if (d->writer)
        xmlFreeTextWriter(d->writer);
    if (d->buffer)
        xmlBufferFree(d->buffer);
}

void XmlWriter::startElement(const char *name)
{
    xmlTextWriterStartElement(d->writer, reinterpret_cast<const xmlChar *>(name));
}

void XmlWriter::attribute(const char *name, const QString &value)
{
    const QByteArray utf8 = cleanXmlText(value).toUtf8();
    xmlTextWriterWriteAttribute(d->writer, reinterpret_cast<const xmlChar *>(name),
                                reinterpret_cast<const xmlChar *>(utf8.constData()));
}

void XmlWriter::endElement()
{
    xmlTextWriterEndElement(d->writer);
}

QByteArray XmlWriter::finish()
{
    xmlTextWriterEndDocument(d->writer);
    xmlFreeTextWriter(d->writer);
    d->writer = nullptr;
    return QByteArray(reinterpret_cast<const char *>(xmlBufferContent(d->buffer)), xmlBufferLength(d->buffer));
}
