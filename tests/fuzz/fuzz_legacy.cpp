// One entry of a legacy archive: the first byte chooses which, the rest is its content.

#include "fuzzsupport.h"

#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/legacyreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::ensureApplication();
    static const char *const entries[] = {"flatModel.xml", "perso.xml", "world.xml",  "labels.xml",
                                          "status.xml",    "plots.xml", "outline.xml", "settings.txt"};
    const char *name = entries[data[0] % (sizeof entries / sizeof *entries)];
    settings().reset();
    Project project;
    readLegacyProject(project, {{QString::fromLatin1(name), fuzz::bytes(data + 1, size - 1)}});
    return 0;
}
