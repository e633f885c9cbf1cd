#pragma once

#include <QString>

class QJsonValue;

// JSON text with keys sorted by code point at every level, `indent` blanks per level (one item
// per line, ": " between key and value) and every non-ASCII character escaped as \uXXXX (UTF-16
// units), so the text is pure ASCII. Empty containers are written "[]" and "{}". Whole numbers
// are written without a fraction, other numbers in their shortest round-trip form.
// indent < 0 writes everything on one line with ", " and ": " separators.
QString toSortedAsciiJson(const QJsonValue &value, int indent = 4);
