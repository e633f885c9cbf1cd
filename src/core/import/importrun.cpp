/*
 * Carries out one import into the outline. It asks the importer to read the input into a node
 * tree, reshapes that tree according to the general settings and checks the resulting depth. Only
 * then does it build outline items and insert them under the chosen folder in a single call.
 * Nothing touches the model until every check has passed, so a failure leaves the outline
 * unchanged. The result carries either the created items or an error title, message and detail.
 */
#include "core/import/importrun.h"

#include "core/import/abstractimporter.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int kLongTitle = 32;

void trimTitles(std::vector<ImportNode> &nodes)
{
    for (ImportNode &node : nodes) {
        // Recursive, so every title in the tree ends up at most kLongTitle code points long.
        node.title = trimmedImportTitle(node.title);
        trimTitles(node.children);
    }
}

// Texts holding the mark become one text per piece, the copies after the original in the same
// folder, titled "<title>_2", "<title>_3"…; the copies are not split again.
void splitTexts(std::vector<ImportNode> &nodes, const QString &mark)
{
    std::vector<ImportNode> result;
    result.reserve(nodes.size());
    for (ImportNode &node : nodes) {
        splitTexts(node.children, mark);
        if (!node.isText || mark.isEmpty() || !node.text.contains(mark)) {
            result.push_back(std::move(node));
            continue;
        }
        // With mark "\n---\n", a text "Ch" holding "a\n---\nb\n---\nc" becomes "Ch" with "a", then
        // "Ch_2" with "b" and "Ch_3" with "c".
        const QStringList pieces = node.text.split(mark);
        const QString title = node.title;
        node.text = pieces.first();
        // base is taken after the original's text has been cut, so each copy matches the original
        // in every field except its title and text.
        ImportNode base = node;
        result.push_back(std::move(node));
        for (qsizetype k = 1; k < pieces.size(); ++k) {
            ImportNode copy = base;
            copy.title = title + u'_' + QString::number(k + 1);
            copy.text = pieces.at(k);
            result.push_back(std::move(copy));
        }
    }
    nodes = std::move(result);
}

std::unique_ptr<outlineItem> build(const ImportNode &node, QList<outlineItem *> &created)
{
    auto item = std::make_unique<outlineItem>(
        nullptr, node.title, node.isText ? QStringLiteral("md") : QStringLiteral("folder"));
    // Empty text and notes are left unset on the item rather than stored.
    if (!node.text.isEmpty())
        item->setData(Enums::Outline::text, node.text);
    if (!node.notes.isEmpty())
        item->setData(Enums::Outline::notes, node.notes);
    // created collects every item in tree order, parent before children; the item tree still owns
    // them.
    created.append(item.get());
    for (const ImportNode &child : node.children)
        item->appendChild(build(child, created));
    return item;
}

int depthOf(const outlineItem *item)
{
    int depth = 0;
    // Counts the ancestors below the root: the root gives 0, and an item directly under it gives
    // 1.
    for (const outlineItem *p = item; p && p->parent(); p = p->parent())
        ++depth;
    return depth;
}

} // namespace

QString GeneralImportSettings::splitMarkFromField(const QString &field)
{
    // An empty field means the default mark; typed backslash-n and backslash-t become a newline
    // and a tab.
    QString mark = field.isEmpty() ? QStringLiteral("\\n---\\n") : field;
    mark.replace(QLatin1String("\\n"), QLatin1String("\n"));
    mark.replace(QLatin1String("\\t"), QLatin1String("\t"));
    return mark;
}

QString trimmedImportTitle(const QString &title)
{
    const QList<uint> points = title.toUcs4();
    // Counting code points keeps a surrogate pair from being cut in half; a 40-character title
    // keeps its first 32.
    if (points.size() <= kLongTitle)
        return title;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), kLongTitle);
}

ImportRunResult runImport(outlineModel *model, abstractImporter &importer, const QString &path,
                          const GeneralImportSettings &settings)
{
    ImportRunResult result;
    const auto fail = [&result](const QString &title, const QString &message, const QString &detail) {
        result.errorTitle = title;
        result.error = message;
        result.detail = detail;
        return result;
    };
    // The ID "0" stands for the invisible root; any other ID must name an existing folder.
    outlineItem *parent = settings.importUnderID == u"0" ? model->rootItem()
                                                         : model->getItemByID(settings.importUnderID);
    if (!parent || !parent->isFolder())
        return fail(QCoreApplication::translate("Import", "Import"),
                    QCoreApplication::translate("Import", "There is no folder with the ID %1 to import under.").arg(settings.importUnderID),
                    QString());

    // Text before the first heading is named after the folder it lands in: the new top
    // folder, or the chosen one; under the invisible root, after the file.
    const QString landsIn = settings.topLevelFolder ? QFileInfo(path).fileName()
                            : parent == model->rootItem() ? QFileInfo(path).completeBaseName()
                                                          : parent->title();
    ImportReadResult read = importer.read(path, landsIn);
    if (!read.ok)
        return fail(read.errorTitle, read.error, read.detail);

    std::vector<ImportNode> nodes = std::move(read.nodes);
    if (settings.topLevelFolder) {
        ImportNode top(QFileInfo(path).fileName());
        top.children = std::move(nodes);
        nodes.clear();
        nodes.push_back(std::move(top));
    }
    // Trimming runs before splitting, so the "_2" and "_3" suffixes are appended to titles that
    // are already trimmed.
    if (settings.trimLongTitles)
        trimTitles(nodes);
    if (settings.splitScenes)
        splitTexts(nodes, settings.splitMark);

    // Measured after wrapping and splitting, so the check covers the tree that will actually be
    // inserted; e.g. under a folder at depth 3, a tree 62 levels deep gives 65 and is refused.
    if (depthOf(parent) + importnode::depth(nodes) > kMaxImportDepth)
        return fail(QCoreApplication::translate("Import", "Import"),
                    QCoreApplication::translate("Import", "The import would nest items more than %1 levels deep; nothing was "
                             "imported.").arg(kMaxImportDepth),
                    QString());

    std::vector<std::unique_ptr<outlineItem>> items;
    for (const ImportNode &node : nodes)
        items.push_back(build(node, result.items));
    // An empty tree inserts nothing and still succeeds. If insertion fails, the collected pointers
    // are dropped and the built items are destroyed along with items.
    if (!items.empty()
        && !model->insertItems(items, parent->childCount(), model->indexFromItem(parent))) {
        result.items.clear();
        return fail(QCoreApplication::translate("Import", "Import"), QCoreApplication::translate("Import", "The items could not be added to the outline."),
                    QString());
    }
    result.ok = true;
    return result;
}
