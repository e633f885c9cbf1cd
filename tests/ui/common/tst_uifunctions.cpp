/*
 * Tests of the shared UI helpers: a timed status message shown on a label registered with the main
 * window, its styling by importance, the drawn progress bar, the search for widgets of a class and
 * the translation fallback. The status tests build a Window, which registers its label through
 * setMainWindowWidget before any statusMessage call reaches it. The slots run in declaration
 * order, so the check with no window runs after the earlier tests have destroyed theirs.
 */
#include "ui/common/uifunctions.h"
#include "ui/style/statuslabel.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

class tst_UiFunctions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statusMessageShowsThenHides();
    void statusMessageStylesByImportance_data();
    void statusMessageStylesByImportance();
    void statusMessageWithoutWindowIsHarmless();
    void progressBarFillsItsShare();
    void findsWidgetsOfAClass();
    void safeTranslateFallsBackToTheText();
};

namespace {

// A shown 400x300 main window whose status label starts hidden, so a visible label proves that
// statusMessage showed it.
struct Window
{
    QMainWindow window;
    statusLabel *label = nullptr;
    Window()
    {
        window.resize(400, 300);
        label = new statusLabel(&window);
        label->hide();
        setMainWindowWidget(&window, label);
        window.show();
    }
};

} // namespace

void tst_UiFunctions::statusMessageShowsThenHides()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QElapsedTimer first;
    first.start();
    statusMessage(QStringLiteral("Project saved."), 200);
    QVERIFY(w.label->isVisible());
    QCOMPARE(w.label->text(), QStringLiteral("Project saved."));
    // The label sits at the window's bottom, leaving half the layout spacing below it: with a
    // spacing of 6, 300 - 3 gives 297, so the label's bottom row is 296.
    QCOMPARE(w.label->geometry().bottom() + 1, w.window.height() - w.window.layout()->spacing() / 2);
    // A newer message restarts the timer: long past the first one's end the label stays.
    statusMessage(QStringLiteral("Second."), 3000);
    // QTRY_VERIFY keeps processing events while it polls, so the first message's 200 ms timer
    // would have run out well before 600 ms.
    QTRY_VERIFY(first.elapsed() > 600);
    QVERIFY(w.label->isVisible());
    QCOMPARE(w.label->text(), QStringLiteral("Second."));
    // The 3000 ms message must hide within the 10 s allowed.
    QTRY_VERIFY_WITH_TIMEOUT(!w.label->isVisible(), 10000);
}

// Importance 0 to 3: bold from 2 upward, red only at 3.
void tst_UiFunctions::statusMessageStylesByImportance_data()
{
    QTest::addColumn<int>("importance");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    QTest::newRow("low") << 0 << false << false;
    QTest::newRow("normal") << 1 << false << false;
    QTest::newRow("important") << 2 << true << false;
    QTest::newRow("critical") << 3 << true << true;
}

void tst_UiFunctions::statusMessageStylesByImportance()
{
    QFETCH(int, importance);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    Window w;
    statusMessage(QStringLiteral("x"), 1000, importance);
    // Paler for the less important messages, yet every one readable on the window.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("color: (#[0-9a-fA-F]{6})")).match(w.label->styleSheet());
    QVERIFY2(match.hasMatch(), qPrintable(w.label->styleSheet()));
    const QColor colour(match.captured(1));
    // Every importance must reach a contrast ratio of at least 4.5 against the window colour.
    QVERIFY2(appearance::contrastRatio(colour, QColor(style::window())) >= 4.5, qPrintable(colour.name()));
    // Red means a red channel above twice the green: #C00000 passes, while #FFA500 gives 255
    // against 330 and fails.
    QCOMPARE(colour.red() > 2 * colour.green(), red);
    QCOMPARE(w.label->styleSheet().contains(QStringLiteral("bold")), bold);
    // An unknown importance keeps the previous look.
    const QString previous = w.label->styleSheet();
    // 7 lies outside the four importances in the table.
    statusMessage(QStringLiteral("y"), 1000, 7);
    QCOMPARE(w.label->styleSheet(), previous);
}

void tst_UiFunctions::statusMessageWithoutWindowIsHarmless()
{
    statusMessage(QStringLiteral("nobody listens"));
    // No Window exists here, and those of the earlier tests are gone, so no main window may still
    // be registered.
    QVERIFY(mainWindowWidget() == nullptr);
}

void tst_UiFunctions::progressBarFillsItsShare()
{
    QImage image(100, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // A fraction of 0.5 fills the left half: x 10 falls in the blue fill, x 80 in the unfilled
        // base colour.
        drawProgress(&painter, image.rect(), 0.5);
    }
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(80, 5), QColor(style::base()));

    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The same value passed as the text "1.5" must draw orange right up to x 98, near the
        // right edge.
        drawProgress(&painter, image.rect(), QStringLiteral("1.5"));
    }
    QCOMPARE(image.pixelColor(98, 5), QColor(QStringLiteral("#FFA500")));
}

void tst_UiFunctions::findsWidgetsOfAClass()
{
    Window w;
    auto *central = new QWidget(&w.window);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(new QPushButton(QStringLiteral("a")));
    layout->addWidget(new QPushButton(QStringLiteral("b")));
    w.window.setCentralWidget(central);
    // Both buttons sit in the central widget, and the only statusLabel is the one Window created.
    QCOMPARE(findWidgetsOfClass<QPushButton>().size(), 2);
    QCOMPARE(findWidgetsOfClass<statusLabel>().size(), 1);
}

void tst_UiFunctions::safeTranslateFallsBackToTheText()
{
    // With no translation available for this text, the source string comes back unchanged.
    QCOMPARE(safeTranslate("MainWindow", "Untranslated text"), QStringLiteral("Untranslated text"));
}

QTEST_MAIN(tst_UiFunctions)
#include "tst_uifunctions.moc"
