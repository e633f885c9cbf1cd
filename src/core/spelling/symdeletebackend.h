#pragma once

#include "core/spelling/basicdictionary.h"
#include "core/spelling/spellbackend.h"
#include "core/spelling/symdeletecorrector.h"

// Symmetric-delete spelling correction (edit distance 2, with compound lookups), our own. Its
// prepared dictionaries ("<language>.sym") are built once from the word-frequency lists.
class SymDeleteBackend : public SpellBackend
{
public:
    // folders: its own resources folders (the last one is written); frequencyFolders: those of the
    // word-frequency back end. Empty for the application's and the user's folders.
    explicit SymDeleteBackend(const QStringList &folders = QStringList(),
                              const QStringList &frequencyFolders = QStringList());

    QString libraryId() const override;
    QString url() const override;
    bool isInstalled() const override;
    QString defaultDictionary() const override;
    QStringList dictionaries() const override;
    std::shared_ptr<BasicDictionary> createDictionary(const QString &name) override;

private:
    QStringList folders() const;
    QStringList frequencyFolders() const;
    QStringList m_folders;
    QStringList m_frequencyFolders;
};

class SymDeleteDictionary : public BasicDictionary
{
public:
    SymDeleteDictionary(const QString &name, std::unique_ptr<SymDeleteCorrector> corrector,
                        const QString &customWordsPath);

    bool isMisspelled(const QString &word) override;
    QStringList getSuggestions(const QString &word) override;

protected:
    void customWordAdded(const QString &word) override;
    void customWordRemoved(const QString &word) override;

private:
    std::unique_ptr<SymDeleteCorrector> m_corrector;
    QSet<QString> m_fromCustomWords;
};
