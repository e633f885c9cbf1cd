#include "core/models/textdocument.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QLoggingCategory>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTextDocument, "pellucidan.models.textdocument")

namespace {

// From this length on a write-back reuses the buffer of the one before last.
constexpr qsizetype longText = 64 * 1024;

// Lengths of the common start and the common end of two texts, not overlapping.
std::pair<qsizetype, qsizetype> commonEnds(QStringView a, QStringView b)
{
    const qsizetype shorter = qMin(a.size(), b.size());
    qsizetype start = 0;
    while (start < shorter && a[start] == b[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    return {start, end};
}

} // namespace

TextDocument::TextDocument(const QModelIndex &cell, QObject *parent)
    : QObject(parent), m_document(new QTextDocument(this)), m_cell(cell), m_pause(new QTimer(this)),
      m_verify(new QTimer(this))
{
    m_document->setUndoRedoEnabled(false);
    m_base = cell.data(Qt::DisplayRole).toString();
    m_document->setPlainText(m_base);
    m_document->setUndoRedoEnabled(true);
    m_document->setModified(false);
    m_pause->setSingleShot(true);
    m_pause->setInterval(500);
    connect(m_pause, &QTimer::timeout, this, &TextDocument::commit);
    m_verify->setSingleShot(true);
    m_verify->setInterval(2000);
    connect(m_verify, &QTimer::timeout, this, &TextDocument::verifyFollowedText);
    // A document reports its changes only once it has a layout; views give it theirs, but edits
    // made without one (a replace, a test) must be seen too.
    m_document->documentLayout();
    connect(m_document, &QTextDocument::contentsChange, this, &TextDocument::documentChanged);
    m_knownRevision = m_document->revision();
    if (const QAbstractItemModel *model = cell.model()) {
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    if (m_cell.isValid() && topLeft.parent() == m_cell.parent() && topLeft.row() <= m_cell.row()
                        && m_cell.row() <= bottomRight.row() && topLeft.column() <= m_cell.column()
                        && m_cell.column() <= bottomRight.column())
                        cellChanged();
                });
        connect(model, &QAbstractItemModel::modelReset, this, &TextDocument::cellChanged);
    }
}

TextDocument::~TextDocument()
{
    commit();
    // The highlighter belongs to the document and goes before it, quietly.
    disconnect(m_document, nullptr, this, nullptr);
    const QSignalBlocker quiet(m_document);
    m_highlighter.reset();
}

QString TextDocument::plainTextOf(const QTextDocument *document)
{
    QString text = document->toRawText();
    // Paragraph and line separators (and Qt's internal markers) are newlines in the model. A run
    // of characters all below U+2000 (one test of their bits together) holds none of them.
    const auto fix = [](char16_t &c) {
        if ((c & 0xFFFE) == 0x2028 || (c & 0xFFFE) == 0xFDD0)
            c = u'\n';
    };
    constexpr qsizetype run = 32;
    char16_t *p = reinterpret_cast<char16_t *>(text.data());
    char16_t *const end = p + text.size();
    for (; end - p >= run; p += run) {
        char16_t bits = 0;
        for (qsizetype i = 0; i < run; ++i)
            bits |= p[i];
        if (!(bits & 0xE000))
            continue;
        for (qsizetype i = 0; i < run; ++i)
            fix(p[i]);
    }
    for (; p != end; ++p)
        fix(*p);
    return text;
}

QString TextDocument::plainText() const
{
    // An edit this document did not hear of (signals blocked) shows in the length at least.
    if (m_textKnown && m_text.size() != m_document->characterCount() - 1) {
        qCWarning(lcTextDocument) << "The followed text lost an edit; it is read out again.";
        m_textKnown = false;
    }
    if (!m_textKnown) {
        m_text = plainTextOf(m_document);
        m_textKnown = true;
    }
#ifndef QT_NO_DEBUG
    Q_ASSERT_X(m_text == plainTextOf(m_document), "TextDocument", "the followed text strays from the document");
#endif
    return m_text;
}

void TextDocument::followEdit(int position, int removed, int added)
{
    if (!m_textKnown)
        return;
    const qsizetype before = m_text.size();
    const qsizetype after = m_document->characterCount() - 1; // without the closing paragraph end
    // Qt may report a range wider than the edit (up to the closing paragraph end, which no
    // text holds); the same wider range before and after, so the lengths settle what came in.
    if (position < 0 || position > before) {
        m_textKnown = false;
        return;
    }
    const qsizetype gone = qMin<qsizetype>(removed, before - position);
    const qsizetype came = after - (before - gone);
    if (came < 0 || position + came > after || came > added) {
        m_textKnown = false;
        return;
    }
    m_text.replace(position, gone, came > 0 ? textAt(position, int(came)) : QString());
}

QString TextDocument::textAt(int position, int length) const
{
    QTextCursor cursor(m_document);
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if ((u & 0xFFFE) == 0x2028 || (u & 0xFFFE) == 0xFDD0)
            c = u'\n';
    }
    return text;
}

bool TextDocument::hasPendingEdits() const
{
    return m_pending && plainText() != m_base;
}

void TextDocument::scheduleCommit()
{
    m_pause->start();
}

void TextDocument::commitWord()
{
    // At 100,000 characters a write-back costs about a millisecond; every few words is plenty
    // for the counts, and the pause writes the rest.
    constexpr int longText = 100'000;
    constexpr int wordPace = 1000;
    if (m_document->characterCount() > longText && m_lastCommit.isValid() && !m_lastCommit.hasExpired(wordPace))
        return;
    commit();
}

