// Operations of outlineItem that change its place in the tree or its history: split, merge,
// searches, revisions and the XML form.
#include "core/models/outlineitem.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/flatdata.h"
#include "core/models/outlinemodel.h"
#include "core/models/xmlform.h"
#include "core/settings/settings.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <limits>

#include <libxml/tree.h>

Q_DECLARE_LOGGING_CATEGORY(lcOutlineItem)

namespace Outline = Enums::Outline;

namespace {
// Puts a new item at a row of a parent, through the model when there is one.
void insertBeside(outlineItem *parent, int row, std::unique_ptr<outlineItem> item)
{
    // Without a parent the new item has nowhere to go, and it is destroyed when the unique_ptr
    // leaves this scope.
    if (!parent)
        return;
    // Through the model, the insertion is announced to views by insertItems() and the parent's
    // counts are refreshed. If the model refuses, because the parent is not a folder, the item is
    // dropped.
    if (outlineModel *m = parent->model())
        m->insertItem(std::move(item), row, m->indexFromItem(parent));
    else
        parent->insertChild(row, std::move(item));
}

// A line break is LF, CR, or the Unicode paragraph and line separators.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Where a text is cut or joined, the blank lines around the cut belong to neither part: the
// end of a part loses its trailing blank space when that holds a line break...
QString withoutTrailingBreaks(const QString &text)
{
    qsizetype end = text.size();
    bool lineBreak = false;
    // Walks back over all trailing whitespace and remembers whether any of it was a break.
    // isLineBreak() comes first in the expression so that --end always runs; short-circuiting
    // would stop the loop from advancing. For example, "abc  \n  " gives "abc", while "abc  "
    // comes back unchanged because its spaces hold no break.
    while (end > 0 && text.at(end - 1).isSpace())
        lineBreak = isLineBreak(text.at(--end)) || lineBreak;
    return lineBreak ? text.left(end) : text;
}

// ...and the start of a part loses the blank lines before its first line (its indentation stays).
QString withoutLeadingBreaks(const QString &text)
{
    qsizetype start = 0;
    qsizetype afterBreak = 0;
    // Only whitespace up to and including the last break before the first visible character is
    // dropped. For example, "\n\n  text" gives "  text", with afterBreak at 2, while "  text"
    // stays whole.
    while (start < text.size() && text.at(start).isSpace()) {
        if (isLineBreak(text.at(start)))
            afterBreak = start + 1;
        ++start;
    }
    return text.mid(afterBreak);
}

// The first part keeps its leading space and the last part keeps its trailing space, so a text's
// outer edges survive. A lone part, being both first and last, is returned as is.
QString trimmedPart(const QString &text, bool first, bool last)
{
    QString part = text;
    if (!last)
        part = withoutTrailingBreaks(part);
    if (!first)
        part = withoutLeadingBreaks(part);
    return part;
}
} // namespace

bool outlineItem::split(const QString &mark, bool recursive)
{
    // A folder holds no text of its own. Without recursive it splits nothing and reports false.
    if (isFolder()) {
        bool any = false;
        if (recursive) {
            // Children are collected first: splitting inserts new siblings.
            const QList<outlineItem *> kids = children();
            // any is on the right of ||, so every child is split even after one has already
            // succeeded.
            for (outlineItem *c : kids)
                any = c->split(mark, true) || any;
        }
        return any;
    }
    // An empty mark would make QString::split cut between every character, so it is refused.
    if (mark.isEmpty())
        return false;
    QStringList pieces = text().split(mark);
    if (pieces.size() < 2)
        return false;
    // Example with mark "---": "A\n\n---\n\nB" splits into "A\n\n" and "\n\nB", which become "A"
    // and "B".
    for (qsizetype k = 0; k < pieces.size(); ++k)
        pieces[k] = trimmedPart(pieces.at(k), k == 0, k == pieces.size() - 1);
    // The title is read once, before any change. Pieces 2, 3, … are titled "Scene_2", "Scene_3"
    // for an item titled "Scene".
    const QString baseTitle = title();
    outlineItem *p = parent();
    std::vector<std::unique_ptr<outlineItem>> copies;
    for (qsizetype k = 1; k < pieces.size(); ++k) {
        // Each copy carries this item's other values and a cleared ID, then gets its own title and
        // piece. This item keeps the first piece.
        std::unique_ptr<outlineItem> c = copy();
        // Concatenated: a title holding "%1" must not be substituted a second time.
        c->setData(Outline::title, QString(baseTitle + u'_' + QString::number(k + 1)));
        c->setData(Outline::text, pieces.at(k));
        copies.push_back(std::move(c));
    }
    setData(Outline::text, pieces.first());
    // The copies are placed right after this item in piece order. With r = 3, pieces 2 and 3 land
    // at rows 4 and 5. Without a parent they are discarded.
    if (p) {
        const int r = row();
        for (size_t k = 0; k < copies.size(); ++k)
            insertBeside(p, r + int(k) + 1, std::move(copies[k]));
    }
    return true;
}

