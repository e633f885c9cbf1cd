#pragma once

#include "core/import/abstractimporter.h"

// Any format pandoc reads, converted to Markdown or OPML and imported from there.
class pandocImporter : public abstractImporter
{
public:
    pandocImporter(QString name, QString formatFrom, QString fileFormat, QString icon,
                   QString description = QString());

    QString name() const override { return m_name; }
    QString description() const override { return m_description; }
    QString fileFormat() const override { return m_fileFormat; }
    QString icon() const override { return m_icon; }
    QString engine() const override { return QStringLiteral("Pandoc"); }
    bool isValid() const override;
    QString formatFrom() const { return m_formatFrom; }

    // The arguments of the conversion, after the program name.
    QStringList arguments(const QString &path) const;
    ImportReadResult read(const QString &path, const QString &parentTitle) override;

private:
    QString m_name;
    QString m_formatFrom;
    QString m_fileFormat;
    QString m_icon;
    QString m_description;
};
