/*
 * Supplies the program's version as a fixed text that is returned unchanged on every call.
 */
#include "core/app/version.h"

#include <QString>

QString getVersion()
{
    return QStringLiteral("0.16.1-5a10925");
}
