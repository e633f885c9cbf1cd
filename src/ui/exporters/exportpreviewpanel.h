#pragma once

#include <QPointer>
#include <QWidget>

class basicFormat;
class MMDHighlighter;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStackedLayout;
class QTabWidget;
class QTextBrowser;

// Shows a compiled preview: text as plain text; HTML in three tabs (the Markdown source, the
// HTML source, the rendered page); a PDF through Qt PDF when the build has it. A busy bar stands
// over it while a run is under way.
class exportPreviewPanel : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Text, Html, Pdf };

    explicit exportPreviewPanel(Kind kind, QWidget *parent = nullptr);
    ~exportPreviewPanel() override;

    static Kind kindFor(const basicFormat *format);
    Kind kind() const { return m_kind; }

    void setBusy(bool busy);
    bool isBusy() const;
    // The font of the text views (the rendered page keeps its own); a damaged or empty
    // description keeps the panel's font.
    void setPreviewFont(const QString &description);
    // Markdown in the text views is highlighted while on.
    void setHighlighted(bool on);
    bool isHighlighted() const;
    void showText(const QString &text);
    // An HTML preview: the Markdown it was made from and the HTML.
    void showHtml(const QString &markdown, const QString &html);
    void showPdf(const QString &path);
    void showError(const QString &error);
    // What the preview shows as text (the HTML's plain text, the PDF's path).
    QString shownText() const;
    // Whether this build can show PDF previews.
    static bool canShowPdf();

    QTabWidget *htmlTabs() const { return m_tabs; }
    QPlainTextEdit *textView() const { return m_text; }
    QPlainTextEdit *markdownSourceView() const { return m_markdownSource; }
    QPlainTextEdit *htmlSourceView() const { return m_htmlSource; }

private:
    // The view that shows Markdown, highlighted on demand.
    QPlainTextEdit *markdownView() const;

    Kind m_kind;
    QStackedLayout *m_stack = nullptr;
    QProgressBar *m_busy = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTextBrowser *m_html = nullptr;
    QPlainTextEdit *m_markdownSource = nullptr;
    QPlainTextEdit *m_htmlSource = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_message = nullptr;
    QWidget *m_pdfView = nullptr;
    QPointer<MMDHighlighter> m_highlighter;
    QString m_pdfPath;
    class QPdfDocument *m_pdf = nullptr;
};
