/*
 * Tests ProjectSettings through the shared settings() object, which is reset before each test.
 * save writes JSON with sorted keys, four-space indentation and ASCII only, holding fixed
 * defaults. load reads JSON text and reports failure through ok and error, fills keys missing from
 * older projects with defaults, and drops unknown keys. It also applies side effects such as the
 * cursor flash time. Further checks cover revision rules with a "null" key, limits on the
 * auto-save delays, colours filled by initDefaultValues, and a key that is saved only once it has
 * been set.
 */
#include "core/settings/settings.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

class tst_Settings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // settings() is one shared object, so without this each test would inherit what the previous
    // one left.
    void init() { settings().reset(); }

    void saveAfterResetHasTheDefaults();
    void saveIsSortedIndentedAndAscii();
    void roundTripIsLossless();
    void revisionRulesWithTheNullKey();
    void olderTextEditorGetsTheMissingDefaults();
    void treeWithoutIconSizeGets24();
    void accentedExclusionIsEscapedAndReadBack();
    void emptyTextChangesNothing();
    void brokenJsonIsReported();
    void cursorBlinkingFollowsTheEditorSetting();
    void initDefaultValuesFillsOnlyEmptyColours();
    void unknownKeysAreNeitherLoadedNorSet();
    void theHighestCharacterIDIsKeptOnlyOnceSet();
    void autoSaveDelaysAreHeldToSaneRanges_data();
    void autoSaveDelaysAreHeldToSaneRanges();
};

void tst_Settings::autoSaveDelaysAreHeldToSaneRanges_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    // Values below one are raised to 1 for both delays.
    QTest::newRow("zero would save without pause") << R"({"autoSaveDelay": 0, "autoSaveNoChangesDelay": 0})" << 1 << 1;
    QTest::newRow("negative values") << R"({"autoSaveDelay": -3, "autoSaveNoChangesDelay": -1})" << 1 << 1;
    // Huge values are capped at 1440 minutes and 3600 seconds; 1e300 is a double far beyond int
    // range, and it still lands on the cap.
    QTest::newRow("huge values would overflow the timers") << R"({"autoSaveDelay": 1e300, "autoSaveNoChangesDelay": 99999999999})" << 1440 << 3600;
    QTest::newRow("ordinary values stay") << R"({"autoSaveDelay": 10, "autoSaveNoChangesDelay": 30})" << 10 << 30;
}

void tst_Settings::autoSaveDelaysAreHeldToSaneRanges()
{
    QFETCH(QString, json);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QVERIFY(settings().load(json).ok);
    QCOMPARE(settings().autoSaveDelay(), minutes);
    QCOMPARE(settings().autoSaveNoChangesDelay(), seconds);
    // The timers multiply these up to milliseconds: that must fit an int.
    QVERIFY(qint64(settings().autoSaveDelay()) * 60 * 1000 <= std::numeric_limits<int>::max());
}

