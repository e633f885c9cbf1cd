/*
 * Decides whether locale names name a language, and matches them. languageOf reduces a name to its
 * lowercase language part, which isLanguage validates and bestMatch and tagOfDictionary compare.
 * setUiLanguage stores a name in a function-local static, which uiLanguage reads before falling
 * back to the system's list.
 */
#include "core/app/languages.h"

#include <QLocale>

namespace languages {

namespace {

QString &recordedUiLanguage()
{
    static QString language;
    return language;
}

QString languageOf(const QString &name)
{
    // Cuts at the first '_' and then at the first '-': "pt_BR" and "pt-BR" give "pt", and
    // "de_DE_frami" gives "de".
    return name.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
}

} // namespace

bool isLanguage(const QString &name)
{
    const QString language = languageOf(name);
    // "C", "POSIX", "" and names like "C.UTF-8" (which reduces to "c.utf") already fail on length.
    if (language.size() < 2 || language.size() > 3)
        return false;
    if (language == u"c" || name.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
        return false;
    for (const QChar c : language) {
        if (c < u'a' || c > u'z')
            return false;
    }
    return true;
}

void setUiLanguage(const QString &name)
{
    recordedUiLanguage() = name;
}

QString uiLanguage()
{
    // An empty recording, meaning the built-in text, fails this check and falls through to the
    // system's languages.
    if (isLanguage(recordedUiLanguage()))
        return recordedUiLanguage();
    for (QString name : QLocale::system().uiLanguages()) {
        name.replace(u'-', u'_');
        if (isLanguage(name))
            return name;
    }
    return QStringLiteral("en_US");
}

QString bestMatch(const QStringList &available, const QStringList &wanted)
{
    // Each wanted name is tried against every candidate before the next one is tried. With
    // available ("en_GB", "fr") and wanted ("en_US", "fr"), the result is "en_GB".
    for (const QString &name : wanted) {
        if (!isLanguage(name))
            continue;
        const QString normalised = QString(name).replace(u'-', u'_');
        for (const QString &candidate : available) {
            if (QString(candidate).replace(u'-', u'_').compare(normalised, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        const QString language = languageOf(name);
        for (const QString &candidate : available) {
            if (languageOf(candidate) == language)
                return candidate;
        }
    }
    return QString();
}

QString tagOfDictionary(const QString &dictionaryName)
{
    const qsizetype colon = dictionaryName.indexOf(u':');
    QString name = colon < 0 ? dictionaryName : dictionaryName.mid(colon + 1);
    name = name.trimmed();
    if (!isLanguage(name))
        return QString();
    name.replace(u'_', u'-');
    // Dictionary names may carry a variant ("de_DE_frami", "en-US-large"): language and region
    // are what documents declare.
    const QStringList parts = name.split(u'-');
    QString tag = parts.first().toLower();
    // Only a two- or three-character ASCII alphanumeric second part becomes the region, uppercased
    // unless it starts with a digit: "en_us" gives "en-US", "es_419" gives "es-419", and "sr_Latn"
    // gives "sr".
    if (parts.size() > 1 && (parts.at(1).size() == 2 || parts.at(1).size() == 3)) {
        bool alpha = true;
        for (const QChar c : parts.at(1))
            alpha = alpha && c.isLetterOrNumber() && c.unicode() < 128;
        if (alpha)
            tag += u'-' + (parts.at(1).at(0).isDigit() ? parts.at(1) : parts.at(1).toUpper());
    }
    return tag;
}

} // namespace languages
