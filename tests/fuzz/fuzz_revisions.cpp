// revisions.xml read into a small outline, then an edit, which adds a revision and thins the
// list by the rules.

#include "fuzzsupport.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/projectreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    settings().reset();
    // Both revision switches are turned on before the read, so the edit at the end runs with
    // keeping and smart removal enabled.
    settings().setRevisionsKeep(true);
    settings().setRevisionsSmartRemove(true);
    Project project;
    // Two fixed members, a Markdown text with ID 1 and a folder with ID 2, give the fuzzed
    // revisions.xml items to attach to.
    const QByteArray text = "title:          A\nID:             1\ntype:           md\n\n\nSome words.\n";
    const QByteArray folder = "title:          F\nID:             2\ntype:           folder\n\n\n";
    readProjectMembers(project,
                       {{QStringLiteral("outline/0-A.md"), text},
                        {QStringLiteral("outline/1-F/folder.txt"), folder},
                        {QStringLiteral("revisions.xml"), fuzz::bytes(data, size)}},
                       true);
    // An ID the reader did not produce is skipped rather than dereferenced; the folder is edited
    // as well as the text.
    for (const QString &id : {QStringLiteral("1"), QStringLiteral("2")}) {
        if (outlineItem *item = project.mdlOutline()->getItemByID(id))
            item->setData(Enums::Outline::text, QStringLiteral("Other words."));
    }
    // The whole outline is serialized after the edits, including the revisions read from the
    // input.
    project.mdlOutline()->saveToXML();
    return 0;
}
