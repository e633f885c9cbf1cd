/*
 * Defines the on-disk layout of a project. It sets which relative paths are members (fixed
 * top-level files, outline item files ending in .md or named folder.txt, character files ending in
 * .txt) and how outline item paths and member paths are built from one another. It recognises
 * conflict copies made by file-sync tools so they are never taken for members. It sets which
 * values each outline column may store and the tables that map model columns to the field names in
 * the files. The backup and outside-change code relies on isMemberPath and isOutlineMemberPath to
 * decide what to unpack or take in.
 */
#include "core/storage/projectformat.h"

#include "core/models/enums.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace projectFormat {

const QStringList &topLevelMembers()
{
    static const QStringList names = {
        versionMember,   infosMember, summaryMember, statusMember,   labelsMember,
        revisionsMember, worldMember, plotsMember,   settingsMember, historyMember,
    };
    return names;
}

bool isTopLevelMember(const QString &path)
{
    return topLevelMembers().contains(path);
}

qint64 projectSizeLimit()
{
    // 384 MiB at most and 64 MiB at least. Example: 16 GiB of RAM gives 2 GiB, clamped to 384 MiB.
    // 1 GiB gives 128 MiB. 256 MiB gives 32 MiB, raised to 64 MiB. If sysconf fails, the result is
    // 384 MiB.
    constexpr qint64 preferred = qint64(384) << 20;
    constexpr qint64 floor = qint64(64) << 20;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return preferred;
    // A project is held several times over while it is read (bytes, text, models): an eighth.
    const qint64 share = qint64(pages) * qint64(pageSize) / 8;
    return std::clamp(share, floor, preferred);
}

QString outlineItemPath(const QString &parentPath, const QString &name, bool isText)
{
    // Example: ("outline", "3-Scene", true) gives "outline/3-Scene.md". A folder item's path has
    // no extension.
    QString path = parentPath + QLatin1Char('/') + name;
    if (isText)
        path += QStringLiteral(".md");
    return path;
}

QString outlineItemMember(const QString &itemPath, bool isFolder)
{
    return isFolder ? QString(itemPath + QLatin1Char('/') + folderFile) : itemPath;
}

bool isFolderFileMember(const QString &path)
{
    // The folder file name must follow a slash, so a path of just that name (slash index -1) or
    // one where it is the tail of a longer name does not match.
    const qsizetype slash = path.size() - folderFile.size() - 1;
    return slash >= 0 && path.at(slash) == u'/' && path.endsWith(folderFile);
}

bool isInOutlineFolder(const QString &path)
{
    // The prefix must be followed by a slash and something more, so "outlines/x" and the folder's
    // own name are outside.
    return path.size() > outlineFolder.size() && path.startsWith(outlineFolder)
        && path.at(outlineFolder.size()) == u'/';
}

QString characterMemberPath(const QString &id, const QString &slug)
{
    return charactersFolder + QLatin1Char('/') + id + QLatin1Char('-') + slug + QStringLiteral(".txt");
}

