/*
 * Collects widget helpers shared across the UI: registering the main window and its floating
 * status label, status messages, progress drawing, pixmap tinting, a save dialog and opening
 * things on the desktop. setMainWindowWidget stores both pointers in function-local QPointers,
 * which become null once their widgets are destroyed. statusMessage and findWidgetsOfClass read
 * those pointers and do nothing without a window. statusMessage places the status label by hand at
 * the window's lower left, and a single shared timer hides it again.
 */
#include "ui/common/uifunctions.h"

#include "core/app/functions.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include <QApplication>
#include <algorithm>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVariant>

Q_LOGGING_CATEGORY(lcUiFunctions, "pellucidan.ui.common")

namespace {
// Function-local statics do not depend on static initialisation order, and QPointer turns the
// stored pointer null when its widget is deleted.
QPointer<QWidget> &theMainWindow()
{
    static QPointer<QWidget> window;
    return window;
}
QPointer<QLabel> &theStatusLine()
{
    static QPointer<QLabel> label;
    return label;
}
} // namespace

void setMainWindowWidget(QWidget *window, QLabel *statusLine)
{
    theMainWindow() = window;
    theStatusLine() = statusLine;
}

QWidget *mainWindowWidget()
{
    return theMainWindow();
}

void statusMessage(const QString &message, int duration, int importance)
{
    QWidget *window = mainWindowWidget();
    // Before a window is registered, or after it is gone, messages are dropped silently.
    if (!window)
        return;
    QLabel *label = theStatusLine();
    if (!label) {
        qCWarning(lcUiFunctions) << "No status line for the message" << message;
        return;
    }
    // Each time a message is shown, a QStatusBar that is a direct child of a QMainWindow is
    // hidden.
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        if (QStatusBar *bar = main->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
            bar->hide();
    }
    label->setText(message);
    // Levels 0, 1 and 3 pass their colour through readableOn against the window colour, and level
    // 2 uses the text colour as it is. Any other value leaves the previous style sheet in place.
    switch (importance) {
    case 0: label->setStyleSheet(QStringLiteral("color: %1;").arg(appearance::readableOn(QColor(style::textLighter()), QColor(style::window())).name())); break;
    case 1: label->setStyleSheet(QStringLiteral("color: %1;").arg(appearance::readableOn(QColor(style::textLight()), QColor(style::window())).name())); break;
    case 2: label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(style::text())); break;
    case 3: label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(appearance::readableOn(QColor(Qt::red), QColor(style::window())).name())); break;
    default: break; // keeps the previous look
    }
    // adjustSize comes first so that height() below is the height of the new text.
    label->adjustSize();
    const int spacing = window->layout() ? window->layout()->spacing() : 0;
    // Example: a layout spacing of 6 gives s = 3, so the label sits 3 px from the left edge and 3
    // px above the bottom. A negative spacing counts as 0.
    const int s = std::max(spacing, 0) / 2;
    label->move(s, window->height() - s - label->height());
    label->show();
    label->raise();

    // One timer for the line: an older message must not hide a newer one.
    static QPointer<QTimer> timer;
    // The timer is created again when it was deleted with an earlier label or belongs to another
    // label, so timeouts hide the label that is registered now.
    if (!timer || timer->parent() != label) {
        timer = new QTimer(label);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    }
    // Starting a running timer restarts it, so the newest message gets the full duration.
    timer->start(duration);
}

QString safeTranslate(const char *context, const char *text)
{
    const QString translated = QCoreApplication::translate(context, text);
    // An empty translation falls back to the source text, read as UTF-8.
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void drawProgress(QPainter *painter, const QRect &rect, const QVariant &progress, double radius)
{
    if (!painter)
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(style::base()));
    painter->drawRoundedRect(rect, radius, radius);
    // Values above 1 are capped here, and negative values are clamped to 0 at the width below.
    // Example: progress 0.4 on a 200 px rect fills 80 px.
    const double value = std::min(toFloat(progress), 1.0);
    QRect done = rect;
    done.setWidth(int(rect.width() * std::max(value, 0.0)));
    // The colour comes from the raw progress value, not from the capped one.
    painter->setBrush(colorFromProgress(progress));
    painter->drawRoundedRect(done, radius, radius);
    painter->restore();
}

QPixmap colorifyPixmap(const QPixmap &pixmap, const QColor &color)
{
    QPixmap result = pixmap;
    QPainter painter(&result);
    // Overlay blends the colour into each pixel according to that pixel's own brightness instead
    // of painting over it.
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.fillRect(result.rect(), color);
    return result;
}

SaveFileChoice getSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter, QFileDialog::Options options,
                                         const QString &selectedFilter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(options);
    // Restricting the schemes to file keeps the dialog to local paths.
    dialog.setSupportedSchemes({QStringLiteral("file")});
    if (!defaultSuffix.isEmpty()) {
        // Example: a defaultSuffix of '.md' is set as 'md', so a name typed as 'notes' comes back
        // as 'notes.md'.
        QString suffix = defaultSuffix;
        if (suffix.startsWith(u'.'))
            suffix.remove(0, 1); // Qt adds its own dot
        dialog.setDefaultSuffix(suffix);
    }
    if (!selectedFilter.isEmpty())
        dialog.selectNameFilter(selectedFilter);
    // Cancelling, or accepting with no file, returns a default SaveFileChoice whose path and
    // filter are null strings.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

bool showInFolder(const QString &path, bool openFileAsFallback)
{
    // A relative path is resolved against the process's current directory.
    const QFileInfo info(QDir::current(), path);
    const QString absolute = info.absoluteFilePath();
    // For a directory, the folder is the directory itself; for a file, it is the folder that
    // contains it.
    const QString folder = info.isDir() ? absolute : info.absolutePath();
    // On Linux there is no portable "select this file" request: open the folder.
    const QString target = openFileAsFallback ? absolute : folder;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

bool openURL(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool openURL(const QString &url)
{
    return openURL(QUrl(url));
}

QWidget *tabPageParent(QTabWidget *tabs)
{
    // Only a direct QStackedWidget child is taken; without one, the tab widget itself is returned.
    if (auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        return stack;
    return tabs;
}

void detachChildren(QObject *owner)
{
    // findChildren searches recursively, so every descendant is cut off from the owner, not only
    // the direct children.
    const QList<QObject *> children = owner->findChildren<QObject *>();
    for (QObject *child : children) {
        // Disconnects every signal of the child from every slot of the owner.
        child->disconnect(owner);
        child->removeEventFilter(owner);
    }
}
