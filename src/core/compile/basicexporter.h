#pragma once

#include "core/compile/processrunner.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class basicFormat;

// A producer of output files: the program itself or an outside program (pandoc), with the
// formats it offers in the order they are listed.
class basicExporter
{
public:
    basicExporter(const QString &name, const QString &cmd);
    virtual ~basicExporter();
    basicExporter(const basicExporter &) = delete;
    basicExporter &operator=(const basicExporter &) = delete;

    QString name;        // "Pellucidan", "Pandoc": the key of the registry, not translated
    QString description; // rich text
    QString cmd;         // program looked for on the search path; empty for the built-in one
    QString icon;
    QString absentTip;
    QString absentURL;

    QList<basicFormat *> exportTo() const;
    basicFormat *getFormatByName(const QString &formatName) const;

    // The user's path to the program, kept in the application settings under
    // "Exporters/<name>_customPath".
    QString customPath() const { return m_customPath; }
    void setCustomPath(const QString &path);
    static QString customPathKey(const QString &exporterName);

    // The program's full path on the search path, or empty.
    QString path() const;
    // 2: found on the search path; 1: the custom path names an existing file; 0: neither.
    virtual int isValid() const;
    // The program to start at the current level; empty at level 0.
    QString program() const;
    virtual QString version() const { return QString(); }

    // Runs the program with the arguments; `result.started` is false (with the reason
    // "No command for <name>." logged) when there is no program.
    ProcessResult run(const QStringList &args, const QByteArray &input = QByteArray(),
                      int timeoutMs = kDefaultProcessTimeoutMs) const;

protected:
    void addFormat(std::unique_ptr<basicFormat> format);

private:
    std::vector<std::unique_ptr<basicFormat>> m_formats;
    QString m_customPath;
};
