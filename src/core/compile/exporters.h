#pragma once

#include <QList>
#include <QPair>
#include <QString>

class basicExporter;
class basicFormat;

// The process-wide exporters, in the order of the export dialog: "Pellucidan", then "Pandoc".
// Created on first use and kept for the whole run.
const QList<basicExporter *> &exporters();
basicExporter *getExporterByName(const QString &name);

// A format from "Exporter:Format name" ("Pandoc:DocX") or a short alias (txt, md, html, epub,
// odt, docx, pdf, latex, rst, opml, pandoc-md, pandoc-html). Null pointers when unknown.
struct FormatLookup
{
    basicExporter *exporter = nullptr;
    basicFormat *format = nullptr;
};
FormatLookup findFormat(const QString &formatName);
// The aliases and what each stands for, in listing order.
QList<QPair<QString, QString>> formatAliases();
