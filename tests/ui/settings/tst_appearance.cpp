/*
 * Checks the colour rules of the appearance module. It covers palettes and their style colours,
 * the contrast and readable-colour helpers, index card colours, and every shipped theme under both
 * appearances. It also checks that Desktop mode follows the desktop while running, and which page
 * colour a project opens on. Appearance is process-wide state, so each test that applies Dark
 * applies Light again before it ends. The desktop probe and dialog provider are installed only
 * inside their tests and removed afterwards.
 */
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"
#include "ui/fullscreen/themes.h"
#include "ui/highlighters/markdownhighlighter.h"
#include "ui/highlighters/textwidgeteditor.h"
#include "ui/highlighters/highlightertesthelpers.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/style/appearancewatcher.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QFileInfo>
#include <QIcon>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>
#include <QTextDocument>

// Every pair of text colour and background colour the program paints with, for both
// appearances, reads at 4.5:1 or better.
class tst_Appearance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textColoursStandOutFromTheirBackgrounds_data();
    void textColoursStandOutFromTheirBackgrounds();
    void markupColoursAreMadeReadableOnTheEditorBackground_data();
    void markupColoursAreMadeReadableOnTheEditorBackground();
    void applyingTheDarkAppearanceRecomputesTheStyleColours();
    void indexCardsAreReadableInBothAppearances_data();
    void indexCardsAreReadableInBothAppearances();
    void everyShippedThemeIsReadable_data();
    void everyShippedThemeIsReadable();
    void followingTheDesktopNoticesItsChangeWhileRunning();
    void aProjectOpensOnThePageOfTheCurrentAppearance_data();
    void aProjectOpensOnThePageOfTheCurrentAppearance();
};

namespace {
// The colour a highlighter gave the first character of needle.
QColor colourOf(const QTextDocument &document, const QString &needle)
{
    // Finds the needle's first character and returns the foreground the highlighter's format gives
    // it; the colour is invalid if no format was set there.
    return highlightertest::formatAt(&document, highlightertest::positionOf(&document, needle)).foreground().color();
}

void requireRatio(const QColor &foreground, const QColor &background, double least)
{
    // A failure inside this helper returns only from the helper, so the calling test goes on and
    // still restores the appearance.
    const double ratio = appearance::contrastRatio(foreground, background);
    QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2 reads at %3:1 only")
                                            .arg(foreground.name(), background.name()).arg(ratio, 0, 'f', 2)));
}
} // namespace

void tst_Appearance::textColoursStandOutFromTheirBackgrounds_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");

    // Colours come from each palette through style::colorsFromPalette without applying it, so no
    // shared state changes while rows are built.
    for (const bool dark : {false, true}) {
        const QPalette palette = dark ? appearance::darkPalette() : appearance::lightPalette();
        const style::Colors c = style::colorsFromPalette(palette);
        const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const auto row = [&](const char *what, const QString &fg, const QString &bg) {
            // Each row is named by appearance and use, so a failing pair shows where the program
            // paints it.
            QTest::addRow("%s: %s", qPrintable(mode), what) << dark << fg << bg;
        };
        row("text on base (editors, views)", c.text, c.base);
        row("text on alternate rows", c.text, c.alternateBase);
        row("window text on window", c.windowText, c.window);
        row("button text on buttons", c.buttonText, c.button);
        row("selected text on the selection", c.highlightedText, c.highlight);
        row("page titles and template headers", c.highlightedTextDark, c.highlightLight);
        row("selected navigation entry", c.text, c.highlightLight);
        row("links in the editor", c.link, c.base);
        row("HTML tags in the editor", c.linkVisited, c.base);
        row("headings and images in the editor", c.highlightedTextDark, c.base);
        // Tooltip colours are read from the palette directly rather than from the style colours.
        row("tooltips", palette.color(QPalette::ToolTipText).name(), palette.color(QPalette::ToolTipBase).name());
        row("text in line fields of panels", c.text, c.window);
    }
}

void tst_Appearance::textColoursStandOutFromTheirBackgrounds()
{
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    const double ratio = appearance::contrastRatio(QColor(foreground), QColor(background));
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2 reads at %3:1 only")
                                          .arg(foreground, background).arg(ratio, 0, 'f', 2)));
}

void tst_Appearance::markupColoursAreMadeReadableOnTheEditorBackground_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("background");
    // True means the input colour is already readable and readableOn must return it unchanged;
    // false means it must adjust it.
    QTest::addColumn<bool>("unchanged");
    // Base colours of both palettes, as the editor backgrounds to test against.
    const QString dark = appearance::darkPalette().color(QPalette::Base).name();
    const QString light = appearance::lightPalette().color(QPalette::Base).name();
    QTest::newRow("comment blue on the dark base") << "#0000bb" << dark << false;
    QTest::newRow("deletion red on the dark base") << "#dd0000" << dark << false;
    QTest::newRow("addition green on the light base") << "#00bb00" << light << false;
    QTest::newRow("substitution orange on the light base") << "#ff8600" << light << false;
    QTest::newRow("comment blue on the light base, already readable") << "#0000bb" << light << true;
    QTest::newRow("text on a theme's black page") << "#ffffff" << "#000000" << true;
}

