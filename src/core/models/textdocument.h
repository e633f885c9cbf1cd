#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class QTextDocument;
class QTimer;

// The one document of an open text, shared by every view of it (tabs, split panes, the folder
// column, the distraction-free editor, the import preview). Views attach and detach; the text,
// its undo history, its highlighter and the typing not yet written back live here, so two views
// never copy the text into each other and switching views keeps the undo history.
//
// Typing is written to the model cell after a pause, at each finished word (the view asks) and
// whenever something is about to read the model (commit()). Changes the model gets from
// elsewhere (a reload, a replace, a merge) come into the document as one minimal edit.
class TextDocument : public QObject
{
    Q_OBJECT

public:
    TextDocument(const QModelIndex &cell, QObject *parent = nullptr);
    ~TextDocument() override;

    QTextDocument *document() const { return m_document; }
    QPersistentModelIndex cell() const { return m_cell; }
    bool isValid() const { return m_cell.isValid(); }

    // The text as the model holds it: every paragraph or line separator is a newline. Kept up
    // to date edit by edit, so a write-back at each finished word does not read the whole
    // document out again.
    QString plainText() const;
    static QString plainTextOf(const QTextDocument *document);
    // Typing not yet in the model.
    bool hasPendingEdits() const;
    // Writes pending typing to the model now.
    void commit();
    // A word was finished: written at once, but for a long text at most once a second (and
    // at every pause), as each write-back copies and compares the whole text.
    void commitWord();
    // Restarts the pause after which typing is written back.
    void scheduleCommit();

    void attach(QObject *view);
    void detach(QObject *view);
    int viewCount() const { return int(m_views.size()); }
    // The view that last took the document (attached or got the focus); it decides how the text
    // is highlighted and laid out.
    QObject *activeView() const { return m_active; }
    void setActiveView(QObject *view) { m_active = view; }

    // Whatever a view hangs on the document for all views (its highlighter): kept until replaced.
    QObject *highlighter() const { return m_highlighter.get(); }
    void setHighlighter(std::unique_ptr<QObject> highlighter);

Q_SIGNALS:
    // Typing was written to the model.
    void committed();
    // The last view went away.
    void released(TextDocument *document);
    // The leading view went away and another one leads now.
    void activeViewChanged(QObject *view);

private:
    void documentChanged(int position, int removed, int added);
    void cellChanged();
    void replaceText(const QString &text);
    // Takes an edit of the document into m_text (or gives up on it, to be read out again).
    void followEdit(int position, int removed, int added);
    // Reads the whole text out once typing rests; a followed text that strayed is replaced and
    // written back, so a fault in following edits can never reach the model for long.
    void verifyFollowedText();
    // The document's text in [position, position + length), with newlines as plainText() has.
    QString textAt(int position, int length) const;
    // A copy of `text` for the model, in the buffer of an earlier write-back when nothing else
    // holds it any more.
    QString copyForModel(const QString &text);

    QTextDocument *m_document = nullptr;
    QPersistentModelIndex m_cell;
    QTimer *m_pause = nullptr;
    QTimer *m_verify = nullptr; // once typing rests, the followed text is checked against the document
    QList<QObject *> m_views;
    QPointer<QObject> m_active;
    std::unique_ptr<QObject> m_highlighter;
    QString m_base;           // the text last written to or read from the model
    // The texts written back before m_base, newest first: buffers to fill again once nothing
    // else holds them (the journal keeps the one before until it has written the next).
    std::array<QString, 2> m_spares;
    mutable QString m_text;   // the document's text as plainText() gives it, while m_textKnown
    mutable bool m_textKnown = false;
    int m_knownRevision = -1; // the document's revision at the last edit seen
    QElapsedTimer m_lastCommit; // since the last write-back
    bool m_pending = false;   // edited since the last write-back
    bool m_writing = false;   // the model change under way is our own write
    bool m_applying = false;  // the document edit under way comes from the model
};
