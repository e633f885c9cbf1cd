/*
 * Implements a node of the outline tree: a folder or a text whose column values are stored by
 * abstractItem. setData keeps derived state in step. A text change adds a revision and recounts
 * words and characters, either from handed-in counts, from the change alone, or from scratch, then
 * caches the counted string. A change to the counts or goals triggers updateWordCount, which walks
 * from the item to the root, recomputing goals, folder sums and percentages and signalling the
 * count cells at each level. compile() inherits exclusion from ancestors, and the search methods
 * show POV, label and status as names through the model's lookups.
 */
#include "core/models/outlineitem.h"

#include "core/app/functions.h"
#include "core/models/charactermodel.h"
#include "core/models/character.h"
#include "core/models/flatdata.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QStandardItemModel>

#include <climits>

Q_LOGGING_CATEGORY(lcOutlineItem, "pellucidan.models.outlineitem")

namespace Outline = Enums::Outline;

namespace {
// Indexed by column number, so the order must follow Enums::Outline; columnName reads from it.
const char *const outlineColumnNames[Outline::count] = {
    "title", "ID", "type", "summarySentence", "summaryFull", "POV", "notes", "label", "status",
    "compile", "text", "wordCount", "goal", "goalPercentage", "setGoal", "textFormat",
    "revisions", "customIcon", "charCount"};
}

outlineItem::outlineItem(outlineModel *model, const QString &title, const QString &type,
                         const QString &ID)
    : abstractItem(nullptr, title, type, ID), searchableItem(OutlineSearchLabels())
{
    // Any non-zero value means included (2 is Qt::Checked's value), so a new item compiles until
    // its value is set to 0.
    storeValue(Outline::compile, 2);
    if (model)
        setModel(model);
}

outlineItem::~outlineItem() = default;

int outlineItem::columnCount() const
{
    return Outline::count;
}

QString outlineItem::xmlElementName() const
{
    return QStringLiteral("outlineItem");
}

QString outlineItem::columnName(int column) const
{
    if (column < 0 || column >= Outline::count)
        return QString();
    return QString::fromLatin1(outlineColumnNames[column]);
}

QList<int> outlineItem::xmlExcludedColumns() const
{
    // Counts, goal and percentage are derived by setData and updateWordCount, and revisions live
    // in m_revisions rather than in the column store.
    return {Outline::wordCount, Outline::charCount, Outline::goal, Outline::goalPercentage,
            Outline::revisions};
}

QList<int> outlineItem::xmlForcedColumns() const
{
    return {Outline::compile};
}

std::unique_ptr<abstractItem> outlineItem::createEmpty() const
{
    return std::make_unique<outlineItem>();
}

outlineItem *outlineItem::child(int row) const
{
    // The static_cast assumes that every child of an outlineItem is an outlineItem.
    return static_cast<outlineItem *>(abstractItem::child(row));
}

outlineItem *outlineItem::parent() const
{
    return static_cast<outlineItem *>(abstractItem::parent());
}

QList<outlineItem *> outlineItem::children() const
{
    QList<outlineItem *> list;
    list.reserve(childCount());
    for (int i = 0; i < childCount(); ++i)
        list.append(child(i));
    return list;
}

std::unique_ptr<outlineItem> outlineItem::copy() const
{
    std::unique_ptr<abstractItem> item = abstractItem::copy();
    return std::unique_ptr<outlineItem>(static_cast<outlineItem *>(item.release()));
}

bool outlineItem::isFolder() const
{
    return type() == QLatin1String("folder");
}

bool outlineItem::isText() const
{
    return type() == QLatin1String("md");
}

QString outlineItem::text() const
{
    return storedValue(Outline::text).toString();
}

QString outlineItem::POV() const
{
    return storedValue(Outline::POV).toString();
}

QString outlineItem::status() const
{
    return storedValue(Outline::status).toString();
}

QString outlineItem::label() const
{
    return storedValue(Outline::label).toString();
}

QString outlineItem::customIcon() const
{
    return storedValue(Outline::customIcon).toString();
}

int outlineItem::wordCount() const
{
    return m_words;
}

int outlineItem::charCount() const
{
    return m_chars;
}