void tst_Appearance::markupColoursAreMadeReadableOnTheEditorBackground()
{
    QFETCH(QString, color);
    QFETCH(QString, background);
    QFETCH(bool, unchanged);
    const QColor readable = appearance::readableOn(QColor(color), QColor(background));
    QVERIFY2(appearance::contrastRatio(readable, QColor(background)) >= 4.5, qPrintable(readable.name()));
    // Besides reaching 4.5:1, the result must equal the input exactly when, and only when, no
    // change was needed.
    QCOMPARE(readable == QColor(color), unchanged);
}

void tst_Appearance::applyingTheDarkAppearanceRecomputesTheStyleColours()
{
    appearance::apply(appearance::Mode::Dark);
    QVERIFY(appearance::isDark());
    // Applying an appearance recomputes the style's colours from its palette.
    QCOMPARE(style::base(), appearance::darkPalette().color(QPalette::Base).name());
    // In dark the window is darker than the text; in light, below, the reverse.
    QVERIFY(QColor(style::window()).lightness() < QColor(style::text()).lightness());

    appearance::apply(appearance::Mode::Light);
    QVERIFY(!appearance::isDark());
    QCOMPARE(style::base(), appearance::lightPalette().color(QPalette::Base).name());
    QVERIFY(QColor(style::window()).lightness() > QColor(style::text()).lightness());
}

void tst_Appearance::indexCardsAreReadableInBothAppearances_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("what");
    for (const bool dark : {false, true}) {
        // Seven card cases in each of two appearances give fourteen rows.
        for (const char *what : {"ink on the paper", "a title on an old-style folder header",
                                 "a title on an old-style text header", "a one-line summary on its band",
                                 "the status stamp on the paper (large letters)",
                                 "a pale label colour as the text colour", "a dark label colour as the text colour"})
            QTest::addRow("%s: %s", dark ? "dark" : "light", what) << dark << QString::fromLatin1(what);
    }
}

void tst_Appearance::indexCardsAreReadableInBothAppearances()
{
    QFETCH(bool, dark);
    QFETCH(QString, what);
    // Card colours are read from the current appearance, so it is applied per row and reset to
    // light at the end.
    appearance::apply(dark ? appearance::Mode::Dark : appearance::Mode::Light);
    const QColor paper = appearance::cardPaper();
    // What the cork board paints, through the same helpers.
    if (what == u"ink on the paper")
        requireRatio(appearance::cardInk(), paper, 4.5);
    else if (what.contains(u"folder header"))
        requireRatio(appearance::readableOn(appearance::cardInk(), appearance::cardHeader(true)), appearance::cardHeader(true), 4.5);
    else if (what.contains(u"text header"))
        requireRatio(appearance::readableOn(appearance::cardInk(), appearance::cardHeader(false)), appearance::cardHeader(false), 4.5);
    else if (what.contains(u"band"))
        requireRatio(appearance::readableOn(appearance::cardInk(), paper), appearance::cardRule(), 4.5);
    else if (what.contains(u"stamp"))
        requireRatio(appearance::cardStamp(QColor(Qt::red).lighter(170), paper), paper, 3.0);
    else if (what.contains(u"pale"))
        requireRatio(appearance::readableOn(QColor(QStringLiteral("#ffe680")), paper), paper, 4.5);
    else
        requireRatio(appearance::readableOn(QColor(QStringLiteral("#202060")), paper), paper, 4.5);
    appearance::apply(appearance::Mode::Light);
}

void tst_Appearance::everyShippedThemeIsReadable_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = themeFiles();
    // At least four theme files are expected; each becomes a row named after its file's base name.
    QVERIFY(files.size() >= 4);
    for (const QString &file : files)
        QTest::newRow(qPrintable(QFileInfo(file).completeBaseName())) << file;
}

void tst_Appearance::everyShippedThemeIsReadable()
{
    QFETCH(QString, file);
    // The theme's keys are read as strings and numbers from this map.
    const QVariantMap theme = loadThemeDatas(file);
    // The text lies on the text panel, itself laid over the page at its opacity.
    const QColor panel = mixColors(QColor(theme.value(QStringLiteral("Foreground/Color")).toString()),
                                   QColor(theme.value(QStringLiteral("Background/Color")).toString()),
                                   theme.value(QStringLiteral("Foreground/Opacity")).toDouble() / 100.0);
    requireRatio(QColor(theme.value(QStringLiteral("Text/Color")).toString()), panel, 4.5);

    // Markup colours must read on the theme's panel under both appearances.
    for (const bool dark : {false, true}) {
        appearance::apply(dark ? appearance::Mode::Dark : appearance::Mode::Light);
        QTextDocument document;
        // The sample text holds one example of each markup whose colour is checked below: a link,
        // two headings, a tag and an image.
        document.setPlainText(QStringLiteral("# Heading\n\n###### Small heading\n\nSee [the map](http://x.org).\n\n"
                                             "<b>tag</b> and ![a picture](p.png)\n"));
        TextWidgetEditor editor(&document);
        editor.setTheme(theme);
        MarkdownHighlighter highlighter(&editor);
        highlighter.updateColorScheme(true); // as the editors do once their theme is set
        for (const QString &needle : {QStringLiteral("the map"), QStringLiteral("Heading"), QStringLiteral("Small heading"),
                                      QStringLiteral("<b>"), QStringLiteral("a picture")}) {
            const QColor colour = colourOf(document, needle);
            // An invalid colour means the highlighter formatted nothing at that needle.
            QVERIFY2(colour.isValid(), qPrintable(needle));
            requireRatio(colour, panel, 4.5);
        }
    }
    // Restores light for the tests that follow.
    appearance::apply(appearance::Mode::Light);
}

