/*
 * Turns the models of a Project into a ProjectContent: the member files of the project on disk,
 * each a path and its bytes, plus the renames of files whose items or characters got a new path,
 * the members that could not be produced, and their errors. buildProjectContent adds the fixed
 * members first, then one per character, then walks the outline tree recursively, then revisions,
 * world, plots, settings and history. Each stored outline item and each character is paired with
 * its new path in the content. applyLastPaths copies those pairs onto the objects; until it runs,
 * the next build still compares against the old paths and asks for the same renames again.
 */
#include "core/storage/projectwriter.h"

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
#include "core/settings/settings.h"
#include "core/stats/projecthistory.h"
#include "core/storage/metadatatext.h"
#include "core/storage/projectformat.h"
#include "core/storage/xmldocument.h"

#include <QHash>
#include <QLoggingCategory>
#include <QStandardItemModel>

Q_LOGGING_CATEGORY(lcProjectWriter, "pellucidan.storage.projectwriter")

namespace {

namespace O = Enums::Outline;

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// The text form of a stored value; empty for values the files leave out (empty, null, 0).
bool isBlankValue(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return true;
    // Numbers and booleans are blank when they convert to zero, so a false flag is left out of the
    // file just as a 0 is; every other type is blank when its text is empty.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return value.toDouble() == 0.0;
    default:
        return toString(value).isEmpty();
    }
}

QString valueText(const QVariant &value)
{
    // Booleans are written as True or False rather than in the form toString gives.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = value.toDouble();
        // A whole double loses its decimals: 3.0 becomes "3". Any other value keeps 17 significant
        // digits so that it reads back as the same double; 2.5 stays "2.5".
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    return toString(value);
}

// The items of revisions.xml whose files were not loaded go back beside the others, unless an
// item of the outline holds their ID now.
QByteArray withUnloadedRevisions(const QByteArray &xml, Project &project)
{
    // Each unloaded revision element whose ID no outline item claims is kept, indented by two
    // spaces, on a line of its own.
    QByteArray kept;
    for (const auto &[id, element] : std::as_const(project.unloadedRevisions())) {
        if (!project.mdlOutline()->getItemByID(id))
            kept += "  " + element + "\n";
    }
    if (kept.isEmpty())
        return xml;
    static constexpr QByteArrayView close("</outlineItem>");
    QByteArray out;
    const qsizetype closing = xml.lastIndexOf(close);
    // Used only when nothing but whitespace follows the last closing tag; the kept elements go
    // just before that tag, inside the root.
    if (closing >= 0 && xml.mid(closing + close.size()).trimmed().isEmpty()) {
        out = xml.left(closing) + kept + xml.mid(closing);
    } else {
        // Otherwise the root may be self-closing: "…/>" is opened into "…>", followed by the kept
        // elements and a closing tag.
        const qsizetype empty = xml.lastIndexOf("/>"); // a root without children
        // Any other shape is returned as it came, and the unloaded revisions are not part of this
        // save.
        if (empty < 0 || !xml.mid(empty + 2).trimmed().isEmpty())
            return xml;
        out = xml.left(empty) + ">\n" + kept + close.toByteArray() + xml.mid(empty + 2);
    }
    QString error;
    // The joined text must still parse; when it does not, the plain XML is written, so the
    // revisions file stays readable and only the unloaded items are left out.
    if (!XmlDocument::parse(out, &error, true)) {
        qCWarning(lcProjectWriter).noquote() << "Cannot keep the revisions of items not loaded:" << error;
        return xml;
    }
    return out;
}

QString infosText(QStandardItemModel *flat)
{
    QString out;
    const QStringList &keys = projectFormat::infoKeys();
    // One line per key whose column in the info row holds more than whitespace; each key is tied
    // to its column by position in the key list.
    for (int column = 0; column < keys.size(); ++column) {
        const QString value = flatData::value(flat, flatData::infoRow, column);
        if (!value.trimmed().isEmpty())
            out += formatMetaData(keys.at(column), value, 15);
    }
    return out;
}

