// What typing costs in the Markdown editor bound to an outline text, against the toolkit's
// floor. Real key events go into an MDEditView (Markdown highlighter, Enchant spell checking
// with en_US) placed in the middle of a text of 200,000 and of 1,000 words; 300 characters are
// typed, and each space writes the text back as it does for a writer (recount of words and
// characters, counts carried to the root, the project marked modified); a last write-back
// follows, as the pause timer would. The same typing goes into a bare QTextEdit with a one-rule
// highlighter, the floor, shaped as the editor (its width under the text-editor settings, its
// font), so that both lay out the same lines; it runs before and after the editor.
//
//   bench_mdeditview [words [editor|floor [characters]]]
//       (a release build, offscreen; default 1,000 then 200,000 words, both editors, 300
//       characters; one editor alone serves a profiler, e.g. callgrind with
//       --toggle-collect='*typeInto*')
//
// Reported per text size and editor: process CPU time per character (write-backs included),
// the slowest keystroke and the slowest write-back.
#include "core/app/functions.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "core/spelling/spellchecker.h"
#include "ui/editors/mdeditview.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <cstdio>
#include <ctime>

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

QString story(int totalWords)
{
    const QStringList words = QStringLiteral(
        "the keeper walked along the shore while evening light fell over the quiet harbour "
        "and she remembered every storm that had broken against these old stones before "
        "morning came with gulls and rain and a letter nobody expected to read again")
        .split(QLatin1Char(' '));
    QString text;
    int written = 0;
    for (int p = 0; written < totalWords; ++p) {
        if (p % 20 == 0)
            text += QStringLiteral("## Chapter %1\n\n").arg(p / 20 + 1);
        for (int w = 0; w < 100 && written < totalWords; ++w, ++written) {
            const QString &word = words.at((p * 7 + w) % words.size());
            text += (w % 37 == 5) ? QLatin1Char('*') + word + QStringLiteral("* ")
                  : (w % 61 == 17) ? QStringLiteral("wrold ")
                                   : word + QLatin1Char(' ');
        }
        text += QStringLiteral("\n\n");
    }
    return text;
}

// The floor's highlighter: one rule.
class OneRule : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        static const QRegularExpression rule(QStringLiteral("\\bthe\\b"));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        auto it = rule.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), bold);
        }
    }
};

struct Figures
{
    double perChar = 0;
    double slowestKey = 0;
    double slowestWrite = 0;
};

QString typedText(int characters)
{
    QString text;
    while (text.size() < characters)
        text += QStringLiteral("the night was long and quiet ");
    return text.left(characters);
}

QString typed = typedText(300);

void placeInMiddle(QTextEdit &edit)
{
    // What opening a text leaves to the event loop (the first highlighting pass, the lazy
    // layout of the rest of the text) is done before typing starts, in both editors alike, so
    // the figures are those of typing alone.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    edit.document()->documentLayout()->blockBoundingRect(edit.document()->lastBlock());
    QCoreApplication::processEvents();

    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(edit.document()->characterCount() / 2);
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(cursor);
    // The cursor's line in the middle of the view in both editors: one at the bottom edge
    // would make the floor scroll (and repaint everything) at each keystroke.
    QScrollBar *bar = edit.verticalScrollBar();
    bar->setValue(bar->value() + edit.cursorRect().center().y() - edit.viewport()->rect().center().y());
    QCoreApplication::processEvents();
}