void tst_Settings::saveAfterResetHasTheDefaults()
{
    const QString text = settings().save();
    // Sorting puts autoSave first, and the expected text pins down the four-space indentation and
    // the newline after the opening brace.
    QVERIFY(text.startsWith(QStringLiteral("{\n    \"autoSave\": false,\n")));
    const QStringList lines = text.split(u'\n');
    // The last key at the top level is viewSettings.
    QStringList topKeys;
    // Captures only keys indented by exactly four spaces, which is the top level; deeper keys have
    // eight or more spaces, so their fifth character is a space, not a quote.
    const QRegularExpression topKey(QStringLiteral("^    \"([^\"]+)\":"));
    for (const QString &line : lines) {
        const auto match = topKey.match(line);
        if (match.hasMatch())
            topKeys << match.captured(1);
    }
    // There are 26 top-level keys after a reset, so adding or removing a default key changes this
    // count.
    QCOMPARE(topKeys.size(), 26);
    QCOMPARE(topKeys.first(), QStringLiteral("autoSave"));
    QCOMPARE(topKeys.last(), QStringLiteral("viewSettings"));
    // Keys sort by code unit: the capital S of fullScreenTheme (0x53) comes before the lower-case
    // s of fullscreenSettings (0x73).
    QVERIFY(topKeys.indexOf(QStringLiteral("fullScreenTheme")) < topKeys.indexOf(QStringLiteral("fullscreenSettings")));
    // An unset dictionary is written as null rather than left out.
    QVERIFY(text.contains(QStringLiteral("\n    \"dict\": null,\n")));
    QVERIFY(text.contains(QStringLiteral("\n    \"openIndexes\": [\n        \"\"\n    ],\n")));
    // Rule keys sort as strings, so "2592000" comes before "3600" and "600", and "null" comes
    // after every key made of digits.
    QVERIFY(text.contains(QStringLiteral("\"rules\": {\n            \"2592000\": 86400,\n"
                                         "            \"3600\": 600,\n            \"600\": 60,\n"
                                         "            \"86400\": 3600,\n            \"null\": 604800\n"
                                         "        },")));
    QVERIFY(text.endsWith(u'}'));

    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    QCOMPARE(object.value(QStringLiteral("outlineViewColumns")).toArray(),
             (QJsonArray{0, 5, 8, 9, 11, 12, 13, 7}));
    QCOMPARE(object.value(QStringLiteral("textEditor")).toObject().value(QStringLiteral("maxWidth")).toInt(), 600);
    QCOMPARE(object.value(QStringLiteral("corkBackground")).toObject().value(QStringLiteral("image")).toString(),
             QStringLiteral("writingdesk"));
}

void tst_Settings::saveIsSortedIndentedAndAscii()
{
    // Empty containers must print compactly as [] and {}, not with an indented empty body.
    settings().setValue(QStringLiteral("outlineViewColumns"), QJsonArray{});
    settings().setValue(QStringLiteral("fullscreenSettings"), QJsonObject{});
    const QString text = settings().save();
    // Every character must be ASCII, so anything outside it has to be written as an escape.
    for (const QChar c : text)
        QVERIFY(c.unicode() < 0x80);
    QVERIFY(text.contains(QStringLiteral("\"outlineViewColumns\": [],")));
    QVERIFY(text.contains(QStringLiteral("\"fullscreenSettings\": {},")));
    // No line of the saved text may end in a space.
    QVERIFY(!text.contains(QStringLiteral(" \n")));
}

void tst_Settings::roundTripIsLossless()
{
    ProjectSettings &s = settings();
    s.setValue(QStringLiteral("dict"), QStringLiteral("enchant:fr_FR"));
    // Nested arrays that mix numbers, strings and null must come back unchanged.
    s.setValue(QStringLiteral("openIndexes"),
               QJsonArray{1, QJsonArray{QStringLiteral("3"), QStringLiteral("12")},
                          QJsonArray{0, QJsonArray{QStringLiteral("7")}, QJsonValue::Null}});
    // Includes a character beyond the Basic Multilingual Plane; since the output is ASCII only, it
    // must be escaped as a surrogate pair and read back whole.
    s.setSubValue(QStringLiteral("frequencyAnalyzer"), QStringLiteral("wordExclude"),
                  QString::fromUcs4(U"caf\u00e9, \u65e5\u672c, \U0001F600"));
    // 60/7 has no short decimal form, so the exact text comparison after reloading shows the
    // interval is written precisely enough to reproduce itself.
    s.setRevisionRules({{600, 60.0 / 7}, {std::nullopt, 604800}});
    const QString first = s.save();

    s.reset();
    QVERIFY(s.load(first).ok);
    // Loading and then saving again must reproduce the text character for character.
    QCOMPARE(s.save(), first);
    QCOMPARE(s.subValue(QStringLiteral("frequencyAnalyzer"), QStringLiteral("wordExclude")).toString(),
             QString::fromUcs4(U"caf\u00e9, \u65e5\u672c, \U0001F600"));
    QCOMPARE(s.revisionRules().first().interval, 60.0 / 7);
}

