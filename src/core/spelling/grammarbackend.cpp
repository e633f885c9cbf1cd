/*
 * Runs an outside grammar checker through Java and turns its JSON report into matches.
 * GrammarBackend looks in its folders for the first jar, then checks once that Java runs and asks
 * the jar for its language list. It caches the outcome in mutable members, and createDictionary()
 * hands the jar and a custom-words path to a GrammarDictionary. Each dictionary starts one process
 * per distinct text and keeps the parsed matches in m_cache. On every call it filters those
 * matches against the text's length and the custom words, and isMisspelled(), getSuggestions() and
 * findSuggestions() all build on that.
 */
#include "core/spelling/grammarbackend.h"

#include "core/app/languages.h"
#include "core/spelling/frequencylist.h"
#include "core/spelling/spellchecker.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

Q_LOGGING_CATEGORY(lcGrammar, "pellucidan.spelling.grammar")

namespace {

// Timeouts in milliseconds: 10 s for the process to start, 60 s for it to finish.
constexpr int StartTimeout = 10000;
constexpr int CheckTimeout = 60000;

// Looks up java on the PATH on each call. It returns nullopt when java is missing, does not start
// in time, runs past CheckTimeout (it is then killed), crashes or exits with a non-zero code.
// Otherwise it returns standard output followed by standard error.
std::optional<QByteArray> runJava(const QStringList &arguments, const QByteArray &input = {})
{
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    if (java.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(java, arguments);
    if (!process.waitForStarted(StartTimeout))
        return std::nullopt;
    // Closing the write channel lets a program that reads its standard input to the end ("-") stop
    // waiting. Without it, the run would last until the timeout.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(CheckTimeout)) {
        process.kill();
        // Gives the killed process up to a second to end before the QProcess goes out of scope.
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    // "java -version" writes to standard error; everything else answers on standard output.
    return process.readAllStandardOutput() + process.readAllStandardError();
}

} // namespace

GrammarBackend::GrammarBackend(const QStringList &folders) : m_folders(folders) {}

QStringList GrammarBackend::folders() const
{
    return frequencylist::foldersOrDefault(m_folders, libraryId());
}

QString GrammarBackend::libraryId() const
{
    return Spellchecker::GrammarId;
}

QString GrammarBackend::url() const
{
    // Uses the last folder, which createDictionary() also treats as the writable one.
    return QUrl::fromLocalFile(folders().constLast()).toString();
}

QString GrammarBackend::findJar() const
{
    // The first folder holding any jar wins. Within that folder, the alphabetically first jar is
    // taken.
    for (const QString &folder : folders()) {
        const QStringList jars = QDir(folder).entryList({QStringLiteral("*.jar")}, QDir::Files,
                                                         QDir::Name);
        if (!jars.isEmpty())
            return QDir(folder).filePath(jars.first());
    }
    return {};
}

bool GrammarBackend::isInstalled() const
{
    // m_installed has three states: -1 not yet decided, 0 not installed, 1 installed. The bool
    // assigned below stores 0 or 1, so the Java runs happen at most once per object.
    if (m_installed < 0) {
        m_jar = findJar();
        m_installed = !m_jar.isEmpty() && runJava({QStringLiteral("-version")}).has_value();
        if (m_installed) {
            // Takes the first space-separated word of each line of "--list" as a language code, so
            // "en-US English" gives "en-US". Empty lines and repeated codes are dropped.
            const auto list = runJava({QStringLiteral("-jar"), m_jar, QStringLiteral("--list")});
            for (const QByteArray &line : list.value_or(QByteArray()).split('\n')) {
                const QString code = QString::fromUtf8(line).section(QLatin1Char(' '), 0, 0).trimmed();
                if (!code.isEmpty() && !m_languages.contains(code))
                    m_languages.append(code);
            }
            m_languages.sort();
            // Java and the jar alone are not enough: a jar that lists no languages leaves the back
            // end not installed.
            m_installed = !m_languages.isEmpty();
        }
    }
    return m_installed == 1;
}

QStringList GrammarBackend::dictionaries() const
{
    // Calling isInstalled() first makes sure m_languages has been filled.
    return isInstalled() ? m_languages : QStringList();
}

QString GrammarBackend::defaultDictionary() const
{
    const QString locale = QLocale::system().name();
    const QString tag = QString(locale).replace(QLatin1Char('_'), QLatin1Char('-'));
    // For the locale "de_DE", tries "de-DE" first and then "de". Otherwise it takes the best match
    // for the interface language or en_US. When nothing matches, it returns the locale itself,
    // which may not be listed.
    for (const QString &candidate : {tag, locale.section(QLatin1Char('_'), 0, 0)}) {
        if (m_languages.contains(candidate))
            return candidate;
    }
    const QString best = languages::bestMatch(m_languages, {languages::uiLanguage(), QStringLiteral("en_US")});
    return best.isEmpty() ? locale : best;
}

std::shared_ptr<BasicDictionary> GrammarBackend::createDictionary(const QString &requested)
{
    if (!isInstalled())
        return nullptr;
    // An unknown name falls back to the default. When the default is not listed either, no
    // dictionary is made.
    const QString name = m_languages.contains(requested) ? requested : defaultDictionary();
    if (!m_languages.contains(name))
        return nullptr;
    // Custom words are kept in the last folder, created here if needed.
    const QString writable = folders().constLast();
    QDir().mkpath(writable);
    return std::make_shared<GrammarDictionary>(name, m_jar,
                                               frequencylist::customWordsPath(writable, name));
}

// Invalid JSON yields an empty object and so no matches. A match without a non-negative offset and
// length is skipped. Offset 4 with length 3 gives start 4 and end 7.
QList<BasicMatch> GrammarBackend::parseReport(const QByteArray &json)
{
    QList<BasicMatch> matches;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    for (const QJsonValue &value : document.object().value(QStringLiteral("matches")).toArray()) {
        const QJsonObject object = value.toObject();
        const int offset = object.value(QStringLiteral("offset")).toInt(-1);
        const int length = object.value(QStringLiteral("length")).toInt(-1);
        if (offset < 0 || length < 0)
            continue;
        BasicMatch match;
        match.start = offset;
        match.end = offset + length;
        const QString type = object.value(QStringLiteral("rule")).toObject()
                                 .value(QStringLiteral("issueType")).toString();
        // Without an issueType, the match keeps BasicMatch's own default type.
        if (!type.isEmpty())
            match.locqualityissuetype = type;
        match.msg = object.value(QStringLiteral("message")).toString();
        for (const QJsonValue &replacement : object.value(QStringLiteral("replacements")).toArray()) {
            // Accepts a replacement given either as an object with "value" or as a plain string.
            const QString text = replacement.isObject()
                                     ? replacement.toObject().value(QStringLiteral("value")).toString()
                                     : replacement.toString();
            if (!text.isEmpty())
                match.replacements.append(text);
        }
        matches.append(match);
    }
    return matches;
}

GrammarDictionary::GrammarDictionary(const QString &name, const QString &jar,
                                     const QString &customWordsPath)
    : BasicDictionary(name), m_jar(jar)
{
    loadCustomWords(customWordsPath);
}

QList<BasicMatch> GrammarDictionary::checkText(const QString &text)
{
    if (text.isEmpty())
        return {};
    // The cache is keyed by the exact text and never emptied. A failed run is cached as an empty
    // list, so the same text is not sent to the checker again during the dictionary's lifetime.
    auto cached = m_cache.constFind(text);
    if (cached == m_cache.cend()) {
        const auto report = runJava({QStringLiteral("-jar"), m_jar, QStringLiteral("--json"),
                                     QStringLiteral("-l"), name(), QStringLiteral("-")},
                                    text.toUtf8());
        QList<BasicMatch> matches;
        if (report) {
            // The report may follow other lines the tool prints first.
            const qsizetype brace = report->indexOf('{');
            matches = GrammarBackend::parseReport(brace < 0 ? QByteArray() : report->mid(brace));
        } else {
            qCWarning(lcGrammar) << "The grammar checker did not answer";
        }
        cached = m_cache.insert(text, matches);
    }
    QList<BasicMatch> result;
    // Filtering happens on every call rather than before caching. This means a custom word added
    // after a text was checked is honoured at once, and matches reaching past the text are
    // dropped.
    for (const BasicMatch &match : cached.value()) {
        if (match.start < 0 || match.end > text.size())
            continue;
        if (match.locqualityissuetype == QLatin1String("misspelling")
            && isCustomWord(match.getWord(text)))
            continue;
        result.append(match);
    }
    return result;
}

bool GrammarDictionary::isMisspelled(const QString &word)
{
    // Custom words are answered without starting the checker.
    if (isCustomWord(word))
        return false;
    const QList<BasicMatch> matches = checkText(word);
    // Only matches of type "misspelling" count; grammar and style issues do not make a word
    // misspelled.
    return std::any_of(matches.cbegin(), matches.cend(), [](const BasicMatch &m) {
        return m.locqualityissuetype == QLatin1String("misspelling");
    });
}

QStringList GrammarDictionary::getSuggestions(const QString &word)
{
    QStringList result;
    // Replacements from every match are joined in report order, and duplicates are kept.
    for (const BasicMatch &match : checkText(word))
        result += match.replacements;
    return result;
}

QList<BasicMatch> GrammarDictionary::findSuggestions(const QString &text, int start, int end)
{
    QList<BasicMatch> result;
    for (const BasicMatch &match : checkText(text)) {
        // With start equal to end (a cursor), a match counts when the position lies within it,
        // ends included: match 4..7 is hit at 7. For a range, the overlap must be real: match 4..7
        // misses the range 7..9.
        const bool hit = start == end ? (match.start <= start && start <= match.end)
                                      : (match.end > start && match.start < end);
        if (hit)
            result.append(match);
    }
    return result;
}
