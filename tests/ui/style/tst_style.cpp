/*
 * Checks the style helpers from the outside: colours derived from a given palette, style-sheet
 * strings built from those colours, and small widgets whose visible text, size policy, visibility
 * and saved state are compared after a click, a mouse move or a restore. Each test builds its own
 * palette or widgets and reads only public results. styleSheetsUseTheColours is the only test that
 * changes the application palette, and it checks that the cached colours ignore that change.
 */
#include "ui/style/aboutdialog.h"
#include "ui/style/collapsiblegroupbox2.h"
#include "ui/style/helplabel.h"
#include "ui/style/statuslabel.h"
#include "ui/style/style.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class tst_Style : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lightPaletteColours();
    void styleSheetsUseTheColours();
    void groupBoxFoldsItsContent();
    void statusLineHidesUnderTheMouse();
    void helpLabelTellsHowToHideIt();
    void aboutBoxShowsVersions();
};

void tst_Style::lightPaletteColours()
{
    QPalette palette;
    // Five roles are set by hand. The expected strings are the colours derived from them, except
    // window, which comes back as the Window colour that was set.
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#ffffff")));
    palette.setColor(QPalette::Text, QColor(QStringLiteral("#000000")));
    palette.setColor(QPalette::Highlight, QColor(QStringLiteral("#308cc6")));
    palette.setColor(QPalette::HighlightedText, QColor(QStringLiteral("#ffffff")));
    palette.setColor(QPalette::Mid, QColor(QStringLiteral("#a0a0a0")));
    const style::Colors c = style::colorsFromPalette(palette);
    QCOMPARE(c.highlightLight, QStringLiteral("#c0dced"));
    QCOMPARE(c.highlightedTextDark, QStringLiteral("#0e2a3b"));
    QCOMPARE(c.textLight, QStringLiteral("#7f7f7f"));
    QCOMPARE(c.textLighter, QStringLiteral("#d8d8d8"));
    QCOMPARE(c.highlightedTextLight, QStringLiteral("#97c5e2"));
    QCOMPARE(c.midlighter, QStringLiteral("#d9d9d9"));
    QCOMPARE(c.window, QStringLiteral("#ffffff"));
}

void tst_Style::styleSheetsUseTheColours()
{
    // Computed once: a later palette change does not move them.
    const QString before = style::highlightLight();
    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::Highlight, Qt::red);
    QApplication::setPalette(changed);
    QCOMPARE(style::highlightLight(), before);

    // The sheets embed the derived colours. The vertical scroll bar defaults to 8 px wide, and an
    // explicit colour and width are used in place of the defaults.
    QVERIFY(style::titleLabelSS().contains(style::highlightedTextDark()));
    QVERIFY(style::simpleScrollBarV().contains(QStringLiteral("width: 8px")));
    QVERIFY(style::simpleScrollBarV().contains(style::midlighter()));
    QVERIFY(style::simpleScrollBarV(QStringLiteral("#123456"), 10).contains(QStringLiteral("#123456")));
    QVERIFY(style::mainEditorTabSS().contains(QStringLiteral("width: 10px")));
    QVERIFY(style::lineEditSS().contains(style::mid()));
}

void tst_Style::groupBoxFoldsItsContent()
{
    QWidget parent;
    auto *outer = new QVBoxLayout(&parent);
    auto *box = new collapsibleGroupBox2(&parent, QStringLiteral("Properties"));
    outer->addWidget(box);
    auto *inner = new QVBoxLayout;
    auto *child = new QLabel(QStringLiteral("inside"));
    inner->addWidget(child);
    box->setLayout(inner);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The title is prefixed with a down triangle while open and a right-pointing one once folded.
    // Folding hides the content, makes saveState false and sets the vertical size policy to
    // Maximum. restoreState(true) unfolds the box again, and a default-built box uses "Toggle" as
    // its title.
    QCOMPARE(box->button()->text(), QStringLiteral("\u25bc Properties"));
    QVERIFY(child->isVisible());
    QTest::mouseClick(box->button(), Qt::LeftButton);
    QCOMPARE(box->button()->text(), QStringLiteral("\u25ba Properties"));
    QVERIFY(!child->isVisible());
    QVERIFY(!box->saveState());
    QCOMPARE(box->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    box->restoreState(true);
    QVERIFY(child->isVisible());
    QVERIFY(box->saveState());
    QCOMPARE(collapsibleGroupBox2().button()->text(), QStringLiteral("\u25bc Toggle"));
}

void tst_Style::statusLineHidesUnderTheMouse()
{
    QWidget window;
    window.resize(300, 200);
    auto *label = new statusLabel(&window, QStringLiteral("Saved."));
    label->move(10, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(label->isVisible());
    QCOMPARE(label->objectName(), QStringLiteral("statusLabel"));
    QTest::mouseMove(label, QPoint(2, 2));
    // QTRY is used because the label may hide only after the mouse-move event has been handled.
    QTRY_VERIFY(!label->isVisible());
}

void tst_Style::helpLabelTellsHowToHideIt()
{
    helpLabel label(QStringLiteral("Write."));
    QCOMPARE(label.statusTip(), QStringLiteral("If you don't wanna see me, you can hide me in Help menu."));
    // The status tip tells how to hide the label, and the style sheet gives it a light-yellow
    // background.
    QVERIFY(label.styleSheet().contains(QStringLiteral("lightYellow")));
}

void tst_Style::aboutBoxShowsVersions()
{
    aboutDialog about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Pellucidan"));
    // The about box has a fixed 445x370 size. Its version line is checked against QT_VERSION_STR
    // from the Qt headers this test is compiled with.
    QCOMPARE(about.size(), QSize(445, 370));
    QVERIFY(about.aboutLabel()->text().contains(QStringLiteral("0.16.1-5a10925")));
    QVERIFY(about.aboutLabel()->text().contains(QStringLiteral("GNU General Public License Version 3")));
    QVERIFY(about.versionsLabel()->text().contains(QStringLiteral("Qt " QT_VERSION_STR)));
    QVERIFY(about.versionsLabel()->text().contains(QStringLiteral("Software Versions in Use:")));
}

QTEST_MAIN(tst_Style)
#include "tst_style.moc"
