#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class QModelIndex;
class TextDocument;
class outlineModel;

// The shared documents of the open texts of one project (see TextDocument). A document lives
// while a view shows it, and a little longer for the last few texts left, so that going back to
// a text finds its undo history.
class TextDocumentRegistry : public QObject
{
    Q_OBJECT

public:
    explicit TextDocumentRegistry(outlineModel *model, QObject *parent = nullptr);
    ~TextDocumentRegistry() override;

    // The document of the text cell of an outline item; created on first use. Null for any
    // other cell.
    TextDocument *documentFor(const QModelIndex &cell);
    // The document of that cell if one exists.
    TextDocument *existing(const QModelIndex &cell) const;
    // Writes the pending typing of every document into the model.
    void commitAll();
    QList<TextDocument *> documents() const { return m_documents.values(); }
    // How many documents without a view are kept.
    static constexpr int keptWithoutView = 16;

private:
    void released(TextDocument *document);
    void forgetRemoved();

    outlineModel *m_model = nullptr;
    QHash<const void *, TextDocument *> m_documents; // by item
    QList<TextDocument *> m_idle;                     // without a view, oldest first
};
