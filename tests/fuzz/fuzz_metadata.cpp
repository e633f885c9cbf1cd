// Metadata text: the entry parser, and the same bytes read as info, character and outline files.

#include "fuzzsupport.h"

#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/metadatatext.h"
#include "core/storage/projectreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    // The input is decoded as UTF-8 and parsed as one metadata document.
    const MetaDocument doc = parseMMDFile(QString::fromUtf8(input));
    const MetaEntries map = doc.asMap();
    // Each parsed entry is formatted back, with 15 as the third argument, and parsed again, so the
    // formatter's own output goes through the parser.
    for (const auto &[name, value] : map)
        parseMMDFile(formatMetaData(name, value, 15));
    doc.value(QStringLiteral("ID"));

    settings().reset();
    Project project;
    // The same bytes stand for five members at once: info, summary, a character, a Markdown
    // outline text and a folder's description.
    readProjectMembers(project,
                       {{QStringLiteral("infos.txt"), input},
                        {QStringLiteral("summary.txt"), input},
                        {QStringLiteral("characters/0-a.txt"), input},
                        {QStringLiteral("outline/0-a.md"), input},
                        {QStringLiteral("outline/1-b/folder.txt"), input}},
                       true);
    return 0;
}
