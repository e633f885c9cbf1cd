#pragma once

#include "core/compile/exportersettings.h"

#include <QWidget>

class basicFormat;
class QToolBox;

// The settings of a compile for one format, in a tool box: "Content" (titles and texts, simple or
// per level, filters), "Separations", "Transformations", "Preview" and, for pandoc formats, the
// pandoc options of that format. Every edit goes at once into the settings object the pipeline
// reads; the dialog saves it at each preview or export.
class exportSettingsPanel : public QWidget
{
    Q_OBJECT
public:
    // `depth`: the levels below the root of the outline, one pair of detailed content rows each.
    exportSettingsPanel(const basicFormat *format, const ExporterSettings &settings, QWidget *parent = nullptr,
                        int depth = 0);

    const ExporterSettings &settings() const { return m_settings; }
    // Remembers the file last exported in a format (the panel writes the whole settings back).
    void setLastOutput(const QString &exportVarName, const QString &path) { m_settings.setLastOutput(exportVarName, path); }
    QToolBox *toolBox() const { return m_toolBox; }

private:
    void addPandocOptions(class QVBoxLayout *layout, const QString &toFormat);
    void setPandocOption(const QString &key, const QJsonValue &value);

    ExporterSettings m_settings;
    QToolBox *m_toolBox = nullptr;
};
