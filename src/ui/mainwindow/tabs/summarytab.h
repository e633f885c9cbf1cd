#pragma once

#include <QList>
#include <QWidget>

class CellBinding;
class Project;
class QComboBox;
class QLabel;
class QLineEdit;
class MDEditCompleter;
class QStackedWidget;

// The book's situation and its summaries at four lengths, each with its word count.
class SummaryTab : public QWidget
{
    Q_OBJECT
public:
    explicit SummaryTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    // "Words: n" and, for the one-page and full levels (2 and 3), " (~p pages)".
    static QString wordCountText(int level, int words);

    QLineEdit *txtSummarySituation = nullptr;
    QComboBox *cmbSummary = nullptr;
    QStackedWidget *stkSummary = nullptr;
    // The editors of levels 1 to 4 (right side of each page) and their word counts.
    QList<MDEditCompleter *> summaryEditors;
    QList<QLabel *> summaryWordCounts;

private:
    MDEditCompleter *bound(const QString &name, int column);
    void updateWordCount(int level);

    QList<QPair<CellBinding *, int>> m_bindings; // binding, flat data column of row 1
};
