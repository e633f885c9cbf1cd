#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/models/textdocument.h"
#include "core/settings/settings.h"
#include "ui/editors/mdeditview.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

#include <functional>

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
