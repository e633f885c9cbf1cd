/*
 * Tests the fullscreen theme functions: placing the text area and the editor on a screen
 * rectangle, loading theme files with defaults and clamping, saving and reading back, finding
 * theme files, drawing backgrounds and previews, and applying a theme to an MDEditView. Ini files
 * written by tests go into the one QTemporaryDir m_dir through writeTheme. That directory lives as
 * long as the test object, so everything in it is removed together at the end. initTestCase
 * empties the user theme folder, so themeFiles starts with only the installed themes. Most tests
 * start from themeDefaults() and change only the keys under test.
 */
#include "core/app/functions.h"
#include "ui/editors/mdeditview.h"
#include "ui/fullscreen/themes.h"

#include "common/testhelpers.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Themes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void textAreaOnAFullHdScreen_data();
    void textAreaOnAFullHdScreen();
    void editorSitsInsideThePaddingAndBelowTheFirstParagraphSpace();
    void missingOrUnreadableKeysTakeTheirDefaults_data();
    void missingOrUnreadableKeysTakeTheirDefaults();
    void anOversizedFileIsNoTheme();
    void savedThemesReadBackTheSame();
    void aSaveThatCannotBeWrittenIsReportedAndLeavesNoFile();
    void themesAreFoundByNameOrElseAnyThemeIsTaken();
    void everyShippedThemeLoadsAndDrawsItsPicture();
    void backgroundFillsTheScreenAndTheTextAreaIsBlended();
    void blockFormatFollowsTheSpacings();
    void editorTakesTheThemesColoursAndPlace();
    void previewIsScaledAndCarriesAFramedDetail();

private:
    QString writeTheme(const QString &name, const QByteArray &ini);
    QTemporaryDir m_dir;
};

void tst_Themes::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The user's own theme folder starts empty so only the shipped themes are found.
    QDir(writablePath(u"resources/themes"_s)).removeRecursively();
}

QString tst_Themes::writeTheme(const QString &name, const QByteArray &ini)
{
    // The full path is returned so the loaders read the same file that was written.
    const QString path = m_dir.filePath(name);
    testhelpers::writeFile(path, ini);
    return path;
}

void tst_Themes::textAreaOnAFullHdScreen_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("position");
    QTest::addColumn<QRect>("expected");
    // Worked for a 1920x1080 screen with margin 40: the height is 1080 - 80 = 1000, and a centred
    // 700-pixel area starts at x = (1920 - 700) / 2 = 610.
    QTest::newRow("a centred 700 pixel area with margin 40")
        << 40 << 700 << 1 << QRect(610, 40, 700, 1000);
    // An area that is too wide, or a stretched one (position 3), becomes 1920 - 80 = 1840 wide at
    // x = 40.
    QTest::newRow("an area wider than the screen less its margins is cut to that")
        << 40 << 2500 << 1 << QRect(40, 40, 1840, 1000);
    QTest::newRow("stretched takes the full width whatever the width")
        << 40 << 700 << 3 << QRect(40, 40, 1840, 1000);
    QTest::newRow("stretched with a huge width gives the same") << 40 << 9000 << 3 << QRect(40, 40, 1840, 1000);
    QTest::newRow("left stands at the margin") << 40 << 700 << 0 << QRect(40, 40, 700, 1000);
    // Right alignment puts x at 1920 - 40 - 700 = 1180.
    QTest::newRow("right ends at the margin") << 40 << 700 << 2 << QRect(1180, 40, 700, 1000);
    // Position 7 falls back to centring: (1920 - 701) / 2 = 609.5, truncated to 609, and margin 20
    // gives a height of 1040.
    QTest::newRow("an unknown position centres") << 20 << 701 << 7 << QRect(609, 20, 701, 1040);
}

void tst_Themes::textAreaOnAFullHdScreen()
{
    QFETCH(int, margin);
    QFETCH(int, width);
    QFETCH(int, position);
    QFETCH(QRect, expected);
    QVariantMap theme = themeDefaults();
    theme[u"Foreground/Margin"_s] = margin;
    theme[u"Foreground/Width"_s] = width;
    theme[u"Foreground/Position"_s] = position;
    QCOMPARE(themeTextRect(theme, QRect(0, 0, 1920, 1080)), expected);
}

