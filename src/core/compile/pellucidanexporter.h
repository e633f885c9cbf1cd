#pragma once

#include "core/compile/basicexporter.h"
#include "core/compile/basicformat.h"

// The built-in formats: the compile walk written as plain text, as Markdown, or as Markdown
// converted to an HTML fragment.
class plainText : public basicFormat
{
public:
    plainText();
    ExportResult output(const CompileSource &source, const ExporterSettings &settings) const override;
    virtual TitleStyle titleStyle() const { return TitleStyle::Plain; }

protected:
    explicit plainText(const QString &name);
};

class markdown : public plainText
{
public:
    markdown();
    TitleStyle titleStyle() const override { return TitleStyle::Markdown; }

protected:
    explicit markdown(const QString &name);
};

class HTML : public markdown
{
public:
    HTML();
    bool isValid() const override;
    ExportResult output(const CompileSource &source, const ExporterSettings &settings) const override;
    // The Markdown compile the HTML is made from (the preview's first tab).
    ExportResult markdownSource(const CompileSource &source, const ExporterSettings &settings) const;
};

class pellucidanExporter : public basicExporter
{
public:
    pellucidanExporter();
    int isValid() const override { return 2; }
};
