#pragma once

#include <QString>

#include <optional>

// Texts that older versions stored as HTML are read as plain text. The converter that knows
// pandoc belongs to the compile area, above storage: the programs install it at start. Without
// it, or when it fails, Qt's rich-text engine serves, with the paragraphs kept apart.
namespace htmlText {

// nullopt when the conversion failed.
using Converter = std::optional<QString> (*)(const QString &html);

void setConverter(Converter converter);
QString toPlainText(const QString &html);

} // namespace htmlText
