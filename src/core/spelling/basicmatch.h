#pragma once

#include <QString>
#include <QStringList>

// One problem found in a checked text: the editors underline [start, end) and offer the
// replacements in their context menu.
struct BasicMatch {
    int start = 0;
    int end = 0; // exclusive
    QString locqualityissuetype = QStringLiteral("misspelling");
    QStringList replacements;
    QString msg;

    QString getWord(const QString &text) const { return text.mid(start, end - start); }
};
