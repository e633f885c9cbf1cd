#pragma once

class ExporterSettings;
class QString;
class QTableWidget;
class QWidget;
class basicFormat;

// The pages of the export settings tool box. Each page shows `settings` and writes every change
// straight back into it, so the preview and the export read exactly what the page shows. The
// settings object must outlive the page (the panel owns both).
namespace exportSettingsPages {
// `depth`: levels below the root of the outline, one pair of detailed rows per level.
QWidget *content(ExporterSettings &settings, int depth);
QWidget *separations(ExporterSettings &settings, const basicFormat *format);
QWidget *transformations(ExporterSettings &settings);
QWidget *preview(ExporterSettings &settings, bool markdownBased);

// For the pages themselves: their texts belong to the panel's translation context, and a table
// is made as tall as its shown rows.
QString tr(const char *text);
void fitHeight(QTableWidget *table);
} // namespace exportSettingsPages
