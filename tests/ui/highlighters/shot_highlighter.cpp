// Draws a small editor with highlighted Markdown (headings, emphasis, links, references, code
// and a misspelling) into a PNG, to see what a writer sees.
//
//   QT_QPA_PLATFORM=offscreen shot_highlighter out.png
#include "core/settings/settings.h"
#include "core/spelling/basicdictionary.h"
#include "core/spelling/spellchecker.h"
#include "ui/highlighters/markdownhighlighter.h"
#include "ui/highlighters/textwidgeteditor.h"

#include <QApplication>
#include <QPixmap>
#include <QStandardPaths>
#include <QTextEdit>

#include <cstdio>

// The editor is 760 by 620 pixels with a 12-point font. The adapter is given the same size, so
// heading sizes are worked out from the size the text is shown at.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Without an output path there is nothing to write. Exit code 2 marks a wrong call, apart from
    // 1 for a failed save.
    if (argc < 2) {
        std::fprintf(stderr, "usage: shot_highlighter out.png\n");
        return 2;
    }
    // QStandardPaths switches to its test locations before settings are reset, so the picture
    // starts from default settings.
    QStandardPaths::setTestModeEnabled(true);
    settings().reset();

    QTextEdit edit;
    QFont font = edit.font();
    font.setPointSize(12);
    edit.setFont(font);
    edit.resize(760, 620);
    auto *editor = new TextWidgetEditor(&edit);
    editor->setDefaultFontSize(12);
    editor->setDictionary(Spellchecker::getDictionary(QStringLiteral("enchant:en_US")));
    auto *highlighter = new MarkdownHighlighter(editor, &edit);
    highlighter->setMisspelledColor(Qt::red);
    edit.setPlainText(QStringLiteral(
        "# The Lighthouse\n\n"
        "## Chapter one\n\n"
        "Anna climbed the *narrow* stairs with **great** care, counting each step. "
        "She met {C:1:Bob} near {W:2:the old harbour}, as planned in {P:0:The quest}.\n\n"
        "A setext title\n"
        "==============\n\n"
        "> The sea keeps what it takes.\n\n"
        "- a list item with `inline code`\n"
        "- a [link to the map](http://example.org/map) and ~~struck~~ words\n\n"
        "    indented code block\n\n"
        "The keeper wrote in her jurnal every night, see {T:12:}.\n"));
    edit.moveCursor(QTextCursor::Start);
    edit.show();
    // One full pass runs after the widget is shown and the cursor has moved. A few turns of the
    // event loop then let queued re-highlights and painting finish before the grab.
    highlighter->rehighlight();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // grab() paints the widget into a pixmap. With no format given, save picks one from the file
    // name's suffix, so out.png gives a PNG.
    if (!edit.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