void outlineItem::splitAt(int position, int length)
{
    const QString txt = text();
    // The position is clamped to the text, and a negative length counts as zero.
    position = qBound(0, position, int(txt.size()));
    length = qMax(0, length);
    QString newTitle;
    // A selected span becomes the new item's title, with its line breaks removed, and belongs to
    // neither text. For example, in "Intro\nChapter Two\nBody" at position 6 with length 11, this
    // item keeps "Intro", the copy is titled "Chapter Two", and the copy holds "Body".
    if (length > 0) {
        newTitle = txt.mid(position, length);
        newTitle.remove(QLatin1Char('\n'));
        newTitle.remove(QLatin1Char('\r'));
    } else {
        newTitle = title() + QStringLiteral("_2");
    }
    // rest is taken from the text captured before setData() shortens this item.
    const QString rest = withoutLeadingBreaks(txt.mid(position + length));
    setData(Outline::text, withoutTrailingBreaks(txt.left(position)));
    std::unique_ptr<outlineItem> c = copy();
    c->setData(Outline::title, newTitle);
    c->setData(Outline::text, rest);
    // Without a parent the copy goes nowhere and is destroyed.
    if (outlineItem *p = parent())
        insertBeside(p, row() + 1, std::move(c));
}

void outlineItem::mergeWith(const QList<outlineItem *> &items, const QString &separator)
{
    // Removing an ancestor of this item, or an item that still holds others, would throw away
    // more than a text: such items are left where they are.
    QList<outlineItem *> merged;
    for (outlineItem *item : items) {
        bool ancestor = false;
        // The walk starts at this item itself, so this item and every ancestor are excluded, as
        // are null entries, duplicates and items with children.
        for (const abstractItem *p = this; p && !ancestor; p = p->parent())
            ancestor = p == item;
        if (item && !ancestor && item->childCount() == 0 && !merged.contains(item))
            merged.append(item);
    }
    // This item's text comes first, then the merged texts in the order given. For example, "A\n\n"
    // and "\n\nB" joined with "\n\n" give "A\n\nB".
    QStringList texts{text()};
    for (const outlineItem *item : std::as_const(merged))
        texts.append(item->text());
    // The separator alone stands between two parts, whatever blank lines they end or start with.
    for (qsizetype k = 0; k < texts.size(); ++k)
        texts[k] = trimmedPart(texts.at(k), k == 0, k == texts.size() - 1);
    setData(Outline::text, texts.join(separator));
    if (outlineModel *m = model()) {
        QModelIndexList indexes;
        for (const outlineItem *item : std::as_const(merged)) {
            // Items belonging to another model get no index here and stay where they are.
            if (item->model() == m)
                indexes.append(m->indexFromItem(item));
        }
        m->removeIndexes(indexes);
    } else {
        // Outside a model, items are taken from their parents directly; an item with no parent is
        // left alone.
        for (const outlineItem *item : std::as_const(merged)) {
            if (item->parent())
                item->parent()->removeChild(item->row());
        }
    }
}

QStringList outlineItem::findItemsByPOV(const QString &pov) const
{
    QStringList ids;
    // Depth-first pre-order that includes this item. Children are pushed last row first, so they
    // are visited in row order.
    std::vector<const outlineItem *> stack{this};
    while (!stack.empty()) {
        const outlineItem *item = stack.back();
        stack.pop_back();
        if (item->POV() == pov)
            ids.append(item->ID());
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.push_back(item->child(i));
    }
    return ids;
}

