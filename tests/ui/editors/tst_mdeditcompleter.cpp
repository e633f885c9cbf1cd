/*
 * Tests MDEditCompleter bound to the motivation column of a character in a fresh Project.
 * RecordingHost is installed as the current ReferenceTargetHost, so clicks on references are
 * recorded rather than opened. init resets settings, adds two characters and one plot, binds and
 * shows the editor. cleanup hides any tooltip and destroys the editor before unregistering the
 * host and destroying the project. The tests cover the Ctrl+Space chooser's filtering, ordering
 * and insertion, Return with no candidate selected, the tooltip and click on a reference after
 * scrolling, the state of an editor with no binding, and the chooser's placement at the edges of
 * the screen.
 */
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/common/referencetargethost.h"
#include "ui/editors/completer.h"
#include "ui/editors/mdeditcompleter.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// The window's part in opening references: records what it was asked to show.
class RecordingHost : public ReferenceTargetHost
{
public:
    Project *project = nullptr;
    // Each show or open call appends its kind letter followed by the ID and reports success. The
    // tests compare this list.
    QStringList shown;
    Project *referenceProject() const override { return project; }
    bool showCharacter(const QString &id) override { shown << u"C"_s + id; return true; }
    bool showPlot(const QString &id) override { shown << u"P"_s + id; return true; }
    bool showWorldElement(const QString &id) override { shown << u"W"_s + id; return true; }
    bool openText(const QString &id) override { shown << u"T"_s + id; return true; }
};

} // namespace

class tst_MDEditCompleter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void shouldOfferThePlotFirstAndInsertItsReference();
    void shouldInsertNothingWithoutACandidate_data();
    void shouldInsertNothingWithoutACandidate();
    void shouldDescribeAndOpenReferencesAfterScrolling();
    void shouldStayDisabledWithoutCompleterWhenUnbound();
    void shouldKeepTheChooserOnScreen_data();
    void shouldKeepTheChooserOnScreen();

private:
    void type(const QString &text);
    std::unique_ptr<Project> project;
    RecordingHost host;
    // edit is bound to an index in the project's character model, which is why cleanup resets it
    // before the project.
    std::unique_ptr<MDEditCompleter> edit;
    QString plotID;
};

void tst_MDEditCompleter::init()
{
    settings().reset();
    project = std::make_unique<Project>();
    host.project = project.get();
    host.shown.clear();
    ReferenceTargetHost::setCurrent(&host);
    // character(1) in the first test fetches the character added here with 1, Hero.
    project->mdlCharacter()->addCharacter(2, u"Reva Stone"_s);
    Character *hero = project->mdlCharacter()->addCharacter(1, u"Hero"_s);
    // The plot's ID is taken from the second entry that addPlot returns and is used to build the
    // expected reference text.
    plotID = project->mdlPlots()->addPlot(u"Revenge"_s).at(1)->text();
    edit = std::make_unique<MDEditCompleter>(nullptr, QModelIndex(), QString(), false);
    edit->setColumn(Enums::Character::motivation);
    // The editor is bound to Hero's motivation cell, so submit writes its text there.
    edit->setCurrentModelIndex(project->mdlCharacter()->indexFromItem(hero, Enums::Character::motivation));
    edit->resize(400, 200);
    edit->show();
    edit->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
    edit->setFocus();
}

void tst_MDEditCompleter::cleanup()
{
    QToolTip::hideText();
    edit.reset();
    // The host is unregistered before the project it points to is destroyed.
    ReferenceTargetHost::setCurrent(nullptr);
    project.reset();
}

void tst_MDEditCompleter::type(const QString &text)
{
    QTest::keyClicks(edit.get(), text);
}

