#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QUrl>

class MDEditView;
class QNetworkAccessManager;
class QNetworkReply;

// Previews of the images a Markdown text refers to, shared by every editor: each image (or
// the reason it cannot be shown) is fetched once per run and kept.
class ImageTooltip : public QObject
{
    Q_OBJECT
public:
    static ImageTooltip &instance();

    // Shows the preview of `text` (a path or URL as written) at `position` of the editor.
    static void fromUrl(const QString &text, const QPoint &position, MDEditView *editor);

    // Limits on what a download may take; a larger or slower one shows nothing.
    void setLimits(qint64 maxBytes, int timeoutMs) { m_maxBytes = maxBytes; m_timeoutMs = timeoutMs; }
    qint64 maxBytes() const { return m_maxBytes; }
    int requestsInProgress() const { return int(m_processing.size()); }
    // Forgets everything fetched (tests).
    void clearCache() { m_cache.clear(); }

Q_SIGNALS:
    // A result was stored for the text (an image, an error to show, or nothing to show).
    void resolved(const QString &text);

private:
    struct Result
    {
        QImage image;
        QString error;   // shown as text when set
    };
    struct Request
    {
        QString text;
        QPoint position;
        QUrl url;
    };

    ImageTooltip();
    void request(const QString &text, const QPoint &position);
    void finished(QNetworkReply *reply);
    void store(const QString &text, const Result &result, const QPoint &position);
    void show(const Result &result, const QPoint &position);
    static Result decode(const QByteArray &bytes, const QString &origin);

    QHash<QString, Result> m_cache;
    QHash<QNetworkReply *, Request> m_processing;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<MDEditView> m_editor;
    qint64 m_maxBytes = 20 * 1024 * 1024;
    int m_timeoutMs = 15000;
};
