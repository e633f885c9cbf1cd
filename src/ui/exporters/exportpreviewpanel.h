#pragma once

#include <QWidget>

class basicFormat;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStackedLayout;
class QTextBrowser;

// Shows a compiled preview: HTML in a text browser, text as plain text, a PDF through Qt PDF
// when the build has it. A busy bar stands over it while a run is under way.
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
    void showText(const QString &text);
    void showPdf(const QString &path);
    void showError(const QString &error);
    // What the preview shows as text (the HTML's plain text, the PDF's path).
    QString shownText() const;
    // Whether this build can show PDF previews.
    static bool canShowPdf();

private:
    Kind m_kind;
    QStackedLayout *m_stack = nullptr;
    QProgressBar *m_busy = nullptr;
    QTextBrowser *m_html = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_message = nullptr;
    QWidget *m_pdfView = nullptr;
    QString m_pdfPath;
    class QPdfDocument *m_pdf = nullptr;
};