// Writes a count without setData's revision, recount and signal work. Clearing m_countedText makes
// the next text change count from scratch rather than apply a delta to a count set from outside.
void outlineItem::storeCount(int column, int value)
{
    storeValue(column, value);
    if (column == Outline::wordCount || column == Outline::charCount)
        m_countedText = QString();
    if (column == Outline::wordCount)
        m_words = value;
    else if (column == Outline::charCount)
        m_chars = value;
    else if (column == Outline::goal)
        m_goal = value;
}

// Only a zero excludes: "0" as text (spaces ignored) or any number equal to 0. Null, invalid and
// other text are included. For example, "0 " and 0.0 exclude, while "" and 2 include.
static bool excludedValue(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed() == QLatin1String("0");
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d == 0;
}

bool outlineItem::compile() const
{
    // Walks upward. The first excluded item on the way excludes this one, and reaching the model's
    // root returns true, so the root's own value never counts. Example: a folder set to 0 excludes
    // a child whose own value is 2.
    for (const outlineItem *item = this; item; item = item->parent()) {
        if (item->model() && item == item->model()->rootItem())
            return true;
        if (excludedValue(item->storedValue(Outline::compile)))
            return false;
    }
    return true;
}

void outlineItem::resetPOV()
{
    setData(Outline::POV, QString());
}

void outlineItem::setCustomIcon(const QString &name)
{
    setData(Outline::customIcon, name);
}

QVariant outlineItem::data(int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        if (column == Outline::revisions) {
            QVariantList list;
            // Revisions are shown as a list of [timestamp, text] pairs.
            for (const Revision &r : m_revisions)
                list.append(QVariant(QVariantList{r.timestamp, r.text}));
            return list;
        }
        const QVariant v = storedValue(column);
        // An unset column reads as empty text rather than a null QVariant.
        return v.isNull() ? QVariant(QString()) : v;
    }
    case Qt::DecorationRole:
        if (column == Outline::title) {
            // Names of the icon theme itself, not the program's short names of themeIcon().
            if (!customIcon().isEmpty())
                return QIcon::fromTheme(customIcon());
            if (isFolder())
                return QIcon::fromTheme(QStringLiteral("folder"));
            if (isText())
                return QIcon::fromTheme(QStringLiteral("text-x-generic"));
        }
        return {};
    case Qt::CheckStateRole:
        if (column == Outline::compile)
            return compile() ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole: {
        QFont f;
        if (isFolder()) {
            f.setBold(true);
            // Folder counts are sums, so they are italic. The goal is italic only when it is
            // summed from the children because the folder has no setGoal of its own.
            if (column == Outline::wordCount || column == Outline::charCount
                || (column == Outline::goal && toInt(storedValue(Outline::setGoal)) <= 0))
                f.setItalic(true);
        }
        return f;
    }
    default:
        return {};
    }
}