// With BENCH_SHOTS set to a folder, what each editor shows after the typing is saved there.
void shoot(QTextEdit &edit, const char *name)
{
    const QString folder = qEnvironmentVariable("BENCH_SHOTS");
    if (!folder.isEmpty())
        edit.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

Figures typeInto(QTextEdit &edit, const std::function<void()> &writeBack)
{
    Figures f;
    const double start = cpuMs();
    for (const QChar c : typed) {
        const double before = cpuMs();
        QTest::keyClick(&edit, c.toLatin1());
        QCoreApplication::processEvents();
        f.slowestKey = std::max(f.slowestKey, cpuMs() - before);
    }
    const double before = cpuMs();
    writeBack();
    QCoreApplication::processEvents();
    f.slowestWrite = cpuMs() - before;
    f.perChar = (cpuMs() - start) / typed.size();
    return f;
}

struct Result
{
    Figures figures;
    double spaceWrite = 0;
};

// The editor's shape, which the floor takes: the same lines are laid out in both.
struct Shape
{
    QSize size;
    QFont font;
};

Shape editorShape()
{
    outlineModel model;
    outlineItem *item = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Text"), QStringLiteral("md")), {});
    MDEditView editor(nullptr, QModelIndex(), QString(), false);
    editor.resize(900, 700);
    editor.show();
    editor.setCurrentModelIndex(model.indexFromItem(item, Enums::Outline::text));
    return {editor.size(), editor.font()};
}

Result runEditor(const QString &text)
{
    outlineModel model;
    outlineItem *folder = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Part"), QStringLiteral("folder")), {});
    outlineItem *item = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Text"), QStringLiteral("md")),
                                         model.indexFromItem(folder));
    item->setData(Enums::Outline::text, text);
    MDEditView editor(nullptr, QModelIndex(), QString(), true, QStringLiteral("enchant:en_US"));
    editor.resize(900, 700);
    editor.show();
    editor.setCurrentModelIndex(model.indexFromItem(item, Enums::Outline::text));
    if (!editor.spellcheck())
        std::printf("  (no en_US dictionary: spell checking off)\n");
    editor.activateWindow();
    editor.setFocus();
    placeInMiddle(editor);
    Result result;
    // The write-backs at spaces happen inside the key presses.
    result.figures = typeInto(editor, [&] { editor.submit(); });
    shoot(editor, "editor");
    {
        // One write-back alone, as after a space.
        QTest::keyClick(&editor, 'x');
        const double before = cpuMs();
        editor.submit();
        result.spaceWrite = cpuMs() - before;
    }
    if (item->data(Enums::Outline::text).toString() != editor.toIdealText())
        std::printf("  WRITE-BACK MISMATCH\n");
    const QString counted = item->data(Enums::Outline::text).toString();
    if (item->wordCount() != wordCount(counted)
        || item->charCount() != charCount(counted, settings().countSpaces())
        || folder->wordCount() != item->wordCount())
        std::printf("  COUNT MISMATCH\n");
    {
        // Where a write-back's time goes.
        double t = cpuMs();
        QString ideal;
        for (int i = 0; i < 10; ++i)
            ideal = editor.toIdealText();
        const double extract = (cpuMs() - t) / 10;
        t = cpuMs();
        bool same = false;
        for (int i = 0; i < 10; ++i)
            same = ideal == item->data(Enums::Outline::text).toString();
        const double compare = (cpuMs() - t) / 10;
        editor.setCurrentModelIndex(QModelIndex());
        t = cpuMs();
        for (int i = 0; i < 10; ++i)
            model.setData(model.indexFromItem(item, Enums::Outline::text), QString(ideal + QString::number(i)));
        const double store = (cpuMs() - t) / 10;
        std::printf("  write-back parts: text %.2f ms, compare %.2f ms (%d), model %.2f ms\n", extract,
                    compare, same, store);
    }
    return result;
}

Figures runFloor(const QString &text, const Shape &shape)
{
    QTextEdit bare;
    bare.setAcceptRichText(false);
    OneRule rule(bare.document());
    bare.setFont(shape.font);
    bare.resize(shape.size);
    bare.show();
    bare.setPlainText(text);
    bare.activateWindow();
    bare.setFocus();
    placeInMiddle(bare);
    const Figures figures = typeInto(bare, [] {});
    shoot(bare, "floor");
    return figures;
}

void run(int words, const QByteArray &which)
{
    const QString text = story(words);
    if (which == "editor") {
        const Result full = runEditor(text);
        std::printf("%7d words: editor %.3f ms/char (slowest key %.1f ms, write-back %.1f ms)\n",
                    words, full.figures.perChar, full.figures.slowestKey, full.spaceWrite);
        return;
    }
    if (which == "floor") {
        const Figures floor = runFloor(text, editorShape());
        std::printf("%7d words: floor %.3f ms/char (slowest key %.1f ms)\n", words, floor.perChar,
                    floor.slowestKey);
        return;
    }
    // The floor runs before and after the editor, so that neither gains from caches the other
    // warmed (glyphs, fonts, memory); its figure is the mean of both.
    const Shape shape = editorShape();
    const Figures before = runFloor(text, shape);
    const Result full = runEditor(text);
    const Figures after = runFloor(text, shape);
    const double floor = (before.perChar + after.perChar) / 2;
    std::printf("%7d words: editor %.3f ms/char (slowest key %.1f ms, write-back %.1f ms); "
                "floor %.3f ms/char (%.3f before, %.3f after; slowest key %.1f ms); ratio %.2f\n",
                words, full.figures.perChar, full.figures.slowestKey, full.spaceWrite, floor,
                before.perChar, after.perChar, std::max(before.slowestKey, after.slowestKey),
                full.figures.perChar / floor);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    settings().reset();
    if (argc > 3)
        typed = typedText(QByteArray(argv[3]).toInt());
    if (argc > 1) {
        run(QByteArray(argv[1]).toInt(), argc > 2 ? QByteArray(argv[2]) : QByteArray());
        return 0;
    }
    for (const int words : {1000, 200000})
        run(words, QByteArray());
    return 0;
}
