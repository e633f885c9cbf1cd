/*
 * Turns stored HTML into plain text. It first tries the converter installed by setConverter, and
 * otherwise parses the HTML with QTextDocument and joins its blocks.
 */
#include "core/storage/htmltext.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace htmlText {

namespace {
Converter g_converter = nullptr;
}

void setConverter(Converter converter)
{
    g_converter = converter;
}

QString toPlainText(const QString &html)
{
    if (g_converter) {
        if (const std::optional<QString> converted = g_converter(html))
            return *converted;
    }
    QTextDocument document;
    document.setHtml(html);
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    // A blank line separates the blocks, so two blocks "a" and "b" give "a\n\nb".
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace htmlText
