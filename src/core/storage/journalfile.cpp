/*
 * Keeps a journal of the texts of a project's items as an append-only file. The file starts with a
 * magic line, then holds records that each carry an 8-byte frame of payload length and CRC-32,
 * followed by compact JSON. The first record is a header ("h") naming the canonical marker path.
 * Later records hold either a whole text ("f") or a range change ("r") that splices into the text
 * last held for the same id and field. read() replays the records in order, keeping the latest
 * text per id and field. It stops at the first damaged or implausible record and reports where
 * that record starts and how many bytes are left unread. Journal names come from the project's
 * sanitized name plus a hash of its canonical marker path, which lets filesOf pick out one
 * project's journals.
 */
#include "core/storage/journalfile.h"

#include "core/models/enums.h"
#include "core/storage/projectbackup.h"
#include "core/storage/projectformat.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStandardPaths>
#include <QtEndian>

#include <zlib.h>

namespace journalFile {

namespace {

constexpr int frameBytes = 8; // length and CRC-32, little-endian

// Sets the frame (length and CRC-32 of what follows it) at the start of `record`.
void fillFrame(QByteArray &record)
{
    const auto *payload = reinterpret_cast<const Bytef *>(record.constData() + frameBytes);
    // The length counts only the payload, not the frame, so a 30-byte record gets length 22. The
    // caller must have reserved frameBytes bytes at the front.
    const auto size = quint32(record.size() - frameBytes);
    qToLittleEndian<quint32>(size, record.data());
    qToLittleEndian<quint32>(quint32(crc32(0L, payload, uInt(size))), record.data() + 4);
}

QByteArray frame(const QJsonObject &payload)
{
    // Eight placeholder bytes hold the frame's place; fillFrame overwrites them once the payload
    // is appended.
    QByteArray record(frameBytes, '\0');
    record += QJsonDocument(payload).toJson(QJsonDocument::Compact);
    fillFrame(record);
    return record;
}

// `text` as a JSON string in UTF-8, written straight from UTF-16 into `out` after measuring it:
// Qt's writer would first copy a book-long text into a document of its own and escape it a
// character at a time, and a conversion to UTF-8 first is one more book-long buffer whose every
// page must be faulted in. A lone surrogate becomes '?', as QString::toUtf8() has it.
void appendJsonString(QByteArray &out, QStringView text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    // A high surrogate counts as a pair only when a low surrogate follows it inside the text.
    // Otherwise it is lone and is written as '?'.
    const auto pairAt = [end](const char16_t *p) {
        return QChar::isHighSurrogate(*p) && p + 1 != end && QChar::isLowSurrogate(p[1]);
    };
    // The first pass measures the exact output: 2 bytes for the quotes, 1 for plain ASCII, 2 for
    // the escapes of ", \, newline, tab and CR, and 6 for any other control character. Longer code
    // points take 2, 3 or 4 bytes, and a lone surrogate takes 1. For a"é the count is 2+1+2+2 = 7.
    qsizetype bytes = 2;
    for (const char16_t *p = begin; p != end; ++p) {
        const char16_t c = *p;
        if (c < 0x80)
            bytes += c >= 0x20 ? (c == u'"' || c == u'\\' ? 2 : 1) : (c == u'\n' || c == u'\t' || c == u'\r' ? 2 : 6);
        else if (c < 0x800)
            bytes += 2;
        else if (!QChar::isSurrogate(c))
            bytes += 3;
        else if (pairAt(p)) {
            bytes += 4;
            // Skips the low surrogate, which the 4 bytes already cover.
            ++p;
        } else {
            bytes += 1;
        }
    }
    const qsizetype at = out.size();
    out.reserve(at + bytes + 16); // and room for what closes the record, without a copy
    // Sizing the buffer exactly lets the second pass write in place through a raw pointer. The two
    // passes must make the same choices for every character, or the pointer ends short or
    // overruns.
    out.resize(at + bytes);
    char *to = out.data() + at;
    *to++ = '"';
    for (const char16_t *p = begin; p != end; ++p) {
        const char16_t c = *p;
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            *to++ = char(c);
        } else if (c < 0x80) {
            *to++ = '\\';
            switch (c) {
            case u'"': *to++ = '"'; break;
            case u'\\': *to++ = '\\'; break;
            case u'\n': *to++ = 'n'; break;
            case u'\t': *to++ = 't'; break;
            case u'\r': *to++ = 'r'; break;
            default:
                for (const char e : {'u', '0', '0', hex[c >> 4], hex[c & 15]})
                    *to++ = e;
            }
        } else if (c < 0x800) {
            *to++ = char(0xC0 | (c >> 6));
            *to++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *to++ = char(0xE0 | (c >> 12));
            *to++ = char(0x80 | ((c >> 6) & 0x3F));
            *to++ = char(0x80 | (c & 0x3F));
        } else if (pairAt(p)) {
            // The pair is joined into one code point and written as four bytes.
            const char32_t u = QChar::surrogateToUcs4(c, p[1]);
            ++p;
            *to++ = char(0xF0 | (u >> 18));
            *to++ = char(0x80 | ((u >> 12) & 0x3F));
            *to++ = char(0x80 | ((u >> 6) & 0x3F));
            *to++ = char(0x80 | (u & 0x3F));
        } else {
            *to++ = '?';
        }
    }
    *to++ = '"';
    // Checks that the second pass wrote exactly the bytes the first pass measured.
    Q_ASSERT(to == out.constData() + out.size());
}

// A record of `fields` and the text "s".
QByteArray frameWithText(const QJsonObject &fields, const QString &text)
{
    const QByteArray json = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    QByteArray record(frameBytes, '\0');
    // The compact JSON of `fields` ends in '}'. Dropping that byte lets the text follow as one
    // more member, "s", written by appendJsonString instead of QJsonDocument.
    record.append(json.constData(), json.size() - 1); // without its closing brace
    record += ",\"s\":";
    appendJsonString(record, text);
    record += '}';
    fillFrame(record);
    return record;
}

QString keyOf(const QString &id, const QString &field)
{
    // Joins id and field with the control character U+001F into one lookup key for read().
    return id + QLatin1Char('\x1f') + field;
}

// A whole number of a record that must lie in [0, limit].
bool number(const QJsonObject &object, const char *name, qint64 limit, qint64 *value)
{
    // JSON numbers arrive as doubles. A value fails if it is not a number, is negative, exceeds
    // `limit`, or has a fraction: 42 passes, while 3.5 and -1 fail. `value` is left untouched on
    // failure.
    const QJsonValue v = object.value(QLatin1String(name));
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (d < 0 || d > double(limit) || d != double(qint64(d)))
        return false;
    *value = qint64(d);
    return true;
}

} // namespace