QStringList outlineItem::findItemsContaining(const QString &text, const QList<int> &columns,
                                             bool caseSensitive, bool recursive) const
{
    QStringList ids;
    // Unless case matters, the needle is lowercased once and each field is lowercased before
    // comparing.
    const QString needle = caseSensitive ? text : text.toLower();
    std::vector<const outlineItem *> stack{this};
    while (!stack.empty()) {
        const outlineItem *item = stack.back();
        stack.pop_back();
        for (int column : columns) {
            QString hay;
            // The POV column is matched against the character's name from searchData(), not the
            // stored ID. An item naming a POV that yields no name is logged and matches nothing.
            if (column == Outline::POV) {
                const QVariant name = item->searchData(column);
                if (name.isNull() && !item->POV().isEmpty())
                    qCWarning(lcOutlineItem).noquote()
                        << QStringLiteral("Character POV not found: %1").arg(item->POV());
                hay = name.toString();
            } else {
                hay = item->searchData(column).toString();
            }
            if (!caseSensitive)
                hay = hay.toLower();
            // An item is listed at most once, at its first matching column.
            if (hay.contains(needle)) {
                ids.append(item->ID());
                break;
            }
        }
        // Without recursive, only this item is examined.
        if (recursive) {
            for (int i = item->childCount() - 1; i >= 0; --i)
                stack.push_back(item->child(i));
        }
    }
    return ids;
}

// Revisions

void outlineItem::emitRevisionsChanged()
{
    emitDataChanged({Outline::revisions});
}

void outlineItem::appendRevision(qint64 timestamp, const QString &text)
{
    // Appends exactly as given: no settings check, no thinning, no sorting.
    m_revisions.append({timestamp, text});
    emitRevisionsChanged();
}

void outlineItem::addRevision()
{
    // Nothing is recorded when keeping revisions is off, or when the item has no stored text at
    // all, as opposed to an empty one.
    if (!settings().revisionsKeep())
        return;
    if (storedValue(Outline::text).isNull())
        return;
    m_revisions.append({QDateTime::currentSecsSinceEpoch(), text()});
    // Smart removal thins right after the append, so the new revision is judged together with the
    // old ones.
    if (settings().revisionsSmartRemove())
        cleanRevisions();
    emitRevisionsChanged();
}

void outlineItem::deleteRevision(qint64 timestamp)
{
    // Every revision with that timestamp goes, since several can share the same second. The signal
    // fires only if something was removed.
    const auto removed = m_revisions.removeIf([&](const Revision &r) {
        return r.timestamp == timestamp;
    });
    if (removed)
        emitRevisionsChanged();
}

void outlineItem::clearAllRevisions()
{
    m_revisions.clear();
    // Emits even when the list was already empty.
    emitRevisionsChanged();
}

std::optional<qint64> outlineItem::parseRevisionTimestamp(const QString &text)
{
    static constexpr qint64 earliest = -62135596800; // 0001-01-01
    static constexpr qint64 latest = 253402300799;   // 9999-12-31 23:59:59
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Whole seconds are tried first. A value such as "123.9" fails here and takes the fractional
    // path.
    qint64 seconds = trimmed.toLongLong(&ok);
    if (!ok) {
        // Older files may hold fractional seconds.
        const double value = trimmed.toDouble(&ok);
        // The range is checked on the double before the cast, so a huge value never reaches an
        // out-of-range conversion. A NaN fails both comparisons and is rejected by the negation.
        if (!ok || !(value >= double(earliest) && value <= double(latest)))
            return std::nullopt;
        // The cast truncates toward zero: 123.9 gives 123 and -5.5 gives -5.
        seconds = qint64(value);
    }
    if (seconds < earliest || seconds > latest)
        return std::nullopt;
    return seconds;
}

