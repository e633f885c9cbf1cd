#pragma once

#include "core/storage/ziparchive.h"

#include <QString>
#include <QStringList>

class Project;

struct LegacyReadResult
{
    bool ok = true;     // false: an entry is damaged (see error)
    QString error;      // names the entry
    QStringList errors; // entries that are missing
};

// Fills the empty models from a version 0 archive (XML table documents and the outline's XML).
LegacyReadResult readLegacyProject(Project &project, const ZipEntries &entries);
