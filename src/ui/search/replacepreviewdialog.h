#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeView;
class ReplacePreviewModel;
struct ReplacePlan;

// Lists every match of a replacement across the project with its context, each with a box to
// leave it out; "Replace" accepts with the ticked ones (chosen()).
class ReplacePreviewDialog : public QDialog
{
    Q_OBJECT
public:
    ReplacePreviewDialog(ReplacePlan plan, const QString &find, const QString &replacement,
                         QWidget *parent = nullptr);

    ReplacePreviewModel *model() const { return m_model; }

    QLabel *lblSummary = nullptr;
    QTreeView *lstMatches = nullptr;
    QPushButton *btnAll = nullptr;
    QPushButton *btnNone = nullptr;
    QPushButton *btnReplace = nullptr;

private:
    void updateSummary();

    ReplacePreviewModel *m_model = nullptr;
    QString m_find;
    QString m_replacement;
};
