/*
 * Checks toSortedAsciiJson on objects, strings and numbers. Keys must come in code-value order
 * with four-space indentation, and strings must be pure ASCII escapes that read back to the same
 * text. Numbers must be written in their shortest form.
 */
#include "core/app/jsonwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_JsonWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layoutAndOrder()
    {
        const QJsonObject object{{QStringLiteral("b"), QJsonArray{1, QStringLiteral("x")}},
                                 {QStringLiteral("B"), QJsonObject{}},
                                 {QStringLiteral("a"), QJsonArray{}},
                                 {QStringLiteral("_"), QJsonValue::Null}};
        // Keys are ordered by code value: "B" (0x42) before "_" (0x5F), before lower-case "a" and
        // "b". Empty containers stay on one line as {} and [].
        QCOMPARE(toSortedAsciiJson(object),
                 QStringLiteral("{\n    \"B\": {},\n    \"_\": null,\n    \"a\": [],\n    \"b\": [\n"
                                "        1,\n        \"x\"\n    ]\n}"));
        QCOMPARE(toSortedAsciiJson(QJsonObject{}), QStringLiteral("{}"));
    }

    void escapesEverythingOutsideAscii()
    {
        const QString text = QStringLiteral("\u00e9\"\\\n\t\x01") + QString::fromUcs4(U"\U0001F600") + u'\x7f';
        QCOMPARE(toSortedAsciiJson(QJsonValue(text)),
                 QStringLiteral("\"\\u00e9\\\"\\\\\\n\\t\\u0001\\ud83d\\ude00\\u007f\""));
        // And it reads back unchanged.
        const QString json = QStringLiteral("[") + toSortedAsciiJson(QJsonValue(text)) + u']';
        QCOMPARE(QJsonDocument::fromJson(json.toUtf8()).array().first().toString(), text);
    }

    void numbers_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << QJsonValue(600) << "600";
        QTest::newRow("negative whole number") << QJsonValue(-3) << "-3";
        QTest::newRow("fraction") << QJsonValue(60.0 / 7) << "8.571428571428571";
        QTest::newRow("small fraction") << QJsonValue(0.0001) << "0.0001";
        // 0.0001 stays plain but 0.00001 switches to exponent form, with a sign and two digits, as
        // does 1e20.
        QTest::newRow("tiny fraction") << QJsonValue(0.00001) << "1e-05";
        QTest::newRow("half") << QJsonValue(-0.5) << "-0.5";
        QTest::newRow("large double") << QJsonValue(1e20) << "1e+20";
    }
    void numbers()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QCOMPARE(toSortedAsciiJson(value), text);
    }
};

QTEST_GUILESS_MAIN(tst_JsonWriter)
#include "tst_jsonwriter.moc"