void tst_Appearance::followingTheDesktopNoticesItsChangeWhileRunning()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    testhelpers::isolateUserSettings(dir);
    useIconTheme();
    QPalette desktop = appearance::lightPalette();
    // The probe captures desktop by reference, so reassigning desktop below changes what the
    // desktop reports.
    appearance::setDesktopPaletteProbe([&desktop] { return desktop; });
    // Both stored and applied, so the watcher sees Desktop as the writer's choice.
    appearance::store(appearance::Mode::Desktop);
    appearance::apply(appearance::Mode::Desktop);
    QVERIFY(!appearance::isDark());
    QCOMPARE(QIcon::themeName(), QStringLiteral("NumixPlq"));
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Counts changed signals from the moment the window is exposed.
    QSignalSpy changed(appearance::watcher(), &AppearanceWatcher::changed);

    // WHEN the desktop turns dark, it tells every window.
    desktop = appearance::darkPalette();
    // A ThemeChange sent to the window's handle stands for the desktop reporting a new palette.
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(window.windowHandle(), &themeChange);
    QTRY_VERIFY(appearance::isDark());
    // Exactly one changed signal follows one desktop change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(style::base(), appearance::darkPalette().color(QPalette::Base).name());
    QCOMPARE(QIcon::themeName(), QStringLiteral("NumixPlqDark")); // light line icons

    // A writer's own choice stays whatever the desktop does.
    appearance::store(appearance::Mode::Light);
    appearance::apply(appearance::Mode::Light);
    QCOMPARE(QIcon::themeName(), QStringLiteral("NumixPlq"));
    // With Light stored, the same event must not switch anything; processEvents gives it the
    // chance to.
    QCoreApplication::sendEvent(window.windowHandle(), &themeChange);
    QCoreApplication::processEvents();
    QVERIFY(!appearance::isDark());
    // Removes the probe before its captured local goes out of scope, so later tests cannot call
    // it.
    appearance::setDesktopPaletteProbe(nullptr);
}

void tst_Appearance::aProjectOpensOnThePageOfTheCurrentAppearance_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("follows");
    // An empty colour keeps the default page, which is expected to follow the appearance.
    QTest::newRow("the default white page turns dark") << QString() << true;
    QTest::newRow("a page colour the writer chose stays") << QStringLiteral("#336699") << false;
}

void tst_Appearance::aProjectOpensOnThePageOfTheCurrentAppearance()
{
    QFETCH(QString, chosen);
    QFETCH(bool, follows);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    testhelpers::isolateUserSettings(dir);
    ScriptedDialogProvider dialogs;
    // Installed so the dialog shown on closing is answered from dialogs.answers; removed at the
    // end.
    setDialogProvider(&dialogs);
    const QString path = dir.filePath(QStringLiteral("Novel.plq"));
    // The project is written under light and reopened under dark.
    appearance::apply(appearance::Mode::Light);
    {
        MainWindow written;
        written.welcomePage()->createFile(path, true);
        QCOMPARE(written.currentProject(), path);
        // Only a chosen colour is stored; otherwise the page keeps its default.
        if (!chosen.isEmpty())
            settings().setSubValue(QStringLiteral("textEditor"), QStringLiteral("background"), chosen);
        QVERIFY(written.saveDatas());
        QVERIFY(written.closeProject());
    }

    appearance::apply(appearance::Mode::Dark);
    MainWindow window;
    QVERIFY(window.loadProject(path));
    // Both colours are read from the settings the loaded project leaves in place.
    const QColor page(settings().textEditorSetting(QStringLiteral("background")));
    const QColor text(settings().textEditorSetting(QStringLiteral("fontColor")));
    // The text colour follows the dark palette in both rows.
    QCOMPARE(text, appearance::darkPalette().color(QPalette::Text));
    QCOMPARE(page, follows ? appearance::darkPalette().color(QPalette::Base) : QColor(chosen));
    // Closing asks a question, and Discard lets the close go ahead without saving.
    dialogs.answers = {QMessageBox::Discard};
    QVERIFY(window.closeProject());
    appearance::apply(appearance::Mode::Light);
    setDialogProvider(nullptr);
}

QTEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
