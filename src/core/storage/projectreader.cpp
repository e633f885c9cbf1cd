/*
 * Turns a project's members, given as a map from relative path to bytes, into the models of a
 * Project. MemberDecoding decodes the text members as UTF-8 and parses and counts the outline's
 * files. One or more threads can share that work by each claiming the next unclaimed path, and
 * finish() waits for all of them before gathering a Result. A Reader takes that Result and runs
 * fixed read steps over the project's models. Revisions come after the outline because they find
 * items by ID, and duplicate IDs are renumbered only once the revisions have reserved the IDs of
 * items that were not loaded.
 */
#include "core/storage/projectreader.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/models/xmlform.h"
#include "core/settings/settings.h"
#include "core/storage/htmltext.h"
#include "core/stats/projecthistory.h"
#include "core/storage/metadatatext.h"
#include "core/storage/projectformat.h"
#include "core/storage/xmldocument.h"

#include <QLoggingCategory>
#include <QMap>
#include <QStandardItemModel>
#include <QStringDecoder>
#include <QSet>
#include <QThread>

#include <libxml/tree.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

Q_LOGGING_CATEGORY(lcProjectReader, "pellucidan.storage.projectreader")

namespace {

// One row of cells, each read from the element's attribute that the format table names for its
// column (a missing attribute gives an empty cell).
QList<QStandardItem *> attributeRow(_xmlNode *node, const QList<projectFormat::ColumnName> &names, int columns)
{
    // Every column gets an empty cell first, so the row has exactly `columns` cells and each
    // column named in the table must be below `columns`.
    QList<QStandardItem *> row;
    for (int column = 0; column < columns; ++column)
        row.append(new QStandardItem(QString()));
    for (const auto &[column, name] : names)
        row.at(column)->setText(XmlDocument::attribute(node, name));
    return row;
}

// The attributes of an element without a namespace, escaped again for writing; `skip` left out.
QByteArray plainAttributes(_xmlNode *node, const char *skip = nullptr)
{
    QByteArray out;
    // Only the first attribute of each name is written, so the output never repeats a name.
    QSet<QByteArray> seen;
    for (_xmlAttr *attribute = node->properties; attribute; attribute = attribute->next) {
        const QByteArray name(reinterpret_cast<const char *>(attribute->name));
        // An attribute in a namespace is left out, as is `skip`, which readRevisions uses to drop
        // lastPath from a kept outlineItem element.
        if (attribute->ns || (skip && name == skip) || seen.contains(name))
            continue;
        seen.insert(name);
        xmlform::appendAttribute(out, name.constData(), XmlDocument::attribute(node, name.constData()));
    }
    return out;
}

// The member tree of outline/, entries of each level in the order of the sorted paths.
struct OutlineNode
{
    // The full path from the project's top, e.g. "outline/1-Part/0-Scene.md".
    QString path;
    // True when some inserted path ended at this node.
    bool isFile = false;
    // Child names in the order they were first inserted; since paths arrive sorted, this is sorted
    // order.
    QStringList order;
    std::map<QString, OutlineNode> children;
};

// Walks or creates one node per component after the first, which is taken to be the root's own.
// For example, "outline/0-Part/folder.txt" adds "0-Part" with path "outline/0-Part", then its
// child "folder.txt" marked as a file.
void insertPath(OutlineNode &root, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    OutlineNode *node = &root;
    QString current = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        current += QLatin1Char('/') + parts.at(i);
        auto it = node->children.find(parts.at(i));
        if (it == node->children.end()) {
            node->order.append(parts.at(i));
            it = node->children.emplace(parts.at(i), OutlineNode{}).first;
            it->second.path = current;
        }
        node = &it->second;
    }
    node->isFile = true;
}

// Sum of all member sizes in bytes, which isLarge compares with 512 KiB.
qint64 totalSize(const QHash<QString, QByteArray> &files)
{
    qint64 total = 0;
    for (const QByteArray &bytes : files)
        total += bytes.size();
    return total;
}

} // namespace

