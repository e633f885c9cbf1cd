#include "core/app/atomicfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcAtomicFile, "pellucidan.app.atomicfile")

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const auto fail = [&path](const QString &reason) {
        const QString error = QCoreApplication::translate("atomicfile", "Cannot write %1: %2")
                                  .arg(path, reason);
        qCWarning(lcAtomicFile).noquote() << error;
        return WriteResult{false, error};
    };
    if (path.isEmpty())
        return fail(QCoreApplication::translate("atomicfile", "no file name"));

    QSaveFile file(path);
    // No direct-write fallback: without a temporary file beside it the target could be torn.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit()) // fsyncs, then renames over the target
        return fail(file.errorString());
    return WriteResult{true, QString()};
}
