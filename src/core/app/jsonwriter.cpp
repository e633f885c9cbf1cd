/*
 * Serialises a QJsonValue into ASCII JSON text that comes out the same for the same value.
 * toSortedAsciiJson starts writeValue at level 0, and writeValue recurses by value type. Object
 * keys are sorted with codePointLess, every string and key is escaped by writeString, and every
 * non-integer number is laid out by formatDouble. All text is appended to one QString passed down
 * the recursion. The indent width stays fixed while the level grows by one per nested container.
 */
#include "core/app/jsonwriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// Code-point order: differs from UTF-16 order only between surrogates and U+E000..U+FFFF.
bool codePointLess(const QString &a, const QString &b)
{
    // Comparing UCS-4 lists keeps a surrogate pair as one value. U+FF01 sorts before U+1F600 here,
    // though in UTF-16 its unit 0xFF01 is above the pair's first unit 0xD83D.
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

void writeString(QString &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out += u'"';
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (c >= 0x20 && c <= 0x7e) {
                out += ch;
            } else {
                out += QLatin1String("\\u");
                out += QLatin1Char(hex[(c >> 12) & 0xf]);
                out += QLatin1Char(hex[(c >> 8) & 0xf]);
                out += QLatin1Char(hex[(c >> 4) & 0xf]);
                out += QLatin1Char(hex[c & 0xf]);
            }
        }
    }
    out += u'"';
}

QString formatDouble(double d)
{
    if (!std::isfinite(d))
        return QStringLiteral("null"); // JSON has no infinities; null keeps the text valid
    // Shortest digits that read back to the same double, laid out the usual way: plain
    // notation from 1e-4 up to 1e16, exponent notation outside it.
    const QString e = QString::number(d, 'e', QLocale::FloatingPointShortest);
    // The split works on the 'e' form. "1.2345e+02" gives mantissa "1.2345", exponent 2 and digits
    // "12345", so the plain branch writes "123.45".
    const qsizetype ePos = e.indexOf(u'e');
    QString mantissa = e.left(ePos);
    const int exponent = e.mid(ePos + 1).toInt();
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    QString digits = mantissa;
    digits.remove(u'.');
    QString result;
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            // A negative exponent in range puts -exponent-1 zeros after the point: "1.2e-04"
            // becomes "0." + "000" + "12" = "0.00012".
            result = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
        } else if (digits.size() <= exponent + 1) {
            // When there are too few digits to reach the point, they are padded and ".0" is added,
            // so 100 ("1e+02") is written "100.0".
            result = digits + QString(exponent + 1 - digits.size(), u'0') + QStringLiteral(".0");
        } else {
            result = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
        }
    } else {
        // From 1e16 up or below 1e-4, the exponent keeps a sign and at least two digits: 1e16
        // becomes "1e+16", and 1.5e-5 becomes "1.5e-05".
        result = digits.left(1);
        if (digits.size() > 1)
            result += u'.' + digits.mid(1);
        result += u'e';
        result += exponent < 0 ? u'-' : u'+';
        result += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    return negative ? u'-' + result : result;
}

void writeValue(QString &out, const QJsonValue &value, int indent, int level)
{
    const bool pretty = indent >= 0;
    const auto newline = [&](int depth) {
        if (pretty) {
            out += u'\n';
            out += QString(depth * indent, u' ');
        }
    };
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += QLatin1String("null");
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? QLatin1String("true") : QLatin1String("false");
        break;
    case QJsonValue::Double: {
        // Values stored as integers come back from toVariant as LongLong and are written as plain
        // digits; every other number goes through formatDouble.
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            out += QString::number(v.toLongLong());
        else
            out += formatDouble(value.toDouble());
        break;
    }
    case QJsonValue::String:
        writeString(out, value.toString());
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        // Empty containers return early, so no newline or indent appears between the brackets.
        if (array.isEmpty()) {
            out += QLatin1String("[]");
            break;
        }
        out += u'[';
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += pretty ? QLatin1String(",") : QLatin1String(", ");
            newline(level + 1);
            writeValue(out, array.at(i), indent, level + 1);
        }
        // The closing bracket goes on its own line at the container's depth; indent 0 still breaks
        // lines, just without blanks.
        newline(level);
        out += u']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.isEmpty()) {
            out += QLatin1String("{}");
            break;
        }
        QStringList keys = object.keys();
        std::sort(keys.begin(), keys.end(), codePointLess);
        out += u'{';
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (i > 0)
                out += pretty ? QLatin1String(",") : QLatin1String(", ");
            newline(level + 1);
            writeString(out, keys.at(i));
            out += QLatin1String(": ");
            writeValue(out, object.value(keys.at(i)), indent, level + 1);
        }
        newline(level);
        out += u'}';
        break;
    }
    }
}

} // namespace

QString toSortedAsciiJson(const QJsonValue &value, int indent)
{
    QString out;
    writeValue(out, value, indent, 0);
    return out;
}