QString summaryText(QStandardItemModel *flat)
{
    QString out;
    const QStringList &keys = projectFormat::summaryKeys();
    for (int column = 0; column < keys.size(); ++column) {
        const QString value = flatData::value(flat, flatData::summaryRow, column);
        if (!value.trimmed().isEmpty())
            out += formatMetaData(keys.at(column), value, 12);
    }
    return out;
}

QString statusText(QStandardItemModel *status)
{
    QString out;
    // Row 0 is never written, and empty rows are skipped, so the file holds one nonempty text per
    // line.
    for (int row = 1; row < status->rowCount(); ++row) {
        const QString text = flatData::value(status, row, 0);
        if (!text.isEmpty())
            out += text + QLatin1Char('\n');
    }
    return out;
}

QString labelsText(QStandardItemModel *labels)
{
    QString out;
    for (int row = 1; row < labels->rowCount(); ++row) {
        const QString text = flatData::value(labels, row, 0);
        if (text.isEmpty())
            continue;
        const QColor color = iconColor(labels->item(row, 0) ? labels->item(row, 0)->icon() : QIcon());
        // A transparent swatch reads as black; it is stored in the eight-digit transparent form.
        const bool transparent = !color.isValid() || color.alpha() == 0 || color == QColor(Qt::black);
        out += text + QLatin1Char(':');
        // Names are padded with spaces to 20 characters before the colour: "Draft" gets 15 spaces
        // after its colon, and a name of 20 or more characters gets none.
        if (text.size() < 20)
            out += QString(20 - text.size(), QLatin1Char(' '));
        // A label with no icon gives an invalid colour and is also written in the transparent
        // form.
        out += (transparent ? QStringLiteral("#00000000") : color.name(QColor::HexRgb)) + QLatin1Char('\n');
    }
    return out;
}

QString characterText(const Character *character)
{
    QString out;
    for (const auto &[column, name] : projectFormat::characterFields()) {
        const QVariant data = character->data(column);
        // Boolean fields go through valueText so they read True or False; every value is trimmed,
        // and a blank one is left out.
        const QString value = (data.typeId() == QMetaType::Bool ? valueText(data) : toString(data)).trimmed();
        if (!value.isEmpty())
            out += formatMetaData(QString::fromLatin1(name), value, 20);
    }
    // The colour line is always written, unlike the fields above it.
    out += formatMetaData(projectFormat::characterColorKey, character->color().name(QColor::HexRgb), 20);
    // The free-form infos follow, with their description as the key and no check for blank values.
    for (const CharacterInfo &info : character->infos())
        out += formatMetaData(info.description, info.value, 20);
    return out;
}

void writeWorldItem(XmlWriter &xml, const QStandardItem *item)
{
    xml.startElement("outline");
    const QStandardItem *parent = item->parent();
    const QStandardItemModel *model = item->model();
    for (const auto &[column, name] : projectFormat::worldAttributes()) {
        // The world model keeps an item's attributes in the other columns of its row, so each cell
        // is reached through the parent, or through the model for a top-level row.
        const QStandardItem *cell = parent ? parent->child(item->row(), column) : model->item(item->row(), column);
        const QString value = cell ? cell->text() : QString();
        if (!value.isEmpty())
            xml.attribute(name, value);
    }
    // Only column 0 of each child row is an item; the recursion writes one nested outline element
    // for each.
    for (int row = 0; row < item->rowCount(); ++row) {
        if (const QStandardItem *child = item->child(row, 0))
            writeWorldItem(xml, child);
    }
    xml.endElement();
}

QByteArray worldOpml(worldModel *world)
{
    XmlWriter xml;
    xml.startElement("opml");
    xml.attribute("version", QStringLiteral("1.0"));
    xml.startElement("body");
    for (int row = 0; row < world->rowCount(); ++row) {
        if (const QStandardItem *item = world->item(row, 0))
            writeWorldItem(xml, item);
    }
    xml.endElement();
    xml.endElement();
    return xml.finish();
}