void outlineItem::setData(int column, const QVariant &value, int role)
{
    // Folders hold no text, so a text write is dropped.
    if (column == Outline::text && isFolder())
        return;
    if (column == Outline::type) {
        // Only types the project files can hold (and the older ones read from XML forms, which
        // are converted at once) are kept; anything else is a text, so no words are lost.
        static const QStringList known = {QStringLiteral("folder"), QStringLiteral("md"), QStringLiteral("txt"),
                                          QStringLiteral("t2t"), QStringLiteral("html")};
        if (!known.contains(value.toString())) {
            // Example: "rtf" or "" is re-sent as "md" through this same function, which then
            // passes the check.
            setData(column, QStringLiteral("md"), role);
            return;
        }
    }
    if (column == Outline::goal) {
        const int goal = toInt(value);
        // setGoal keeps the user's own target, and a value of 0 or less clears it. The goal column
        // itself is later overwritten by updateWordCount, from setGoal or from the children's sum.
        storeValue(Outline::setGoal, goal > 0 ? QVariant(goal) : QVariant());
    }
    bool updateCounts = false;
    if (column == Outline::wordCount || column == Outline::charCount || column == Outline::goal
        || column == Outline::setGoal) {
        const QVariant old = storedValue(column);
        // A count or goal column triggers the tree update only when its value changes or was
        // unset.
        updateCounts = old.isNull() || old != value;
    }
    if (column == Outline::text)
        addRevision();
    // Read before the store, because its data pointer is compared with m_countedText below.
    const QString oldText = column == Outline::text ? text() : QString();

    abstractItem::setData(column, value, role);
    if (column == Outline::wordCount || column == Outline::charCount)
        m_countedText = QString();
    if (column == Outline::wordCount)
        m_words = toInt(value);
    else if (column == Outline::charCount)
        m_chars = toInt(value);
    else if (column == Outline::goal)
        m_goal = toInt(value);

    if (column == Outline::text) {
        const QString newText = text();
        const bool spaces = settings().countSpaces();
        // The counts belong to the old text when they were taken from that very string.
        std::optional<TextCounts> counts;
        bool recounted = false;
        // Handed counts serve one text change only: exchange resets them to -1 whether or not they
        // are used.
        const int givenWords = std::exchange(m_givenWords, -1);
        const int givenChars = std::exchange(m_givenChars, -1);
        // Counts come from one of three sources. First, the counts handed in, if both are set and
        // taken with the current spaces setting. Second, a recount from the change, if
        // m_countedText is the very string just replaced (same data pointer and size, not merely
        // equal text) with the same setting. Otherwise, and whenever recountChange gives nothing,
        // a full count of newText.
        if (givenWords >= 0 && givenChars >= 0 && m_givenWithSpaces == spaces) {
            counts = TextCounts{givenWords, givenChars};
        } else if (!m_countedText.isNull() && m_countedWithSpaces == spaces
                   && m_countedText.constData() == oldText.constData()
                   && m_countedText.size() == oldText.size()) {
            counts = recountChange(oldText, newText, {m_words, m_chars}, spaces,
                                   !m_countedCommentFree);
            recounted = counts.has_value();
        }
        const int words = counts ? counts->words : ::wordCount(newText);
        const int chars = counts ? counts->chars : ::charCount(newText, spaces);
        // Both counts are stored before one recount walks up the tree.
        for (const auto &[col, count] : {std::pair{int(Outline::wordCount), words},
                                         std::pair{int(Outline::charCount), chars}}) {
            const QVariant old = storedValue(col);
            if (old.isNull() || old != QVariant(count))
                updateCounts = true;
            // Stored through the base class so this does not re-enter outlineItem::setData's count
            // handling.
            abstractItem::setData(col, count, role);
            (col == Outline::wordCount ? m_words : m_chars) = count;
        }
        // Caches the counted string and its spaces setting, so the next text change can be
        // recounted from the change alone.
        m_countedText = newText;
        m_countedWithSpaces = spaces;
        // A recount from the change proves the new text free of comments.
        m_countedCommentFree = recounted || !opensComment(newText);
    }
    if (column == Outline::compile)
        emitDataChanged({Outline::title, Outline::compile}, true);
    if (column == Outline::customIcon)
        emitDataChanged({Outline::title});
    // A text turned folder (or back) counts differently from now on.
    if (column == Outline::type && model())
        updateCounts = true;
    if (updateCounts)
        updateWordCount();
}

// Counts for the next text stored by setData. They are used only if both are non-negative and
// withSpaces matches the setting at that moment, and are consumed by that one call.
void outlineItem::giveCountsOfNextText(int words, int chars, bool withSpaces)
{
    m_givenWords = words;
    m_givenChars = chars;
    m_givenWithSpaces = withSpaces;
}

void outlineItem::emitCountCells()
{
    emitDataChanged({Outline::goal, Outline::setGoal, Outline::wordCount, Outline::charCount,
                     Outline::goalPercentage});
}

