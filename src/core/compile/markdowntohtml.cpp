/*
 * Wraps cmark-gfm: converts Markdown through UTF-8 with the default options, releases the returned
 * C string with free, and reports the runtime and build-time versions of the library.
 */
#include "core/compile/markdowntohtml.h"

#include <QByteArray>
#include <QString>

#include <cmark-gfm.h>

#include <cstdlib>
#include <memory>

QString markdownToHtml(const QString &markdown)
{
    const QByteArray utf8 = markdown.toUtf8();
    std::unique_ptr<char, decltype(&std::free)> html(
        cmark_markdown_to_html(utf8.constData(), size_t(utf8.size()), CMARK_OPT_DEFAULT), &std::free);
    // A null result from the library gives an empty string.
    return html ? QString::fromUtf8(html.get()) : QString();
}

bool markdownToHtmlAvailable()
{
    return true;
}

LibraryVersion markdownLibraryVersion()
{
    return {QStringLiteral("cmark-gfm"), versionOrNotAvailable(cmark_version_string()),
            QStringLiteral(CMARK_GFM_VERSION_STRING)};
}
