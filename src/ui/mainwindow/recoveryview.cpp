/*
 * Renders recovery changes as HTML in a text browser. Each change gets a heading with the item's
 * title, the field's label and the time it was typed. Below it comes either the whole recovered
 * text, for an item the project lacks, or a line comparison between the project's text and the
 * journal's.
 */
#include "ui/mainwindow/recoveryview.h"

#include "core/tools/textdiff.h"

#include <QDateTime>
#include <QLocale>

RecoveryView::RecoveryView(const QList<journalRecovery::Change> &changes, QWidget *parent) : QTextBrowser(parent)
{
    setHtml(html(changes));
}

QString RecoveryView::fieldLabel(const QString &field)
{
    // Any field name not matched below falls back to the Text label.
    if (field == u"title")
        return tr("Title");
    if (field == u"summarySentence")
        return tr("One sentence summary");
    if (field == u"summaryFull")
        return tr("Full summary");
    if (field == u"notes")
        return tr("Notes");
    return tr("Text");
}

QString RecoveryView::html(const QList<journalRecovery::Change> &changes)
{
    QString html;
    textdiff::HtmlOptions options;
    options.modificationsOnly = true;
    for (const journalRecovery::Change &change : changes) {
        const QString title = change.title.isEmpty() ? tr("Untitled") : change.title;
        // change.time is in milliseconds since the epoch, shown in the locale's short format.
        const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(change.time), QLocale::ShortFormat);
        html += QStringLiteral("<h3>%1 &mdash; %2</h3><p style='color:gray;'>%3</p>")
                    .arg(title.toHtmlEscaped(), fieldLabel(change.field).toHtmlEscaped(),
                         tr("Typed %1").arg(when).toHtmlEscaped());
        if (change.newText) {
            // A new text has nothing to compare with, so it is shown whole, keeping its line
            // breaks.
            html += QStringLiteral("<p><i>%1</i></p>").arg(tr("Not in the project: it comes back as a new text.").toHtmlEscaped());
            html += QStringLiteral("<div style='white-space: pre-wrap; color:green;'>%1</div>")
                        .arg(change.recovered.toHtmlEscaped());
        } else {
            html += textdiff::toHtml(textdiff::compareLines(change.current, change.recovered), options);
        }
    }
    return html;
}
