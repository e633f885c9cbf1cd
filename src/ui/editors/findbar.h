#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QTimer;
class QToolButton;
class Replacer;
struct ReplaceFlags;

// The find bar under a text: finds as the writer types, marks every match, steps through
// them with F3 and Shift+F3, and (Ctrl+H) replaces one match or all of them. It works on the
// editor's document, so its replacements are undone there, all in one step for "Replace all";
// the editor writes them to the model as it writes typing. The three matching options are
// the ones the search panel shows.
class FindBar : public QWidget
{
    Q_OBJECT
public:
    explicit FindBar(QWidget *parent = nullptr);
    ~FindBar() override;

    // The text the bar searches; it listens there for Ctrl+F, Ctrl+H and, while open, F3.
    void setEditor(QTextEdit *editor);
    QTextEdit *editor() const;

    void openFind();
    void openReplace();
    // Hides the bar, drops its marks and gives the focus back to the text.
    void closeBar();
    // Hides the bar and drops its marks, leaving the focus where it is (the text went away).
    void dismiss();

    void findNext();
    void findPrevious();
    void replaceCurrent();
    // Replaces every match of the text as one undo step; returns how many.
    int replaceAll();

    // The matches of the current search (start, length) in document positions.
    struct Span
    {
        int start = 0;
        int length = 0;
    };
    const QList<Span> &matches() const { return m_matches; }
    // Marks on the text, at most this many (a common letter in a long book would otherwise make
    // every repaint walk tens of thousands of them).
    static constexpr int maxMarks = 5000;

    QLineEdit *txtFind = nullptr;
    QLineEdit *txtReplace = nullptr;
    QToolButton *btnPrevious = nullptr;
    QToolButton *btnNext = nullptr;
    QToolButton *btnCase = nullptr;
    QToolButton *btnWords = nullptr;
    QToolButton *btnRegex = nullptr;
    QToolButton *btnClose = nullptr;
    QCheckBox *chkPreserveCase = nullptr;
    QPushButton *btnReplace = nullptr;
    QPushButton *btnReplaceAll = nullptr;
    QLabel *lblCount = nullptr;
    QWidget *replaceRow = nullptr;

Q_SIGNALS:
    // The bar appeared, went or gained its replace row: the room left for the text changed.
    void shapeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // True for the keys the bar answers in the text or in its own fields.
    bool isBarKey(const QKeyEvent *event, bool inBar) const;
    bool handleKey(const QKeyEvent *event, bool inBar);
    void refresh();
    void scheduleRefresh();
    void followDocument();
    void showMarks();
    void clearMarks();
    void select(int match);
    int matchAtSelection() const;
    ReplaceFlags flags() const;
    QString documentText() const;
    void optionsChanged();

    QPointer<QTextEdit> m_editor;
    QPointer<QTextDocument> m_document;
    QTimer *m_refreshTimer = nullptr;
    QList<Span> m_matches;
    bool m_valid = true;
};
