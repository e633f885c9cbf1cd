#pragma once

#include "core/app/libraryversion.h"

#include <QByteArray>
#include <QString>
#include <memory>

struct _xmlDoc;
struct _xmlNode;

// Small helpers shared by the readers and writers of the models' XML forms.
namespace xmlform {

// Removes every character XML 1.0 does not allow.
QString cleanText(const QString &text);
// Appends ` name="value"` with the value cleaned and escaped so that the output stays ASCII
// and line breaks and tabs survive a read.
void appendAttribute(QByteArray &out, const char *name, const QString &value);
void appendAttribute(QByteArray &out, const QString &name, const QString &value);

struct DocDeleter {
    void operator()(_xmlDoc *doc) const;
};
using DocPtr = std::unique_ptr<_xmlDoc, DocDeleter>;

// Elements nested deeper than this are refused, so that every reader of a tree stays far from
// the end of the stack (libxml2's own limit when its huge option is off).
constexpr int maxNesting = 256;

// The one parse entry for every XML document read from outside: no network access, no entity
// substitution, no DTD loading; a document that declares entities or nests elements deeper
// than maxNesting is refused before anything is expanded. `huge` lifts libxml2's size limits,
// for the whole-outline documents only. `encoding` overrides the document's own declaration
// (null: as declared, UTF-8 by default). Null with an error message on failure.
DocPtr parse(const QByteArray &xml, bool huge, QString *error, const char *encoding = "UTF-8");
_xmlNode *rootElement(_xmlDoc *doc);
QString nodeName(_xmlNode *node);
bool hasAttribute(_xmlNode *node, const char *name);
QString attribute(_xmlNode *node, const char *name);
// The next element sibling (or first element child with firstChild).
_xmlNode *firstElement(_xmlNode *node);
_xmlNode *nextElement(_xmlNode *node);

// The libxml2 the program runs with and the one it was built against.
LibraryVersion libraryVersion();

} // namespace xmlform