bool isSafeRelativePath(const QString &path)
{
    // Rejects empty, absolute, backslash and NUL paths. The loop rejects empty parts ("a//b", a
    // trailing "/"), "." and "..".
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QChar(0)))
        return false;
    for (const QStringView part : QStringView(path).split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

QString conflictCopyOriginal(const QString &fileName)
{
    // name.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.ext
    static const QRegularExpression syncConflict(
        QStringLiteral("^(.+)\\.sync-conflict-[0-9]{8}-[0-9]{6}-[A-Za-z0-9]+(\\.[^.]*)?$"));
    // name (conflicted copy DATE).ext, name (Anna's conflicted copy DATE TIME).ext
    static const QRegularExpression conflictedCopy(
        QStringLiteral("^(.+) \\([^()]*conflicted copy[^()]*\\)(\\.[^.() ]*)?$"), QRegularExpression::CaseInsensitiveOption);
    // Only bare file names up to 1024 characters are looked at. An empty return means the name is
    // not a conflict copy.
    if (fileName.size() > 1024 || fileName.contains(QLatin1Char('/')))
        return {};
    // Nearly every name is neither: what each pattern cannot match without spares them both
    // (every member path is asked, at each reading and saving of a book of thousands of texts).
    if (!fileName.contains(QLatin1String(".sync-conflict-"))
        && !fileName.contains(QLatin1String("conflicted copy"), Qt::CaseInsensitive))
        return {};
    for (const QRegularExpression *pattern : {&syncConflict, &conflictedCopy}) {
        const QRegularExpressionMatch match = pattern->match(fileName);
        // Gives the name with the conflict marker removed: "Scene (conflicted copy).md" gives
        // "Scene.md".
        if (match.hasMatch())
            return match.captured(1) + match.captured(2);
    }
    return {};
}

bool isConflictCopyName(const QString &fileName)
{
    return !conflictCopyOriginal(fileName).isEmpty();
}

bool isOutlineMemberPath(const QString &path)
{
    if (!path.startsWith(QLatin1String("outline/")) || !isSafeRelativePath(path))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // Any hidden part, folder or file, rules the path out.
        if (part.startsWith(QLatin1Char('.')))
            return false;
    }
    const QString &name = parts.constLast();
    if (isConflictCopyName(name))
        return false;
    if (name == u"folder.txt")
        return parts.size() > 2; // a folder item's file, never outline/folder.txt itself
    // ".md" alone is not enough: "outline/.md" would already have failed as hidden, and a name of
    // exactly ".md" is excluded here.
    return name.endsWith(QLatin1String(".md")) && name.size() > 3;
}

bool isCharacterMemberPath(const QString &path)
{
    if (!path.startsWith(QLatin1String("characters/")) || !isSafeRelativePath(path))
        return false;
    // 11 is the length of "characters/". Character files must lie directly in that folder.
    const QString name = path.mid(11);
    return !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.'))
        && name.endsWith(QLatin1String(".txt")) && name.size() > 4 && !isConflictCopyName(name);
}

bool isMemberPath(const QString &path)
{
    return isTopLevelMember(path) || isOutlineMemberPath(path) || isCharacterMemberPath(path);
}

bool isXmlMember(const QString &path)
{
    return path == revisionsMember || path == plotsMember || path == worldMember;
}

bool isSmallWholeNumber(const QString &text)
{
    // Only ASCII digits count, with no sign and no blanks, 1 to 10 of them. "007" passes;
    // "2147483648" has ten digits but exceeds INT_MAX and fails.
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return text.toLongLong() <= std::numeric_limits<int>::max();
}

bool isValidID(const QString &id)
{
    // Nine digits at most, so counters that move past the highest ID never overflow.
    return id.size() <= 9 && isSmallWholeNumber(id);
}

bool isStorableOutlineValue(int column, const QString &value)
{
    namespace O = Enums::Outline;
    switch (column) {
    case O::ID:
        // The ID column is always refused here, whatever the value.
        return false;
    case O::type:
        return isWritableItemType(value);
    case O::POV:
        return value.isEmpty() || isValidID(value);
    case O::setGoal:
    case O::label:
    case O::status:
    case O::charCount:
    case O::wordCount:
    case O::goal:
    case O::goalPercentage: {
        // A number that converts safely: finite, 0 to INT_MAX.
        bool ok = false;
        // Surrounding blanks are ignored and fractions are allowed: "12.5" passes, "-1" fails. A
        // NaN or infinity from the conversion fails the range comparison.
        const double number = value.trimmed().toDouble(&ok);
        return ok && number >= 0 && number <= 2147483647.0;
    }
    default:
        return true;
    }
}

QStringList writableItemTypes()
{
    return {QStringLiteral("folder"), QStringLiteral("md")};
}

