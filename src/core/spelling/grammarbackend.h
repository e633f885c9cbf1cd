#pragma once

#include "core/spelling/basicdictionary.h"
#include "core/spelling/spellbackend.h"

#include <QHash>

// A grammar and style checker run as an outside Java program: a checker jar placed in the
// back end's resources folder, run as "java -jar <jar> --json -l <language> -" with the text on
// its standard input. Not installed unless both Java and the jar are found.
class GrammarBackend : public SpellBackend
{
public:
    explicit GrammarBackend(const QStringList &folders = QStringList());

    QString libraryId() const override;
    QString url() const override;
    bool isInstalled() const override;
    QString defaultDictionary() const override;
    QStringList dictionaries() const override;
    std::shared_ptr<BasicDictionary> createDictionary(const QString &name) override;

    // The checker's JSON report turned into matches (offsets in UTF-16 units, as QString's).
    static QList<BasicMatch> parseReport(const QByteArray &json);

private:
    QStringList folders() const;
    QString findJar() const;

    QStringList m_folders;
    mutable int m_installed = -1; // decided once per run
    mutable QString m_jar;
    mutable QStringList m_languages;
};

class GrammarDictionary : public BasicDictionary
{
public:
    GrammarDictionary(const QString &name, const QString &jar, const QString &customWordsPath);

    QList<BasicMatch> checkText(const QString &text) override;
    bool isMisspelled(const QString &word) override;
    QStringList getSuggestions(const QString &word) override;
    QList<BasicMatch> findSuggestions(const QString &text, int start, int end) override;

private:
    QString m_jar;
    // The checker is slow: its results are kept per text for the dictionary's lifetime.
    QHash<QString, QList<BasicMatch>> m_cache;
};