QByteArray plotsXml(plotModel *plots)
{
    namespace P = Enums::Plot;
    XmlWriter xml;
    xml.startElement("root");
    for (int row = 0; row < plots->rowCount(); ++row) {
        xml.startElement("plot");
        const QStandardItem *charactersCell = plots->item(row, P::characters);
        const QStandardItem *stepsCell = plots->item(row, P::steps);
        for (const auto &[column, name] : projectFormat::plotAttributes()) {
            const QStandardItem *cell = plots->item(row, column);
            // The characters cell has one child per character ID, and they are joined by commas:
            // children 3 and 7 give "3,7". The attribute is left out when there are none.
            if (column == P::characters) {
                QStringList ids;
                for (int i = 0; charactersCell && i < charactersCell->rowCount(); ++i) {
                    if (const QStandardItem *id = charactersCell->child(i, 0))
                        ids.append(id->text());
                }
                if (!ids.isEmpty())
                    xml.attribute(name, ids.join(QLatin1Char(',')));
                continue;
            }
            // The steps cell's own text is written only when the plot has at least one step.
            if (column == P::steps && (!stepsCell || stepsCell->rowCount() == 0))
                continue;
            const QString value = cell ? cell->text() : QString();
            if (!value.isEmpty())
                xml.attribute(name, value);
        }
        for (int step = 0; stepsCell && step < stepsCell->rowCount(); ++step) {
            xml.startElement("step");
            for (const auto &[column, name] : projectFormat::plotStepAttributes()) {
                const QStandardItem *cell = stepsCell->child(step, column);
                // Step attributes are always written, even when empty, unlike the attributes of
                // the plot itself.
                xml.attribute(name, cell ? cell->text() : QString());
            }
            xml.endElement();
        }
        xml.endElement();
    }
    xml.endElement();
    return xml.finish();
}

// File names come from titles and names, which have no length limit; a file system refuses
// names above 255 bytes, and deep folders add up. The row prefix keeps shortened names unique.
QString fileSlug(const QString &text)
{
    constexpr qsizetype maxSlug = 64;
    return slugify(text).left(maxSlug);
}

QString rowPrefix(int row, int siblings)
{
    // Rows are zero-padded to the digit count of the sibling count: among 12 siblings, row 3
    // becomes "03"; among 9, it stays "3".
    const int digits = int(QString::number(siblings).size());
    return QStringLiteral("%1").arg(row, digits, 10, QLatin1Char('0'));
}

void exportOutlineItem(const outlineItem *parent, const QString &parentPath, ProjectContent &content)
{
    const QList<outlineItem *> children = parent->children();
    QHash<QString, int> titles;
    // Titles are counted first so that only siblings sharing a title get the slugified ID
    // appended, which keeps their paths apart.
    for (const outlineItem *child : children)
        ++titles[child->title()];
    for (qsizetype row = 0; row < children.size(); ++row) {
        outlineItem *item = children.at(row);
        const QString title = item->title();
        const QString slug = titles.value(title) > 1 ? fileSlug(title) + QLatin1Char('-') + slugify(item->ID())
                                                     : fileSlug(title);
        const QString type = item->type();
        const QString path = projectFormat::outlineItemPath(
            parentPath, rowPrefix(int(row), int(children.size())) + QLatin1Char('-') + slug, type == u"md");
        const bool storable = projectFormat::isWritableItemType(type);
        // An item with an empty last path has never been saved, so there is nothing to rename;
        // items the format cannot store never ask for a rename.
        if (storable && !item->lastPath().isEmpty() && item->lastPath() != path) {
            qCDebug(lcProjectWriter).noquote() << "Renaming" << item->lastPath() << "to" << path;
            content.renames.append({item->lastPath(), path});
        }
        if (type == u"folder") {
            // A folder's metadata goes to the member that outlineItemMember builds from its path;
            // it has no text body.
            content.members.append({projectFormat::outlineItemMember(path, true), utf8(outlineToMMD(item))});
        } else if (type == u"md") {
            content.members.append({path, utf8(outlineToMMD(item))});
        } else {
            // The format cannot store this item: its old file stays as it is and the save fails.
            qCWarning(lcProjectWriter).noquote() << QStringLiteral("Unknown type: %1").arg(type);
            // Both the new path and the old file and folder members go into failedMembers. The
            // item is never paired with a path, so its last path stays as it was, and its children
            // are still exported under the new path.
            content.errors.append(QStringLiteral("%1 has a type the project format cannot store: %2").arg(path, type));
            content.failedMembers.insert(path);
            if (!item->lastPath().isEmpty()) {
                content.failedMembers.insert(item->lastPath());
                content.failedMembers.insert(projectFormat::outlineItemMember(item->lastPath(), true));
            }
            exportOutlineItem(item, path, content);
            continue;
        }
        // Only stored items get a path to record in applyLastPaths.
        content.itemPaths.append({item, path});
        exportOutlineItem(item, path, content);
    }
}

} // namespace