void tst_Themes::editorSitsInsideThePaddingAndBelowTheFirstParagraphSpace()
{
    QVariantMap theme = themeDefaults();
    const QRect area = themeTextRect(theme, QRect(0, 0, 1920, 1080));
    // On the default area (610, 40, 700, 1000) the editor sits 10 pixels inside it on every side.
    QCOMPARE(themeEditorGeometry(theme, area), QRect(620, 50, 680, 980));
    theme[u"Spacings/ParagraphAbove"_s] = 15;
    // A ParagraphAbove of 15 moves the top down by 15, from 50 to 65, and shortens the height by
    // the same 15.
    QCOMPARE(themeEditorGeometry(theme, area), QRect(620, 65, 680, 965));
    // A padding far wider than the area must not produce a negative width or height.
    theme[u"Foreground/Padding"_s] = 5000;
    const QRect squeezed = themeEditorGeometry(theme, area);
    QVERIFY2(squeezed.width() >= 0 && squeezed.height() >= 0, "a padding wider than the area");
}

void tst_Themes::missingOrUnreadableKeysTakeTheirDefaults_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("an empty file gives the default width") << QByteArray() << u"Foreground/Width"_s << QVariant(700);
    // With no Name key, the theme is named after the file's base name, here "calm" from
    // calm.theme.
    QTest::newRow("an empty file is named after the file") << QByteArray() << u"Name"_s << QVariant(u"calm"_s);
    QTest::newRow("the Name key names the theme")
        << QByteArray("[General]\nName=Quiet evening\n") << u"Name"_s << QVariant(u"Quiet evening"_s);
    QTest::newRow("a width that is no number keeps the default")
        << QByteArray("[Foreground]\nWidth=wide\n") << u"Foreground/Width"_s << QVariant(700);
    QTest::newRow("a stored width is a number")
        << QByteArray("[Foreground]\nWidth=812\n") << u"Foreground/Width"_s << QVariant(812);
    // Out-of-range numbers are clamped rather than dropped: an opacity of 400 becomes 100 and a
    // margin of -30 becomes 0.
    QTest::newRow("an opacity past 100 is brought back")
        << QByteArray("[Foreground]\nOpacity=400\n") << u"Foreground/Opacity"_s << QVariant(100);
    QTest::newRow("a negative margin is none")
        << QByteArray("[Foreground]\nMargin=-30\n") << u"Foreground/Margin"_s << QVariant(0);
    QTest::newRow("true switches the first-line indent on")
        << QByteArray("[Spacings]\nIndentFirstLine=true\n") << u"Spacings/IndentFirstLine"_s << QVariant(true);
    QTest::newRow("a switch that is no truth value keeps the default")
        << QByteArray("[Spacings]\nIndentFirstLine=maybe\n") << u"Spacings/IndentFirstLine"_s << QVariant(false);
    QTest::newRow("a colour that is none keeps the default")
        << QByteArray("[Text]\nColor=not-a-colour\n") << u"Text/Color"_s << QVariant(u"#ffffff"_s);
    // Commas in an unquoted value must not split it into a list; the font stays one string.
    QTest::newRow("an unquoted font description stays one text")
        << QByteArray("[Text]\nFont=Serif,14,-1,5,400,0,0,0,0,0\n") << u"Text/Font"_s
        << QVariant(u"Serif,14,-1,5,400,0,0,0,0,0"_s);
}

void tst_Themes::missingOrUnreadableKeysTakeTheirDefaults()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const QVariantMap theme = loadThemeDatas(writeTheme(u"calm.theme"_s, ini));
    QVERIFY2(theme.value(key) == expected, qPrintable(theme.value(key).toString()));
    // Loading must give exactly the key set of the defaults, adding no keys and dropping none,
    // whatever the file held.
    QCOMPARE(theme.keys(), themeDefaults().keys());
}

void tst_Themes::anOversizedFileIsNoTheme()
{
    QByteArray ini("[Foreground]\nWidth=900\n");
    // 2 MiB of filler after a valid Width makes the whole file be refused, so the width stays at
    // the default 700 and only the file-name Name remains.
    ini.append(QByteArray(2 * 1024 * 1024, '#'));
    const QVariantMap theme = loadThemeDatas(writeTheme(u"huge.theme"_s, ini));
    QCOMPARE(theme.value(u"Foreground/Width"_s).toInt(), 700);
    QCOMPARE(theme.value(u"Name"_s).toString(), u"huge"_s);
}

