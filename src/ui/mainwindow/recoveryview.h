#pragma once

#include "core/storage/journalrecovery.h"

#include <QTextBrowser>

// What recovering a journal would change, item by item: the comparison of the revisions panel
// between the text in the project and the text the journal holds.
class RecoveryView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit RecoveryView(const QList<journalRecovery::Change> &changes, QWidget *parent = nullptr);

    static QString html(const QList<journalRecovery::Change> &changes);
    // The field's name as the writer knows it.
    static QString fieldLabel(const QString &field);
};
