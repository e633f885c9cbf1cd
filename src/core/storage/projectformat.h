#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the project format knows about its own files: member names, the keys of the metadata
// members and the attribute names of the XML members. The reader, the writer and the CLI all
// ask here, so a name can never differ between them.
namespace projectFormat {

// A (column, name) pair of a model column and the name it is stored under.
using ColumnName = QPair<int, const char *>;

// The newest format version this program reads and writes; a project of a newer one is read as
// far as it can be but never saved over.
inline constexpr int newestVersion = 1;

// The members at the top of a project folder or archive.
inline constexpr QLatin1String versionMember("PELLUCIDAN");
inline constexpr QLatin1String infosMember("infos.txt");
inline constexpr QLatin1String summaryMember("summary.txt");
inline constexpr QLatin1String statusMember("status.txt");
inline constexpr QLatin1String labelsMember("labels.txt");
inline constexpr QLatin1String revisionsMember("revisions.xml");
inline constexpr QLatin1String worldMember("world.opml");
inline constexpr QLatin1String plotsMember("plots.xml");
inline constexpr QLatin1String settingsMember("settings.txt");
inline constexpr QLatin1String historyMember("writing-history.txt");

// The same, in the order they are written.
const QStringList &topLevelMembers();
bool isTopLevelMember(const QString &path);

// The most a project may hold in all, read from a folder or unpacked from an archive: a few
// hundred MB, less on a machine whose memory could not hold that comfortably. A novel with the
// revisions of every text stays far below it.
qint64 projectSizeLimit();

// The folders of the one-file-per-item members, and the file of a folder item inside its folder.
inline constexpr QLatin1String outlineFolder("outline");
inline constexpr QLatin1String charactersFolder("characters");
inline constexpr QLatin1String folderFile("folder.txt");

// Where an outline item lies: `name` (row and slug) inside its parent's path, with the text
// extension for a text. A folder item is a folder of that path.
QString outlineItemPath(const QString &parentPath, const QString &name, bool isText);
// The member that holds the item lying at `itemPath`: a folder's folder.txt, a text's own file.
QString outlineItemMember(const QString &itemPath, bool isFolder);
// True for a path ending in "/folder.txt", as a folder item's member does.
bool isFolderFileMember(const QString &path);
// True for every path inside outline/, member or not.
bool isInOutlineFolder(const QString &path);
// characters/<ID>-<slug>.txt
QString characterMemberPath(const QString &id, const QString &slug);

// True when a relative path names a member by its name alone: a top-level member, a text
// ("*.md") or a "folder.txt" anywhere under outline/ (in folders not starting with "."), or a
// character file ("*.txt") directly in characters/. Everything else is foreign.
bool isMemberPath(const QString &path);
bool isOutlineMemberPath(const QString &path);
bool isCharacterMemberPath(const QString &path);
// Sync services leave a copy beside a file two machines changed ("1-Scene-4.sync-conflict-
// 20261217-101010-ABCDEF1.md", "0-Opening (conflicted copy 2026-12-17).md", "infos (Anna's
// conflicted copy 2026-12-17 101010).txt"). Such a copy is never a member: for a file name, the
// name of the file it is a copy of, or an empty string when the name is no such copy.
QString conflictCopyOriginal(const QString &fileName);
bool isConflictCopyName(const QString &fileName);
// Members stored as XML bytes (never decoded as text).
bool isXmlMember(const QString &path);

// True for a relative path that stays inside the folder it is relative to: not empty, not
// absolute, no "." or ".." or empty component, no backslash or NUL.
bool isSafeRelativePath(const QString &path);

// IDs written into file names and models: a decimal number without sign that fits an int.
bool isValidID(const QString &id);

// A non-negative whole number that fits an int (goals, counts, row numbers).
bool isSmallWholeNumber(const QString &text);

// Item types the format can store, and the older ones read and converted to "md".
bool isWritableItemType(const QString &type);
bool isLegacyTextType(const QString &type);
// Whether a value of an outline column (Enums::Outline) may be stored and read back as it is:
// numbers are whole and 0 to INT_MAX, a POV is an ID, the type is one the format writes, and
// the ID is never a value to store (it names the item's files).
bool isStorableOutlineValue(int column, const QString &value);
QStringList writableItemTypes();

// infos.txt and summary.txt keys, indexed by their flat-data column.
const QStringList &infoKeys();
const QStringList &summaryKeys();

// Character file entries, in the order they are written; the colour entry follows them.
const QList<ColumnName> &characterFields();
inline constexpr QLatin1String characterColorKey("Color");

// Entries of an outline item's file, one per outline column in column order: all are read,
// the unstored columns (below) are never written.
const QList<ColumnName> &outlineFields();

// Attributes of plots.xml ("plot" and "step") and world.opml ("outline"), in written order.
const QList<ColumnName> &plotAttributes();
const QList<ColumnName> &plotStepAttributes();
const QList<ColumnName> &worldAttributes();

// Outline columns that never go into an item's file.
bool isUnstoredOutlineColumn(int column);

} // namespace projectFormat
