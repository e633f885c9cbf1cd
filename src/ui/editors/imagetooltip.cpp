/*
 * Turns the image path or URL under the pointer into a tooltip preview for a Markdown editor,
 * through one application-wide instance. fromUrl answers from a cache keyed by the text as
 * written; otherwise request reads a local file at once, or starts a download whose reply finished
 * later matches back through m_processing. Every outcome (an image, a message or nothing) goes
 * through store, which caches it, shows it on the editor last passed to fromUrl and emits
 * resolved. decode caps the memory a decode may take and scales large images down before they are
 * kept.
 */
#include "ui/editors/imagetooltip.h"

#include "ui/editors/mdeditview.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextDocument>

Q_LOGGING_CATEGORY(lcImageTooltip, "pellucidan.editors.imagetooltip")

ImageTooltip &ImageTooltip::instance()
{
    static ImageTooltip *tooltip = new ImageTooltip; // lives as long as the application
    return *tooltip;
}

ImageTooltip::ImageTooltip() : m_network(new QNetworkAccessManager(this))
{
    connect(m_network, &QNetworkAccessManager::finished, this, &ImageTooltip::finished);
}

void ImageTooltip::fromUrl(const QString &text, const QPoint &position, MDEditView *editor)
{
    // Each call points the shared instance at this editor, so a download still pending shows on
    // whichever editor asked last; m_editor is a QPointer, so a closed editor only makes show do
    // nothing.
    ImageTooltip &self = instance();
    self.m_editor = editor;
    // The cache holds failures too, since a malformed path or a failed download is stored as well,
    // so the same text is not tried again during this run.
    if (const auto cached = self.m_cache.constFind(text); cached != self.m_cache.cend()) {
        self.show(cached.value(), position);
        return;
    }
    self.request(text, position);
}

void ImageTooltip::request(const QString &text, const QPoint &position)
{
    // AssumeLocalFile reads a text without a scheme, such as images/a.png, as a file path; an
    // empty or blank text is refused before the URL is looked at.
    const QUrl url = QUrl::fromUserInput(text, QString(), QUrl::AssumeLocalFile);
    if (text.trimmed().isEmpty() || !url.isValid()) {
        store(text, {{}, tr("The image path or URL is incomplete or malformed.")}, position);
        return;
    }
    const QString scheme = url.scheme();
    if (!scheme.isEmpty() && scheme != QLatin1String("file") && scheme != QLatin1String("http")
        && scheme != QLatin1String("https")) {
        store(text, {{}, tr("The protocol \"%1\" is not supported.").arg(scheme)}, position);
        return;
    }
    // With no scheme the text itself is the path, so a relative one is resolved against the
    // process's working directory.
    if (url.isLocalFile() || scheme.isEmpty()) {
        // A local file is read here, within the same size limit as a download.
        const QString path = url.isLocalFile() ? url.toLocalFile() : text;
        QFile file(path);
        // A missing path and one that exists but is a directory or cannot be opened get different
        // messages, so the tooltip names the actual cause.
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            const QString error = QFileInfo::exists(path)
                ? tr("Cannot read \"%1\": %2").arg(path, file.errorString())
                : tr("The file \"%1\" does not exist.").arg(path);
            store(text, {{}, error}, position);
            return;
        }
        if (file.size() > m_maxBytes) {
            store(text, {{}, tr("The image \"%1\" is too large to preview.").arg(path)}, position);
            return;
        }
        store(text, decode(file.readAll(), path), position);
        return;
    }
    // Two hovers over the same URL before the first reply arrives start one download; the later
    // caller's position is dropped, so the preview opens where the first hover was.
    for (const Request &pending : std::as_const(m_processing)) {
        if (pending.url == url)
            return; // already on its way
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    // Redirects are followed except those from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    m_processing.insert(reply, {text, position, url});
    // Aborting from the progress signal stops a download as soon as the received count or the
    // announced total passes m_maxBytes; the property tells finished that the abort was the size
    // cap and not a network failure.
    const auto capSize = [this, reply](qint64 received, qint64 total) {
        if (received > m_maxBytes || total > m_maxBytes) {
            qCWarning(lcImageTooltip) << "Image download stopped: larger than" << m_maxBytes
                                      << "bytes:" << reply->url().toString();
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, this, capSize);
}

void ImageTooltip::finished(QNetworkReply *reply)
{
    // deleteLater keeps the reply alive until control returns to the event loop, so it can still
    // be read below.
    reply->deleteLater();
    const auto found = m_processing.find(reply);
    if (found == m_processing.end()) {
        // An unknown reply is logged together with the pending URLs only when something is
        // pending; with nothing pending it is dropped silently.
        if (!m_processing.isEmpty()) {
            qCWarning(lcImageTooltip) << "Unable to match fetched data for tooltip to original request.";
            qCWarning(lcImageTooltip) << "- Completed request:" << reply->url().toString();
            qCWarning(lcImageTooltip) << "- Status upon finishing:" << reply->error() << reply->errorString();
            for (const Request &pending : std::as_const(m_processing))
                qCWarning(lcImageTooltip) << "- Currently processing:" << pending.url.toString();
        }
        return;
    }
    // Copied before erase, since the iterator's value is gone afterwards.
    const Request request = found.value();
    m_processing.erase(found);
    // A remote image that cannot be shown shows nothing; the log says why.
    if (reply->property("tooLarge").toBool()) {
        store(request.text, {}, request.position);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcImageTooltip) << "Image download failed:" << request.url.toString()
                                  << reply->errorString();
        store(request.text, {}, request.position);
        return;
    }
    const QByteArray bytes = reply->readAll();
    // The whole body is checked against the limit again; an oversize body gives an empty Result,
    // which shows nothing.
    Result result = bytes.size() > m_maxBytes ? Result{} : decode(bytes, request.url.toString());
    // For remote images the decode error goes to the log instead of the tooltip, so a broken
    // download shows nothing, like the other remote failures above.
    if (result.image.isNull()) {
        if (!result.error.isEmpty())
            qCWarning(lcImageTooltip) << result.error;
        result.error.clear();
    }
    store(request.text, result, request.position);
}

ImageTooltip::Result ImageTooltip::decode(const QByteArray &bytes, const QString &origin)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The limit is in megabytes of memory for one decoded image; an image needing more fails to
    // read and yields the error result.
    reader.setAllocationLimit(256);
    QImage image;
    if (!reader.read(&image))
        return {{}, tr("\"%1\" is not an image that can be shown: %2").arg(origin, reader.errorString())};
    // Example: 1600×900 becomes 800×450, keeping the aspect ratio; images within 800×600 stay as
    // they are.
    if (image.width() > 800 || image.height() > 600)
        image = image.scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {image, {}};
}

void ImageTooltip::store(const QString &text, const Result &result, const QPoint &position)
{
    // Cached before showing, so a later fromUrl with the same text never reaches request again.
    m_cache.insert(text, result);
    show(result, position);
    Q_EMIT resolved(text);
}

void ImageTooltip::show(const Result &result, const QPoint &position)
{
    if (!m_editor)
        return;
    if (!result.image.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The image goes inside the tooltip's rich text as a base64 PNG data URL, so no file or
        // resource name is needed.
        result.image.save(&buffer, "PNG", 100);
        m_editor->doTooltip(position, QStringLiteral("<p><img src='data:image/png;base64,%1'></p>")
                                          .arg(QString::fromLatin1(png.toBase64())));
    } else if (!result.error.isEmpty()) {
        m_editor->doTooltip(position, Qt::convertFromPlainText(result.error)); // holds the path as written
    }
}
