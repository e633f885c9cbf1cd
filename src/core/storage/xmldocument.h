#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

struct _xmlDoc;
struct _xmlNode;

// A parsed XML member, read through the shared guarded parse (xmlform::parse): no network, no
// entity substitution or declarations, no DTD loading, a nesting limit.
class XmlDocument
{
public:
    // Null with an error text when the bytes are not well-formed XML or are refused. `huge`
    // only for documents that hold the whole outline.
    static std::unique_ptr<XmlDocument> parse(const QByteArray &bytes, QString *error, bool huge = false);
    ~XmlDocument();

    _xmlNode *root() const;

    static QList<_xmlNode *> childElements(_xmlNode *node);
    static QString name(_xmlNode *node);
    static bool hasAttribute(_xmlNode *node, const char *name);
    static QString attribute(_xmlNode *node, const char *name);

private:
    explicit XmlDocument(_xmlDoc *doc) : m_doc(doc) {}
    _xmlDoc *m_doc = nullptr;
};

// Builds an indented (two blanks per level) UTF-8 document with its XML declaration.
class XmlWriter
{
public:
    XmlWriter();
    ~XmlWriter();
    XmlWriter(const XmlWriter &) = delete;
    XmlWriter &operator=(const XmlWriter &) = delete;

    void startElement(const char *name);
    // Characters XML 1.0 does not allow are dropped (xmlform::cleanText, the one cleaner of the
    // models' XML form too), so the file always reads back.
    void attribute(const char *name, const QString &value);
    void endElement();
    QByteArray finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