void TextDocument::commit()
{
    m_pause->stop();
    if (!std::exchange(m_pending, false))
        return;
    const QString text = plainText();
    if (text == m_base || !m_cell.isValid())
        return;
    m_lastCommit.start();
    // The model gets a copy of its own: the followed text stays unshared, so the next keystroke
    // edits it in place instead of copying the whole text (twice, as it grows again).
    QString previous = std::exchange(m_base, copyForModel(text));
    m_writing = true;
    const_cast<QAbstractItemModel *>(m_cell.model())->setData(m_cell, m_base, Qt::EditRole);
    m_writing = false;
    if (previous.size() >= longText)
        m_spares = {std::move(previous), std::move(m_spares[0])};
    else
        m_spares = {};
    Q_EMIT committed();
}

QString TextDocument::copyForModel(const QString &text)
{
    // A long text's new buffer would have every page of it faulted in again (as much as the
    // copy itself); one the model let go of at an earlier write-back is warm. A little room lets
    // it follow the typing for a while.
    const qsizetype size = text.size();
    if (size < longText)
        return QString(text.constData(), size);
    QString copy;
    for (QString &spare : m_spares) {
        if (spare.isDetached() && spare.capacity() >= size && spare.capacity() <= size + size / 8) {
            copy = std::exchange(spare, QString());
            break;
        }
    }
    if (copy.isNull())
        copy.reserve(size + size / 32);
    copy.resize(size);
    std::copy_n(text.constData(), size, copy.data());
    return copy;
}

void TextDocument::documentChanged(int position, int removed, int added)
{
    if (m_applying)
        return;
    // Highlighting re-lays out text without editing it: no new revision, nothing to write,
    // unless the characters did change all the same (then it is an edit like any other).
    const int revision = m_document->revision();
    if (revision == m_knownRevision && removed == added) {
        const qsizetype end = qMin<qsizetype>(qMin<qsizetype>(qsizetype(position) + removed, m_text.size()),
                                              m_document->characterCount() - 1);
        if (!m_textKnown || position < 0 || position > end
            || QStringView(m_text).mid(position, end - position) == textAt(position, int(end - position)))
            return;
    }
    m_knownRevision = revision;
    followEdit(position, removed, added);
    m_pending = true;
    m_pause->start();
    if (m_textKnown)
        m_verify->start();
}

void TextDocument::verifyFollowedText()
{
    if (!m_textKnown || m_text == plainTextOf(m_document))
        return;
    qCWarning(lcTextDocument) << "The followed text strayed from the document; it is read out again.";
    m_textKnown = false;
    m_pending = true;
    commit();
}

void TextDocument::cellChanged()
{
    if (m_writing || !m_cell.isValid())
        return;
    const QString theirs = m_cell.data(Qt::DisplayRole).toString();
    if (theirs == m_base)
        return;
    if (!m_pending) {
        replaceText(theirs);
        m_base = theirs;
        return;
    }
    // Typing waits for its pause while the model changed too: both changes are kept when they
    // touch different parts of the text (one range each against the text both started from).
    const QString ours = plainText();
    if (ours == m_base) {
        replaceText(theirs);
        m_base = theirs;
        return;
    }
    const auto [ourStart, ourEnd] = commonEnds(m_base, ours);
    const auto [theirStart, theirEnd] = commonEnds(m_base, theirs);
    const qsizetype theirBaseEnd = m_base.size() - theirEnd; // their range in the base
    const qsizetype ourBaseEnd = m_base.size() - ourEnd;
    if (theirBaseEnd < ourStart || ourBaseEnd < theirStart) {
        const QString inserted = theirs.mid(theirStart, theirs.size() - theirEnd - theirStart);
        // Where their range sits in our text: before ours it has not moved; after, it moved by
        // what we added.
        const qsizetype shift = theirStart >= ourBaseEnd ? ours.size() - m_base.size() : 0;
        QString merged = ours;
        merged.replace(theirStart + shift, theirBaseEnd - theirStart, inserted);
        replaceText(merged);
        m_base = theirs;
        m_pending = true; // our typing is still to be written, now on top of theirs
        m_pause->start();
        return;
    }
    // Both changed the same words within half a second: the writer's typing is what they see.
    qCWarning(lcTextDocument) << "A change from elsewhere overlaps typing not yet written back; the typing is kept.";
}

void TextDocument::replaceText(const QString &text)
{
    const QString current = plainText();
    const auto [start, end] = commonEnds(current, text);
    QTextCursor cursor(m_document);
    m_applying = true;
    cursor.beginEditBlock();
    cursor.setPosition(int(start));
    cursor.setPosition(int(current.size() - end), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(start, text.size() - end - start));
    cursor.endEditBlock();
    m_applying = false;
    m_textKnown = false; // read out again when next needed
    m_knownRevision = m_document->revision();
}

void TextDocument::attach(QObject *view)
{
    if (!m_views.contains(view))
        m_views.append(view);
    m_active = view;
}

void TextDocument::detach(QObject *view)
{
    m_views.removeAll(view);
    if (m_active == view) {
        m_active = m_views.isEmpty() ? nullptr : m_views.constLast();
        if (m_active)
            Q_EMIT activeViewChanged(m_active);
    }
    if (m_views.isEmpty()) {
        commit();
        Q_EMIT released(this);
    }
}

void TextDocument::setHighlighter(std::unique_ptr<QObject> highlighter)
{
    m_highlighter = std::move(highlighter);
}