void tst_Settings::revisionRulesWithTheNullKey()
{
    // JSON keys are strings, so one rule is keyed "null"; load turns that key into a rule whose
    // first member is std::nullopt.
    QVERIFY(settings().load(QStringLiteral("{\"revisions\": {\"keep\": true, \"smartremove\": true,"
                                           " \"rules\": {\"600\": 60, \"null\": 604800}}}")).ok);
    const QList<RevisionRule> rules = settings().revisionRules();
    QCOMPARE(rules.size(), 2);
    QCOMPARE(rules.at(0), (RevisionRule{600, 60}));
    QCOMPARE(rules.at(1), (RevisionRule{std::nullopt, 604800}));
    QVERIFY(settings().revisionsKeep());
    // Everything else keeps its default.
    QCOMPARE(settings().value(QStringLiteral("corkSizeFactor")).toInt(), 100);
    QCOMPARE(settings().value(QStringLiteral("folderView")).toString(), QStringLiteral("cork"));
}

void tst_Settings::olderTextEditorGetsTheMissingDefaults()
{
    // An older textEditor map without the newer keys: load adds defaults for maxWidth, marginsTB
    // and focusMode and keeps stored values such as tabWidth.
    QVERIFY(settings().load(QStringLiteral("{\"textEditor\": {\"font\": \"Serif,12\", \"tabWidth\": 40}}")).ok);
    QCOMPARE(settings().subValue(QStringLiteral("textEditor"), QStringLiteral("maxWidth")).toInt(), 600);
    QCOMPARE(settings().subValue(QStringLiteral("textEditor"), QStringLiteral("marginsTB")).toInt(), 20);
    QCOMPARE(settings().subValue(QStringLiteral("textEditor"), QStringLiteral("focusMode")).toBool(), false);
    QCOMPARE(settings().subValue(QStringLiteral("textEditor"), QStringLiteral("tabWidth")).toInt(), 40);
    QCOMPARE(settings().textEditorSetting(QStringLiteral("font")), QStringLiteral("Serif,12"));
    // Replaced whole: keys the old map lacks and that have no late default stay absent.
    QVERIFY(!settings().value(QStringLiteral("textEditor")).toObject().contains(QStringLiteral("lineSpacing")));
}

void tst_Settings::treeWithoutIconSizeGets24()
{
    // The Tree map has no iconSize, so load gives it 24 while its stored Icon stays.
    QVERIFY(settings().load(QStringLiteral("{\"viewSettings\": {\"Tree\": {\"Icon\": \"POV\"},"
                                           " \"Cork\": {}, \"Outline\": {}}}")).ok);
    QCOMPARE(settings().subValue(QStringLiteral("viewSettings"), QStringLiteral("Tree")).toObject()
                 .value(QStringLiteral("iconSize")).toInt(), 24);
    QCOMPARE(settings().viewSetting(QStringLiteral("Tree"), QStringLiteral("Icon")), QStringLiteral("POV"));
}

void tst_Settings::accentedExclusionIsEscapedAndReadBack()
{
    settings().setSubValue(QStringLiteral("frequencyAnalyzer"), QStringLiteral("wordExclude"),
                           QStringLiteral("a, \u00e0, or"));
    const QString text = settings().save();
    QVERIFY(text.contains(QStringLiteral("\"wordExclude\": \"a, \\u00e0, or\"")));
    settings().reset();
    QVERIFY(settings().load(text).ok);
    QCOMPARE(settings().subValue(QStringLiteral("frequencyAnalyzer"), QStringLiteral("wordExclude")).toString(),
             QStringLiteral("a, \u00e0, or"));
}

