/*
 * Shows a compiled preview. The constructor builds the views for one kind once: a message label
 * that is always first in a stacked layout, then three tabs for Html, a single text view for Text,
 * or a PDF view when built with Qt PDF. Pointers for the other kinds stay null, and the methods
 * check them before use. Each show method fills a view and brings it to the front. kindFor maps a
 * format to the kind a caller should construct.
 */
#include "ui/exporters/exportpreviewpanel.h"

#include "core/compile/basicformat.h"
#include "core/compile/pandocexporter.h"
#include "ui/highlighters/mmdhighlighter.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifdef PELLUCIDAN_HAVE_QTPDF
#include <QPdfDocument>
#include <QPdfView>
#endif

exportPreviewPanel::exportPreviewPanel(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_busy = new QProgressBar;
    m_busy->setObjectName(QStringLiteral("prgExport"));
    m_busy->setRange(0, 0); // no measure of pandoc's progress: a busy indicator
    m_busy->setTextVisible(false);
    m_busy->setVisible(false);
    layout->addWidget(m_busy);
    m_stack = new QStackedLayout;
    layout->addLayout(m_stack, 1);

    m_message = new QLabel;
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label is the first page and so the initial one; without Qt PDF a Pdf panel only ever
    // shows its explanation.
    m_stack->addWidget(m_message);
    const auto textView = [] {
        auto *view = new QPlainTextEdit;
        view->setReadOnly(true);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    };
    if (kind == Kind::Html) {
        m_tabs = new QTabWidget;
        m_tabs->setObjectName(QStringLiteral("tabHtmlPreview"));
        m_tabs->setDocumentMode(true);
        m_tabs->setStyleSheet(QStringLiteral(
            "QTabBar::tab { background: #BBB; padding: 3px 25px; border: none; }"
            "QTabBar::tab:selected, QTabBar::tab:hover { background: skyblue; }"));
        m_markdownSource = textView();
        m_htmlSource = textView();
        m_html = new QTextBrowser;
        m_html->setOpenExternalLinks(true);
        m_tabs->addTab(m_markdownSource, tr("Markdown source"));
        m_tabs->addTab(m_htmlSource, tr("HTML Source"));
        m_tabs->addTab(m_html, tr("HTML Output"));
        // The rendered page is the tab shown first.
        m_tabs->setCurrentWidget(m_html);
        m_stack->addWidget(m_tabs);
    } else if (kind == Kind::Text) {
        m_text = textView();
        m_stack->addWidget(m_text);
    } else {
#ifdef PELLUCIDAN_HAVE_QTPDF
        m_pdf = new QPdfDocument(this);
        auto *view = new QPdfView;
        view->setDocument(m_pdf);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        m_pdfView = view;
        m_stack->addWidget(view);
#else
        m_message->setText(tr("This build cannot show PDF previews (it was built without Qt PDF). "
                              "Export the PDF and open it in a PDF viewer."));
#endif
    }
}

exportPreviewPanel::~exportPreviewPanel() = default;

bool exportPreviewPanel::canShowPdf()
{
#ifdef PELLUCIDAN_HAVE_QTPDF
    return true;
#else
    return false;
#endif
}

exportPreviewPanel::Kind exportPreviewPanel::kindFor(const basicFormat *format)
{
    // Pandoc formats choose by previewKind, with any kind other than Html or Pdf shown as text.
    if (const auto *pandoc = dynamic_cast<const pandocFormat *>(format)) {
        switch (pandoc->previewKind) {
        case pandocFormat::PreviewKind::Html: return Kind::Html;
        case pandocFormat::PreviewKind::Pdf: return Kind::Pdf;
        default: return Kind::Text;
        }
    }
    // Among other formats only one named HTML gets the tabs; a null format gets Text.
    return format && format->name == u"HTML" ? Kind::Html : Kind::Text;
}

void exportPreviewPanel::setBusy(bool busy)
{
    m_busy->setVisible(busy);
}

bool exportPreviewPanel::isBusy() const
{
    // isVisible also needs the panel itself to be visible, so a hidden panel reads not busy even
    // after setBusy(true).
    return m_busy->isVisible();
}

QPlainTextEdit *exportPreviewPanel::markdownView() const
{
    // The Markdown tab for Html, the text view for Text, and null for Pdf, which makes
    // highlighting a no-op.
    return m_markdownSource ? m_markdownSource : m_text;
}

void exportPreviewPanel::setPreviewFont(const QString &description)
{
    QFont font;
    if (description.isEmpty() || !font.fromString(description))
        return;
    // The rendered HTML browser is not in this list, so it keeps its own font.
    for (QPlainTextEdit *view : {m_text, m_markdownSource, m_htmlSource}) {
        if (view)
            view->setFont(font);
    }
}

void exportPreviewPanel::setHighlighted(bool on)
{
    QPlainTextEdit *view = markdownView();
    // Returning when nothing changes keeps a second highlighter from being stacked on the same
    // view.
    if (!view || on == isHighlighted())
        return;
    if (on) {
        // Parented to the view, the highlighter goes away with it.
        m_highlighter = new MMDHighlighter(view, view);
        m_highlighter->rehighlight();
    } else {
        // Taken off the document, the highlighter clears the formats it drew.
        m_highlighter->setDocument(nullptr);
        m_highlighter->deleteLater();
        // The guard is cleared at once, so isHighlighted reads false before deleteLater runs.
        m_highlighter.clear();
    }
}

bool exportPreviewPanel::isHighlighted() const
{
    return !m_highlighter.isNull();
}

void exportPreviewPanel::showText(const QString &text)
{
    if (m_tabs) {
        // In an Html panel the text fills the HTML source and rendered tabs, with an empty
        // Markdown tab; a Pdf panel shows nothing.
        showHtml(QString(), text);
    } else if (m_text) {
        m_text->setPlainText(text);
        m_stack->setCurrentWidget(m_text);
    }
}

void exportPreviewPanel::showHtml(const QString &markdown, const QString &html)
{
    // Each of showText and showHtml calls the other only on the branch the other does not take
    // back, so the calls cannot loop.
    if (!m_tabs)
        return showText(html);
    m_markdownSource->setPlainText(markdown);
    m_htmlSource->setPlainText(html);
    m_html->setHtml(html);
    m_stack->setCurrentWidget(m_tabs);
}

void exportPreviewPanel::showPdf(const QString &path)
{
    // The path is kept even in a build without Qt PDF, where the message stays in front.
    m_pdfPath = path;
#ifdef PELLUCIDAN_HAVE_QTPDF
    // Closing first drops the previous document before the new file is loaded.
    m_pdf->close();
    if (m_pdf->load(path) == QPdfDocument::Error::None) {
        m_stack->setCurrentWidget(m_pdfView);
        return;
    }
    showError(tr("The PDF preview could not be read."));
#endif
}

void exportPreviewPanel::showError(const QString &error)
{
    m_message->setText(error);
    m_stack->setCurrentWidget(m_message);
}

QString exportPreviewPanel::shownText() const
{
    // For HTML this returns the rendered page's plain text, not the HTML source.
    QWidget *current = m_stack->currentWidget();
    if (current == m_tabs)
        return m_html->toPlainText();
    if (current == m_text)
        return m_text->toPlainText();
    if (current == m_pdfView)
        return m_pdfPath;
    return m_message->text();
}
