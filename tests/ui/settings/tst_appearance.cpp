#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include "core/app/functions.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QTest>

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
};

void tst_Appearance::textColoursStandOutFromTheirBackgrounds_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");

    for (const bool dark : {false, true}) {
        const QPalette palette = dark ? appearance::darkPalette() : appearance::lightPalette();
        const style::Colors c = style::colorsFromPalette(palette);
        const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const auto row = [&](const char *what, const QString &fg, const QString &bg) {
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
    QTest::addColumn<bool>("unchanged");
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
    QCOMPARE(readable == QColor(color), unchanged);
}

void tst_Appearance::applyingTheDarkAppearanceRecomputesTheStyleColours()
{
    appearance::apply(appearance::Mode::Dark);
    QVERIFY(appearance::isDark());
    QCOMPARE(style::base(), appearance::darkPalette().color(QPalette::Base).name());
    QVERIFY(QColor(style::window()).lightness() < QColor(style::text()).lightness());

    appearance::apply(appearance::Mode::Light);
    QVERIFY(!appearance::isDark());
    QCOMPARE(style::base(), appearance::lightPalette().color(QPalette::Base).name());
    QVERIFY(QColor(style::window()).lightness() > QColor(style::text()).lightness());
}

QTEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
