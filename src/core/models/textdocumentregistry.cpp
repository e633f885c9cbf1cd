/*
 * Keeps at most one TextDocument per outline item's text cell, keyed by the item's internal
 * pointer, creating it on demand. Documents whose last view detaches join an idle queue. Once the
 * queue grows past keptWithoutView, the oldest idle document is written back and deleted. Row
 * removals and model resets drop the documents that lost their cell and have no view left.
 */
#include "core/models/textdocumentregistry.h"

#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "core/models/textdocument.h"

TextDocumentRegistry::TextDocumentRegistry(outlineModel *model, QObject *parent) : QObject(parent), m_model(model)
{
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TextDocumentRegistry::forgetRemoved);
    connect(model, &QAbstractItemModel::modelReset, this, &TextDocumentRegistry::forgetRemoved);
}

TextDocumentRegistry::~TextDocumentRegistry()
{
    // Pending typing reaches the model before the registry and the documents it parents go away.
    commitAll();
}

TextDocument *TextDocumentRegistry::existing(const QModelIndex &cell) const
{
    if (!cell.isValid() || cell.model() != m_model || cell.column() != int(Enums::Outline::text))
        return nullptr;
    return m_documents.value(cell.internalPointer());
}

TextDocument *TextDocumentRegistry::documentFor(const QModelIndex &cell)
{
    if (!cell.isValid() || cell.model() != m_model || cell.column() != int(Enums::Outline::text))
        return nullptr;
    TextDocument *document = m_documents.value(cell.internalPointer());
    // A document whose persistent cell went invalid, because its item was removed, is dropped and
    // replaced by a fresh one for the cell asked for.
    if (document && !document->isValid()) {
        m_idle.removeAll(document);
        m_documents.remove(cell.internalPointer());
        document->deleteLater();
        document = nullptr;
    }
    if (!document) {
        document = new TextDocument(cell, this);
        connect(document, &TextDocument::released, this, &TextDocumentRegistry::released);
        m_documents.insert(cell.internalPointer(), document);
    }
    m_idle.removeAll(document);
    return document;
}

void TextDocumentRegistry::commitAll()
{
    for (TextDocument *document : std::as_const(m_documents))
        document->commit();
}

void TextDocumentRegistry::released(TextDocument *document)
{
    m_idle.removeAll(document);
    m_idle.append(document);
    // Example: with 16 documents already idle, a 17th release evicts the one that has been idle
    // longest. Each evicted document is committed before deletion, so its typing is not lost.
    while (m_idle.size() > keptWithoutView) {
        TextDocument *oldest = m_idle.takeFirst();
        m_documents.remove(m_documents.key(oldest));
        oldest->commit();
        oldest->deleteLater();
    }
}

void TextDocumentRegistry::forgetRemoved()
{
    // A removed item's document has nothing left to show or write; views let go on their own.
    for (auto it = m_documents.begin(); it != m_documents.end();) {
        TextDocument *document = it.value();
        // A document that still has a view stays in the table even when its cell is gone.
        if (!document->isValid() && document->viewCount() == 0) {
            m_idle.removeAll(document);
            document->deleteLater();
            it = m_documents.erase(it);
        } else {
            ++it;
        }
    }
}