// Decodes one set of members, shared by any number of threads. Each help() claims indices from the
// atomic m_next, so every path is decoded by exactly one thread and written only to its own slot
// of m_decoded. m_done, guarded by m_mutex, tells finish() when every claimed slot is filled.
class MemberDecoding
{
public:
    // A text member as decoded: the outline's files come parsed.
    struct DecodedText
    {
        // False when the bytes are not valid UTF-8; gather then stops the load.
        bool valid = true;
        // Set when decoding this member threw; gather reports it as out of memory and stops the
        // load.
        bool outOfMemory = false;
        // True for an outline file, whose content lies in `meta` instead of `text`.
        bool parsed = false;
        QString text;
        MetaDocument meta;
        // An outline text's counts, taken on the same thread (both ways of counting characters:
        // the project's settings are read later).
        int words = -1;
        // -1 means the text was not counted.
        int chars = -1;
        int charsWithoutSpaces = -1;
    };

    // The three counts of one outline text, as Result hands them on.
    struct TextCounts
    {
        int words = -1;
        int chars = -1;
        int charsWithoutSpaces = -1;
    };

    // What the reading steps take from the decoding.
    struct Result
    {
        // A copy of the bytes the decoding was made from.
        QHash<QString, QByteArray> files;
        QString error; // the first damaged member; nothing else is filled in then
        QStringList warnings;
        // Left empty when `error` is set, since gather returns before filling it.
        QStringList paths; // every path of files, sorted
        // Decoded text members outside outline/, keyed by path.
        QHash<QString, QString> text;
        QHash<QString, MetaDocument> parsed; // the outline's files
        // Keyed like `parsed`.
        QHash<QString, TextCounts> counts; // their texts' counts
        // Parsed XML members. A stray XML member that failed to parse is still present, holding a
        // null pointer.
        QHash<QString, std::shared_ptr<XmlDocument>> xml;
    };

    // Sorting the paths makes the order of gathering and of the outline tree the same on every
    // run, whatever order the hash gave.
    MemberDecoding(const QHash<QString, QByteArray> &files, bool folderForm)
        : m_files(files), m_folderForm(folderForm), m_paths(files.keys()), m_decoded(size_t(m_paths.size()))
    {
        std::sort(m_paths.begin(), m_paths.end());
    }

    // readProjectMembers compares this with its own files to decide whether the decoding can be
    // reused.
    const QHash<QString, QByteArray> &files() const { return m_files; }
    bool folderForm() const { return m_folderForm; }

    // Worth sharing between threads (starting one costs more than decoding a small project).
    bool isLarge() const { return totalSize(m_files) >= 512 * 1024; }

    // Claims indices until none are left. A thread that claimed nothing returns without touching
    // the mutex, and the thread whose count brings m_done to the total wakes finish(). For
    // example, with 10 paths split 4, 3 and 3, the third addition reaches 10 and notifies.
    void help()
    {
        const qsizetype count = m_paths.size();
        qsizetype mine = 0;
        for (qsizetype i = m_next++; i < count; i = m_next++) {
            // Every text taken is marked done, even one that failed: the reader waits for all.
            try {
                // Each claimed index is counted in `mine` whether or not decoding succeeded, so
                // m_done still reaches the total.
                decode(i);
            } catch (...) {
                // Resets whatever the failed decode left half-filled before marking the slot out
                // of memory.
                m_decoded[size_t(i)] = DecodedText();
                m_decoded[size_t(i)].outOfMemory = true;
            }
            ++mine;
        }
        if (mine == 0)
            return;
        // m_done is changed under the mutex so that finish's wait cannot miss the notification.
        std::lock_guard lock(m_mutex);
        m_done += mine;
        if (m_done == count)
            m_finished.notify_all();
    }

    // Helps, waits for the texts other threads are still on, and gathers what the reading
    // steps take. Once, on one thread.
    Result finish()
    {
        // The calling thread decodes too; with no helper threads it decodes everything itself.
        help();
        {
            std::unique_lock lock(m_mutex);
            // With no paths at all, m_done is 0 and equals the size, so the wait returns at once.
            m_finished.wait(lock, [this] { return m_done == m_paths.size(); });
        }
        return gather();
    }

private:
    // Must match the paths gather reads as text, so every slot gather looks at was decoded. These
    // are the members other than the history, the XML members and an empty revisions.xml.
    bool isText(const QString &path) const
    {
        return projectFormat::isMemberPath(path) && path != projectHistory::memberName()
            && !projectFormat::isXmlMember(path)
            && !(path == projectFormat::revisionsMember && m_files.value(path).trimmed().isEmpty());
    }

