#pragma once

#include <QCoreApplication>
#include <QString>

// Text helpers shared by the reference builders and the information pages.
namespace references::text {

inline QString tr(const char *source)
{
    return QCoreApplication::translate("references", source);
}

// Fills the first "{}" of a translated text; the value is taken literally.
inline QString fill(QString text, const QString &value)
{
    const qsizetype at = text.indexOf(QLatin1String("{}"));
    if (at >= 0)
        text.replace(at, 2, value);
    return text;
}

// A link whose target and text are escaped for HTML.
inline QString link(const QString &target, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace references::text
