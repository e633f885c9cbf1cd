#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The "name: value" text used by infos.txt, summary.txt, character and outline files.
using MetaEntries = QList<QPair<QString, QString>>;

struct MetaDocument
{
    MetaEntries entries; // in file order, repeated names kept
    QString body;        // what follows the first empty line

    // Entries as a map: a later repeated name replaces the value but keeps the first position.
    MetaEntries asMap() const;
    QString value(const QString &name) const; // last value of that name, or empty
    bool contains(const QString &name) const;
};

// One entry with its value aligned at column tabLength + 1; later lines of a multi-line value
// are indented to the same column.
QString formatMetaData(const QString &name, const QString &value, int tabLength = 10);

// Reads the header entries and the body. An entry that is still open when the text ends without
// an empty line is kept (a hand-edited file without its final line break).
MetaDocument parseMMDFile(const QString &text);
// The same, keeping the text's own buffer for the body (no copy of a long text).
MetaDocument parseMMDFile(QString &&text);

// ASCII letters and digits stay, white space becomes "_", everything else "-".
QString slugify(const QString &text);