bool isWritableItemType(const QString &type)
{
    // The same two types that writableItemTypes lists.
    return type == u"folder" || type == u"md";
}

bool isLegacyTextType(const QString &type)
{
    // Older text types; they are not among the writable types.
    return type == u"txt" || type == u"t2t" || type == u"html";
}

const QStringList &infoKeys()
{
    static const QStringList keys = {QStringLiteral("Title"), QStringLiteral("Subtitle"), QStringLiteral("Serie"),
                                     QStringLiteral("Volume"), QStringLiteral("Genre"), QStringLiteral("License"),
                                     QStringLiteral("Author"), QStringLiteral("Email")};
    return keys;
}

const QStringList &summaryKeys()
{
    static const QStringList keys = {QStringLiteral("Situation"), QStringLiteral("Sentence"),
                                     QStringLiteral("Paragraph"), QStringLiteral("Page"), QStringLiteral("Full")};
    return keys;
}

const QList<ColumnName> &characterFields()
{
    namespace C = Enums::Character;
    // Maps each character column to the field name written in character files.
    static const QList<ColumnName> fields = {
        {C::name, "Name"},
        {C::ID, "ID"},
        {C::importance, "Importance"},
        {C::pov, "POV"},
        {C::motivation, "Motivation"},
        {C::goal, "Goal"},
        {C::conflict, "Conflict"},
        {C::epiphany, "Epiphany"},
        {C::summarySentence, "Phrase Summary"},
        {C::summaryPara, "Paragraph Summary"},
        {C::summaryFull, "Full Summary"},
        {C::notes, "Notes"},
    };
    return fields;
}

const QList<ColumnName> &outlineFields()
{
    namespace O = Enums::Outline;
    // Maps each outline column to its field name in item files. All nineteen columns are listed,
    // including those that isUnstoredOutlineColumn marks.
    static const QList<ColumnName> fields = {
        {O::title, "title"},
        {O::ID, "ID"},
        {O::type, "type"},
        {O::summarySentence, "summarySentence"},
        {O::summaryFull, "summaryFull"},
        {O::POV, "POV"},
        {O::notes, "notes"},
        {O::label, "label"},
        {O::status, "status"},
        {O::compile, "compile"},
        {O::text, "text"},
        {O::wordCount, "wordCount"},
        {O::goal, "goal"},
        {O::goalPercentage, "goalPercentage"},
        {O::setGoal, "setGoal"},
        {O::textFormat, "textFormat"},
        {O::revisions, "revisions"},
        {O::customIcon, "customIcon"},
        {O::charCount, "charCount"},
    };
    return fields;
}

const QList<ColumnName> &plotAttributes()
{
    namespace P = Enums::Plot;
    static const QList<ColumnName> attributes = {
        {P::name, "name"}, {P::ID, "ID"}, {P::importance, "importance"}, {P::characters, "characters"},
        {P::description, "description"}, {P::result, "result"}, {P::steps, "steps"}, {P::summary, "summary"},
    };
    return attributes;
}

const QList<ColumnName> &plotStepAttributes()
{
    namespace S = Enums::PlotStep;
    static const QList<ColumnName> attributes = {
        {S::name, "name"}, {S::ID, "ID"}, {S::meta, "meta"}, {S::summary, "summary"},
    };
    return attributes;
}

const QList<ColumnName> &worldAttributes()
{
    namespace W = Enums::World;
    static const QList<ColumnName> attributes = {
        {W::name, "name"}, {W::ID, "ID"}, {W::description, "description"}, {W::passion, "passion"},
        {W::conflict, "conflict"},
    };
    return attributes;
}

bool isUnstoredOutlineColumn(int column)
{
    namespace O = Enums::Outline;
    // Five columns: the counts and goal percentage, revisions and the text.
    return column == O::wordCount || column == O::goal || column == O::goalPercentage || column == O::revisions
        || column == O::text;
}

} // namespace projectFormat