    void decode(qsizetype i)
    {
        const QString &path = m_paths.at(i);
        if (!isText(path))
            return;
        DecodedText &text = m_decoded[size_t(i)];
        // A fresh decoder per member, because a decoder carries state from one input to the next.
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString content = decoder.decode(m_files.value(path));
        if (decoder.hasError()) {
            text.valid = false;
            return;
        }
        // Line ends are normalised only in folder form. "\r\n" is replaced first, so "a\r\nb\rc"
        // becomes "a\nb\nc"; replacing lone "\r" first would turn every CRLF into two newlines.
        if (m_folderForm && content.contains(QLatin1Char('\r'))) {
            content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            content.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
        // Outline files are parsed and counted here so the costly work runs on the helper threads.
        // Both character counts are kept because countSpaces is known only after settings.txt is
        // read.
        if (projectFormat::isInOutlineFolder(path)) {
            text.meta = parseMMDFile(std::move(content));
            text.parsed = true;
            const WordAndCharCounts counted = wordAndCharCounts(text.meta.body);
            text.words = counted.words;
            text.chars = counted.chars.withSpaces;
            text.charsWithoutSpaces = counted.chars.withoutSpaces;
        } else {
            text.text = std::move(content);
        }
    }

    // Walks the sorted paths, so a reported error names the first damaged member in path order.
    Result gather()
    {
        Result out;
        out.files = m_files;
        for (qsizetype i = 0; i < m_paths.size(); ++i) {
            const QString &path = m_paths.at(i);
            if (!projectFormat::isMemberPath(path))
                continue; // foreign: never read
            if (path == projectHistory::memberName())
                continue; // read as bytes: a file of that name may be someone else's
            const QByteArray &bytes = m_files.value(path);
            if (path == projectFormat::revisionsMember && bytes.trimmed().isEmpty()) {
                // Left behind by an interrupted save of an older version: nothing to read.
                out.warnings.append(QStringLiteral("revisions.xml is empty; the project has no revisions"));
                continue;
            }
            if (projectFormat::isXmlMember(path)) {
                QString error;
                // Only the revisions hold the whole outline and may legitimately be very large.
                auto doc = XmlDocument::parse(bytes, &error, path == projectFormat::revisionsMember);
                if (!doc) {
                    // A damaged member of a known kind stops the load; a stray one is reported.
                    if (path == projectFormat::plotsMember || path == projectFormat::worldMember
                        || path == projectFormat::revisionsMember) {
                        out.error = QStringLiteral("%1 is not valid XML (%2)").arg(path, error);
                        return out;
                    }
                }
                // Reached with a null `doc` only for a stray XML member, which is then stored as a
                // null entry.
                out.xml.insert(path, std::shared_ptr<XmlDocument>(doc.release()));
                continue;
            }
            // A text member's slot; isText guarantees that decode filled it.
            DecodedText &text = m_decoded[size_t(i)];
            if (text.outOfMemory) {
                out.error = QStringLiteral("%1 could not be decoded: out of memory").arg(path);
                return out;
            }
            if (!text.valid) {
                out.error = QStringLiteral("%1 is not valid UTF-8 text").arg(path);
                return out;
            }
            if (text.parsed) {
                out.parsed.insert(path, std::move(text.meta));
                out.counts.insert(path, {text.words, text.chars, text.charsWithoutSpaces});
            } else
                out.text.insert(path, std::move(text.text));
        }
        // Set only on success, after every member was checked.
        out.paths = m_paths;
        return out;
    }

    // The decoding's own copy of the bytes, kept for the reuse check and for the Result.
    const QHash<QString, QByteArray> m_files;
    const bool m_folderForm;
    QStringList m_paths;
    std::vector<DecodedText> m_decoded;
    // The next index to claim, shared by all helping threads.
    std::atomic<qsizetype> m_next{0};
    std::mutex m_mutex;
    std::condition_variable m_finished;
    // Claimed members finished so far; read and written only under m_mutex.
    qsizetype m_done = 0;
};

// Shared, so helper threads started elsewhere keep the decoding alive for as long as they run.
std::shared_ptr<MemberDecoding> startMemberDecoding(const QHash<QString, QByteArray> &files, bool folderForm)
{
    return std::make_shared<MemberDecoding>(files, folderForm);
}

// Lets a thread started elsewhere help a decoding it did not create.
void helpMemberDecoding(MemberDecoding &decoding)
{
    decoding.help();
}

namespace {

// Fills a Project from a gathered Result. take() must be called before run(), which reads
// m_decoded.
class Reader
{
public:
    Reader(Project &project, ProjectReadResult &result) : m_project(project), m_result(result) {}

