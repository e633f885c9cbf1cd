/*
 * Reads and writes two backup settings in the user's QSettings store, opened afresh for each call,
 * and turns stored values into sane typed ones.
 */
#include "core/settings/appsettings.h"

#include <QSettings>

namespace appSettings {

namespace {
QSettings store()
{
    return QSettings(QStringLiteral("pellucidan"), QStringLiteral("pellucidan"));
}

// Settings files keep booleans as text: "false" is false, anything else true.
bool flag(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() != QLatin1String("false") : value.toBool();
}
} // namespace

bool backupOnClose()
{
    return flag(store().value(QStringLiteral("backupOnClose"), true));
}

void setBackupOnClose(bool enabled)
{
    store().setValue(QStringLiteral("backupOnClose"), enabled);
}

int backupCount()
{
    bool ok = false;
    const int count = store().value(QStringLiteral("backupCount"), 10).toInt(&ok);
    // A count that is missing, not a number or below 1 gives 10; larger counts stop at 1000.
    return ok && count >= 1 ? qMin(count, 1000) : 10;
}

void setBackupCount(int count)
{
    store().setValue(QStringLiteral("backupCount"), qBound(1, count, 1000));
}

} // namespace appSettings