const QStringList &fields()
{
    static const QStringList names = {QStringLiteral("title"), QStringLiteral("summarySentence"),
                                      QStringLiteral("summaryFull"), QStringLiteral("notes"), QStringLiteral("text")};
    return names;
}

int columnOfField(const QString &field)
{
    namespace O = Enums::Outline;
    // The columns are listed in the same order as fields(), so a field's index there selects its
    // column. An unknown field gives -1.
    static const int columns[] = {O::title, O::summarySentence, O::summaryFull, O::notes, O::text};
    const qsizetype at = fields().indexOf(field);
    return at < 0 ? -1 : columns[at];
}

QString fieldOfColumn(int column)
{
    // The inverse of columnOfField, found by a linear search over the five fields. It returns an
    // empty string when no field maps to the column.
    for (const QString &field : fields()) {
        if (columnOfField(field) == column)
            return field;
    }
    return {};
}

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/journal");
}

QString canonicalMarker(const QString &markerPath)
{
    // canonicalFilePath is empty when the file does not exist. The cleaned absolute path then
    // serves, so a marker not yet on disk still gets a stable key.
    const QString canonical = QFileInfo(markerPath).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(markerPath).absoluteFilePath()) : canonical;
}

QString baseName(const QString &markerPath)
{
    QString name = QFileInfo(markerPath).fileName();
    if (name.endsWith(QLatin1String(".plq"), Qt::CaseInsensitive))
        name.chop(4);
    // The first 16 hex digits of the SHA-256 of the canonical path. Two projects named "Novel" in
    // different folders therefore get different base names.
    const QByteArray hash =
        QCryptographicHash::hash(canonicalMarker(markerPath).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return projectBackup::sanitizedName(name) + QLatin1Char('-') + QString::fromLatin1(hash);
}

QStringList filesOf(const QString &markerPath, const QString &journalFolder)
{
    const QDir dir(journalFolder.isEmpty() ? folder() : journalFolder);
    // The prefix ends in '-' after the hash, so only files made from this exact base name match.
    const QString prefix = baseName(markerPath) + QLatin1Char('-');
    QStringList paths;
    // Filtered by hand: a project's name may hold characters a name filter reads as a pattern.
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : entries) {
        // Symbolic links are left out, and entries stay sorted by name.
        if (info.fileName().startsWith(prefix) && !info.isSymLink())
            paths.append(info.absoluteFilePath());
    }
    return paths;
}