    // Warnings are passed on even when the decoding failed, before the failure is reported.
    bool take(MemberDecoding::Result decoded)
    {
        m_decoded = std::make_unique<MemberDecoding::Result>(std::move(decoded));
        for (const QString &warning : std::as_const(m_decoded->warnings))
            warn(warning);
        if (!m_decoded->error.isEmpty())
            return fail(m_decoded->error);
        return true;
    }

    // settings.txt is read first because readOutline asks settings() how to count characters. The
    // revisions come after the outline, and duplicate renumbering after the revisions.
    bool run()
    {
        if (!readSettings())
            return false;
        readLabels();
        readStatus();
        readInfos();
        readSummary();
        readPlots();
        readWorld();
        readCharacters();
        readOutline();
        readRevisions();
        renumberDuplicates();
        if (files().contains(projectHistory::memberName()))
            m_result.warnings += projectHistory::read(m_project, files().value(projectHistory::memberName()));
        m_project.mdlOutline()->rootItem()->checkIDs();
        return true;
    }

private:
    // Reading stops at the first call to fail; the caller returns the result as it stands.
    bool fail(const QString &error)
    {
        m_result.ok = false;
        m_result.error = error;
        return false;
    }

    // A missing member is only recorded, and reading goes on.
    void missing(const QString &name)
    {
        m_result.errors.append(name);
    }

    void warn(const QString &warning)
    {
        qCWarning(lcProjectReader).noquote() << warning;
        m_result.warnings.append(warning);
    }

    // Without settings.txt, reading goes on with settings() as they stand.
    bool readSettings()
    {
        const auto it = m_decoded->text.constFind(projectFormat::settingsMember);
        if (it == m_decoded->text.constEnd()) {
            missing(projectFormat::settingsMember);
            return true;
        }
        const auto loaded = settings().load(*it);
        if (!loaded.ok)
            return fail(QStringLiteral("settings.txt is damaged (%1)").arg(loaded.error));
        return true;
    }

    void readLabels()
    {
        QStandardItemModel *labels = m_project.mdlLabels();
        // Row 0 is an empty, transparent label ahead of the file's labels, added even when
        // labels.txt is missing.
        flatData::appendLabel(labels, QString(), QColor(Qt::transparent));
        const auto it = m_decoded->text.constFind(projectFormat::labelsMember);
        if (it == m_decoded->text.constEnd())
            return missing(projectFormat::labelsMember);
        for (const QString &line : it->split(QLatin1Char('\n'))) {
            if (line.isEmpty())
                continue;
            // For example, "Draft: #ff0000" gives the name "Draft" and the colour "#ff0000". The
            // name is not trimmed, and an unreadable colour becomes transparent.
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            // A hand-written line without a colon is a label without a colour.
            const QString name = colon < 0 ? line : line.left(colon);
            const QString colorName = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
            QColor color(colorName);
            if (!color.isValid())
                color = QColor(Qt::transparent);
            flatData::appendLabel(labels, name, color);
        }
    }

    void readStatus()
    {
        QStandardItemModel *status = m_project.mdlStatus();
        // Row 0 is an empty status, added even when status.txt is missing.
        flatData::appendStatus(status, QString());
        const auto it = m_decoded->text.constFind(projectFormat::statusMember);
        if (it == m_decoded->text.constEnd())
            return missing(projectFormat::statusMember);
        for (const QString &line : it->split(QLatin1Char('\n'))) {
            if (!line.isEmpty())
                flatData::appendStatus(status, line);
        }
    }

    void readInfos()
    {
        QStandardItemModel *flat = m_project.mdlFlatData();
        // The flat model gets its rows before the missing check, so readSummary can set values
        // even without infos.txt.
        flatData::initFlatData(flat);
        const auto it = m_decoded->text.constFind(projectFormat::infosMember);
        if (it == m_decoded->text.constEnd())
            return missing(projectFormat::infosMember);
        const MetaDocument doc = parseMMDFile(*it);
        const QStringList &keys = projectFormat::infoKeys();
        // The key at index n fills column n of the info row.
        for (int column = 0; column < keys.size(); ++column)
            flatData::setValue(flat, flatData::infoRow, column, doc.value(keys.at(column)));
    }

