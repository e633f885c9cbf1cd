#pragma once

#include "core/import/abstractimporter.h"

// Headings become nested folders, the text between them texts.
class markdownImporter : public abstractImporter
{
public:
    markdownImporter();

    QString name() const override { return QStringLiteral("Markdown"); }
    QString fileFormat() const override { return QStringLiteral("Markdown files (*.md *.txt *)"); }
    QString icon() const override { return QStringLiteral("text-x-markdown"); }
    bool isValid() const override { return true; }

    ImportReadResult read(const QString &path, const QString &parentTitle) override;
    // The same on a text already in memory (what pandoc converted).
    static ImportReadResult readText(const QString &text, const QString &parentTitle);
};