void outlineItem::updateWordCount()
{
    // Each level is recomputed up to the root. A text's goal is its setGoal, or 0. A folder sums
    // its children's cached words, chars and goals in 64 bits, clamps them to INT_MAX, and lets
    // its own setGoal replace the summed goal. Example: children with 300 and 500 words and goals
    // 1000 and 0, and no setGoal, give 800 words, a goal of 1000 and a percentage of 0.8.
    for (outlineItem *item = this; item; item = item->parent()) {
        if (!item->isFolder()) {
            const int setGoal = toInt(item->storedValue(Outline::setGoal));
            item->storeCount(Outline::goal, setGoal > 0 ? setGoal : 0);
            if (setGoal > 0)
                item->storeValue(Outline::goalPercentage, item->wordCount() / double(setGoal));
            else
                item->storeValue(Outline::goalPercentage, QVariant());
        } else {
            qint64 words = 0;
            qint64 chars = 0;
            qint64 goals = 0;
            for (int i = 0; i < item->childCount(); ++i) {
                const outlineItem *c = item->child(i);
                words += c->m_words;
                chars += c->m_chars;
                goals += c->m_goal;
            }
            item->storeCount(Outline::wordCount, int(qMin<qint64>(words, INT_MAX)));
            item->storeCount(Outline::charCount, int(qMin<qint64>(chars, INT_MAX)));
            const int setGoal = toInt(item->storedValue(Outline::setGoal));
            const qint64 goal = setGoal > 0 ? setGoal : goals;
            item->storeCount(Outline::goal, int(qMin<qint64>(goal, INT_MAX)));
            if (goal > 0)
                item->storeValue(Outline::goalPercentage, double(words) / double(goal));
            else
                item->storeValue(Outline::goalPercentage, QVariant());
        }
        // Signals at each level, so views refresh every ancestor row as well.
        item->emitCountCells();
    }
}

QString outlineItem::stats() const
{
    const QLocale locale = QLocale::system();
    // The derived goal, own or summed, so a folder reports progress against its children's
    // targets.
    const int goal = toInt(storedValue(Outline::goal));
    const QString words = locale.toString(wordCount());
    QString text;
    if (goal > 0) {
        // 64 bits: a text far above a small goal would overflow an int percentage.
        const double progress = storedValue(Outline::goalPercentage).toDouble();
        // Translations use "{}" placeholders filled in order. Example: 800 words, goal 1000 and
        // progress 0.8 give "800 words / 1,000 (80%)" in an English locale.
        text = QCoreApplication::translate("outlineItem", "{} words / {} ({})");
        const QStringList args = {words, locale.toString(goal),
                                  locale.toString(qint64(progress * 100)) + QLatin1Char('%')};
        for (const QString &arg : args) {
            const qsizetype at = text.indexOf(QLatin1String("{}"));
            if (at < 0)
                break;
            text.replace(at, 2, arg);
        }
    } else {
        text = QCoreApplication::translate("outlineItem", "{} words");
        text.replace(text.indexOf(QLatin1String("{}")), 2, words);
    }
    return text;
}

QString outlineItem::searchTitle(int) const
{
    return title();
}

QStringList outlineItem::searchPath(int column) const
{
    // The path is "Outline", then the names from pathID for a non-root item, then the column
    // label; an item without a parent uses its own title instead.
    QStringList path{translate(QStringLiteral("Outline"))};
    if (parent()) {
        for (const auto &pair : pathID())
            path.append(pair.second);
    } else {
        path.append(title());
    }
    path.append(searchColumnLabel(column));
    return path;
}

QVariant outlineItem::searchData(int column) const
{
    const outlineModel *m = model();
    switch (column) {
    case Outline::POV: {
        const QString pov = POV();
        // POV holds a character ID, and the search sees that character's name. There is no result
        // without a lookup, with an empty ID or with an unknown ID.
        const ::Character *c = m && m->characterLookup() && !pov.isEmpty()
                                 ? m->characterLookup()->getCharacterByID(pov)
                                 : nullptr;
        if (!c)
            return {};
        return c->name();
    }
    case Outline::status:
        // Status and label hold row numbers, which rowText turns into names; "" and "0" give the
        // empty text.
        return flatData::rowText(m ? m->statusLookup() : nullptr, storedValue(column));
    case Outline::label:
        return flatData::rowText(m ? m->labelLookup() : nullptr, storedValue(column));
    case Outline::revisions:
        // Revisions are never searched.
        return {};
    default: {
        const QVariant v = storedValue(column);
        // Other columns are searched as text through toString, and unset ones as the empty text.
        return v.isNull() ? QVariant(QString()) : QVariant(toString(v));
    }
    }
}
