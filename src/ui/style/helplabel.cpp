/*
 * Builds a help note with a fixed look: word-wrapped, never taller than its text needs, with a
 * status tip, and styled with named colours that do not follow the style palette.
 */
#include "ui/style/helplabel.h"

helpLabel::helpLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setObjectName(QStringLiteral("helpLabel"));
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setStatusTip(tr("If you don't wanna see me, you can hide me in Help menu."));
    setStyleSheet(QStringLiteral(R"(
        QLabel {
            background-color: lightYellow;
            border: 1px solid lightGray;
            border-radius: 10px;
            margin: 3px;
            padding: 10px;
            color: gray;
        }
    )"));
}
