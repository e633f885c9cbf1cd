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

// The members at the top of a project folder or archive, in the order they are written.
const QStringList &topLevelMembers();
bool isTopLevelMember(const QString &path);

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
QStringList writableItemTypes();

// infos.txt and summary.txt keys, indexed by their flat-data column.
const QStringList &infoKeys();
const QStringList &summaryKeys();

// Character file entries, in the order they are written.
const QList<ColumnName> &characterFields();

// Attributes of plots.xml ("plot" and "step") and world.opml ("outline"), in written order.
const QList<ColumnName> &plotAttributes();
const QList<ColumnName> &plotStepAttributes();
const QList<ColumnName> &worldAttributes();

// Outline columns that never go into an item's file.
bool isUnstoredOutlineColumn(int column);

} // namespace projectFormat
