// The item XML form: one item, the whole outline, and outline data on the clipboard or in a drop.

#include "fuzzsupport.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"

#include <QMimeData>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    settings().reset();
    if (auto item = outlineItem::fromXML(input))
        item->toXML();

    Project project;
    if (project.mdlOutline()->loadFromXML(input).ok)
        project.mdlOutline()->saveToXML();

    const QStringList formats = project.mdlOutline()->mimeTypes();
    for (const QString &format : formats) {
        QMimeData typed;
        typed.setData(format, input);
        project.mdlOutline()->decodeMimeData(&typed);
    }
    return 0;
}
