/*
 * Runs the book summary tab: a one-line situation and four summary levels. Each level is a stacked
 * page with a word count. Every editor is bound through a CellBinding to one column of row 1 of
 * the project's flat data. The situation uses column 0, and a level's main editor uses column
 * level + 1. From level 1 on, each page also shows the previous level's text beside it. That left
 * editor is bound to the same column as the previous page's main editor, so both show one cell.
 */
#include "ui/mainwindow/tabs/summarytab.h"

#include "core/app/functions.h"
#include "core/models/project.h"
#include "ui/common/cellbinding.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/mainwindow/tabs/tabwidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

SummaryTab::SummaryTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);

    auto *situation = new QFormLayout;
    txtSummarySituation = tabwidgets::lineEdit(u"txtSummarySituation"_qs, this);
    txtSummarySituation->setPlaceholderText(tr("What if...?"));
    m_bindings.append({new CellBinding(txtSummarySituation, this), 0});
    situation->addRow(tr("Situation:"), txtSummarySituation);
    layout->addLayout(situation);
    layout->addWidget(tabwidgets::help(
        tr("The basic situation, in the form of a 'What if...?' question. Ex: 'What if the most "
           "dangerous\n     evil wizard wasn't able to kill a baby?' (Harry Potter)"),
        this));

    auto *selector = new QFormLayout;
    cmbSummary = new QComboBox(this);
    cmbSummary->setObjectName(u"cmbSummary"_qs);
    cmbSummary->addItems({tr("One sentence"), tr("One paragraph"), tr("One page"), tr("Full")});
    selector->addRow(tr("Summary:"), cmbSummary);
    layout->addLayout(selector);
    layout->addWidget(tabwidgets::help(
        tr("Take time to think about a one sentence (~50 words) summary of your book. Then expand "
           "it to\n     a paragraph, then to a page, then to a full summary."),
        this));

    stkSummary = new QStackedWidget(this);
    stkSummary->setObjectName(u"stkSummary"_qs);
    const QStringList rightTitles{tr("One sentence summary"), tr("One paragraph summary"),
                                  tr("Expand each sentence of your one paragraph summary to a paragraph"),
                                  tr("Full summary")};
    const QStringList leftTitles{QString(), tr("One sentence summary"), tr("One paragraph summary"),
                                 tr("One page summary")};
    const QStringList rightNames{u"txtSummarySentence"_qs, u"txtSummaryPara"_qs,
                                 u"txtSummaryPage"_qs, u"txtSummaryFull"_qs};
    const QStringList leftNames{QString(), u"txtSummarySentence_2"_qs, u"txtSummaryPara_2"_qs,
                                u"txtSummaryPage_2"_qs};
    const QStringList countNames{u"lblSummaryWCSentence"_qs, u"lblSummaryWCPara"_qs,
                                 u"lblSummaryWCPage"_qs, u"lblSummaryWCFull"_qs};
    // Levels 0 to 3 each get a page. The left editor at level L and the right editor at level L -
    // 1 both bind column L, so level 2 shows column 2 on the left while column 3 is edited on the
    // right.
    for (int level = 0; level < 4; ++level) {
        auto *page = new QWidget(stkSummary);
        auto *row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        if (level > 0) {
            auto *left = new QVBoxLayout;
            left->addWidget(new QLabel(u"<b>"_qs + leftTitles[level] + u"</b>"_qs, page));
            left->addWidget(bound(leftNames[level], level));
            // Item 1 of the column is the left editor, since the bold title label was added first.
            left->itemAt(1)->widget()->setAccessibleName(leftTitles[level]);
            row->addLayout(left, 1);
        }
        auto *right = new QVBoxLayout;
        right->addWidget(new QLabel(u"<b>"_qs + rightTitles[level] + u"</b>"_qs, page));
        MDEditCompleter *editor = bound(rightNames[level], level + 1);
        editor->setAccessibleName(rightTitles[level]);
        right->addWidget(editor);
        auto *count = new QLabel(page);
        count->setObjectName(countNames[level]);
        right->addWidget(count);
        row->addLayout(right, 1);
        summaryEditors.append(editor);
        summaryWordCounts.append(count);
        connect(editor, &MDEditCompleter::textChanged, this, [this, level] { updateWordCount(level); });
        // Fills the label at build time. Afterwards it is refreshed on each textChanged, including
        // text arriving through a binding.
        updateWordCount(level);
        stkSummary->addWidget(page);
    }
    layout->addWidget(stkSummary, 1);
    connect(cmbSummary, &QComboBox::currentIndexChanged, stkSummary, &QStackedWidget::setCurrentIndex);
    // Linked both ways, so the combo and the page stay in step whichever one changes.
    connect(stkSummary, &QStackedWidget::currentChanged, cmbSummary, &QComboBox::setCurrentIndex);
    cmbSummary->setCurrentIndex(0);
}

MDEditCompleter *SummaryTab::bound(const QString &name, int column)
{
    MDEditCompleter *edit = tabwidgets::textEdit(name, this);
    m_bindings.append({new CellBinding(edit, this), column});
    return edit;
}

QString SummaryTab::wordCountText(int level, int words)
{
    QString pages;
    if (level >= 2) // 250 words a page, always one decimal
        pages = tr(" (~%1 pages)").arg(QString::number((words / 25) / 10.0, 'f', 1));
    return tr("Words: %1%2").arg(QString::number(words), pages);
}

void SummaryTab::updateWordCount(int level)
{
    // value() returns nullptr for an index that was never appended. Only levels 0 to 3 exist.
    summaryWordCounts.value(level)->setText(
        wordCountText(level, wordCount(summaryEditors.value(level)->toPlainText())));
}

void SummaryTab::bind(Project *project)
{
    // No unbind() happens here first. Callers must unbind before binding another project.
    for (const auto &[binding, column] : std::as_const(m_bindings))
        binding->bind(project->mdlFlatData(), 1, column);
}

void SummaryTab::unbind()
{
    for (const auto &[binding, column] : std::as_const(m_bindings))
        binding->unbind();
}
