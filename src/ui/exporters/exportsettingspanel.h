#pragma once

#include "core/compile/exportersettings.h"

#include <QWidget>

class basicFormat;

// The settings of a compile for one format: what is written (titles and texts) and, for pandoc
// formats, the pandoc options of that format. Edits go into the shared exporter settings, which
// are saved at each preview or export.
class exportSettingsPanel : public QWidget
{
    Q_OBJECT
public:
    exportSettingsPanel(const basicFormat *format, const ExporterSettings &settings, QWidget *parent = nullptr);

    const ExporterSettings &settings() const { return m_settings; }

private:
    void addContent(class QVBoxLayout *layout);
    void addPandocOptions(class QVBoxLayout *layout, const QString &toFormat);
    void setPandocOption(const QString &key, const QJsonValue &value);

    ExporterSettings m_settings;
};
