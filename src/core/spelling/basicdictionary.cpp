/*
 * Finds and reports misspelled words and keeps a set of lower-case custom words that back ends can
 * use when they have no word list of their own. checkText and findSuggestions both ask the back
 * end's isMisspelled and then isCustomWord, so a word is reported only when both agree it is
 * unknown. addWord and removeWord change the set, tell the back end through the customWordAdded
 * and customWordRemoved hooks, and then rewrite the whole gzip JSON file. loadCustomWords must run
 * first, because it sets the path that saveCustomWords writes to; until then nothing is saved.
 */
#include "core/spelling/basicdictionary.h"

#include "core/spelling/gzipjson.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDictionary, "pellucidan.spelling.basicdictionary")

BasicDictionary::BasicDictionary(const QString &name) : m_name(name) {}

BasicDictionary::~BasicDictionary() = default;

// A word is a run of letters, digits or apostrophes, but not underscores. For example, in "don't
// go" the word "don't" is matched because a space follows it, while "go" is skipped because no
// character follows it.
QList<BasicMatch> BasicDictionary::checkText(const QString &text)
{
    // A word must be followed by a character that ends it: the word being typed at the very end
    // of a text is left alone until it is finished.
    static const QRegularExpression wordPattern(
        QStringLiteral("((?:[^_\\W]|')+)[^A-Za-z0-9']"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<BasicMatch> matches;
    QRegularExpressionMatchIterator it = wordPattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString word = m.captured(1);
        // Words that begin with an apostrophe, such as a quote mark before a word, and single
        // characters are never reported.
        if (word.startsWith(QLatin1Char('\'')) || word.size() == 1)
            continue;
        if (!isMisspelled(word) || isCustomWord(word))
            continue;
        BasicMatch match;
        match.start = int(m.capturedStart(1));
        match.end = int(m.capturedEnd(1));
        matches.append(match);
    }
    return matches;
}

QList<BasicMatch> BasicDictionary::findSuggestions(const QString &text, int start, int end)
{
    // An empty, reversed or out-of-range span gives no match. Otherwise the result holds at most
    // one match, with its replacements filled in.
    if (start < 0 || start >= end || end > text.size())
        return {};
    const QString word = text.mid(start, end - start);
    if (!isMisspelled(word) || isCustomWord(word))
        return {};
    BasicMatch match;
    match.start = start;
    match.end = end;
    match.replacements = getSuggestions(word);
    return {match};
}

bool BasicDictionary::isCustomWord(const QString &word) const
{
    return m_customWords.contains(word.toLower());
}

void BasicDictionary::addWord(const QString &word)
{
    // Words are stored in lower case, so "Word" and "word" are one entry. An empty word or a word
    // already stored changes nothing and writes no file.
    const QString lower = word.toLower();
    if (lower.isEmpty() || m_customWords.contains(lower))
        return;
    m_customWords.insert(lower);
    // The hook runs before the save, so a back end sees the word even when the file cannot be
    // written.
    customWordAdded(lower);
    saveCustomWords();
}

void BasicDictionary::removeWord(const QString &word)
{
    const QString lower = word.toLower();
    // QSet::remove returns false for an absent word, so removing an unknown word neither calls the
    // hook nor writes the file.
    if (!m_customWords.remove(lower))
        return;
    customWordRemoved(lower);
    saveCustomWords();
}

void BasicDictionary::loadCustomWords(const QString &path)
{
    m_customWordsPath = path;
    QString error;
    const std::optional<QJsonDocument> document = gzipjson::readFile(path, &error);
    if (document && document->isArray()) {
        for (const QJsonValue &value : document->array()) {
            const QString word = value.toString().toLower();
            if (!word.isEmpty())
                m_customWords.insert(word);
        }
        // Every word in the set is passed to the hook, including any that were in the set before
        // this load.
        for (const QString &word : std::as_const(m_customWords))
            customWordAdded(word);
        return;
    }
    // A file that exists but cannot be read, or that is not an array, is renamed with a timestamp
    // suffix before a new file is written. A missing file skips straight to the save, which
    // creates it.
    if (QFileInfo::exists(path)) {
        // Keep the damaged file beside the new one: it may hold words worth recovering.
        const QString aside = path + QStringLiteral(".damaged-")
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        qCWarning(lcDictionary) << "Custom words unreadable, kept as" << aside << ":"
                                << (document ? QStringLiteral("not a JSON array") : error);
        QFile::rename(path, aside);
    }
    saveCustomWords();
}

bool BasicDictionary::saveCustomWords() const
{
    if (m_customWordsPath.isEmpty())
        return false;
    // The words are sorted so that the same set always gives the same file.
    QStringList words(m_customWords.cbegin(), m_customWords.cend());
    std::sort(words.begin(), words.end());
    QString error;
    if (!gzipjson::writeFile(m_customWordsPath, QJsonDocument(QJsonArray::fromStringList(words)),
                             &error)) {
        qCWarning(lcDictionary) << "Custom words not saved:" << error;
        return false;
    }
    return true;
}