bool isHeld(const QString &path)
{
    return path.endsWith(QLatin1String(".held.journal"));
}

QString heldName(const QString &path)
{
    if (isHeld(path))
        return path;
    // "x.journal" becomes "x.held.journal", and a path that is already held comes back unchanged.
    // The path is assumed to end in ".journal".
    return path.chopped(int(qstrlen(".journal"))) + QStringLiteral(".held.journal");
}

QByteArray magic()
{
    return QByteArrayLiteral("PLQJRNL1\n");
}

QByteArray headerRecord(const QString &canonicalMarkerPath, qint64 created)
{
    // The creation time goes in as a double because JSON numbers are doubles; read() takes it back
    // through number().
    return frame({{QStringLiteral("k"), QStringLiteral("h")},
                  {QStringLiteral("project"), canonicalMarkerPath},
                  {QStringLiteral("created"), double(created)}});
}

QByteArray fullRecord(const QString &id, const QString &field, const QString &text, qint64 time)
{
    return frameWithText({{QStringLiteral("k"), QStringLiteral("f")},
                          {QStringLiteral("id"), id},
                          {QStringLiteral("f"), field},
                          {QStringLiteral("t"), double(time)}},
                         text);
}

QByteArray rangeRecord(const QString &id, const QString &field, qint64 time, qsizetype oldLength, qsizetype position,
                       qsizetype removed, const QString &inserted)
{
    // n is the old length, p the position, d the count of characters removed, and s the inserted
    // text. For the old text "hello", n=5, p=1, d=3 and s="a" give "hao".
    return frameWithText({{QStringLiteral("k"), QStringLiteral("r")},
                          {QStringLiteral("id"), id},
                          {QStringLiteral("f"), field},
                          {QStringLiteral("t"), double(time)},
                          {QStringLiteral("n"), double(oldLength)},
                          {QStringLiteral("p"), double(position)},
                          {QStringLiteral("d"), double(removed)}},
                         inserted);
}

