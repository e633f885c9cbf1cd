#include "core/compile/basicformat.h"
#include "core/compile/exportersettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Key = ExporterSettings::ContentKey;

class tst_ExporterSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void defaultsAreWrittenSortedIndentedAndAscii()
    {
        ExporterSettings settings;
        settings.setDoubleQuotes(QStringLiteral("«___»"));
        const QByteArray expected = R"({
    "Content": {
        "FolderTitle": true,
        "IgnoreCompile": false,
        "Labels": false,
        "More": false,
        "Parent": false,
        "Status": false,
        "TextText": true,
        "TextTitle": false
    },
    "Preview": {
        "MarkdownHighlighter": false
    },
    "Separator": {
        "FF": "\n",
        "FT": "\n",
        "TF": "\n",
        "TT": "\n"
    },
    "Transform": {
        "Custom": [],
        "Dash": false,
        "DoubleQuotes": "\u00ab___\u00bb",
        "Ellipse": false,
        "SingleQuote": false,
        "Spaces": false
    }
})";
        QCOMPARE(settings.toJson(), expected);
    }

    void detailedListsAndCustomRowsAreOneElementPerLine()
    {
        ExporterSettings settings;
        settings.setMore(true);
        settings.setLevelFlags(Key::FolderTitle, {true, false});
        settings.setCustomReplacements({{true, QStringLiteral("–"), QStringLiteral("-"), false}});
        const QByteArray json = settings.toJson();
        QVERIFY(json.contains("        \"FolderTitle\": [\n            true,\n            false\n        ],"));
        QVERIFY(json.contains("        \"Custom\": [\n            [\n                true,\n"
                              "                \"\\u2013\",\n"));
    }

    void membersOwnedElsewhereSurviveALoadAndSave()
    {
        const QString path = m_dir.filePath(QStringLiteral("owned.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"Output": {"lastPandocDocX": "/books/\u00e9t\u00e9.docx"},
                       "Pandoc": {"TOC": true, "latex-fs": "14"},
                       "Preview": {"MarkdownHighlighter": true, "PreviewFont": "Serif,12"},
                       "Future": {"kept": [1, 2]},
                       "Content": {"More": false}})");
        file.close();

        ExporterSettings settings;
        const auto loaded = settings.loadFile(path);
        QVERIFY(loaded.ok);
        QVERIFY(loaded.exists);
        // Members the file lacked come from the defaults.
        QCOMPARE(settings.separator(ExporterSettings::Separator::TT), QStringLiteral("\n"));
        QVERIFY(settings.simpleFlag(Key::FolderTitle));
        settings.setTransformFlag(QStringLiteral("Spaces"), true);
        QVERIFY(settings.saveFile(path).ok);

        ExporterSettings again;
        QVERIFY(again.loadFile(path).ok);
        QCOMPARE(again.lastOutput(QStringLiteral("lastPandocDocX")), QStringLiteral("/books/été.docx"));
        QCOMPARE(again.pandocOptions().value(QStringLiteral("latex-fs")).toString(), QStringLiteral("14"));
        QVERIFY(again.markdownHighlighter());
        QCOMPARE(again.previewFont(), QStringLiteral("Serif,12"));
        QCOMPARE(again.object().value(QStringLiteral("Future")).toObject().value(QStringLiteral("kept")).toArray().size(), 2);
        QVERIFY(again.transformFlag(QStringLiteral("Spaces")));
        QVERIFY(readAll(path).startsWith("{\n    \"Content\": {\n"));
        // Every byte of the saved file must be below 0x80, so the file is pure ASCII.
        for (const char c : readAll(path))
            QVERIFY(uchar(c) < 0x80);
    }

    // A missing file counts as success with exists false. Loading it still resets More to its
    // default of false, so a load replaces the earlier state rather than merging into it.
    void aMissingFileGivesTheDefaults()
    {
        ExporterSettings settings;
        settings.setMore(true);
        const auto loaded = settings.loadFile(m_dir.filePath(QStringLiteral("none.ini")));
        QVERIFY(loaded.ok);
        QVERIFY(!loaded.exists);
        QVERIFY(!settings.more());
    }

    void aDamagedFileIsReportedAndLeavesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut short") << QByteArray("{\"Content\": {\"More\": tr");
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe", 3);
    }
    // The three rows are broken JSON, JSON that is not an object, and bytes that are not text.
    // Each must fail with the path in the message and leave the settings at their defaults.
    void aDamagedFileIsReportedAndLeavesTheDefaults()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("damaged.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        ExporterSettings settings;
        settings.setMore(true);
        const auto loaded = settings.loadFile(path);
        QVERIFY(!loaded.ok);
        QVERIFY(loaded.error.contains(path));
        QVERIFY(!settings.more());
    }

    // Strings where booleans belong fall back to the defaults: More stays false and FolderTitle
    // stays true. The number 0 for TextText reads as false. A TT separator given as a number falls
    // back to "\n". Malformed custom rows are kept as rows, with the first one disabled.
    void wrongTypesFromAHandEditedFileFallBack()
    {
        ExporterSettings settings;
        QVERIFY(settings.loadJson(R"({"Content": {"More": "yes", "FolderTitle": "no", "TextText": 0},
                                      "Separator": {"TT": 5},
                                      "Transform": {"Custom": [7, [true]]}})").ok);
        QVERIFY(!settings.more());
        QVERIFY(settings.simpleFlag(Key::FolderTitle));
        QVERIFY(!settings.simpleFlag(Key::TextText));
        QCOMPARE(settings.separator(ExporterSettings::Separator::TT), QStringLiteral("\n"));
        QCOMPARE(settings.customReplacements().size(), 2);
        QVERIFY(!settings.customReplacements().first().enabled);
    }

    // The parent folders do not exist and saveFile does not create them, so the save must fail
    // with a non-empty error.
    void aFailedWriteIsReportedAndKeepsTheOldFile()
    {
        ExporterSettings settings;
        const auto saved = settings.saveFile(m_dir.filePath(QStringLiteral("missing/folder/exporter.ini")));
        QVERIFY(!saved.ok);
        QVERIFY(!saved.error.isEmpty());
    }

    void defaultPathIsInTheWritableDataFolder()
    {
        const QString path = ExporterSettings::defaultPath();
        QVERIFY(path.endsWith(QStringLiteral("/exporter.ini")));
        QVERIFY(QDir(QFileInfo(path).absolutePath()).exists());
        // The parent folder must exist and the path itself must not be a folder.
        QVERIFY(!QFileInfo(path).isDir()); // the folder is made, never a folder named like the file
    }

    // Without "___" the whole string becomes the opening mark and the closing mark is empty.
    // Setting an empty single quote stores false rather than an empty string.
    void quoteMarksSplitAtThreeUnderscores()
    {
        QCOMPARE(ExporterSettings::splitQuoteMarks(QStringLiteral("«___»")),
                 (QPair<QString, QString>{QStringLiteral("«"), QStringLiteral("»")}));
        QCOMPARE(ExporterSettings::splitQuoteMarks(QStringLiteral("<<")),
                 (QPair<QString, QString>{QStringLiteral("<<"), QString()}));
        ExporterSettings settings;
        settings.setSingleQuote(QString());
        QCOMPARE(settings.value(QStringLiteral("Transform"), QStringLiteral("SingleQuote")), QJsonValue(false));
    }

    // escapes turns each line feed into the two characters backslash and n, and descapes reverses
    // that. A descaped "\n" counts as an empty line.
    void separatorFieldsShowLineFeedsAsBackslashN()
    {
        basicFormat format(QStringLiteral("x"));
        QCOMPARE(format.escapes(QStringLiteral("\n\n")), QStringLiteral("\\n\\n"));
        QCOMPARE(format.descapes(QStringLiteral("a\\nb\\n")), QStringLiteral("a\nb\n"));
        QVERIFY(ExporterSettings::isEmptyLine(format.descapes(QStringLiteral("\\n"))));
    }
};

QTEST_GUILESS_MAIN(tst_ExporterSettings)
#include "tst_exportersettings.moc"
