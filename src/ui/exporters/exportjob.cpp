/*
 * Compiles one preview or export on a worker thread owned by the job. The constructor copies the
 * outline by saving it to XML and loading that into a private model, then points the compile
 * source's root at the copy. The job is built, finished is connected, and then start is called.
 * The result comes back on the job's own thread.
 */
#include "ui/exporters/exportjob.h"

#include "core/compile/pandocexporter.h"
#include "core/compile/pellucidanexporter.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"

#include <QPointer>
#include <QThread>

ExportJob::ExportJob(const Project &project, const basicFormat *format, const ExporterSettings &settings,
                     Kind kind, const QString &path, QObject *parent)
    : QObject(parent), m_snapshot(std::make_unique<outlineModel>()), m_format(format),
      m_settings(settings), m_kind(kind), m_path(path)
{
    // If saving fails, the snapshot keeps its freshly constructed state and the source still roots
    // at it.
    const OutlineXmlResult xml = project.mdlOutline()->saveToXML();
    if (xml.ok)
        m_snapshot->loadFromXML(xml.data);
    m_source = CompileSource::fromProject(project);
    // Replacing the root means the compile reads only the snapshot.
    m_source.root = m_snapshot->rootItem();
}

ExportJob::~ExportJob()
{
    // The thread holds pointers into the snapshot; it is waited for before they go.
    if (QThread *thread = findChild<QThread *>())
        thread->wait();
}

void ExportJob::start()
{
    m_running = true;
    // An export writes to m_path. A pandoc preview with a path writes that file, as for a PDF. Any
    // other preview returns its output directly.
    QThread *thread = QThread::create([this] {
        ExportResult result;
        const auto *pandoc = dynamic_cast<const pandocFormat *>(m_format);
        if (m_kind == Kind::Export)
            result = m_format->exportTo(m_source, m_settings, m_path);
        else if (pandoc && !m_path.isEmpty())
            result = pandoc->output(m_source, m_settings, m_path);
        else
            result = m_format->output(m_source, m_settings);
        // An HTML preview shows the Markdown it was made from beside it.
        if (m_kind == Kind::Preview && result.ok) {
            if (const auto *html = dynamic_cast<const HTML *>(m_format))
                result.source = html->markdownSource(m_source, m_settings).text;
            else if (pandoc && pandoc->previewKind == pandocFormat::PreviewKind::Html)
                result.source = pandoc->src(m_source, m_settings).text;
        }
        // With this as context, the queued call runs on the job's thread; result is captured by
        // value.
        QMetaObject::invokeMethod(this, [this, result] {
            m_running = false;
            Q_EMIT finished(result);
        }, Qt::QueuedConnection);
    });
    // Parenting lets the destructor find the thread and wait for it.
    thread->setParent(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
