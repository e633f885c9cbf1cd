#include "ui/exporters/exportpreviewpanel.h"

#include "core/compile/basicformat.h"
#include "core/compile/pandocexporter.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedLayout>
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
    m_stack->addWidget(m_message);
    if (kind == Kind::Html) {
        m_html = new QTextBrowser;
        m_html->setOpenExternalLinks(true);
        m_stack->addWidget(m_html);
    } else if (kind == Kind::Text) {
        m_text = new QPlainTextEdit;
        m_text->setReadOnly(true);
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
    if (const auto *pandoc = dynamic_cast<const pandocFormat *>(format)) {
        switch (pandoc->previewKind) {
        case pandocFormat::PreviewKind::Html: return Kind::Html;
        case pandocFormat::PreviewKind::Pdf: return Kind::Pdf;
        default: return Kind::Text;
        }
    }
    return format && format->name == u"HTML" ? Kind::Html : Kind::Text;
}

void exportPreviewPanel::setBusy(bool busy)
{
    m_busy->setVisible(busy);
}

bool exportPreviewPanel::isBusy() const
{
    return m_busy->isVisible();
}

void exportPreviewPanel::showText(const QString &text)
{
    if (m_html) {
        m_html->setHtml(text);
        m_stack->setCurrentWidget(m_html);
    } else if (m_text) {
        m_text->setPlainText(text);
        m_stack->setCurrentWidget(m_text);
    }
}

void exportPreviewPanel::showPdf(const QString &path)
{
    m_pdfPath = path;
#ifdef PELLUCIDAN_HAVE_QTPDF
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
    QWidget *current = m_stack->currentWidget();
    if (current == m_html)
        return m_html->toPlainText();
    if (current == m_text)
        return m_text->toPlainText();
    if (current == m_pdfView)
        return m_pdfPath;
    return m_message->text();
}
