// A project archive: unpacked, then read as a version 1 or legacy project as loading does.

#include "fuzzsupport.h"

#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/legacyreader.h"
#include "core/storage/projectreader.h"
#include "core/storage/ziparchive.h"

#include <QHash>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const ZipReadResult archive = readZipArchive(fuzz::bytes(data, size));
    // An archive that fails to unpack ends the run.
    if (!archive.ok)
        return 0;
    settings().reset();
    Project project;
    QHash<QString, QByteArray> files;
    // QHash::insert replaces an existing key, so with duplicate names the later entry wins.
    for (const auto &[name, content] : archive.entries)
        files.insert(name, content);
    // A member named PELLUCIDAN selects the version 1 reader; otherwise the legacy reader gets the
    // unmerged entry list.
    if (files.contains(QStringLiteral("PELLUCIDAN")))
        readProjectMembers(project, files, false);
    else
        readLegacyProject(project, archive.entries);
    return 0;
}
