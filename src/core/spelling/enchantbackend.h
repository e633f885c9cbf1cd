#pragma once

#include "core/app/libraryversion.h"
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

    // The Enchant the program runs with (its build version is not known).
    static LibraryVersion libraryVersion();
    // The best of the installed dictionaries for the system locale, then the interface's
    // language, then en_US, then the first installed; empty when none is installed.
    static QString chooseDefault(const QStringList &available, const QString &systemLocale,
                                 const QString &uiLanguage);

private:
    QString folder() const;

    QString m_dataFolder;
    std::shared_ptr<EnchantBrokerHandle> m_broker;
};

// Custom words are Enchant's personal word list "<name>.txt" beside the other dictionaries' data,
// opened as a second Enchant dictionary: a word is correct when either accepts it.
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
    std::shared_ptr<EnchantBrokerHandle> m_broker;
    EnchantDict *m_dict = nullptr;
    EnchantDict *m_personal = nullptr;
    QString m_wordListPath;
    // Enchant's answers by word. Each of its checks also looks at its own word list file on
    // disk, which made re-checking a paragraph on every keystroke cost a file status per word.
    QHash<QString, bool> m_checked;
};
