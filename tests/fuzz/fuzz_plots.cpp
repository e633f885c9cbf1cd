// The plots.xml member of a project folder or archive.

#include "fuzzsupport.h"

#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/projectreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    settings().reset();
    Project project;
    readProjectMembers(project, {{QStringLiteral("plots.xml"), fuzz::bytes(data, size)}}, true);
    return 0;
}
