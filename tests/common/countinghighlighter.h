#pragma once

// A Markdown highlighter that counts the paragraphs (blocks) it highlights: tests show with it
// how often a text is highlighted again.
#include "ui/highlighters/markdownhighlighter.h"

class CountingHighlighter : public MarkdownHighlighter
{
public:
    using MarkdownHighlighter::MarkdownHighlighter;
    int highlighted = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        ++highlighted;
        MarkdownHighlighter::highlightBlock(text);
    }
};
