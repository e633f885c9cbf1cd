#pragma once

#include "core/spelling/basicdictionary.h"
#include "core/spelling/spellbackend.h"

#include <QHash>

// A small spelling corrector of our own that judges words by a word-frequency list.
class WordFrequencyBackend : public SpellBackend
{
public:
    // folders: where frequency lists and custom words are looked for (the last one is written);
    // empty for the application's and the user's resources/dictionaries/wordfreq.
    explicit WordFrequencyBackend(const QStringList &folders = QStringList());

    QString libraryId() const override;
    QString url() const override;
    bool isInstalled() const override;
    QString defaultDictionary() const override;
    QStringList dictionaries() const override;
    std::shared_ptr<BasicDictionary> createDictionary(const QString &name) override;

private:
    QStringList folders() const;
    QStringList m_folders;
};

class WordFrequencyDictionary : public BasicDictionary
{
public:
    WordFrequencyDictionary(const QString &name, QHash<QString, qint64> counts,
                            const QString &customWordsPath);

    bool isMisspelled(const QString &word) override;
    QStringList getSuggestions(const QString &word) override;

protected:
    void customWordAdded(const QString &word) override;
    void customWordRemoved(const QString &word) override;

private:
    QHash<QString, qint64> m_counts;
    QSet<QString> m_fromCustomWords; // entries that exist only because they are custom words
    QString m_alphabet;
};