QList<outlineItem::Revision> outlineItem::thinRevisions(const QList<Revision> &revisions,
                                                        const QList<RevisionRule> &rules,
                                                        qint64 now)
{
    // A rule without a limit sorts as thirty years.
    static constexpr qint64 noLimit = 946080000;
    QList<RevisionRule> sorted = rules;
    // Rules are ordered by rising maxAge, with unlimited rules last. A stable sort keeps the given
    // order among equal limits.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RevisionRule &a, const RevisionRule &b) {
        return a.maxAge.value_or(noLimit) < b.maxAge.value_or(noLimit);
    });
    QList<QList<Revision>> groups(sorted.size());
    // Times can come from anywhere (a file, the clock); differences saturate instead of wrapping.
    const auto difference = [](qint64 a, qint64 b) {
        qint64 d = 0;
        if (__builtin_sub_overflow(a, b, &d))
            return a > b ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        return d;
    };
    for (const Revision &r : revisions) {
        // A revision in the future has a negative age and lands in the first rule.
        const qint64 age = difference(now, r.timestamp);
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            // Each revision joins the first rule whose limit exceeds its age. A revision older
            // than every limit, with no unlimited rule, matches nothing and is dropped.
            if (!sorted[i].maxAge || *sorted[i].maxAge > age) {
                groups[i].append(r);
                break;
            }
        }
    }
    QList<Revision> kept;
    // Oldest group first, so the list stays in chronological order.
    for (qsizetype i = sorted.size() - 1; i >= 0; --i) {
        QList<Revision> &group = groups[i];
        std::stable_sort(group.begin(), group.end(), [](const Revision &a, const Revision &b) {
            return a.timestamp < b.timestamp;
        });
        bool first = true;
        qint64 last = 0;
        for (const Revision &r : std::as_const(group)) {
            // Within a group, the first revision is always kept, and after that one is kept only
            // at least interval seconds after the last kept. For example, with interval 60, times
            // 0, 30, 70, 100 and 135 keep 0, 70 and 135.
            if (first || double(difference(r.timestamp, last)) >= sorted[i].interval) {
                kept.append(r);
                last = r.timestamp;
                first = false;
            }
        }
    }
    return kept;
}

void outlineItem::cleanRevisions()
{
    const QList<Revision> kept = thinRevisions(m_revisions, settings().revisionRules(),
                                               QDateTime::currentSecsSinceEpoch());
    // The list is replaced and announced only when thinning actually removed something.
    if (kept != m_revisions) {
        m_revisions = kept;
        emitRevisionsChanged();
    }
}

// XML form

void outlineItem::writeXmlChildren(QByteArray &out) const
{
    // Revisions are written as self-closing revision elements, with whole-second timestamps, ahead
    // of the child items.
    for (const Revision &r : m_revisions) {
        out.append("<revision");
        xmlform::appendAttribute(out, "timestamp", QString::number(r.timestamp));
        xmlform::appendAttribute(out, "text", r.text);
        out.append("/>");
    }
    abstractItem::writeXmlChildren(out);
}

void outlineItem::readXmlNode(_xmlNode *node)
{
    // The base reads the values and children first; the type conversions below then work on what
    // was read.
    abstractItem::readXmlNode(node);
    const QString t = type();
    // txt and t2t texts are only retyped to md, and their text is left untouched.
    if (t == QLatin1String("txt") || t == QLatin1String("t2t")) {
        setData(Outline::type, QStringLiteral("md"));
    } else if (t == QLatin1String("html")) {
        setData(Outline::type, QStringLiteral("md"));
        // For html, text and notes become each block's plain text joined with blank lines, so
        // formatting is dropped. Columns with no stored value are skipped.
        for (int column : {int(Outline::text), int(Outline::notes)}) {
            const QVariant v = storedValue(column);
            if (v.isNull())
                continue;
            // One paragraph per block, blank lines between them, so Markdown keeps them apart.
            QTextDocument doc;
            doc.setHtml(v.toString());
            QStringList paragraphs;
            for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
                paragraphs.append(block.text());
            setData(column, paragraphs.join(QStringLiteral("\n\n")));
        }
    }
    // Revision elements are appended to any revisions already held. A bad timestamp skips only
    // that revision, and the log shows at most 40 characters of it.
    for (xmlNodePtr n = xmlform::firstElement(node); n; n = xmlform::nextElement(n)) {
        if (xmlform::nodeName(n) != QLatin1String("revision"))
            continue;
        const QString stamp = xmlform::attribute(n, "timestamp");
        const std::optional<qint64> timestamp = parseRevisionTimestamp(stamp);
        if (!timestamp) {
            qCWarning(lcOutlineItem).noquote() << "Skipping a revision with the timestamp" << stamp.left(40);
            continue;
        }
        m_revisions.append({*timestamp, xmlform::attribute(n, "text")});
    }
    if (!m_revisions.isEmpty())
        emitRevisionsChanged();
}

std::unique_ptr<outlineItem> outlineItem::fromXML(const QByteArray &xml, XmlReadResult *result)
{
    // The item has no model, so it stays detached. On failure the caller still receives the error
    // while the partial item is destroyed.
    auto item = std::make_unique<outlineItem>();
    const XmlReadResult r = item->setFromXML(xml);
    if (result)
        *result = r;
    if (!r.ok)
        return nullptr;
    return item;
}
