#pragma once

#include <QFileDialog>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QTabWidget;

class QApplication;
class QPainter;
class QPixmap;
class QRect;
class QUrl;
class QVariant;

// The top-level widget named "MainWindow", or null before it exists (no cache: safe in tests).
QWidget *mainWindowWidget();
// The main window registers itself and its floating status line when it is built.
void setMainWindowWidget(QWidget *window, QLabel *statusLine);

// For a widget's destructor: its children (deleted after the destructor's body, once the
// widget's own members are gone) no longer reach it through signals or event filters.
void detachChildren(QObject *owner);

// The parent to make a page of `tabs` with: the tab widget's own page stack. Adding a finished
// page made elsewhere moves it there, and under a style sheet a move restyles every widget of
// the page again.
QWidget *tabPageParent(QTabWidget *tabs);

// Shows the message in the main window's floating "statusLabel" for `duration` ms, coloured by
// importance: 0 low, 1 normal, 2 important (bold), 3 critical (red, bold).
void statusMessage(const QString &message, int duration = 5000, int importance = 1);

// The translation of the text in the context, or the text itself.
QString safeTranslate(const char *context, const char *text);

// A progress bar: the whole rect in the style's base colour, then the progress (capped at 1)
// in colorFromProgress.
void drawProgress(QPainter *painter, const QRect &rect, const QVariant &progress, double radius = 0);

// The pixmap tinted with the colour (overlay composition).
QPixmap colorifyPixmap(const QPixmap &pixmap, const QColor &color);

struct SaveFileChoice
{
    QString path;   // null when cancelled
    QString filter; // null when cancelled
};
// A save dialog that adds `defaultSuffix` to names typed without one, local files only.
SaveFileChoice getSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter, QFileDialog::Options options = {},
                                         const QString &selectedFilter = QString(),
                                         const QString &defaultSuffix = QString());

// Shows a file or folder in the file manager: opens its folder (or the file itself when
// openFileAsFallback is set). Returns whether the desktop accepted.
bool showInFolder(const QString &path, bool openFileAsFallback = false);

// Opens the address with the desktop's default application.
bool openURL(const QUrl &url);
bool openURL(const QString &url);

// Every descendant of the main window of the given class.
template<typename T>
QList<T *> findWidgetsOfClass()
{
    QWidget *window = mainWindowWidget();
    return window ? window->findChildren<T *>() : QList<T *>();
}
