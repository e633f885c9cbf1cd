/*
 * Wraps libxml2 for reading and writing the project's XML members. XmlDocument owns a document
 * parsed by xmlform::parse and offers static helpers that walk its elements and read attributes as
 * QString. XmlWriter streams an indented document into a memory buffer that finish() returns as
 * bytes.
 */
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
    // The document takes the libxml2 tree over from the DocPtr and frees it in its destructor.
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
    // A null node gives an empty list, and text, comment and other non-element children are
    // skipped.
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
    // xmlGetProp returns a copy that must be freed. A missing attribute gives a null QString,
    // which hasAttribute() tells apart from an empty value.
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (!value)
        return QString();
    const QString result = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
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
    const QByteArray utf8 = xmlform::cleanText(value).toUtf8();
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
    // Freeing the writer flushes what it holds into the buffer, so the buffer is complete only
    // after this. The null writer keeps the destructor from freeing it twice.
    xmlFreeTextWriter(d->writer);
    d->writer = nullptr;
    return QByteArray(reinterpret_cast<const char *>(xmlBufferContent(d->buffer)), xmlBufferLength(d->buffer));
}