Contents read(const QString &path)
{
    Contents contents;
    QFile file(path);
    // A symbolic link is refused just like a file that cannot be opened.
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly)) {
        contents.error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return contents;
    }
    // A wrong magic leaves `opened` false, which sets this case apart from damage found later.
    if (file.read(magic().size()) != magic()) {
        contents.error = QStringLiteral("%1 is not a journal").arg(path);
        return contents;
    }
    // From here on the journal counts as opened, even if every record after this point is damaged.
    contents.opened = true;
    const qint64 fileSize = file.size();
    QHash<QString, qsizetype> indexOf; // key -> position in contents.entries
    // Counts the magic and every whole record accepted so far, to be checked against
    // maxJournalBytes.
    qint64 readBytes = magic().size();

    // Records why reading stopped, where the offending record starts, and how many bytes from
    // there on are ignored. Entries replayed before that point stay in `contents`.
    auto stop = [&](qint64 offset, const QString &why) {
        contents.damage = why;
        contents.damageOffset = offset;
        contents.unreadBytes = fileSize - offset;
    };

    for (;;) {
        const qint64 offset = file.pos();
        const QByteArray head = file.read(frameBytes);
        // An empty read exactly at a record boundary is the normal end of the file.
        if (head.isEmpty())
            break; // the clean end
        if (head.size() < frameBytes) {
            stop(offset, QStringLiteral("a record is cut short"));
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(head.constData());
        const quint32 checksum = qFromLittleEndian<quint32>(head.constData() + 4);
        // The length is checked before the payload is read, so a damaged length cannot make read()
        // ask for an oversized buffer.
        if (length > maxRecordBytes || readBytes + frameBytes + length > maxJournalBytes) {
            stop(offset, QStringLiteral("a record is larger than a journal may hold"));
            break;
        }
        const QByteArray payload = file.read(length);
        if (payload.size() != qsizetype(length)) {
            stop(offset, QStringLiteral("a record is cut short"));
            break;
        }
        if (quint32(crc32(0L, reinterpret_cast<const Bytef *>(payload.constData()), uInt(payload.size()))) != checksum) {
            stop(offset, QStringLiteral("a record does not match its checksum"));
            break;
        }
        readBytes += frameBytes + length;
        QJsonParseError parseError;
        // A parse error is not checked here. Invalid JSON yields an empty object whose empty kind
        // fails the checks that follow.
        const QJsonObject record = QJsonDocument::fromJson(payload, &parseError).object();
        const QString kind = record.value(QLatin1String("k")).toString();
        if (contents.records == 0) {
            if (kind != u"h" || !record.value(QLatin1String("project")).isString()) {
                stop(offset, QStringLiteral("the journal does not begin with the project it belongs to"));
                break;
            }
            contents.project = record.value(QLatin1String("project")).toString();
            qint64 created = 0;
            // The return value is ignored, so a missing or invalid creation time leaves `created`
            // at 0 instead of stopping the read.
            number(record, "created", std::numeric_limits<qint64>::max() / 2, &created);
            contents.created = created;
            ++contents.records;
            continue;
        }
        if (kind == u"h") {
            // Journals may be joined: a later header must name the same project.
            if (record.value(QLatin1String("project")).toString() != contents.project) {
                stop(offset, QStringLiteral("a record names another project"));
                break;
            }
            ++contents.records;
            continue;
        }
        const QString id = record.value(QLatin1String("id")).toString();
        const QString field = record.value(QLatin1String("f")).toString();
        qint64 time = 0;
        // Beyond the header, only kinds "f" and "r" are accepted. Each needs a valid id, one of
        // the five fields, a whole time and a string "s".
        if ((kind != u"f" && kind != u"r") || !projectFormat::isValidID(id) || columnOfField(field) < 0
            || !number(record, "t", std::numeric_limits<qint64>::max() / 2, &time)
            || !record.value(QLatin1String("s")).isString()) {
            stop(offset, QStringLiteral("a record is not understood"));
            break;
        }
        const QString key = keyOf(id, field);
        const auto known = indexOf.constFind(key);
        QString text;
        if (kind == u"f") {
            text = record.value(QLatin1String("s")).toString();
        } else {
            qint64 oldLength = 0, position = 0, removed = 0;
            // A range change needs an earlier text for the same id and field, plus whole n, p and
            // d values within maxTextChars.
            if (known == indexOf.constEnd() || !number(record, "n", maxTextChars, &oldLength)
                || !number(record, "p", maxTextChars, &position) || !number(record, "d", maxTextChars, &removed)) {
                stop(offset, QStringLiteral("a change refers to a text the journal does not hold"));
                break;
            }
            const QString &old = contents.entries.at(*known).text;
            const QString inserted = record.value(QLatin1String("s")).toString();
            // The old length must match exactly, so a change recorded against another version of
            // the text stops the read instead of splicing wrongly. The range must also lie inside
            // the text, and the result must stay within maxTextChars.
            if (old.size() != oldLength || position + removed > oldLength
                || oldLength - removed + inserted.size() > maxTextChars) {
                stop(offset, QStringLiteral("a change does not fit the text it refers to"));
                break;
            }
            text = old.left(position) + inserted + old.mid(position + removed);
        }
        if (text.size() > maxTextChars) {
            stop(offset, QStringLiteral("a text is larger than a journal may hold"));
            break;
        }
        // A new key is appended, so entries keep the order of their first record. Later records
        // replace the text and time in place.
        if (known == indexOf.constEnd()) {
            // The cap applies only when a new key would be added; updates to known texts are not
            // counted against it.
            if (contents.entries.size() >= maxEntries) {
                stop(offset, QStringLiteral("the journal holds more texts than a project may"));
                break;
            }
            indexOf.insert(key, contents.entries.size());
            contents.entries.append({id, field, text, time});
        } else {
            Entry &entry = contents.entries[*known];
            entry.text = text;
            entry.time = time;
        }
        // Header records carry no time, so lastTime is the latest time among the text records
        // only.
        contents.lastTime = std::max(contents.lastTime, time);
        ++contents.records;
    }
    return contents;
}

} // namespace journalFile