void tst_Themes::savedThemesReadBackTheSame()
{
    QVariantMap theme = themeDefaults();
    // A name with a comma and a long font description check that the save writes values the loader
    // reads back unchanged.
    theme[u"Name"_s] = u"Harbour, at dusk"_s;
    theme[u"Background/Color"_s] = u"#203040"_s;
    theme[u"Foreground/Width"_s] = 640;
    theme[u"Spacings/IndentFirstLine"_s] = true;
    theme[u"Text/Font"_s] = u"DejaVu Serif,15,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"_s;
    const QString path = m_dir.filePath(u"saved.theme"_s);
    // The target already exists, so the save has to replace it.
    testhelpers::writeFile(path, "old contents");
    const ThemeWriteResult result = saveThemeDatas(path, theme);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(loadThemeDatas(path) == theme);
    // Hidden entries are included so that any temporary or backup file starting with "saved" would
    // show up; only the theme itself may remain.
    const QStringList left = QDir(m_dir.path()).entryList({u"saved*"_s}, QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{u"saved.theme"_s});
}

void tst_Themes::aSaveThatCannotBeWrittenIsReportedAndLeavesNoFile()
{
    // A plain file stands where the folder should be: no user rights make that writable.
    const QString blocker = m_dir.filePath(u"blocker"_s);
    testhelpers::writeFile(blocker, "not a folder");
    // The path runs through a regular file, so the save must fail with a non-empty error and leave
    // the blocker's contents untouched.
    const ThemeWriteResult result = saveThemeDatas(blocker + u"/mine.theme"_s, themeDefaults());
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(testhelpers::readFile(blocker), QByteArray("not a folder"));
}

void tst_Themes::themesAreFoundByNameOrElseAnyThemeIsTaken()
{
    const QString spaced = findThemePath(u"spacedreams"_s);
    QCOMPARE(QFileInfo(spaced).fileName(), u"spacedreams.theme"_s);
    QVERIFY(themeFiles().contains(spaced));
    // An unknown name falls back to the first file in themeFiles instead of returning an empty
    // path.
    const QString fallback = findThemePath(u"no-such-theme"_s);
    QVERIFY(!fallback.isEmpty());
    QCOMPARE(fallback, themeFiles().first());

    // The user's own themes come after the installation's.
    const QString user = writablePath(u"resources/themes"_s);
    QVERIFY(QDir().mkpath(user));
    testhelpers::writeFile(user + u"/mine.theme"_s, "[General]\nName=Mine\n");
    QCOMPARE(findThemePath(u"mine"_s), user + u"/mine.theme"_s);
    QCOMPARE(themeFiles().last(), user + u"/mine.theme"_s);
    // The user theme is deleted again, so later tests see only the installed themes.
    QVERIFY(QFile::remove(user + u"/mine.theme"_s));
}

void tst_Themes::everyShippedThemeLoadsAndDrawsItsPicture()
{
    const QStringList files = themeFiles();
    QVERIFY(files.size() >= 3);
    for (const QString &file : files) {
        const QVariantMap theme = loadThemeDatas(file);
        // A theme without a Name key would take its file's base name, so this check catches
        // installed files that lack one.
        QVERIFY2(theme.value(u"Name"_s).toString() != QFileInfo(file).completeBaseName(),
                 qPrintable(file + u" has no Name"_s));
        const QString image = theme.value(u"Background/ImageFile"_s).toString();
        // Any picture that a theme names must be found by findBackground.
        if (!image.isEmpty())
            QVERIFY2(!findBackground(image).isEmpty(), qPrintable(file + u" misses "_s + image));
    }
}

void tst_Themes::backgroundFillsTheScreenAndTheTextAreaIsBlended()
{
    QVariantMap theme = themeDefaults();
    theme[u"Background/Color"_s] = u"#000080"_s;
    theme[u"Foreground/Color"_s] = u"#ffffff"_s;
    theme[u"Foreground/Opacity"_s] = 100;
    theme[u"Background/ImageFile"_s] = u"no-such-picture.png"_s;
    theme[u"Background/Type"_s] = 3;
    const QRect screen(0, 0, 800, 600);
    // On 800x600, pixel (5, 300) lies outside the default text area and (400, 300) inside it; a
    // picture that is not found leaves only the colours.
    QImage image = generateTheme(theme, screen).toImage();
    QCOMPARE(image.size(), QSize(800, 600));
    QCOMPARE(image.pixelColor(5, 300), QColor(u"#000080"_s));
    QCOMPARE(image.pixelColor(400, 300), QColor(u"#ffffff"_s));

    // At opacity 0 the text area lets the background colour through completely.
    theme[u"Foreground/Opacity"_s] = 0;
    image = generateTheme(theme, screen).toImage();
    QCOMPARE(image.pixelColor(400, 300), QColor(u"#000080"_s));

    // A stretched picture covers the whole background colour.
    theme[u"Background/ImageFile"_s] = u"slate.png"_s;
    image = generateTheme(theme, screen).toImage();
    QVERIFY(image.pixelColor(5, 5) != QColor(u"#000080"_s));
    QVERIFY(image.pixelColor(795, 595) != QColor(u"#000080"_s));
}

