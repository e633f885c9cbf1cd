// A project folder: the input is a list of files ("path" 0x01 bytes, records ended by 0x00),
// written beside a marker, then loaded, saved and loaded again as the program does.

#include "fuzzsupport.h"

#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectformat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("P"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile marker(root.filePath(QStringLiteral("P.plq")));
    if (!marker.open(QIODevice::WriteOnly) || marker.write("1") != 1)
        return 0;
    marker.close();

    const QList<QByteArray> records = fuzz::bytes(data, size).split('\0');
    int written = 0;
    for (const QByteArray &record : records) {
        const qsizetype split = record.indexOf('\x01');
        if (split <= 0 || ++written > 64)
            continue;
        const QString path = QString::fromUtf8(record.left(split));
        // Only paths inside the folder: the harness itself must never write elsewhere.
        if (!projectFormat::isSafeRelativePath(path) || path.size() > 200)
            continue;
        const QString full = folder + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        if (file.open(QIODevice::WriteOnly))
            file.write(record.mid(split + 1));
    }

    settings().reset();
    Project project;
    const ProjectLoadResult loaded = loadProject(project, marker.fileName());
    if (!loaded.opened)
        return 0;
    saveProject(project, false, ClashPolicy::MoveAside, OutsideChangePolicy::Overwrite);
    settings().reset();
    Project again;
    loadProject(again, marker.fileName());
    return 0;
}