    void readSummary()
    {
        QStandardItemModel *flat = m_project.mdlFlatData();
        const auto it = m_decoded->text.constFind(projectFormat::summaryMember);
        if (it == m_decoded->text.constEnd())
            return missing(projectFormat::summaryMember);
        const MetaDocument doc = parseMMDFile(*it);
        const QStringList &keys = projectFormat::summaryKeys();
        for (int column = 0; column < keys.size(); ++column)
            flatData::setValue(flat, flatData::summaryRow, column, doc.value(keys.at(column)));
    }

    void readPlots()
    {
        namespace P = Enums::Plot;
        namespace S = Enums::PlotStep;
        // Also null for a plots.xml that is absent, since value() then gives an empty pointer.
        const auto doc = m_decoded->xml.value(projectFormat::plotsMember);
        if (!doc)
            return missing(projectFormat::plotsMember);
        plotModel *plots = m_project.mdlPlots();
        for (_xmlNode *plot : XmlDocument::childElements(doc->root())) {
            const QList<QStandardItem *> row = attributeRow(plot, projectFormat::plotAttributes(), P::count);
            const QString characters = row.at(P::characters)->text();
            // A list such as "3, 7" becomes the child items "3" and "7" of the characters cell,
            // whose own text is cleared.
            if (!characters.isEmpty()) {
                row.at(P::characters)->setText(QString());
                for (const QString &id : characters.split(QLatin1Char(',')))
                    row.at(P::characters)->appendRow(new QStandardItem(id.trimmed()));
            }
            // Each step becomes a child row of the plot's steps cell.
            for (_xmlNode *step : XmlDocument::childElements(plot))
                row.at(P::steps)->appendRow(attributeRow(step, projectFormat::plotStepAttributes(), S::count));
            plots->appendRow(row);
        }
    }

    // Depth first with an explicit stack, so the depth of the tree never depends on the stack.
    void readWorld()
    {
        const auto doc = m_decoded->xml.value(projectFormat::worldMember);
        if (!doc)
            return missing(projectFormat::worldMember);
        // One element still to be added, with the item its row hangs under.
        struct Pending
        {
            _xmlNode *node;
            QStandardItem *parent; // null: a top-level element
        };
        std::vector<Pending> stack;
        const auto pushChildren = [&stack](_xmlNode *node, QStandardItem *parent) {
            const QList<_xmlNode *> children = XmlDocument::childElements(node);
            // Children are pushed in reverse, so popping yields them in document order.
            for (auto it = children.crbegin(); it != children.crend(); ++it)
                stack.push_back({*it, parent});
        };
        for (_xmlNode *body : XmlDocument::childElements(doc->root())) {
            // Only "body" elements under the root hold items; anything else beside them is
            // ignored.
            if (XmlDocument::name(body) != u"body")
                continue;
            pushChildren(body, nullptr);
            while (!stack.empty()) {
                const Pending next = stack.back();
                stack.pop_back();
                const QList<QStandardItem *> row =
                    attributeRow(next.node, projectFormat::worldAttributes(), Enums::World::count);
                if (next.parent)
                    next.parent->appendRow(row);
                else
                    m_project.mdlWorld()->appendRow(row);
                // The row's first cell is the parent of the element's children.
                pushChildren(next.node, row.first());
            }
        }
    }

    void readCharacters()
    {
        namespace C = Enums::Character;
        // Built once: entry name -> character column.
        static const QHash<QString, int> fields = [] {
            QHash<QString, int> map;
            for (const auto &[column, name] : projectFormat::characterFields())
                map.insert(QString::fromLatin1(name), column);
            return map;
        }();
        characterModel *model = m_project.mdlCharacter();
        QList<QPair<Character *, QString>> read;
        // Character files are taken in sorted path order, which decides which file keeps an ID
        // shared by two.
        for (const QString &path : std::as_const(m_decoded->paths)) {
            if (!projectFormat::isCharacterMemberPath(path) || !m_decoded->text.contains(path))
                continue;
            const MetaDocument doc = parseMMDFile(m_decoded->text.value(path));
            Character *character = model->addCharacter();
            bool colorSeen = false;
            for (const auto &[name, value] : doc.entries) {
                const auto field = fields.constFind(name);
                if (field != fields.constEnd()) {
                    character->setData(*field, value);
                } else if (name == projectFormat::characterColorKey && !colorSeen) {
                    colorSeen = true;
                    character->setColor(QColor(value));
                } else {
                    model->addCharacterInfo(character->ID(), name, value);
                }
            }
            character->setLastPath(path);
            read.append({character, path});
        }
        // IDs name the files: anything but a plain number, or a number taken twice, is renumbered.
        QSet<QString> seen;
        // The first file with a valid ID keeps it. For example, if "characters/2-Ann.txt" and
        // "characters/3-Bob.txt" both hold ID 2, Ann keeps 2 and Bob is renumbered.
        for (const auto &[character, path] : std::as_const(read)) {
            const QString id = character->ID();
            if (!projectFormat::isValidID(id) || seen.contains(id)) {
                const QString fresh = model->uniqueID(character);
                warn(QStringLiteral("%1: the ID \"%2\" is not usable; the character gets the ID %3").arg(path, id, fresh));
                character->setData(C::ID, fresh);
            }
            seen.insert(character->ID());
        }
    }

