#pragma once

#include "core/spelling/basicmatch.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One dictionary of one back end, shared by every editor that uses it. The base class finds
// words, skips what must never be reported and keeps the custom words of the back ends that
// have no word list of their own (a gzip JSON array, rewritten after every change).
class BasicDictionary
{
public:
    explicit BasicDictionary(const QString &name);
    virtual ~BasicDictionary();
    BasicDictionary(const BasicDictionary &) = delete;
    BasicDictionary &operator=(const BasicDictionary &) = delete;

    QString name() const { return m_name; }

    virtual QList<BasicMatch> checkText(const QString &text);
    virtual bool isMisspelled(const QString &word) = 0;
    virtual QStringList getSuggestions(const QString &word) = 0;
    virtual QList<BasicMatch> findSuggestions(const QString &text, int start, int end);

    virtual bool isCustomWord(const QString &word) const;
    virtual void addWord(const QString &word);
    virtual void removeWord(const QString &word);

    // The file the custom words are kept in (empty for back ends that keep their own).
    QString customWordsPath() const { return m_customWordsPath; }

protected:
    // Reads the custom words and hands each to customWordAdded(); a missing or damaged file is
    // written anew from the words known so far (a damaged one is first kept aside so the user's
    // words are not lost).
    void loadCustomWords(const QString &path);
    bool saveCustomWords() const;
    QSet<QString> customWords() const { return m_customWords; }

    // Let a back end mirror changes into its own word list.
    virtual void customWordAdded(const QString &) {}
    virtual void customWordRemoved(const QString &) {}

private:
    QString m_name;
    QString m_customWordsPath;
    QSet<QString> m_customWords; // lower case
};
