/*
 * Fills an empty project from a version 0 archive. Every XML entry is parsed before any model is
 * touched, so a damaged entry leaves the models empty. Table documents (flat data, world, labels,
 * statuses, plots) go cell by cell into their QStandardItemModels through bounds-checked indices.
 * perso.xml becomes characters and their infos, and the outline is loaded from its own entry's
 * bytes. settings.txt is loaded last. Missing entries are listed in `errors`, while a damaged one
 * sets ok to false and names the entry in `error`.
 */
#include "core/storage/legacyreader.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"
#include "core/storage/xmldocument.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QStringDecoder>

#include <libxml/tree.h>

#include <algorithm>

Q_LOGGING_CATEGORY(lcLegacyReader, "pellucidan.storage.legacyreader")

namespace {

// Labels and statuses: the name (with the colour as the cell's icon).
constexpr int labelColumns = 1;

// Returns the first element child of `node` with that name, or null when there is none.
_xmlNode *firstChild(_xmlNode *node, const char *name)
{
    for (_xmlNode *child : XmlDocument::childElements(node)) {
        if (XmlDocument::name(child) == QLatin1String(name))
            return child;
    }
    return nullptr;
}

// Declared ahead because readTableRows() uses it and it is defined further down.
QString cellText(_xmlNode *colNode, bool *present = nullptr);

// An index attribute: a whole number, or -1 when it is anything else.
int indexAttribute(_xmlNode *node, const char *name)
{
    bool ok = false;
    // Blanks around the number are allowed: " 3 " gives 3, while "-1", "x" or a number too large
    // for an int all give -1, which the caller refuses.
    const int value = XmlDocument::attribute(node, name).trimmed().toInt(&ok);
    return ok && value >= 0 ? value : -1;
}

// Every index is checked against the table it indexes before a cell is touched: a row is an
// existing row or the next one, a column one of the table's columns. So nothing a document
// declares can make us allocate more than the document itself describes.
bool readTableRows(QStandardItemModel *model, QStandardItem *parent, _xmlNode *rowsParent, int columns,
                   QString *error)
{
    for (_xmlNode *rowNode : XmlDocument::childElements(rowsParent)) {
        if (XmlDocument::name(rowNode) != u"row")
            continue;
        // The count is read again for every row, so a row appended by an earlier row widens what
        // the next row may name.
        const int rowCount = parent ? parent->rowCount() : model->rowCount();
        const int row = indexAttribute(rowNode, "row");
        // In a 3-row table, row 3 is accepted and becomes a new fourth row, while row 5 is
        // refused. The quoted attribute is cut to 20 characters to keep the message short.
        if (row < 0 || row > rowCount) {
            *error = QStringLiteral("row \"%1\" is outside the table of %2 rows")
                         .arg(XmlDocument::attribute(rowNode, "row").left(20))
                         .arg(rowCount);
            return false;
        }
        for (_xmlNode *colNode : XmlDocument::childElements(rowNode)) {
            if (XmlDocument::name(colNode) != u"col")
                continue;
            const int column = indexAttribute(colNode, "col");
            if (column < 0 || column >= columns) {
                *error = QStringLiteral("column \"%1\" is outside the table of %2 columns")
                             .arg(XmlDocument::attribute(colNode, "col").left(20))
                             .arg(columns);
                return false;
            }
            // A cell the header did not create, or one at a nested level, is made here.
            QStandardItem *cell = parent ? parent->child(row, column) : model->item(row, column);
            if (!cell) {
                cell = new QStandardItem;
                if (parent)
                    parent->setChild(row, column, cell);
                else
                    model->setItem(row, column, cell);
            }
            bool present = false;
            const QString text = cellText(colNode, &present);
            // Only text the cell really has replaces the cell's text; a cell with only blanks
            // before its nested rows keeps what it had.
            if (present)
                cell->setText(text);
            if (XmlDocument::hasAttribute(colNode, "color"))
                cell->setIcon(iconFromColorString(XmlDocument::attribute(colNode, "color")));
            // Recursion is bounded by the parser's nesting limit.
            if (!readTableRows(model, cell, colNode, columns, error))
                return false;
        }
    }
    return true;
}

// `ownColumns` is the number of columns the program's model has: header labels beyond it
// describe nothing we read, and are not allowed to size the table.
bool readTableDocument(QStandardItemModel *model, XmlDocument &doc, int ownColumns, QString *error)
{
    _xmlNode *header = firstChild(doc.root(), "header");
    // The header's vertical entries give the row count, and its horizontal entries the column
    // count.
    const int rows = int(XmlDocument::childElements(firstChild(header, "vertical")).size());
    const int headerColumns = int(XmlDocument::childElements(firstChild(header, "horizontal")).size());
    // Example: 5 horizontal header labels and ownColumns 3 make rows of 3 empty cells. Data
    // columns are then checked against ownColumns, not against the header.
    const int columns = std::min(headerColumns, ownColumns);
    for (int row = 0; row < rows; ++row) {
        QList<QStandardItem *> cells;
        for (int column = 0; column < columns; ++column)
            cells.append(new QStandardItem);
        model->appendRow(cells);
    }
    return readTableRows(model, nullptr, firstChild(doc.root(), "data"), ownColumns, error);
}

// The cell's own text: the text before its first nested row. Blanks that only indent the nested
// rows of a pretty-printed document are not text.
QString cellText(_xmlNode *colNode, bool *present)
{
    QString text;
    bool found = false;
    bool hasChildren = false;
    // Only the text and CDATA children before the first element count.
    for (_xmlNode *child = colNode->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            hasChildren = true;
            break;
        }
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            text += QString::fromUtf8(reinterpret_cast<const char *>(child->content));
            found = true;
        }
    }
    // Trailing blanks are dropped only in front of nested rows: "Name\n    <row…>" gives "Name",
    // and a cell holding only blanks before its rows has no text. A cell without nested rows keeps
    // its text as written, blanks included.
    if (hasChildren) {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        text.truncate(end);
        found = found && !text.isEmpty();
    }
    if (present)
        *present = found;
    return text;
}

