#pragma once

// The Format menu's operations, implemented by Markdown editors. The window calls them on the
// Markdown editor that had the focus last, and on none when no such editor had it.
class FormatCommands
{
public:
    virtual ~FormatCommands() = default;

    virtual void titleSetext(int level) = 0; // 1 or 2
    virtual void titleATX(int level) = 0;    // 1 to 6
    virtual void bold() = 0;
    virtual void italic() = 0;
    virtual void strike() = 0;
    virtual void verbatim() = 0;
    virtual void superscript() = 0;
    virtual void subscript() = 0;
    virtual void commentLine() = 0;
    virtual void unorderedList() = 0;
    virtual void orderedList() = 0;
    virtual void blockquote() = 0;
    virtual void comment() = 0;
    virtual void clearFormat() = 0;
};