void tst_Settings::emptyTextChangesNothing()
{
    settings().setValue(QStringLiteral("lastTab"), 3);
    // Empty text logs a critical message, which the test expects, yet load still reports ok and
    // changes nothing.
    QTest::ignoreMessage(QtCriticalMsg, "Cannot load settings.");
    QVERIFY(settings().load(QString()).ok);
    QCOMPARE(settings().value(QStringLiteral("lastTab")).toInt(), 3);
}

void tst_Settings::brokenJsonIsReported()
{
    const auto result = settings().load(QStringLiteral("{\"lastTab\": "));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    // An array is valid JSON but not an object, so it also fails to load.
    QVERIFY(!settings().load(QStringLiteral("[1, 2]")).ok);
    // Failed loads leave the values as they were: lastTab is still 0 from the reset.
    QCOMPARE(settings().value(QStringLiteral("lastTab")).toInt(), 0);
}

void tst_Settings::cursorBlinkingFollowsTheEditorSetting()
{
    // The flash time that is restored when blinking is turned back on.
    settings().setDefaultCursorFlashTime(1234);
    QVERIFY(settings().load(QStringLiteral("{\"textEditor\": {\"cursorNotBlinking\": true}}")).ok);
    // cursorNotBlinking true sets the application's flash time to 0, which stops the cursor
    // blinking.
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    QVERIFY(settings().load(QStringLiteral("{\"textEditor\": {\"cursorNotBlinking\": false}}")).ok);
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 1234);

    int applied = -1;
    // With a handler set, the flash time goes to the handler instead; it is cleared at the end
    // because settings() outlives this test.
    settings().setCursorFlashTimeHandler([&applied](int msecs) { applied = msecs; });
    QVERIFY(settings().load(QStringLiteral("{\"textEditor\": {\"cursorNotBlinking\": true}}")).ok);
    QCOMPARE(applied, 0);
    settings().setCursorFlashTimeHandler({});
}

void tst_Settings::initDefaultValuesFillsOnlyEmptyColours()
{
    settings().setSubValue(QStringLiteral("textEditor"), QStringLiteral("fontColor"), QStringLiteral("#123456"));
    // background, empty after the reset, takes the first argument, while fontColor already has a
    // value and keeps it.
    settings().initDefaultValues(QStringLiteral("#ffffff"), QStringLiteral("#000000"));
    QCOMPARE(settings().textEditorSetting(QStringLiteral("background")), QStringLiteral("#ffffff"));
    QCOMPARE(settings().textEditorSetting(QStringLiteral("fontColor")), QStringLiteral("#123456"));
}

void tst_Settings::unknownKeysAreNeitherLoadedNorSet()
{
    // Known keys in the same text still load even though an unknown key is present.
    QVERIFY(settings().load(QStringLiteral("{\"stranger\": 1, \"spellcheck\": true}")).ok);
    QVERIFY(settings().value(QStringLiteral("spellcheck")).toBool());
    QVERIFY(!settings().save().contains(QStringLiteral("stranger")));
    // setValue with an unknown key only logs a warning and stores nothing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unknown project setting")));
    settings().setValue(QStringLiteral("stranger"), 2);
    QVERIFY(settings().value(QStringLiteral("stranger")).isUndefined());
}

void tst_Settings::theHighestCharacterIDIsKeptOnlyOnceSet()
{
    const QString key = QStringLiteral("highestCharacterID");
    // A project that never removed a character keeps the settings text it always had.
    QVERIFY(!settings().save().contains(key));
    // Once set, the key is saved and loaded back; after a reset it is absent again rather than
    // zero.
    settings().setValue(key, 7);
    const QString saved = settings().save();
    QVERIFY(saved.contains(QStringLiteral("\"highestCharacterID\": 7")));
    settings().reset();
    QVERIFY(settings().value(key).isUndefined());
    QVERIFY(settings().load(saved).ok);
    QCOMPARE(settings().value(key).toInt(), 7);
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