void tst_MDEditCompleter::shouldOfferThePlotFirstAndInsertItsReference()
{
    // GIVEN the first letters of a plot's name typed in the motivation field
    type(u"Wants venge"_s);
    // WHEN Ctrl+Space opens the chooser
    QTest::keyClick(edit.get(), Qt::Key_Space, Qt::ControlModifier);
    completer *chooser = edit->currentCompleter();
    QVERIFY(chooser);
    QTRY_VERIFY(chooser->isVisible());
    // THEN it is filtered by those letters, the plot being the first candidate
    QCOMPARE(chooser->text->text(), u"venge"_s);
    // Two rows: the "Plots" heading and the one matching plot. The current row 1 skips the
    // heading.
    QCOMPARE(chooser->list->count(), 2);
    QCOMPARE(chooser->list->item(0)->text(), u"Plots"_s);
    QCOMPARE(chooser->list->currentRow(), 1);
    QCOMPARE(chooser->list->currentItem()->data(completer::ExtraRole).toString(), u"Minor"_s);
    // AND Return replaces the typed letters by the plot's reference
    QTest::keyClick(chooser->text, Qt::Key_Return);
    QVERIFY(!chooser->isVisible());
    const QString reference = u"{P:%1:Revenge}"_s.arg(plotID);
    QCOMPARE(edit->toPlainText(), u"Wants "_s + reference);
    // After insertion the caret sits after the reference, at the end of the text.
    QCOMPARE(edit->textCursor().position(), edit->toPlainText().size());
    // submit writes the editor's text to the bound model cell, which is read back next.
    edit->submit();
    QCOMPARE(project->mdlCharacter()->character(1)->data(Enums::Character::motivation).toString(),
             u"Wants "_s + reference);

    // Characters come before plots; Down moves through them while the filter keeps the focus.
    type(u" re"_s);
    QTest::keyClick(edit.get(), Qt::Key_Space, Qt::ControlModifier);
    QTRY_VERIFY(chooser->isVisible());
    QCOMPARE(chooser->list->item(0)->text(), u"Characters"_s);
    QCOMPARE(chooser->list->currentItem()->text(), u"Reva Stone"_s);
    // Down changes the current row while the filter field keeps focus, as the check below
    // confirms.
    QTest::keyClick(chooser->text, Qt::Key_Down);
    QCOMPARE(chooser->list->currentRow(), 2);
    QTest::keyClick(chooser->text, Qt::Key_Down); // the heading "Plots"
    QTest::keyClick(chooser->text, Qt::Key_Down);
    QCOMPARE(chooser->list->currentItem()->text(), u"Revenge"_s);
    QVERIFY(chooser->text->hasFocus());
    QTest::keyClick(chooser->text, Qt::Key_Escape);
    QVERIFY(!chooser->isVisible());
}

void tst_MDEditCompleter::shouldInsertNothingWithoutACandidate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ups");
    QTest::newRow("a filter that matches nothing") << u"zzq"_s << 0;
    // "Rev" has candidates, but Up from the first one lands on its heading, which is not something
    // that can be inserted.
    QTest::newRow("up from the first candidate reaches the heading") << u"Rev"_s << 1;
}

void tst_MDEditCompleter::shouldInsertNothingWithoutACandidate()
{
    QFETCH(QString, typed);
    QFETCH(int, ups);
    type(typed);
    QTest::keyClick(edit.get(), Qt::Key_Space, Qt::ControlModifier);
    completer *chooser = edit->currentCompleter();
    QTRY_VERIFY(chooser->isVisible());
    for (int i = 0; i < ups; ++i)
        QTest::keyClick(chooser->text, Qt::Key_Up);
    QTest::keyClick(chooser->text, Qt::Key_Return);
    QVERIFY(!chooser->isVisible());
    // Nothing was inserted, so the field holds exactly the typed letters.
    QCOMPARE(edit->toPlainText(), typed);
}

