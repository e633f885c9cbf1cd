#pragma once

#include "core/compile/basicformat.h"
#include "core/compile/exportersettings.h"

#include <QObject>

#include <memory>

class outlineModel;
class Project;

// One preview or export run off the window's thread, so the window stays responsive while
// pandoc works. It compiles a snapshot of the outline taken when it starts, never the live
// outline the writer may be editing meanwhile.
class ExportJob : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Preview, Export };

    // `path`: the file to write (export), or the PDF to produce for a PDF preview.
    ExportJob(const Project &project, const basicFormat *format, const ExporterSettings &settings,
              Kind kind, const QString &path, QObject *parent = nullptr);
    ~ExportJob() override;

    void start();
    bool isRunning() const { return m_running; }
    Kind kind() const { return m_kind; }
    QString path() const { return m_path; }

Q_SIGNALS:
    void finished(const ExportResult &result);

private:
    std::unique_ptr<outlineModel> m_snapshot;
    CompileSource m_source;
    const basicFormat *m_format = nullptr;
    ExporterSettings m_settings;
    Kind m_kind;
    QString m_path;
    bool m_running = false;
};
