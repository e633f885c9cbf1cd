/*
 * Turns version data a library reports into display text, giving "N/A" when there is none.
 */
#include "core/app/libraryversion.h"

QString versionTupleToString(const QVariantList &parts)
{
    if (parts.isEmpty())
        return QStringLiteral("N/A");
    QString text = parts.first().toString();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QVariant &part = parts.at(i);
        // Only integer variants count as numbers; the first element is written as it is, whatever
        // its type.
        const bool number = part.typeId() == QMetaType::Int || part.typeId() == QMetaType::LongLong ||
                            part.typeId() == QMetaType::UInt || part.typeId() == QMetaType::ULongLong;
        text += (number ? u'.' : u'-') + part.toString();
    }
    return text;
}

QString versionOrNotAvailable(const char *text)
{
    return text && *text ? QString::fromLatin1(text) : QStringLiteral("N/A");
}