void tst_MDEditCompleter::shouldDescribeAndOpenReferencesAfterScrolling()
{
    QString text;
    // Forty lines make the text taller than the 200-pixel field, so the scroll to the maximum
    // moves the last line into view.
    for (int i = 0; i < 40; ++i)
        text += u"line %1\n"_s.arg(i);
    const QString reference = u"{P:%1:Revenge}"_s.arg(plotID);
    edit->setPlainText(text + u"See "_s + reference + u" here"_s);
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
    QTextCursor cursor(edit->document()->lastBlock());
    // The last line starts with "See ", four characters, so offset 6 is inside the reference,
    // after "{P".
    cursor.setPosition(cursor.block().position() + 6);
    const QRect rect = edit->cursorRect(cursor);
    const QPoint onReference(rect.left() + 2, rect.center().y());
    // Starting from another point makes the move onto the reference a real movement for the hover
    // handling.
    QTest::mouseMove(edit->viewport(), QPoint(1, 1));
    QTest::mouseMove(edit->viewport(), onReference);
    QTRY_VERIFY(QToolTip::text().contains(u"Revenge"_s));
    QCOMPARE(edit->refUnderCursor(cursor), reference);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, onReference);
    // One click opens the plot once, through the host's showPlot.
    QCOMPARE(host.shown, QStringList{u"P"_s + plotID});
    // Off the reference, nothing is described.
    const QRect plain = edit->cursorRect(QTextCursor(edit->document()->lastBlock()));
    QTest::mouseMove(edit->viewport(), QPoint(plain.left() + 1, plain.center().y()));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_MDEditCompleter::shouldStayDisabledWithoutCompleterWhenUnbound()
{
    // A default-constructed editor has no model index to write to.
    MDEditCompleter unbound;
    QVERIFY(!unbound.isEnabled());
    QVERIFY(!unbound.currentCompleter());
    QVERIFY(unbound.refusesFocusMode());
}

void tst_MDEditCompleter::shouldKeepTheChooserOnScreen_data()
{
    QTest::addColumn<Qt::Alignment>("corner");
    QTest::newRow("a field at the right edge of the screen") << Qt::Alignment(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("a field at the bottom of the screen") << Qt::Alignment(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("a field in the bottom right corner") << Qt::Alignment(Qt::AlignRight | Qt::AlignBottom);
}

void tst_MDEditCompleter::shouldKeepTheChooserOnScreen()
{
    QFETCH(Qt::Alignment, corner);
    // The available geometry excludes panels. placed is the editor's frame size moved to the
    // corner under test.
    const QRect screen = edit->screen()->availableGeometry();
    QRect placed(QPoint(), edit->frameGeometry().size());
    placed.moveTopLeft(screen.topLeft());
    if (corner & Qt::AlignRight)
        placed.moveRight(screen.right());
    if (corner & Qt::AlignBottom)
        placed.moveBottom(screen.bottom());
    edit->move(placed.topLeft());
    // QTRY_COMPARE waits for the window system to apply the move.
    QTRY_COMPARE(edit->frameGeometry().topLeft(), placed.topLeft());
    // A line that reaches the field's right edge, the cursor at its end.
    type(u"The hero seeks his long lost revenge"_s);
    if (corner & Qt::AlignBottom) {
        // Twelve Returns push the caret down toward the screen's bottom edge before "rev" is typed
        // there.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(edit.get(), Qt::Key_Return);
        type(u"rev"_s);
    }
    QTest::keyClick(edit.get(), Qt::Key_Space, Qt::ControlModifier);
    completer *chooser = edit->currentCompleter();
    QTRY_VERIFY(chooser->isVisible());
    QVERIFY2(screen.contains(chooser->frameGeometry()),
             qPrintable(u"%1,%2 %3x%4 outside %5,%6 %7x%8"_s.arg(chooser->x()).arg(chooser->y())
                            .arg(chooser->width()).arg(chooser->height()).arg(screen.x())
                            .arg(screen.y()).arg(screen.width()).arg(screen.height())));
    // It still lists the candidates for the word under the cursor.
    QCOMPARE(chooser->text->text(), corner & Qt::AlignBottom ? u"rev"_s : u"revenge"_s);
    QTest::keyClick(chooser->text, Qt::Key_Escape);
}

QTEST_MAIN(tst_MDEditCompleter)
#include "tst_mdeditcompleter.moc"
