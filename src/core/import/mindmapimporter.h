#pragma once

#include "core/import/abstractimporter.h"

// Mind maps: every node an item, its rich content the notes (or the title), tips texts or folders.
class mindMapImporter : public abstractImporter
{
public:
    mindMapImporter();

    QString name() const override { return QStringLiteral("Mind Map"); }
    QString fileFormat() const override { return QStringLiteral("Mind map Files (*.mm)"); }
    QString icon() const override { return QStringLiteral("text-x-opml+xml"); }
    bool isValid() const override { return true; }

    ImportReadResult read(const QString &path, const QString &parentTitle) override;
    ImportReadResult readBytes(const QByteArray &data, const char *encoding) const;
};
