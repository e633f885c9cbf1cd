#pragma once

#include "core/app/functions.h"
#include "core/models/enums.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One match found by a search: where it is, how to name it and how to jump to it.
struct searchResultModel {
    Enums::Model::Type type = Enums::Model::Outline;
    QString id;                 // null for the book summaries
    int column = 0;
    QString title;
    QStringList path;           // shown joined by " > "
    QList<QPair<qsizetype, qsizetype>> pos; // (start, end) or (row, 0)[, (start, end)]
    SearchMatch match;          // the match in the text it was found in (shared, not copied)

    QString pathText() const { return path.join(QStringLiteral(" > ")); }
    // HTML snippet around the match, built when a row is shown: a result list may hold millions.
    QString context() const { return match.context(); }
};
