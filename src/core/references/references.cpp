/*
 * Implements references of the form "{letter:id:text}" or "{letter:id}". findAll locates them in
 * text, the builders make the long and the searchable forms, and shortInfos resolves one reference
 * against the project's outline, character, plot and world models. Every describing function calls
 * shortInfos afresh, so results follow the current models and nothing is cached. linkifyAllRefs
 * and basicFormat turn plain text into HTML by linking each match through refToLink.
 * findReferencesTo and listReferences search outline notes for a target's long and short forms.
 */
#include "core/references/references.h"
#include "core/references/referencetext.h"

#include "core/app/functions.h"
#include "core/models/abstractitem.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QStandardItem>

namespace references {

namespace {

using text::fill;
using text::link;
using text::tr;

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// What \w matches in our expressions: ASCII letters, digits and the underscore.
bool isWordChar(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

bool isDigit(QChar c)
{
    // Only ASCII 0 to 9; QChar::isDigit would also accept digits from other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

const QRegularExpression &RegEx()
{
    // Built once on first use and then shared. The character class after the optional colon
    // excludes "}" and the four line-break characters, so a match ends at the first "}" on its
    // line.
    static const QRegularExpression re(
        QStringLiteral("\\{(\\w):(\\d+):?[^}\\n\\r\\x{2028}\\x{2029}]*\\}"));
    return re;
}

const QRegularExpression &RegExNonCapturing()
{
    static const QRegularExpression re(
        QStringLiteral("\\{\\w:\\d+:?[^}\\n\\r\\x{2028}\\x{2029}]*\\}"));
    return re;
}

QList<Match> findAll(QStringView text)
{
    QList<Match> matches;
    // A hand-written equivalent of RegEx. At each "{" it checks for a word character, a colon and
    // a digit, reads the digits as the ID, then looks for the closing "}" before any line break.
    const qsizetype n = text.size();
    // The next "}" or line break at or after a position; found once, reused by every brace
    // before it, so the whole scan stays linear.
    qsizetype stop = -1;
    qsizetype i = 0;
    while (i < n) {
        if (text[i] != QLatin1Char('{')) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        // The check needs "{", a letter, ":" and a digit, and text[j + 2] must exist, so "{T:" at
        // the very end of the text is rejected.
        if (j + 2 >= n || !isWordChar(text[j]) || text[j + 1] != QLatin1Char(':')
            || !isDigit(text[j + 2])) {
            ++i;
            continue;
        }
        const QChar letter = text[j];
        const qsizetype idStart = j + 2;
        j = idStart;
        // The ID is the longest run of digits, as \d+ would take it: in "{T:12:Chapter}" it is
        // "12".
        while (j < n && isDigit(text[j]))
            ++j;
        const qsizetype idEnd = j;
        // The search for the end starts right after the ID, and "}" may follow it directly, so the
        // short form "{T:12}" matches too.
        if (stop < idEnd) {
            stop = idEnd;
            while (stop < n && text[stop] != QLatin1Char('}') && !isLineBreak(text[stop]))
                ++stop;
        }
        if (stop >= n || text[stop] != QLatin1Char('}')) {
            // No brace closes before the line ends: no later start on this line can match.
            i = stop + 1;
            continue;
        }
        // For "{T:12:Chapter}" at position 0, this records start 0, length 14, letter T and ID
        // "12". Scanning resumes after the closing brace, so matches never overlap.
        matches.append({i, stop + 1 - i, letter, text.sliced(idStart, idEnd - idStart).toString()});
        i = stop + 1;
    }
    return matches;
}

QString EmptyRef(QChar letter, const QString &id)
{
    return QLatin1Char('{') + letter + QLatin1Char(':') + id + QLatin1String(":}");
}

QString EmptyRefSearchable(QChar letter, const QString &id)
{
    // Without the closing brace this is a prefix shared by every long form of the same reference,
    // whatever its text. The note searches look for this prefix.
    return QLatin1Char('{') + letter + QLatin1Char(':') + id + QLatin1Char(':');
}

static QString build(QChar letter, const QString &id, bool searchable)
{
    return searchable ? EmptyRefSearchable(letter, id) : EmptyRef(letter, id);
}

QString textReference(const QString &id, bool searchable)
{
    return build(TextLetter, id, searchable);
}

QString characterReference(const QString &id, bool searchable)
{
    return build(CharacterLetter, id, searchable);
}

QString plotReference(const QString &id, bool searchable)
{
    return build(PlotLetter, id, searchable);
}

QString worldReference(const QString &id, bool searchable)
{
    return build(WorldLetter, id, searchable);
}

static QColor windowOr(const QColor &window)
{
    // An invalid colour means none was given, so the application palette's window colour is used.
    return window.isValid() ? window : QGuiApplication::palette().color(QPalette::Window);
}

QColor TextHighlightColor(const QColor &window)
{
    return mixColors(QColor(Qt::blue), windowOr(window), 0.3);
}

QColor CharacterHighlightColor(const QColor &window)
{
    return mixColors(QColor(Qt::yellow), windowOr(window), 0.3);
}

QColor PlotHighlightColor(const QColor &window)
{
    return mixColors(QColor(Qt::red), windowOr(window), 0.3);
}

QColor WorldHighlightColor(const QColor &window)
{
    return mixColors(QColor(Qt::green), windowOr(window), 0.3);
}

QColor highlightColor(QChar letter, const QColor &window)
{
    if (letter == TextLetter)
        return TextHighlightColor(window);
    if (letter == CharacterLetter)
        return CharacterHighlightColor(window);
    if (letter == PlotLetter)
        return PlotHighlightColor(window);
    if (letter == WorldLetter)
        return WorldHighlightColor(window);
    // An unknown letter gives an invalid QColor.
    return QColor();
}

bool isReference(const QString &text)
{
    const QList<Match> matches = findAll(text);
    // The single match must start at 0 and cover every character. A reference with anything else
    // around it fails, and so do two references.
    return matches.size() == 1 && matches.first().start == 0
        && matches.first().length == text.size();
}

ShortInfos shortInfos(const Project &project, const QString &ref)
{
    ShortInfos infos;
    const QList<Match> matches = findAll(ref);
    // Anything but one reference spanning the whole string keeps the default NotAReference status.
    if (matches.size() != 1 || matches.first().start != 0 || matches.first().length != ref.size())
        return infos;
    const Match &m = matches.first();
    // From here on the text is a reference, so every early return below reports Unknown, with the
    // ID and type already filled in.
    infos.status = ShortInfos::Status::Unknown;
    infos.ID = m.id;
    infos.type = m.letter;
    if (m.letter == TextLetter) {
        const outlineItem *item = project.mdlOutline()->getItemByID(m.id);
        // The outline's root item is not a valid target: a reference to its ID is Unknown.
        if (!item || item == project.mdlOutline()->rootItem())
            return infos;
        infos.kind = item->isFolder() ? QStringLiteral("folder") : QStringLiteral("text");
        infos.title = item->title();
        infos.path = item->path();
    } else if (m.letter == CharacterLetter) {
        const Character *c = project.mdlCharacter()->getCharacterByID(m.id);
        if (!c)
            return infos;
        infos.title = c->name();
        infos.name = c->name();
    } else if (m.letter == PlotLetter) {
        const QModelIndex plot = project.mdlPlots()->getIndexFromID(m.id);
        if (!plot.isValid())
            return infos;
        // The title is looked up again by ID through getPlotNameByID, not read from the index.
        infos.title = project.mdlPlots()->getPlotNameByID(m.id);
    } else if (m.letter == WorldLetter) {
        const QStandardItem *element = project.mdlWorld()->itemByID(m.id);
        if (!element)
            return infos;
        infos.title = element->text();
        infos.path = project.mdlWorld()->path(element);
    } else {
        // A letter outside T, C, P and W stays Unknown.
        return infos;
    }
    // Status becomes Found only after one of the branches has found its target.
    infos.status = ShortInfos::Status::Found;
    return infos;
}

QString title(const Project &project, const QString &ref)
{
    const ShortInfos infos = shortInfos(project, ref);
    return infos.found() ? infos.title : QString();
}

QString type(const Project &project, const QString &ref)
{
    const ShortInfos infos = shortInfos(project, ref);
    return infos.found() ? infos.type : QString();
}

QString ID(const Project &project, const QString &ref)
{
    const ShortInfos infos = shortInfos(project, ref);
    return infos.found() ? infos.ID : QString();
}

QString tooltip(const Project &project, const QString &ref)
{
    const ShortInfos infos = shortInfos(project, ref);
    switch (infos.status) {
    case ShortInfos::Status::NotAReference:
        // The raw reference is escaped before it is filled in, because fill inserts the value
        // literally into HTML.
        return fill(tr("Not a reference: {}."), ref.toHtmlEscaped());
    case ShortInfos::Status::Unknown:
        return fill(tr("<b>Unknown reference:</b> {}."), ref.toHtmlEscaped());
    case ShortInfos::Status::Found:
        break;
    }
    const QString name = infos.title.toHtmlEscaped();
    const QChar letter = infos.type.at(0);
    if (letter == TextLetter) {
        // For texts, the kind picks the folder or the text wording, and the path follows on its
        // own italic line.
        const QString head = infos.kind == QLatin1String("folder") ? tr("Folder: <b>{}</b>")
                                                                   : tr("Text: <b>{}</b>");
        return fill(head, name) + QStringLiteral("<br><i>%1</i>").arg(infos.path.toHtmlEscaped());
    }
    if (letter == CharacterLetter)
        return fill(tr("Character: <b>{}</b>"), name);
    if (letter == PlotLetter)
        return fill(tr("Plot: <b>{}</b>"), name);
    // Any found target that is not T, C or P is a world element. Its path is added in gray only
    // when it is non-empty.
    QString text = fill(tr("World: <b>{}</b>"), name);
    if (!infos.path.isEmpty())
        text += QStringLiteral(" <span style=\"color:gray;\">(%1)</span>")
                    .arg(infos.path.toHtmlEscaped());
    return text;
}

QString refToLink(const Project &project, const QString &ref)
{
    const ShortInfos infos = shortInfos(project, ref);
    switch (infos.status) {
    case ShortInfos::Status::NotAReference:
        return QString();
    case ShortInfos::Status::Unknown:
        return ref.toHtmlEscaped();
    case ShortInfos::Status::Found:
        break;
    }
    return link(ref, infos.title);
}

QString linkifyAllRefs(const Project &project, const QString &text)
{
    QString html;
    qsizetype done = 0;
    // Text between references is escaped, and each reference is replaced by refToLink. For
    // example, "see {C:3} now" gives "see ", the link to character 3, then " now". An unknown
    // reference stays visible as its escaped text.
    for (const Match &m : findAll(text)) {
        html += text.mid(done, m.start - done).toHtmlEscaped();
        html += refToLink(project, text.mid(m.start, m.length));
        done = m.start + m.length;
    }
    html += text.mid(done).toHtmlEscaped();
    return html;
}

QString basicFormat(const Project &project, const QString &text)
{
    if (text.isEmpty())
        return QString();
    QString html = linkifyAllRefs(project, text);
    // Linking and escaping come first so the <br> tags are not escaped. "\r\n" is replaced before
    // "\n" so the pair gives a single <br> rather than a stray "\r" before it.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    html.replace(QChar::ParagraphSeparator, QLatin1String("<br>"));
    html.replace(QChar::LineSeparator, QLatin1String("<br>"));
    return html;
}

QStringList findReferencesTo(const Project &project, const QString &ref,
                             const outlineItem *parent, bool recursive)
{
    const QList<Match> matches = findAll(ref);
    // A single match as long as the whole string must start at 0, so this accepts exactly the
    // strings isReference accepts.
    if (matches.size() != 1 || matches.first().length != ref.size())
        return {};
    const Match &m = matches.first();
    // A null parent means the whole outline, searched from the root.
    if (!parent)
        parent = project.mdlOutline()->rootItem();
    const QList<int> notes = {Enums::Outline::notes};
    // Only the notes column is searched. The searchable prefix "{T:12:" finds every long form
    // whatever its text. The short form "{T:12}" needs its own search because it has no colon
    // after the ID.
    QStringList ids = parent->findItemsContaining(EmptyRefSearchable(m.letter, m.id), notes,
                                                  false, recursive);
    const QString shortForm = QLatin1Char('{') + m.letter + QLatin1Char(':') + m.id
        + QLatin1Char('}');
    ids += parent->findItemsContaining(shortForm, notes, false, recursive);
    return ids;
}

QString listReferences(const Project &project, const QString &ref, const QString &title)
{
    // IDs come in the order of the two searches: long forms first, then short ones.
    const QStringList ids = findReferencesTo(project, ref);
    if (ids.isEmpty())
        return QString();
    QString html = QStringLiteral("<h2>%1</h2><ul>")
                       .arg((title.isNull() ? tr("Referenced in:") : title).toHtmlEscaped());
    for (const QString &id : ids) {
        const outlineItem *item = project.mdlOutline()->getItemByID(id);
        // An ID with no outline item still gets a link, with empty text.
        html += QStringLiteral("<li>%1</li>")
                    .arg(link(textReference(id), item ? item->title() : QString()));
    }
    return html + QStringLiteral("</ul>");
}

} // namespace references
