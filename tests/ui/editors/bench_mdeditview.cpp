// What typing costs in the Markdown editor bound to an outline text, against the toolkit's
// floor. Real key events go into an MDEditView (Markdown highlighter, Enchant spell checking
// with en_US) placed in the middle of a text of 200,000 and of 1,000 words; 300 characters are
// typed, and each space writes the text back as it does for a writer (recount of words and
// characters, counts carried to the root, the project marked modified); a last write-back
// follows, as the pause timer would. The same typing goes into a bare QTextEdit with a one-rule
// highlighter, the floor.
//
//   bench_mdeditview [words]    (a release build, offscreen; default 1,000 then 200,000 words)
//
// Reported per text size and editor: process CPU time per character (write-backs included),
// the slowest keystroke and the slowest write-back.
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "core/spelling/spellchecker.h"
#include "ui/editors/mdeditview.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSyntaxHighlighter>
#include <QTest>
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

const QString typed = [] {
    QString text;
    while (text.size() < 300)
        text += QStringLiteral("the night was long and quiet ");
    return text.left(300);
}();

void placeInMiddle(QTextEdit &edit)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(edit.document()->characterCount() / 2);
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
    QCoreApplication::processEvents();
}

Figures type(QTextEdit &edit, const std::function<void()> &writeBack)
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

void run(int words)
{
    const QString text = story(words);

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
    // The write-backs at spaces happen inside the key presses; record the slowest separately.
    double slowestSpaceWrite = 0;
    QObject::connect(&editor, &textEditView::submitted, &editor, [] {});
    const Figures full = type(editor, [&] { editor.submit(); });
    {
        // One write-back alone, as after a space.
        QTest::keyClick(&editor, 'x');
        const double before = cpuMs();
        editor.submit();
        slowestSpaceWrite = cpuMs() - before;
    }
    if (item->data(Enums::Outline::text).toString() != editor.toIdealText())
        std::printf("  WRITE-BACK MISMATCH\n");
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

    QTextEdit bare;
    bare.setAcceptRichText(false);
    OneRule rule(bare.document());
    bare.resize(900, 700);
    bare.show();
    bare.setPlainText(text);
    bare.activateWindow();
    bare.setFocus();
    placeInMiddle(bare);
    const Figures floor = type(bare, [] {});

    std::printf("%7d words: editor %.3f ms/char (slowest key %.1f ms, write-back %.1f ms); "
                "floor %.3f ms/char (slowest key %.1f ms); ratio %.2f\n",
                words, full.perChar, full.slowestKey, slowestSpaceWrite, floor.perChar,
                floor.slowestKey, full.perChar / floor.perChar);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    settings().reset();
    if (argc > 1) {
        run(QByteArray(argv[1]).toInt());
        return 0;
    }
    for (const int words : {1000, 200000})
        run(words);
    return 0;
}
