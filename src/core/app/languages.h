#pragma once

#include <QString>
#include <QStringList>

// Which human language the program works in, where a locale alone does not say: a C or POSIX
// locale names no language, yet spell checking and compiled books need one.
namespace languages {

// Whether a locale name names a language ("en_US", "fr"); "C", "POSIX" and "" do not.
bool isLanguage(const QString &name);

// The language of the interface: the translation that was loaded, else the first language the
// system offers for interfaces, else "en_US" (the built-in text).
QString uiLanguage();
// Start-up records the translation it loaded ("fr", "pt_BR"); empty for the built-in text.
void setUiLanguage(const QString &name);

// The entry of `available` that best serves `wanted`, tried in order: the same name, then one
// of the same language ("en" for "en_US", "en_GB" for "en_US"). Empty when none serves.
QString bestMatch(const QStringList &available, const QStringList &wanted);

// The language of a dictionary name ("enchant:en_US", "wordfreq:en", "en_US") as a BCP 47
// tag ("en-US", "en"); empty when it names none.
QString tagOfDictionary(const QString &dictionaryName);

} // namespace languages
