/*
 * Gives buttons without text an accessible name taken from their tooltip. An application-wide
 * event filter catches each button when it is polished, shown or gets a new tooltip. The filter
 * never consumes events.
 */
#include "ui/style/accessiblenames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QTextDocument>

namespace {
// The tooltip as a name: no markup, no shortcut in brackets, one line.
QString nameFromToolTip(const QString &toolTip)
{
    // For rich text the tags are stripped; only the first line is kept. A trailing bracketed part
    // is dropped, so "Save (Ctrl+S)" becomes "Save". If that would leave nothing, as with
    // "(Ctrl+S)", the text is kept whole.
    QString text = toolTip;
    if (Qt::mightBeRichText(text))
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text = text.section(u'\n', 0, 0).trimmed();
    static const QRegularExpression shortcut(QStringLiteral("\\s*\\([^()]*\\)$"));
    const QString bare = QString(text).remove(shortcut);
    return bare.isEmpty() ? text : bare;
}

void nameButton(QAbstractButton *button)
{
    // Our own name, not one the program set: it follows the tooltip.
    const bool ours = button->property("pellucidanNamedFromToolTip").toBool();
    // The property lets a later tooltip change replace a name this code set, while a name the
    // program set itself is never touched.
    if (!button->text().isEmpty() || (!button->accessibleName().isEmpty() && !ours) || button->toolTip().isEmpty())
        return;
    button->setAccessibleName(nameFromToolTip(button->toolTip()));
    button->setProperty("pellucidanNamedFromToolTip", true);
}
} // namespace

void AccessibleNames::install()
{
    static AccessibleNames *filter = nullptr;
    // The static pointer makes later calls do nothing. Without an application object nothing is
    // installed.
    if (filter || !QCoreApplication::instance())
        return;
    filter = new AccessibleNames(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

bool AccessibleNames::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish || type == QEvent::ToolTipChange || type == QEvent::Show) {
        if (auto *button = qobject_cast<QAbstractButton *>(watched))
            nameButton(button);
    }
    return QObject::eventFilter(watched, event);
}
