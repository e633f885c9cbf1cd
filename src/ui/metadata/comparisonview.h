#pragma once

#include <QPair>
#include <QString>
#include <QWidget>

class QLabel;
class QTextBrowser;

// Two versions of a text side by side, compared as the revisions panel compares them: lines
// that went or changed are marked on the left, lines that came or changed on the right, with
// the changed words on yellow. The panes scroll together.
class ComparisonView : public QWidget
{
    Q_OBJECT

public:
    ComparisonView(const QString &leftTitle, const QString &leftText, const QString &rightTitle,
                   const QString &rightText, QWidget *parent = nullptr);

    // The rich text of each side; both have one line per compared line, so they stay aligned.
    static QPair<QString, QString> sideBySideHtml(const QString &leftText, const QString &rightText);

    QLabel *leftTitle = nullptr;
    QLabel *rightTitle = nullptr;
    QTextBrowser *leftPane = nullptr;
    QTextBrowser *rightPane = nullptr;
};