bool hasText(_xmlNode *colNode)
{
    bool present = false;
    cellText(colNode, &present);
    return present;
}

void readCharacters(characterModel *model, XmlDocument &doc)
{
    for (_xmlNode *rowNode : XmlDocument::childElements(firstChild(doc.root(), "data"))) {
        if (XmlDocument::name(rowNode) != u"row")
            continue;
        // Each row of the data becomes one new character, whatever its columns hold.
        Character *character = model->addCharacter();
        for (_xmlNode *colNode : XmlDocument::childElements(rowNode)) {
            if (XmlDocument::name(colNode) != u"col")
                continue;
            // QString::toInt() gives 0 for a value that is not a number, so such a col attribute
            // reads as column 0; the range check below keeps out the other values.
            const int column = XmlDocument::attribute(colNode, "col").toInt();
            if (hasText(colNode) && column >= 0 && column < Enums::Character::infos)
                character->setData(column, cellText(colNode));
            if (XmlDocument::hasAttribute(colNode, "color"))
                character->setColor(QColor(XmlDocument::attribute(colNode, "color")));
            // Nested rows are the infos: column 11 the description, 12 the value.
            for (_xmlNode *infoRow : XmlDocument::childElements(colNode)) {
                if (XmlDocument::name(infoRow) != u"row")
                    continue;
                QString description;
                QString value;
                for (_xmlNode *infoCol : XmlDocument::childElements(infoRow)) {
                    const int infoColumn = XmlDocument::attribute(infoCol, "col").toInt();
                    if (infoColumn == 11)
                        description = cellText(infoCol);
                    else if (infoColumn == 12)
                        value = cellText(infoCol);
                }
                // Every nested row adds an info, even when both its parts are empty.
                model->addCharacterInfo(character->ID(), description, value);
            }
        }
    }
}

} // namespace