    // A file entry other than folder.txt is a text. A folder's own folder.txt is read by the call
    // for the level above it, which is why a folder.txt at this level is passed over here.
    void readOutlineLevel(const OutlineNode &node, outlineItem *parent)
    {
        for (const QString &name : node.order) {
            const OutlineNode &entry = node.children.at(name);
            if (entry.isFile) {
                if (name != projectFormat::folderFile)
                    readOutlineItem(entry.path, entry.path, parent, false);
                continue;
            }
            const auto folderFile = entry.children.find(projectFormat::folderFile);
            // A folder without folder.txt cannot become an item, so every file below it is
            // reported as skipped.
            if (folderFile == entry.children.end() || !folderFile->second.isFile) {
                qCWarning(lcProjectReader).noquote() << "Skipping" << entry.path << "(no folder.txt)";
                skipTree(entry);
                continue;
            }
            outlineItem *folder = readOutlineItem(folderFile->second.path, entry.path, parent, true);
            if (folder)
                readOutlineLevel(entry, folder);
            else
                skipTree(entry);
        }
    }

    // Records every file in the subtree, at any depth.
    void skipTree(const OutlineNode &node)
    {
        if (node.isFile) {
            m_result.skippedFiles.append(node.path);
            return;
        }
        for (const auto &[name, child] : node.children)
            skipTree(child);
    }

