/*
 * Turns a folder tree on disk into import nodes: each subfolder becomes a folder node, and each
 * file whose extension is on the chosen list becomes a text node holding its decoded contents.
 * read checks that the path is a folder, builds a Walker from the importer's current option values
 * and starts it at depth 1. The Walker recurses through the tree, keeping the running byte total
 * and the first error. Any read error, excessive depth or too much text stops the whole walk,
 * while files that are not UTF-8 text are left out without an error.
 */
#include "core/import/folderimporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

QString folderTitle()
{
    return QCoreApplication::translate("Import", "Folder Import");
}

// The extension as a trailing ".xyz" of the name, a leading dot not counting.
QString extensionOf(const QString &fileName)
{
    // Leading dots are skipped, so a hidden file such as ".notes" has no extension; "a.b.md" gives
    // ".md" and "notes" gives an empty string.
    qsizetype start = 0;
    while (start < fileName.size() && fileName.at(start) == u'.')
        ++start;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > start ? fileName.mid(dot) : QString();
}

// One directory entry, gathered first so the list can be sorted before anything is read.
struct Entry
{
    QString name;
    fs::path path;
    bool isFolder = false;
    bool isLink = false;
};

class Walker
{
public:
    Walker(QStringList extensions, bool sort, bool foldersFirst)
        : m_extensions(std::move(extensions)), m_sort(sort), m_foldersFirst(foldersFirst) {}

    // False with m_error set; a failure anywhere stops the whole import.
    bool walk(const fs::path &folder, std::vector<ImportNode> &into, int depth)
    {
        // Depth 1 is the chosen folder itself; a tree deeper than kMaxImportDepth levels fails
        // instead of being entered.
        if (depth > kMaxImportDepth)
            return fail(QCoreApplication::translate("Import", "The folders nest more than %1 levels deep; nothing was imported.")
                            .arg(kMaxImportDepth));
        std::error_code ec;
        std::vector<Entry> entries;
        fs::directory_iterator it(folder, fs::directory_options::none, ec);
        if (ec)
            return fail(QCoreApplication::translate("Import", "The folder %1 cannot be read: %2")
                            .arg(QFile::decodeName(folder.c_str()), QString::fromStdString(ec.message())));
        // increment(ec) reports errors through ec instead of throwing; an error while listing ends
        // the loop, and the folder then fails below.
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            Entry entry;
            entry.path = it->path();
            entry.name = QFile::decodeName(it->path().filename().c_str());
            std::error_code linkEc;
            entry.isLink = it->is_symlink(linkEc);
            std::error_code typeEc;
            // A link to a folder is listed as a folder but not entered, so link loops end.
            entry.isFolder = it->is_directory(typeEc);
            entries.push_back(std::move(entry));
        }
        if (ec)
            return fail(QCoreApplication::translate("Import", "The folder %1 cannot be read: %2")
                            .arg(QFile::decodeName(folder.c_str()), QString::fromStdString(ec.message())));
        // The sort compares QString code units, so it is case-sensitive: "Zeta" sorts before
        // "alpha".
        if (m_sort) {
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry &a, const Entry &b) { return a.name < b.name; });
        }
        // stable_partition moves folders ahead of files and keeps the name order within each part;
        // with sorting off, the directory listing's order stays.
        if (m_foldersFirst) {
            std::stable_partition(entries.begin(), entries.end(),
                                  [](const Entry &e) { return e.isFolder; });
        }
        for (const Entry &entry : entries) {
            if (entry.isFolder) {
                // The folder node is added before its contents are walked, so a linked folder
                // still appears, but empty.
                into.emplace_back(entry.name);
                if (!entry.isLink && !walk(entry.path, into.back().children, depth + 1))
                    return false;
                continue;
            }
            const QString extension = extensionOf(entry.name);
            // Lower-casing makes "Notes.MD" match ".md"; a file without an extension passes only
            // if the list holds an empty entry.
            if (!m_extensions.contains(extension.toLower()))
                continue;
            const QString filePath = QFile::decodeName(entry.path.c_str());
            QByteArray data;
            QString error;
            // Each file gets the same checks as a single-file import, including the per-file size
            // limit.
            if (!readImportFile(filePath, &data, &error))
                return fail(error);
            // The total includes every matched file read, even those skipped later as non-text,
            // and it accumulates across all recursion levels because one Walker does the whole
            // walk.
            m_total += data.size();
            if (m_total > kMaxImportTotalSize)
                return fail(QCoreApplication::translate("Import", "The folder holds more than %1 MB of text; nothing was imported.")
                                .arg(kMaxImportTotalSize / (1024 * 1024)));
            QString text;
            if (!decodeImportText(data, &text))
                continue; // not a text file: skipped, as the option's help says
            // The title is the file name without its extension, e.g. "Chapter 1.txt" gives
            // "Chapter 1".
            ImportNode node(entry.name.left(entry.name.size() - extension.size()), true);
            node.text = std::move(text);
            into.push_back(std::move(node));
        }
        return true;
    }

    QString error() const { return m_error; }

private:
    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    QStringList m_extensions;
    bool m_sort = true;
    bool m_foldersFirst = true;
    qint64 m_total = 0;
    QString m_error;
};

} // namespace

folderImporter::folderImporter()
{
    addGroup(QCoreApplication::translate("Import", "Folder import"));
    addSetting(QStringLiteral("info"), QStringLiteral("label"),
               QCoreApplication::translate("Import", "<p><b>Info:</b> Imports a whole directory structure. Folders are added as "
                        "folders, and plaintext documents within (you chose which ones by extension) "
                        "are added as scene.</p><p>Only text files are supported (not images, binary "
                        "or others).</p>"));
    addSetting(QStringLiteral("ext"), QStringLiteral("text"), QCoreApplication::translate("Import", "Include only those extensions:"),
               QStringLiteral("*.txt, *.md"), QCoreApplication::translate("Import", "Comma separated values"));
    addSetting(QStringLiteral("sortItems"), QStringLiteral("checkbox"), QCoreApplication::translate("Import", "Sort items by name"), true);
    addSetting(QStringLiteral("separateFolderFiles"), QStringLiteral("checkbox"),
               QCoreApplication::translate("Import", "Import folder then files"), true);
}

// Each comma-separated entry loses all asterisks and is trimmed and lower-cased; an empty option
// yields one empty entry, which lets files without an extension through.
QStringList folderImporter::extensionList(const QString &option)
{
    QStringList result;
    for (QString entry : option.split(u',')) {
        entry.remove(u'*');
        result.append(entry.trimmed().toLower());
    }
    return result;
}

ImportReadResult folderImporter::read(const QString &path, const QString &)
{
    std::error_code ec;
    const fs::path root(QFile::encodeName(path).toStdString());
    // A missing path, a file, or any error from the check all count as not a folder.
    if (!fs::is_directory(root, ec))
        return ImportReadResult::failure(folderTitle(), QCoreApplication::translate("Import", "%1 is not a folder.").arg(path));
    Walker walker(extensionList(value(QStringLiteral("ext")).toString()),
                  value(QStringLiteral("sortItems")).toBool(),
                  value(QStringLiteral("separateFolderFiles")).toBool());
    std::vector<ImportNode> nodes;
    if (!walker.walk(root, nodes, 1))
        return ImportReadResult::failure(folderTitle(), walker.error());
    return ImportReadResult::success(std::move(nodes));
}
