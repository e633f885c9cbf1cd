#pragma once

#include "core/spelling/basicdictionary.h"
#include "core/spelling/spellbackend.h"

#include <QHash>

#include <memory>

struct EnchantBrokerHandle;
typedef struct str_enchant_dict EnchantDict;

// Spelling through Enchant (hunspell dictionaries on Debian).
class EnchantBackend : public SpellBackend
{
public:
    // dataFolder: where the personal word lists live; empty for the user's writable data folder.
    explicit EnchantBackend(const QString &dataFolder = QString());
    ~EnchantBackend() override;

    QString libraryId() const override;
    QString url() const override;
    bool isInstalled() const override;
    QString defaultDictionary() const override;
    QStringList dictionaries() const override;
    std::shared_ptr<BasicDictionary> createDictionary(const QString &name) override;

private:
    QString folder() const;

    QString m_dataFolder;
    std::shared_ptr<EnchantBrokerHandle> m_broker;
};

// Custom words are a personal word list in Enchant's format (one word per line, "<name>.txt");
// we write it ourselves, atomically, and accept its words before asking Enchant.
class EnchantDictionary : public BasicDictionary
{
public:
    EnchantDictionary(std::shared_ptr<EnchantBrokerHandle> broker, EnchantDict *dict,
                      const QString &name, const QString &wordListPath);
    ~EnchantDictionary() override;

    bool isMisspelled(const QString &word) override;
    QStringList getSuggestions(const QString &word) override;
    bool isCustomWord(const QString &word) const override;
    void addWord(const QString &word) override;
    void removeWord(const QString &word) override;

private:
    bool saveWordList() const;

    std::shared_ptr<EnchantBrokerHandle> m_broker;
    EnchantDict *m_dict = nullptr;
    QString m_wordListPath;
    QStringList m_words; // as typed, in the order added
    // Enchant's answers by word. Each of its checks also looks at its own word list file on
    // disk, which made re-checking a paragraph on every keystroke cost a file status per word.
    QHash<QString, bool> m_checked;
};