    // `file` is the member read; `lastPath` is the item's place in the outline, which for a folder
    // is the folder itself. Returns null when no item was made.
    outlineItem *readOutlineItem(const QString &file, const QString &lastPath, outlineItem *parent, bool isFolder)
    {
        namespace O = Enums::Outline;
        outlineModel *model = m_project.mdlOutline();
        const auto parsed = m_decoded->parsed.find(file);
        // A file here that was not decoded as an outline text, such as an XML member, becomes no
        // item and is reported as skipped.
        if (parsed == m_decoded->parsed.end()) {
            // An XML file placed among the texts: not an item, and never removed by a save.
            if (files().contains(file))
                m_result.skippedFiles.append(file);
            return nullptr;
        }
        const MetaDocument doc = std::move(*parsed);
        // Each parsed document is moved out once, so its memory is freed as the outline fills.
        m_decoded->parsed.erase(parsed);
        const MetaEntries entries = doc.asMap();
        static const QHash<QString, int> columns = [] {
            QHash<QString, int> map;
            for (const auto &[column, name] : projectFormat::outlineFields())
                map.insert(QString::fromLatin1(name), column);
            return map;
        }();
        QString id;
        QString type;
        bool hasID = false;
        bool hasType = false;
        for (const auto &[name, value] : entries) {
            const int column = columns.value(name, -1);
            if (column == O::ID) {
                id = value;
                hasID = true;
            } else if (column == O::type) {
                type = value;
                hasType = true;
            }
        }
        // A text without an ID is dropped and reported as an error; a folder gets a new ID so its
        // children still have a parent.
        if (!hasID || id.isEmpty()) {
            if (!isFolder) {
                qCWarning(lcProjectReader).noquote() << "Failed to add file" << file;
                m_result.errors.append(file);
                m_result.skippedFiles.append(file);
                return nullptr;
            }
            // A folder whose folder.txt lost its ID keeps its place and content with a new ID.
            id = model->requestNewID();
        } else if (!projectFormat::isValidID(id)) {
            const QString fresh = model->requestNewID();
            warn(QStringLiteral("%1: the ID \"%2\" is not usable; the item gets the ID %3").arg(file, id, fresh));
            id = fresh;
        }
        // m_itemFiles starts with "0" mapped to an empty file. An item claiming ID 0 therefore
        // counts as a duplicate whose first holder is the outline's root.
        const auto taken = m_itemFiles.constFind(id);
        const bool duplicate = taken != m_itemFiles.constEnd();
        const QString firstFile = duplicate ? *taken : QString();
        if (!duplicate)
            m_itemFiles.insert(id, file);

        // What the file is decides what the item is: folder.txt a folder, any other file a text.
        const QString storedType = isFolder ? QStringLiteral("folder") : QStringLiteral("md");
        // An html text's body is converted to plain text below, and its precomputed counts, taken
        // from the HTML source, are not used.
        const bool html = !isFolder && type == u"html";
        if (isFolder && type != u"folder")
            warn(QStringLiteral("%1: type \"%2\" read as a folder").arg(file, type));
        else if (!isFolder && !hasType)
            warn(QStringLiteral("%1: no type given; read as a text").arg(file));
        else if (!isFolder && type != u"md" && !projectFormat::isLegacyTextType(type))
            warn(QStringLiteral("%1: unknown type \"%2\" read as a text").arg(file, type));

        // Filled before it joins the tree: the counts then go up the tree once, when it is added,
        // instead of at each field that changes them.
        auto owned = std::make_unique<outlineItem>(model, QString(), storedType, id);
        outlineItem *item = owned.get();
        for (const auto &[name, value] : entries) {
            const auto column = columns.constFind(name);
            if (column == columns.constEnd() || *column == O::ID || *column == O::type)
                continue;
            // A value the format could not store again, such as a negative number, is dropped with
            // a warning rather than kept.
            if (!projectFormat::isStorableOutlineValue(*column, value)) {
                warn(QStringLiteral("%1: %2 \"%3\" is out of range and was left out").arg(file, name, value));
                continue;
            }
            item->setData(*column, value);
        }
        if (const auto counted = m_decoded->counts.constFind(file); counted != m_decoded->counts.constEnd() && !html) {
            // The setting picks which of the two precomputed character counts the item gets.
            const bool spaces = settings().countSpaces();
            item->giveCountsOfNextText(counted->words, spaces ? counted->chars : counted->charsWithoutSpaces, spaces);
        }
        item->setData(O::text, html ? htmlText::toPlainText(doc.body) : doc.body);
        item->setLastPath(lastPath);
        // The item joins the tree only once filled, so its counts go up the tree a single time.
        parent->appendChild(std::move(owned));
        // The duplicate keeps the taken ID for now; renumberDuplicates gives it a new one after
        // the revisions are read.
        if (duplicate)
            m_duplicates.append({item, file, firstFile});
        return item;
    }

    void readOutline()
    {
        // The tree is built from the sorted paths, so within a level "0-Opening.md" comes before
        // "1-Part".
        OutlineNode root;
        root.path = projectFormat::outlineFolder;
        for (const QString &path : std::as_const(m_decoded->paths)) {
            if (projectFormat::isInOutlineFolder(path))
                insertPath(root, path);
        }
        readOutlineLevel(root, m_project.mdlOutline()->rootItem());
    }

    // An ID taken twice: the item read first keeps it (and its revisions); the later one gets a
    // new ID, after every ID of the files and of the kept revisions is known.
    void renumberDuplicates()
    {
        // The old ID is read before getUniqueID changes it, so the warning can show both the old
        // and the new one.
        for (const Duplicate &duplicate : std::as_const(m_duplicates)) {
            const QString id = duplicate.item->ID();
            duplicate.item->getUniqueID(false);
            warn(QStringLiteral("%1: the ID %2 is already the ID of %3; the item gets the ID %4")
                     .arg(duplicate.file, id,
                          duplicate.firstFile.isEmpty() ? QStringLiteral("the outline's root") : duplicate.firstFile,
                          duplicate.item->ID()));
        }
    }

