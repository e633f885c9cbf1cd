#pragma once

#include "core/import/abstractimporter.h"

// A folder tree of text files: subfolders become folders, files with a chosen extension texts.
class folderImporter : public abstractImporter
{
public:
    folderImporter();

    QString name() const override { return QStringLiteral("Folder"); }
    QString fileFormat() const override { return QStringLiteral("<<folder>>"); }
    QString icon() const override { return QStringLiteral("folder"); }
    bool isValid() const override { return true; }

    ImportReadResult read(const QString &path, const QString &parentTitle) override;

    // "*.txt, *.md" -> ".txt", ".md"; an empty entry (a trailing comma) stands for no extension.
    static QStringList extensionList(const QString &option);
};
