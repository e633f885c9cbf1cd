#pragma once

#include "core/compile/processrunner.h"

#include <QString>
#include <QStringList>

#include <optional>

// Converters turn HTML into Markdown or plain text on the fly (imports, old projects stored as
// HTML): through pandoc when it is there, through Qt's rich-text engine otherwise.
class abstractConverter
{
public:
    static QString name() { return QString(); }
    static bool isValid() { return false; }
};

// pandoc as a converter; everything is class-level.
class pandocConverter : public abstractConverter
{
public:
    static QString name() { return QStringLiteral("pandoc"); }
    static QString path();       // pandoc on the search path, or empty
    static QString customPath(); // the pandoc exporter's custom path, read afresh every time
    static int isValid();        // 2, 1 or 0, as an exporter's level
    static QString runCmd();     // the program to start; empty at level 0

    struct Result
    {
        bool ok = false;
        QString text;
        QString error; // pandoc's standard error, or why it could not run
    };
    // Anything on standard error, a warning included, makes the conversion fail; the caller
    // shows the error (the core has no message boxes).
    static Result convert(const QByteArray &src, const QString &from = QStringLiteral("markdown"),
                          const QString &to = QStringLiteral("html"),
                          const QStringList &args = QStringList(),
                          const QString &outputfile = QString(),
                          int timeoutMs = kDefaultProcessTimeoutMs);
    static Result convert(const QString &src, const QString &from = QStringLiteral("markdown"),
                          const QString &to = QStringLiteral("html"),
                          const QStringList &args = QStringList(),
                          const QString &outputfile = QString(),
                          int timeoutMs = kDefaultProcessTimeoutMs);
};

// Plain text of an HTML text: pandoc's "plain" output, or Qt's rich-text engine without pandoc.
// nullopt when pandoc was there but failed (see pandocConverter::convert).
std::optional<QString> HTML2PlainText(const QString &html);
// Markdown of an HTML text through pandoc; without pandoc, the plain text.
std::optional<QString> HTML2MD(const QString &html);
