#pragma once

#include "core/import/abstractimporter.h"

// OPML outlines: elements with children become folders, leaves texts holding their notes.
class opmlImporter : public abstractImporter
{
public:
    QString name() const override { return QStringLiteral("OPML"); }
    QString fileFormat() const override { return QStringLiteral("OPML Files (*.opml *.xml)"); }
    QString icon() const override { return QStringLiteral("text-x-opml+xml"); }
    bool isValid() const override { return true; }

    ImportReadResult read(const QString &path, const QString &parentTitle) override;
    // An OPML document already in memory (what pandoc converted), as UTF-8.
    static ImportReadResult readText(const QString &text);
    static ImportReadResult readBytes(const QByteArray &data, const char *encoding);
};
