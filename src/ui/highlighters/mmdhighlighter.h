#pragma once

#include "ui/highlighters/basichighlighter.h"

class QWidget;

// A small pattern-based Markdown highlighter for the Markdown exporter's preview. It serves
// any Qt text widget; only an editor that checks spelling gets underlines.
class MMDHighlighter : public BasicHighlighter
{
    Q_OBJECT
public:
    explicit MMDHighlighter(QWidget *textWidget, QObject *parent = nullptr);

protected:
    void doHighlightBlock(const QString &text) override;
};
