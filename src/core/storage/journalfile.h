#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The crash-recovery journal on disk: what was typed since the last save, kept in the user's
// data folder (never in the project folder, which sync services copy). A journal is a magic
// line followed by records, each framed by its length and a CRC-32 of its payload, so a reader
// stops cleanly at a torn or damaged tail. The first record names the project; the others hold
// an item's field as a whole text or as a change of the field's previous text in the journal.
namespace journalFile {

// Bounds on what a reader accepts, so a damaged or hostile journal cannot make it allocate
// without end.
constexpr qint64 maxRecordBytes = 32 * 1024 * 1024;
constexpr qint64 maxJournalBytes = 512 * 1024 * 1024;
constexpr qsizetype maxTextChars = 16 * 1024 * 1024;
constexpr qsizetype maxEntries = 100000;

// The outline fields a journal carries, by their column names; anything else is refused.
const QStringList &fields();
// The outline column of a field name, or -1.
int columnOfField(const QString &field);
// The field name of an outline column, or an empty string when it is not journalled.
QString fieldOfColumn(int column);

// <data folder>/journal
QString folder();
// "<project name>-<16 hex digits of a hash of the marker's canonical path>": every journal file
// of the project starts with it.
QString baseName(const QString &markerPath);
// The marker's canonical path (its absolute clean path when it does not exist).
QString canonicalMarker(const QString &markerPath);
// The journal files of a project in `journalFolder` (default: folder()), sorted by name.
QStringList filesOf(const QString &markerPath, const QString &journalFolder = QString());
// A journal kept for later by the writer: "….held.journal".
bool isHeld(const QString &path);
QString heldName(const QString &path);

struct Entry
{
    QString id;
    QString field;
    QString text;
    qint64 time = 0; // ms since the epoch of the record that set it last
};

struct Contents
{
    bool opened = false;  // the file could be opened and began with the magic line
    QString error;        // why not
    QString project;      // the canonical marker path the header names
    qint64 created = 0;
    QList<Entry> entries; // the last state of each item's field, in order of first appearance
    qint64 lastTime = 0;  // the newest record's time
    int records = 0;      // records read, the header included
    QString damage;       // what stopped the reading before the end; empty when read whole
    qint64 damageOffset = -1;
    qint64 unreadBytes = 0; // bytes from the damage to the end of the file
};

// Reads a journal up to its end or its first damaged record.
Contents read(const QString &path);

// Payloads of the records a writer appends, framed and ready to write.
QByteArray magic();
QByteArray headerRecord(const QString &canonicalMarkerPath, qint64 created);
QByteArray fullRecord(const QString &id, const QString &field, const QString &text, qint64 time);
// `oldLength` is the length of the field's text the change applies to; `position`/`removed`
// count UTF-16 units of that text.
QByteArray rangeRecord(const QString &id, const QString &field, qint64 time, qsizetype oldLength,
                       qsizetype position, qsizetype removed, const QString &inserted);

} // namespace journalFile
