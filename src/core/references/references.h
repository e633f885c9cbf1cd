#pragma once

#include <QChar>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class Project;
class QRegularExpression;
class outlineItem;

// References between the items of a project: "{T:12:}" points at outline item 12, "{C:3}" at
// character 3. These free functions build, recognise, describe and link them; they keep no
// state and reach the project's data only through the project they are given.
namespace references {

inline constexpr QChar TextLetter = QLatin1Char('T');
inline constexpr QChar CharacterLetter = QLatin1Char('C');
inline constexpr QChar PlotLetter = QLatin1Char('P');
inline constexpr QChar WorldLetter = QLatin1Char('W');

// The letter and the ID are the two captured groups. A reference ends at the first "}" and
// never crosses a line.
const QRegularExpression &RegEx();
const QRegularExpression &RegExNonCapturing();

// One reference found in a text.
struct Match
{
    qsizetype start = 0;
    qsizetype length = 0;
    QChar letter;
    QString id;
};
// Every reference of the text, as RegEx's global match finds them, in linear time: a long
// line of unclosed references must not cost one scan to the line's end per brace.
QList<Match> findAll(QStringView text);

// "{T:12:}" and, searchable, "{T:12:".
QString EmptyRef(QChar letter, const QString &id);
QString EmptyRefSearchable(QChar letter, const QString &id);
QString textReference(const QString &id, bool searchable = false);
QString characterReference(const QString &id, bool searchable = false);
QString plotReference(const QString &id, bool searchable = false);
QString worldReference(const QString &id, bool searchable = false);

// Backgrounds of references in the editors: 30 % of a pure colour over the window colour
// (the application palette's when none is given).
QColor TextHighlightColor(const QColor &window = QColor());
QColor CharacterHighlightColor(const QColor &window = QColor());
QColor PlotHighlightColor(const QColor &window = QColor());
QColor WorldHighlightColor(const QColor &window = QColor());
// The colour for a type letter; invalid for an unknown letter.
QColor highlightColor(QChar letter, const QColor &window = QColor());

// What a reference points at, in short.
struct ShortInfos
{
    enum class Status { NotAReference, Unknown, Found };
    Status status = Status::NotAReference;
    QString ID;
    QString type;  // the type letter
    QString kind;  // texts: "folder" or "text"
    QString title; // the item's title or the character's, plot's or element's name
    QString name;  // characters: the name again
    QString path;  // texts: titles from the top down; world: ancestors, parent first
    bool found() const { return status == Status::Found; }
};

// True when the whole text is one reference.
bool isReference(const QString &text);
ShortInfos shortInfos(const Project &project, const QString &ref);
// Null unless the reference points at something.
QString title(const Project &project, const QString &ref);
QString type(const Project &project, const QString &ref);
QString ID(const Project &project, const QString &ref);

// An HTML tool tip describing the target; every text from the project is escaped.
QString tooltip(const Project &project, const QString &ref);
// <a href="ref">title</a>; the escaped reference when it points at nothing; null when the text
// is not a reference.
QString refToLink(const Project &project, const QString &ref);
// Plain text to HTML: the text escaped, every reference replaced by its link.
QString linkifyAllRefs(const Project &project, const QString &text);
// Plain text to HTML: escaped, line breaks as <br>, references as links; "" for "".
QString basicFormat(const Project &project, const QString &text);

// IDs of the outline items (parent, default the root, and with recursive its descendants) whose
// notes hold the long or the short form of the reference, ignoring case. An item holding both
// forms is listed twice.
QStringList findReferencesTo(const Project &project, const QString &ref,
                             const outlineItem *parent = nullptr, bool recursive = true);
// A heading and a list of links to the items that refer to the target; "" when there are none.
// A null title stands for the translated "Referenced in:".
QString listReferences(const Project &project, const QString &ref,
                       const QString &title = QString());

} // namespace references