    // Each element with an ID gives its revisions to the loaded item of that ID. For an item that
    // was not loaded, the element is kept as XML text in the project and its ID is reserved.
    // Revisions whose timestamp cannot be parsed are dropped.
    void readRevisions()
    {
        const auto doc = m_decoded->xml.value(projectFormat::revisionsMember);
        if (!doc)
            return;
        outlineModel *model = m_project.mdlOutline();
        QSet<QString> unloaded;
        // Depth first with an explicit stack, in document order.
        std::vector<_xmlNode *> stack{doc->root()};
        while (!stack.empty()) {
            _xmlNode *node = stack.back();
            stack.pop_back();
            const QList<_xmlNode *> children = XmlDocument::childElements(node);
            const QString id = XmlDocument::attribute(node, "ID");
            // An element without an ID matches no item; its revisions are dropped with a warning.
            outlineItem *item = id.isEmpty() ? nullptr : model->getItemByID(id);
            QByteArray kept; // the element of an item that was not loaded, with its revisions
            for (_xmlNode *child : children) {
                if (XmlDocument::name(child) != u"revision")
                    continue;
                if (id.isEmpty()) {
                    qCWarning(lcProjectReader) << "Revision has no ID associated!";
                    continue;
                }
                if (!item) {
                    // Its file was skipped (or is gone): the history stays for when it is back.
                    kept += "\n    <revision" + plainAttributes(child) + "/>";
                    continue;
                }
                const QString stamp = XmlDocument::attribute(child, "timestamp");
                const std::optional<qint64> timestamp = outlineItem::parseRevisionTimestamp(stamp);
                if (!timestamp) {
                    qCWarning(lcProjectReader).noquote() << "Skipping a revision with the timestamp" << stamp.left(40);
                    continue;
                }
                item->appendRevision(*timestamp, XmlDocument::attribute(child, "text"));
            }
            // Only the first element kept for an ID is stored.
            if (!kept.isEmpty() && !unloaded.contains(id)) {
                unloaded.insert(id);
                // Rebuilt from the element's own attributes, without lastPath, around the kept
                // revisions.
                const QByteArray element = "<outlineItem" + plainAttributes(node, "lastPath") + ">" + kept
                    + "\n  </outlineItem>";
                m_project.unloadedRevisions().append({id, element});
                // New items never take the ID whose history this is.
                model->updateAvailableIDs(id);
                qCWarning(lcProjectReader).noquote() << "Kept the revisions of item" << id << ", which was not loaded";
            }
            // Non-revision children are pushed in reverse, so they are visited in document order.
            for (auto it = children.crbegin(); it != children.crend(); ++it) {
                if (XmlDocument::name(*it) != u"revision")
                    stack.push_back(*it);
            }
        }
    }

    // The member bytes as decoded; used for the history and for reporting skipped files.
    const QHash<QString, QByteArray> &files() const { return m_decoded->files; }

    Project &m_project;
    ProjectReadResult &m_result;
    std::unique_ptr<MemberDecoding::Result> m_decoded; // the outline's files are each taken once read
    QHash<QString, QString> m_itemFiles{{QStringLiteral("0"), QString()}}; // ID -> the file that has it
    struct Duplicate
    {
        outlineItem *item;
        QString file;
        QString firstFile;
    };
    QList<Duplicate> m_duplicates;
};

} // namespace

// Decodes the members (or finishes a decoding started elsewhere) and reads them into the project.
// The result carries warnings, missing and skipped members, and the error that stopped reading, if
// any.
ProjectReadResult readProjectMembers(Project &project, const QHash<QString, QByteArray> &files, bool folderForm,
                                     std::shared_ptr<MemberDecoding> decoding)
{
    // A decoding started elsewhere (whose threads go on helping) only counts when it was made
    // from these very bytes.
    std::vector<std::jthread> helpers;
    // isSharedWith holds only when both hashes share one copy of the data, so equal but separately
    // built maps still get a fresh decoding.
    if (!decoding || !decoding->files().isSharedWith(files) || decoding->folderForm() != folderForm) {
        decoding = startMemberDecoding(files, folderForm);
        if (decoding->isLarge()) {
            // At most three helpers besides the calling thread. For example, an ideal count of 8
            // is clamped to 4, giving helpers for t = 1, 2 and 3.
            for (int t = 1; t < std::clamp(QThread::idealThreadCount(), 1, 4); ++t)
                helpers.emplace_back([decoding] { decoding->help(); });
        }
    }
    // When the decoding was reused, this thread helps whatever threads were started elsewhere.
    MemberDecoding::Result decoded = decoding->finish();
    // Destroying the jthreads joins them. finish() has returned by then, so no path is left for
    // them to claim.
    helpers.clear();
    ProjectReadResult result;
    Reader reader(project, result);
    // The result is returned on failure too, since it holds the error and whatever was read before
    // it.
    if (!reader.take(std::move(decoded)) || !reader.run())
        return result;
    return result;
}
