#pragma once

#include <QtGlobal>

class QWidget;

// Selects a match in whatever kind of widget shows it, then gives the widget the focus.
namespace widgetSelectionHighlighter {

// Text editors select start..end; line edits too; table views select row start; list views
// make row start current; labels get a steel-blue background. With clearOnFocusOut the
// selection (or background) goes at the widget's next loss of focus, once. False (and a log
// line) for any other kind of widget.
bool highlight_widget_selection(QWidget *widget, qsizetype start, qsizetype end, bool clearOnFocusOut);

} // namespace widgetSelectionHighlighter
