/*
 * Builds two rich-text panes from a line comparison of two texts and lays them out under bold
 * titles in two equal columns whose vertical scrolling is linked. sideBySideHtml walks the
 * textdiff::compareLines result once and appends exactly one line to each side per entry. A
 * removed or added line gets an empty line opposite it, so both panes keep the same number of
 * lines. Changed lines are split into runs, each side showing the shared text plus only its own
 * differing runs.
 */
#include "ui/metadata/comparisonview.h"

#include "core/tools/textdiff.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

// Whole removed or added lines are only coloured; deleted or inserted runs inside a changed line
// also get a yellow background.
const QString removedStyle = QStringLiteral("<span style='color:red;'>%1</span>");
const QString addedStyle = QStringLiteral("<span style='color:green;'>%1</span>");
const QString deletedRun = QStringLiteral("<span style='color:red; background:yellow;'>%1</span>");
const QString insertedRun = QStringLiteral("<span style='color:green; background:yellow;'>%1</span>");

QString escaped(const QString &text)
{
    // Text is escaped before it goes into the templates, so "<" or "&" in a line shows as text
    // instead of breaking the markup.
    return text.toHtmlEscaped();
}

QString wrap(const QStringList &lines)
{
    // pre-wrap keeps runs of spaces and lets long lines wrap. Joining n lines with <br> gives n
    // lines even when some are empty padding.
    return QStringLiteral("<div style='white-space: pre-wrap;'>") + lines.join(QStringLiteral("<br>"))
        + QStringLiteral("</div>");
}

} // namespace

QPair<QString, QString> ComparisonView::sideBySideHtml(const QString &leftText, const QString &rightText)
{
    QStringList left;
    QStringList right;
    for (const textdiff::Entry &entry : textdiff::compareLines(leftText, rightText)) {
        switch (entry.kind) {
        case textdiff::Entry::Common:
            left.append(escaped(entry.oldLine));
            right.append(escaped(entry.newLine));
            break;
        case textdiff::Entry::Removed:
            left.append(removedStyle.arg(escaped(entry.oldLine)));
            // An empty line opposite a removed one keeps later lines level on both sides.
            right.append(QString());
            break;
        case textdiff::Entry::Added:
            left.append(QString());
            right.append(addedStyle.arg(escaped(entry.newLine)));
            break;
        case textdiff::Entry::Changed: {
            QString oldSide;
            QString newSide;
            // Same runs go to both sides, Deleted runs only to the old side, and any other run
            // only to the new one. For example, runs Same "a ", Deleted "b", Inserted "c" give a
            // left side of "a " plus a marked "b" and a right side of "a " plus a marked "c".
            for (const textdiff::Run &run : entry.runs) {
                if (run.kind == textdiff::Run::Same) {
                    oldSide += escaped(run.text);
                    newSide += escaped(run.text);
                } else if (run.kind == textdiff::Run::Deleted) {
                    oldSide += deletedRun.arg(escaped(run.text));
                } else {
                    newSide += insertedRun.arg(escaped(run.text));
                }
            }
            left.append(oldSide);
            right.append(newSide);
            break;
        }
        }
    }
    return {wrap(left), wrap(right)};
}

ComparisonView::ComparisonView(const QString &leftTitleText, const QString &leftText, const QString &rightTitleText,
                               const QString &rightText, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    leftTitle = new QLabel(leftTitleText, this);
    rightTitle = new QLabel(rightTitleText, this);
    // A long copy name wraps instead of narrowing the other side: both halves stay equal.
    leftTitle->setWordWrap(true);
    rightTitle->setWordWrap(true);
    QFont bold = leftTitle->font();
    bold.setBold(true);
    leftTitle->setFont(bold);
    rightTitle->setFont(bold);
    leftPane = new QTextBrowser(this);
    rightPane = new QTextBrowser(this);
    // The markup is built once and split between the two panes.
    const auto [leftHtml, rightHtml] = sideBySideHtml(leftText, rightText);
    leftPane->setHtml(leftHtml);
    rightPane->setHtml(rightHtml);
    layout->addWidget(leftTitle, 0, 0);
    layout->addWidget(rightTitle, 0, 1);
    layout->addWidget(leftPane, 1, 0);
    layout->addWidget(rightPane, 1, 1);
    // Equal stretch together with the word-wrapped titles keeps both halves the same width.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // Scrolling one side scrolls the other to the same place.
    connect(leftPane->verticalScrollBar(), &QScrollBar::valueChanged, rightPane->verticalScrollBar(), &QScrollBar::setValue);
    connect(rightPane->verticalScrollBar(), &QScrollBar::valueChanged, leftPane->verticalScrollBar(), &QScrollBar::setValue);
}