LegacyReadResult readLegacyProject(Project &project, const ZipEntries &entries)
{
    LegacyReadResult result;
    QHash<QString, QByteArray> files;
    // Entry names are cleaned, so "./outline.xml" is found as "outline.xml".
    for (const auto &[name, content] : entries)
        files.insert(QDir::cleanPath(name), content);

    // The documents are handled in this fixed order, with the outline last, after the tables.
    static const char *const order[] = {"flatModel.xml", "perso.xml", "world.xml", "labels.xml",
                                        "status.xml", "plots.xml", "outline.xml"};
    // Parse everything first: a damaged entry stops the load before any model is filled.
    QHash<QString, std::shared_ptr<XmlDocument>> docs;
    for (const char *name : order) {
        const QString key = QString::fromLatin1(name);
        if (!files.contains(key))
            continue;
        QString error;
        // The outline holds every text and may legitimately be very large.
        auto doc = XmlDocument::parse(files.value(key), &error, key == u"outline.xml");
        if (!doc) {
            result.ok = false;
            result.error = QStringLiteral("%1 is not valid XML (%2)").arg(key, error);
            return result;
        }
        docs.insert(key, std::shared_ptr<XmlDocument>(doc.release()));
    }
    QString settingsText;
    const bool hasSettings = files.contains(QStringLiteral("settings.txt"));
    if (hasSettings) {
        // Strict decoding: invalid UTF-8 stops the load before any model is filled, just like a
        // damaged XML entry.
        QStringDecoder decoder(QStringDecoder::Utf8);
        settingsText = decoder.decode(files.value(QStringLiteral("settings.txt")));
        if (decoder.hasError()) {
            result.ok = false;
            result.error = QStringLiteral("settings.txt is not valid UTF-8 text");
            return result;
        }
    }
    if (files.contains(QStringLiteral("settings.pickle")))
        qCInfo(lcLegacyReader) << "The settings.pickle entry is an old kind of settings file that is no longer"
                                  " read; it can be deleted.";

    for (const char *name : order) {
        const QString key = QString::fromLatin1(name);
        // An entry missing from the archive is reported in `errors`, and the load goes on without
        // it.
        const auto doc = docs.value(key);
        if (!doc) {
            result.errors.append(key);
            continue;
        }
        QString tableError;
        bool tableOk = true;
        // perso.xml produces no table error, because readCharacters() accepts whatever rows it
        // finds.
        if (key == u"flatModel.xml")
            tableOk = readTableDocument(project.mdlFlatData(), *doc, Enums::FlatInfo::count, &tableError);
        else if (key == u"perso.xml")
            readCharacters(project.mdlCharacter(), *doc);
        else if (key == u"world.xml")
            tableOk = readTableDocument(project.mdlWorld(), *doc, Enums::World::count, &tableError);
        else if (key == u"labels.xml")
            tableOk = readTableDocument(project.mdlLabels(), *doc, labelColumns, &tableError);
        else if (key == u"status.xml")
            tableOk = readTableDocument(project.mdlStatus(), *doc, labelColumns, &tableError);
        else if (key == u"plots.xml")
            tableOk = readTableDocument(project.mdlPlots(), *doc, Enums::Plot::count, &tableError);
        if (!tableOk) {
            result.ok = false;
            result.error = QStringLiteral("%1 cannot be read (%2)").arg(key, tableError);
            return result;
        }
        if (key == u"outline.xml") {
            // The outline is loaded from the entry's raw bytes; the parse above only served to
            // check them.
            const OutlineXmlResult loaded = project.mdlOutline()->loadFromXML(files.value(key));
            if (!loaded.ok) {
                result.ok = false;
                result.error = QStringLiteral("outline.xml cannot be read (%1)").arg(loaded.error);
                return result;
            }
        }
    }
    // Settings come last, so a damaged settings.txt fails the load after the models have already
    // been filled.
    if (!hasSettings) {
        result.errors.append(QStringLiteral("settings.txt"));
    } else {
        const auto loaded = settings().load(settingsText);
        if (!loaded.ok) {
            result.ok = false;
            result.error = QStringLiteral("settings.txt is damaged (%1)").arg(loaded.error);
        }
    }
    return result;
}
