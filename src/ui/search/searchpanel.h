#pragma once

#include "core/models/searchresult.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Project;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRegularExpression;
class QToolButton;
class ReplacePreviewDialog;
class SearchResultTarget;
class searchMenu;
class searchResultHighlighter;

// The search dock's panel: a search text, an options menu, and the results with their place
// and context. A click, F3 or Shift+F3 shows a result in the field that holds it.
class SearchPanel : public QWidget
{
    Q_OBJECT
public:
    using ProjectSource = std::function<Project *()>;
    SearchPanel(ProjectSource project, SearchResultTarget *target, QWidget *parent = nullptr);
    ~SearchPanel() override;

    void search();
    void nextSearchResult();
    void previousSearchResult();
    void openItem(QListWidgetItem *entry);
    // The expression for the text under the current options; false (and the reason) when it
    // cannot be built.
    bool compileRegex(const QString &text, QRegularExpression *regex, QString *error = nullptr) const;
    // Re-checks the text under the current options and colours the input red when it fails.
    void updateSearchFeedback(const QString &text);
    // Forgets the results (they point into a project that is going away).
    void clearResults();

    const QList<searchResultModel> &results() const { return m_results; }
    // "<p>#row - path</p><p>context</p>", the writer's text escaped.
    QString resultTooltip(int row) const;

    QLineEdit *searchTextInput = nullptr;
    QPushButton *btnOptions = nullptr;
    searchMenu *menu = nullptr;
    QListWidget *result = nullptr;
    QLabel *lblNoResults = nullptr;

    // Replacing across the project (searchpanelreplace.cpp): the matches of the search text
    // under the same options, shown in a preview first; what it applies is one undo step.
    void replaceAll();
    // The open preview of "Replace all…", if any.
    ReplacePreviewDialog *previewDialog() const;
    QLineEdit *replaceTextInput = nullptr;
    QToolButton *btnReplaceOptions = nullptr;
    QAction *actPreserveCase = nullptr;
    QAction *actInReferences = nullptr;
    QPushButton *btnReplaceAll = nullptr;

Q_SIGNALS:
    // A replacement was made: how many matches in how many fields.
    void replaced(int matches, int fields);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void step(int delta);
    void createReplaceRow();
    void applyReplacement();

    ProjectSource m_project;
    std::unique_ptr<searchResultHighlighter> m_highlighter;
    QList<searchResultModel> m_results;
    int m_tooltipRow = -1;
    QPointer<ReplacePreviewDialog> m_preview;
};
