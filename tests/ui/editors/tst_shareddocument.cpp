#include "common/countinghighlighter.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/models/textdocument.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditview.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
namespace O = Enums::Outline;

outlineItem *addText(Project &project, const QString &title, const QString &text)
{
    outlineItem *root = project.mdlOutline()->rootItem();
    auto owned = std::make_unique<outlineItem>(project.mdlOutline(), title, QStringLiteral("md"));
    outlineItem *item = owned.get();
    root->appendChild(std::move(owned));
    item->getUniqueID();
    item->setData(O::text, text);
    return item;
}

class CountingPane : public MDEditView
{
public:
    using MDEditView::MDEditView;
    CountingHighlighter *counting = nullptr;

protected:
    std::unique_ptr<BasicHighlighter> createHighlighter() override
    {
        auto made = std::make_unique<CountingHighlighter>(this);
        counting = made.get();
        return made;
    }
};

} // namespace

// Two panes (or a pane and the distraction-free page) showing one text share its document.
class tst_shareddocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        settings().reset();
    }

    // GIVEN one text in two panes WHEN the writer types in each in turn THEN both show every
    // word at once, the model gets them, nobody replaces the whole text, and each pane's
    // Ctrl+Z undoes the typing in order.
    void shouldShareOneDocumentBetweenTwoPanes()
    {
        Project project;
        outlineItem *item = addText(project, QStringLiteral("Scene"), QStringLiteral("Once."));
        const QModelIndex cell = project.mdlOutline()->indexFromItem(item, O::text);

        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *left = new MDEditView(&window, cell);
        auto *right = new MDEditView(&window, cell);
        layout->addWidget(left);
        layout->addWidget(right);
        window.resize(800, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(left->sharedDocument());
        QCOMPARE(left->sharedDocument(), right->sharedDocument());
        QCOMPARE(left->document(), right->document());

        int wholeReplacements = 0;
        int relayouts = 0;
        connect(left->document(), &QTextDocument::contentsChange, this, [&](int, int removed, int added) {
            if (removed > 1 && added > 1)
                ++wholeReplacements;
        });
        connect(left->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [&] { ++relayouts; });

        left->setFocus();
        left->moveCursor(QTextCursor::End);
        QTest::keyClicks(left, QStringLiteral(" Left"));
        QCOMPARE(right->toPlainText(), QStringLiteral("Once. Left"));
        right->setFocus();
        right->moveCursor(QTextCursor::End);
        QTest::keyClicks(right, QStringLiteral(" right"));
        QCOMPARE(left->toPlainText(), QStringLiteral("Once. Left right"));

        QTRY_COMPARE(item->data(O::text).toString(), QStringLiteral("Once. Left right"));
        QCOMPARE(wholeReplacements, 0);
        QVERIFY2(relayouts < 40, qPrintable(QString::number(relayouts)));

        // Undo steps follow the text, whichever pane takes them.
        const auto pressUntil = [](MDEditView *pane, const QKeySequence &keys, const std::function<bool()> &done) {
            for (int i = 0; i < 30 && !done(); ++i)
                QTest::keySequence(pane, keys);
            return done();
        };
        QVERIFY(pressUntil(right, QKeySequence::Undo, [&] { return !right->toPlainText().contains(QLatin1String("right")); }));
        QVERIFY(left->toPlainText().contains(QLatin1String("Left")) || left->toPlainText() == QLatin1String("Once."));
        QVERIFY(pressUntil(left, QKeySequence::Undo, [&] { return left->toPlainText() == QLatin1String("Once."); }));
        QVERIFY(pressUntil(left, QKeySequence::Redo, [&] { return left->toPlainText().contains(QLatin1String("Left")); }));
        QCOMPARE(right->toPlainText(), left->toPlainText());

        // A pane that closes leaves the text and its history with the other.
        const QString shown = left->toPlainText();
        delete right;
        QCOMPARE(left->toPlainText(), shown);
        QVERIFY(left->document()->isUndoAvailable());
        QTest::keyClicks(left, QStringLiteral("!"));
        left->flushCell();
        QCOMPARE(item->data(O::text).toString(), left->toPlainText());
    }

    // The document follows its text edit by edit, for the write-back at each finished word.
    // GIVEN a text in a pane WHEN the writer edits it in every way the keys allow (and the
    // model changes it meanwhile) THEN what reaches the model is exactly what the pane shows.
    void shouldWriteBackExactlyWhatThePaneHolds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        const QString three = QStringLiteral("One two.\n\nThree four.\n\nFive six.");
        QTest::newRow("words typed at the start, the middle and the end")
            << three << QStringList{u"home"_s, u"type:Zero "_s, u"down"_s, u"type:and "_s, u"end"_s, u"type: seven"_s}
            << QStringLiteral("Zero One two.\nand \nThree four.\n\nFive six. seven");
        QTest::newRow("a paragraph and a hard line break typed inside a line")
            << three << QStringList{u"home"_s, u"right:4"_s, u"return"_s, u"shift+return"_s, u"type:x"_s}
            << QStringLiteral("One \n  \n  xtwo.\n\nThree four.\n\nFive six.");
        QTest::newRow("a selection across paragraphs deleted")
            << three << QStringList{u"home"_s, u"right:4"_s, u"selectdown:2"_s, u"delete"_s, u"type:!"_s}
            << QStringLiteral("One !e four.\n\nFive six.");
        QTest::newRow("everything selected and typed over")
            << three << QStringList{u"selectall"_s, u"type:New"_s} << QStringLiteral("New");
        QTest::newRow("a letter replaced by one as long, undone and redone")
            << three << QStringList{u"home"_s, u"selectright:1"_s, u"type:Q"_s, u"undo"_s, u"redo"_s, u"undo"_s}
            << three;
        QTest::newRow("the text emptied with Backspace and begun again")
            << QStringLiteral("ab") << QStringList{u"end"_s, u"backspace:2"_s, u"type:c d"_s} << QStringLiteral("c d");
        QTest::newRow("the model changes another paragraph while typing waits")
            << three << QStringList{u"end"_s, u"type: seven"_s, u"model:One two.|Uno dos."_s, u"type: eight"_s}
            << QStringLiteral("Uno dos.\n\nThree four.\n\nFive six. seven eight");
        // Long texts are written back into buffers of earlier write-backs: never into one that
        // something else (a revision, a search result) still holds.
        const QString book = QStringLiteral("Words that fill a page of the book here.\n\n").repeated(2000);
        QTest::newRow("a long text written back again and again while some versions are held")
            << book
            << QStringList{u"home"_s, u"type:One"_s, u"hold"_s, u"type:, two"_s, u"type:, three"_s, u"hold"_s,
                           u"backspace:5"_s, u"type:four"_s, u"type: five "_s}
            << QStringLiteral("One, two, four five ") + book;
    }

    void shouldWriteBackExactlyWhatThePaneHolds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        Project project;
        outlineItem *item = addText(project, QStringLiteral("Scene"), text);
        const QModelIndex cell = project.mdlOutline()->indexFromItem(item, O::text);
        MDEditView pane(nullptr, cell);
        pane.resize(600, 400);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.setFocus();
        QList<std::pair<QString, QString>> held; // a version of the model's text and a deep copy of it
        for (const QString &step : std::as_const(steps)) {
            const QString name = step.section(u':', 0, 0);
            const QString argument = step.section(u':', 1);
            const int times = qMax(1, argument.toInt());
            const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
                for (int i = 0; i < times; ++i)
                    QTest::keyClick(&pane, key, modifiers);
            };
            if (name == u"type")
                QTest::keyClicks(&pane, argument);
            else if (name == u"home")
                pane.moveCursor(QTextCursor::Start);
            else if (name == u"end")
                pane.moveCursor(QTextCursor::End);
            else if (name == u"down")
                press(Qt::Key_Down);
            else if (name == u"right")
                press(Qt::Key_Right);
            else if (name == u"selectright")
                press(Qt::Key_Right, Qt::ShiftModifier);
            else if (name == u"selectdown")
                press(Qt::Key_Down, Qt::ShiftModifier);
            else if (name == u"selectall")
                pane.selectAll();
            else if (name == u"return")
                press(Qt::Key_Return);
            else if (name == u"shift+return")
                press(Qt::Key_Return, Qt::ShiftModifier);
            else if (name == u"delete")
                press(Qt::Key_Delete);
            else if (name == u"backspace")
                press(Qt::Key_Backspace);
            else if (name == u"undo")
                QTest::keySequence(&pane, QKeySequence::Undo);
            else if (name == u"redo")
                QTest::keySequence(&pane, QKeySequence::Redo);
            else if (name == u"model")
                item->setData(O::text, item->text().replace(argument.section(u'|', 0, 0), argument.section(u'|', 1)));
            else if (name == u"hold")
                held.append({item->text(), QString(item->text().constData(), item->text().size())});
            QVERIFY2(!name.isEmpty(), qPrintable(step));
            // Each step's text reaches the model whole, as at a finished word.
            pane.flushCell();
            QVERIFY2(item->text() == TextDocument::plainTextOf(pane.document()), qPrintable(step));
        }
        QCOMPARE(item->text(), expected);
        for (const auto &[version, copy] : std::as_const(held))
            QVERIFY(version == copy);
    }

    // GIVEN a text WHEN the writer types six words THEN a short text reaches the model at each
    // finished word, a long one (each write-back copies all of it) at a pace, and both whole
    // once the typing rests.
    void shouldWriteFinishedWordsAtAPaceThatSuitsTheText_data()
    {
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("everyWord");
        QTest::newRow("a scene") << 3 << true;
        QTest::newRow("a book in one text") << 2500 << false; // 120,000 characters
    }

    void shouldWriteFinishedWordsAtAPaceThatSuitsTheText()
    {
        QFETCH(int, paragraphs);
        QFETCH(bool, everyWord);
        const QString paragraph = QStringLiteral("Words that fill a page of the book here.\n\n");
        Project project;
        outlineItem *item = addText(project, QStringLiteral("Book"), paragraph.repeated(paragraphs));
        MDEditView pane(nullptr, project.mdlOutline()->indexFromItem(item, O::text));
        pane.resize(600, 400);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.setFocus();
        pane.moveCursor(QTextCursor::End);
        QVERIFY(pane.sharedDocument());
        QSignalSpy writes(pane.sharedDocument(), &TextDocument::committed);
        QTest::keyClicks(&pane, QStringLiteral("one two three four five six "));
        if (everyWord)
            QCOMPARE(writes.count(), 6);
        else
            QVERIFY2(writes.count() >= 1 && writes.count() < 6, qPrintable(QString::number(writes.count())));
        QTRY_COMPARE(item->text(), TextDocument::plainTextOf(pane.document()));
        QVERIFY(item->text().endsWith(QLatin1String("\n\none two three four five six ")));
    }

    // Switching a pane to another text and back finds the first text's undo history.
    void shouldKeepTheUndoHistoryWhenAPaneComesBack()
    {
        Project project;
        outlineItem *first = addText(project, QStringLiteral("One"), QStringLiteral("First."));
        outlineItem *second = addText(project, QStringLiteral("Two"), QStringLiteral("Second."));
        MDEditView pane(nullptr, project.mdlOutline()->indexFromItem(first, O::text));
        pane.show();
        pane.setFocus();
        pane.moveCursor(QTextCursor::End);
        QTest::keyClicks(&pane, QStringLiteral(" typed"));
        pane.setCurrentModelIndex(project.mdlOutline()->indexFromItem(second, O::text));
        QCOMPARE(first->data(O::text).toString(), QStringLiteral("First. typed"));
        QCOMPARE(pane.toPlainText(), QStringLiteral("Second."));
        pane.setCurrentModelIndex(project.mdlOutline()->indexFromItem(first, O::text));
        QVERIFY(pane.document()->isUndoAvailable());
        for (int i = 0; i < 30 && pane.toPlainText() != QLatin1String("First."); ++i)
            QTest::keySequence(&pane, QKeySequence::Undo);
        QCOMPARE(pane.toPlainText(), QStringLiteral("First."));
        pane.flushCell();
        QCOMPARE(first->data(O::text).toString(), QStringLiteral("First."));
    }

    // The project going away takes its documents; a pane still showing one is left empty and
    // disabled, never pointing at a freed document.
    // A book in one text: opening it must not highlight (and lay out) the whole text once per
    // setting the window hands the editor, and a highlight must leave it laid out and whole.
    void shouldHighlightALongTextOnceWhenItOpens()
    {
        QString book = QStringLiteral("# The first chapter\n\n");
        for (int i = 0; i < 2000; ++i)
            book += QStringLiteral("Paragraph %1 has *a stress* and a [link](https://example.org) too.\n\n").arg(i);
        book += QStringLiteral("## The end");
        Project project;
        outlineItem *item = addText(project, QStringLiteral("Book"), book);

        CountingPane pane;
        pane.resize(700, 500);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.setCurrentModelIndex(project.mdlOutline()->indexFromItem(item, O::text));
        QVERIFY(pane.counting);
        QTextDocument *text = pane.document();
        QVERIFY(text->characterCount() > 100000);
        const int blocks = text->blockCount();
        const QSizeF page = text->pageSize();
        // What the window does as a project opens: the same dictionary and spelling state again.
        const bool spelling = pane.spellDictionary() != nullptr;
        pane.setDict(settings().value(QStringLiteral("dict")).toString());
        pane.toggleSpellcheck(spelling);
        QCoreApplication::processEvents();
        QVERIFY2(pane.counting->highlighted <= blocks + 2,
                 qPrintable(QStringLiteral("%1 paragraphs highlighted for %2").arg(pane.counting->highlighted).arg(blocks)));

        // Laid out whole, at the pane's width, and highlighted to the last paragraph.
        QCOMPARE(text->pageSize(), page);
        const QTextBlock last = text->lastBlock();
        QVERIFY(!last.layout()->formats().isEmpty());
        QVERIFY(text->documentLayout()->blockBoundingRect(last).bottom() > 2000 * 10);
        QCOMPARE(text->documentLayout()->blockBoundingRect(last).bottom() + text->documentMargin(),
                 text->documentLayout()->documentSize().height());

        // A real change of the text's look highlights it again, once, and the pane stays where
        // the writer was reading.
        QScrollBar *bar = pane.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int shown = pane.cursorForPosition(QPoint(0, 0)).position();
        QVERIFY(shown > 50000);
        const int before = pane.counting->highlighted;
        pane.counting->rehighlightWhole();
        QCOMPARE(pane.counting->highlighted - before, blocks);
        QCOMPARE(text->pageSize(), page);
        QVERIFY(!last.layout()->formats().isEmpty());
        QCOMPARE(pane.cursorForPosition(QPoint(0, 0)).position(), shown);
        QCoreApplication::processEvents();
        QCOMPARE(pane.cursorForPosition(QPoint(0, 0)).position(), shown);
    }

    void shouldLetGoOfADocumentWhoseProjectIsGone()
    {
        auto project = std::make_unique<Project>();
        outlineItem *item = addText(*project, QStringLiteral("One"), QStringLiteral("Text."));
        MDEditView pane(nullptr, project->mdlOutline()->indexFromItem(item, O::text));
        QVERIFY(pane.sharedDocument());
        project.reset();
        QVERIFY(!pane.sharedDocument());
        QVERIFY(!pane.isEnabled());
        QTest::keyClicks(&pane, QStringLiteral("x"));
        QCOMPARE(pane.toPlainText(), QString());
    }
};

QTEST_MAIN(tst_shareddocument)
#include "tst_shareddocument.moc"
