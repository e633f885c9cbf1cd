#pragma once

class QMainWindow;
class QWidget;

// The control Tab (next) or Shift+Tab (!next) leads to from the window's focus widget, taken in
// the order the window's parts stand on screen: tool bars, the left docks, the central page,
// the bottom and the right docks, each part in Qt's focus order. Qt's own chain follows the
// order in which widgets were made, so a text opened later would sit after the side panels.
// Null when the focus is not in the window or nothing else can take it.
QWidget *nextInLayoutOrder(QMainWindow *window, bool next);
