/*
 * Helpers shared by the import tests: a one-line rendering of an outline subtree for comparing
 * structure, a file writer that reports short writes, and a wrapper that runs an importer into a
 * model with default settings unless given others.
 */
#pragma once

#include "core/import/abstractimporter.h"
#include "core/import/importrun.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

#include <QFile>
#include <QString>

// The outline under `item` in one line: "A/[A* B*] C/[]" — a slash marks a folder, a star a text.
inline QString outlineShape(const outlineItem *item)
{
    QStringList parts;
    for (const outlineItem *child : item->children()) {
        QString part = child->title() + (child->isFolder() ? QStringLiteral("/") : QStringLiteral("*"));
        if (child->isFolder())
            part += u'[' + outlineShape(child) + u']';
        parts.append(part);
    }
    return parts.join(u' ');
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline ImportRunResult importFile(outlineModel &model, abstractImporter &importer, const QString &path,
                                  const GeneralImportSettings &settings = GeneralImportSettings())
{
    return runImport(&model, importer, path, settings);
}