void tst_Themes::blockFormatFollowsTheSpacings()
{
    QVariantMap theme = themeDefaults();
    theme[u"Spacings/Alignment"_s] = 9;
    theme[u"Spacings/IndentFirstLine"_s] = true;
    theme[u"Spacings/TabWidth"_s] = 30;
    theme[u"Spacings/LineSpacing"_s] = 150;
    theme[u"Spacings/ParagraphAbove"_s] = 4;
    theme[u"Spacings/ParagraphBelow"_s] = 8;
    // Alignment 9 gives justified text and 1 gives centred; the first-line indent takes the
    // TabWidth value of 30, and LineSpacing is a proportional percentage.
    const QTextBlockFormat format = getThemeBlockFormat(theme);
    QCOMPARE(format.alignment(), Qt::AlignJustify);
    QCOMPARE(format.textIndent(), 30.0);
    QCOMPARE(format.lineHeight(), 150.0);
    QCOMPARE(format.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    QCOMPARE(format.topMargin(), 4.0);
    QCOMPARE(format.bottomMargin(), 8.0);
    theme[u"Spacings/IndentFirstLine"_s] = false;
    theme[u"Spacings/Alignment"_s] = 1;
    // With IndentFirstLine off, the indent is 0 whatever the TabWidth.
    QCOMPARE(getThemeBlockFormat(theme).textIndent(), 0.0);
    QCOMPARE(getThemeBlockFormat(theme).alignment(), Qt::AlignCenter);
}

void tst_Themes::editorTakesTheThemesColoursAndPlace()
{
    QVariantMap theme = themeDefaults();
    theme[u"Text/Color"_s] = u"#f0f0f0"_s;
    theme[u"Spacings/TabWidth"_s] = 36;
    const QRect screen(0, 0, 1920, 1080);
    QWidget window;
    MDEditView editor(&window);
    setThemeEditorDatas(&editor, theme, generateTheme(theme, screen), screen);
    // The editor gets the same rectangle that themeEditorGeometry gives for the default area on a
    // Full HD screen.
    QCOMPARE(editor.geometry(), QRect(620, 50, 680, 980));
    QVERIFY(editor.themeMode());
    QCOMPARE(editor.themeData().value(u"Text/Color"_s).toString(), u"#f0f0f0"_s);
    QCOMPARE(editor.tabStopDistance(), 36.0);
    // A light text is selected in black on its own colour.
    QVERIFY(editor.styleSheet().contains(u"selection-color: black"_s));
    QVERIFY(editor.styleSheet().contains(u"selection-background-color: #f0f0f0"_s));
    theme[u"Text/Color"_s] = u"#202020"_s;
    // An empty pixmap is passed here; only the colours from the map are checked after it.
    setThemeEditorDatas(&editor, theme, QPixmap(), screen);
    QVERIFY(editor.styleSheet().contains(u"selection-color: white"_s));
}

void tst_Themes::previewIsScaledAndCarriesAFramedDetail()
{
    const QString file = writeTheme(u"preview.theme"_s,
                                    "[Background]\nColor=#102030\n[Foreground]\nColor=#102030\n"
                                    "Opacity=100\n");
    const QRect screen(0, 0, 1920, 1080);
    const QPixmap preview = createThemePreview(file, screen);
    // The preview keeps the screen's ratio at 200 wide: 1080 * 200 / 1920 = 112.5, truncated to
    // 112.
    QCOMPARE(preview.size(), QSize(200, 112));
    const QImage image = preview.toImage();
    // The detail's frame is white; outside it the background shows.
    QCOMPARE(image.pixelColor(20, 30), QColor(Qt::white));
    QCOMPARE(image.pixelColor(150, 100), QColor(u"#102030"_s));
    // An unchanged file returns the same cached pixmap, whereas rewriting the file produces a new
    // one.
    QCOMPARE(createThemePreview(file, screen).cacheKey(), preview.cacheKey());

    // A changed file draws anew.
    testhelpers::writeFile(file, "[Background]\nColor=#304050\n");
    QVERIFY(createThemePreview(file, screen).cacheKey() != preview.cacheKey());
    const QPixmap fromValues = createThemePreview(QVariant(themeDefaults()), screen, QSize(100, 100));
    // Fitting into 100x100 keeps the same ratio: 1080 * 100 / 1920 = 56.25, so 100x56.
    QCOMPARE(fromValues.size(), QSize(100, 56));
}

QTEST_MAIN(tst_Themes)
#include "tst_themes.moc"