QString outlineToMMD(const outlineItem *item)
{
    QString out;
    for (const auto &[column, name] : projectFormat::outlineFields()) {
        // Columns the format does not store are skipped. The compile column is written even when
        // it is blank, so its zero or false value stays explicit in the file.
        if (projectFormat::isUnstoredOutlineColumn(column))
            continue;
        const QVariant value = item->data(column);
        if (column != O::compile && isBlankValue(value))
            continue;
        out += formatMetaData(QString::fromLatin1(name), valueText(value), 15);
    }
    // A blank line separates the header from the body; folders end after it.
    out += QStringLiteral("\n\n");
    if (item->type() != u"folder")
        out += item->text();
    return out;
}

ProjectContent buildProjectContent(Project &project)
{
    ProjectContent content;
    auto &members = content.members;
    // The version member is always the first one, holding "1".
    members.append({projectFormat::versionMember, QByteArrayLiteral("1")});
    members.append({projectFormat::infosMember, utf8(infosText(project.mdlFlatData()))});
    members.append({projectFormat::summaryMember, utf8(summaryText(project.mdlFlatData()))});
    members.append({projectFormat::statusMember, utf8(statusText(project.mdlStatus()))});
    members.append({projectFormat::labelsMember, utf8(labelsText(project.mdlLabels()))});

    characterModel *characters = project.mdlCharacter();
    for (int row = 0; row < characters->count(); ++row) {
        Character *character = characters->character(row);
        // A character's file path comes from its ID and its shortened name, so renaming a
        // character renames its file.
        const QString path = projectFormat::characterMemberPath(character->ID(), fileSlug(character->name()));
        if (!character->lastPath().isEmpty() && character->lastPath() != path)
            content.renames.append({character->lastPath(), path});
        content.characterPaths.append({character, path});
        members.append({path, utf8(characterText(character))});
    }

    exportOutlineItem(project.mdlOutline()->rootItem(), projectFormat::outlineFolder, content);

    // Revisions are written only while the setting keeps them.
    if (settings().revisionsKeep()) {
        const OutlineXmlResult xml = project.mdlOutline()->saveToXML();
        // A revisions file that cannot be produced keeps its old version rather than an empty one.
        if (xml.ok && !xml.data.isEmpty()) {
            members.append({projectFormat::revisionsMember, withUnloadedRevisions(xml.data, project)});
        } else {
            // Marking the member as failed keeps its old file rather than replacing it with an
            // empty one.
            content.failedMembers.insert(projectFormat::revisionsMember);
            content.errors.append(QStringLiteral("revisions.xml could not be produced: %1").arg(xml.error));
        }
    }
    members.append({projectFormat::worldMember, worldOpml(project.mdlWorld())});
    members.append({projectFormat::plotsMember, plotsXml(project.mdlPlots())});
    members.append({projectFormat::settingsMember, utf8(settings().save())});
    // The history member is added only when projectHistory produces one for this project.
    if (const std::optional<QByteArray> history = projectHistory::member(project))
        members.append({projectHistory::memberName(), *history});
    return content;
}

void applyLastPaths(const ProjectContent &content)
{
    // The recorded paths are the ones the next build compares against when it decides on renames.
    for (const auto &[item, path] : content.itemPaths)
        item->setLastPath(path);
    for (const auto &[character, path] : content.characterPaths)
        character->setLastPath(path);
}
