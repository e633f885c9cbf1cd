/*
 * Connects the spell checker to the Enchant library. A single broker handle is created for each
 * backend and shared through shared_ptr with every dictionary it opens, so the broker is freed
 * only after its last dictionary. createDictionary picks the requested tag, or the default tag,
 * and opens it together with a personal word list file named after the tag. EnchantDictionary
 * checks a word against the main dictionary and then the personal list, and caches each answer.
 * Its custom words live in Enchant's personal list, not in the base class's set.
 */
#include "core/spelling/enchantbackend.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "core/app/languages.h"
#include "core/spelling/spellchecker.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>

#include <enchant.h>

Q_LOGGING_CATEGORY(lcEnchant, "pellucidan.spelling.enchant")

struct EnchantBrokerHandle {
    // Null when enchant_broker_init fails; isInstalled tests this, and every Enchant call is
    // skipped when it is null.
    EnchantBroker *broker = nullptr;
    EnchantBrokerHandle() : broker(enchant_broker_init())
    {
        // Prefer hunspell whenever it has the language: its Debian dictionaries are the ones we
        // install, and aspell/nuspell may hold different word lists for the same tag.
        if (broker)
            enchant_broker_set_ordering(broker, "*", "hunspell,aspell,nuspell");
    }
    ~EnchantBrokerHandle()
    {
        if (broker)
            enchant_broker_free(broker);
    }
    // Copying is deleted so the broker is freed exactly once; owners share it through shared_ptr
    // instead.
    EnchantBrokerHandle(const EnchantBrokerHandle &) = delete;
    EnchantBrokerHandle &operator=(const EnchantBrokerHandle &) = delete;
};

EnchantBackend::EnchantBackend(const QString &dataFolder)
    : m_dataFolder(dataFolder), m_broker(std::make_shared<EnchantBrokerHandle>())
{
}

EnchantBackend::~EnchantBackend() = default;

LibraryVersion EnchantBackend::libraryVersion()
{
    return {QStringLiteral("Enchant"), versionOrNotAvailable(enchant_get_version()), QStringLiteral("N/A")};
}

QString EnchantBackend::libraryId() const
{
    return Spellchecker::EnchantId;
}

QString EnchantBackend::url() const
{
    return QStringLiteral("https://rrthomas.github.io/enchant/");
}

bool EnchantBackend::isInstalled() const
{
    return m_broker && m_broker->broker;
}

QStringList EnchantBackend::dictionaries() const
{
    QStringList tags;
    if (!isInstalled())
        return tags;
    // Several providers can offer the same tag, so a tag is added only the first time it is seen.
    // The list is then sorted so the order is stable.
    enchant_broker_list_dicts(
        m_broker->broker,
        [](const char *const tag, const char *const, const char *const, const char *const,
           void *data) {
            auto *list = static_cast<QStringList *>(data);
            const QString name = QString::fromUtf8(tag);
            if (!list->contains(name))
                list->append(name);
        },
        &tags);
    tags.sort();
    return tags;
}

QString EnchantBackend::defaultDictionary() const
{
    if (!isInstalled())
        return QString();
    return chooseDefault(dictionaries(), QLocale::system().name(), languages::uiLanguage());
}

QString EnchantBackend::chooseDefault(const QStringList &available, const QString &systemLocale,
                                      const QString &uiLanguage)
{
    // A C or POSIX locale names no language: the interface's language, then U.S. English,
    // then whatever is installed serves rather than a dictionary that cannot exist.
    const QString best = languages::bestMatch(
        available, {systemLocale, uiLanguage, QStringLiteral("en_US")});
    // When bestMatch finds nothing, the first installed tag is used. With nothing installed,
    // value(0) gives an empty string, and createDictionary then returns null.
    if (!best.isEmpty())
        return best;
    return available.value(0);
}

QString EnchantBackend::folder() const
{
    // A data folder passed to the constructor is created when needed and used as given. Otherwise
    // a writable path built from the library id is used.
    if (!m_dataFolder.isEmpty()) {
        QDir().mkpath(m_dataFolder);
        return m_dataFolder;
    }
    return writablePath(QStringLiteral("resources/dictionaries/") + libraryId());
}

std::shared_ptr<BasicDictionary> EnchantBackend::createDictionary(const QString &requested)
{
    if (!isInstalled())
        return nullptr;
    QString name = requested;
    // An empty or unknown requested tag falls back to the default. The second check covers the
    // case where even the default does not exist.
    if (name.isEmpty() || !enchant_broker_dict_exists(m_broker->broker, name.toUtf8().constData()))
        name = defaultDictionary();
    if (name.isEmpty() || !enchant_broker_dict_exists(m_broker->broker, name.toUtf8().constData()))
        return nullptr;
    EnchantDict *dict = enchant_broker_request_dict(m_broker->broker, name.toUtf8().constData());
    if (!dict) {
        qCWarning(lcEnchant) << "Enchant could not open" << name << ":"
                             << enchant_broker_get_error(m_broker->broker);
        return nullptr;
    }
    // The personal list sits in folder() under the tag's name; for example, "en_US" gives
    // "en_US.txt".
    const QString path = QDir(folder()).filePath(name + QStringLiteral(".txt"));
    return std::make_shared<EnchantDictionary>(m_broker, dict, name, path);
}

EnchantDictionary::EnchantDictionary(std::shared_ptr<EnchantBrokerHandle> broker,
                                     EnchantDict *dict, const QString &name,
                                     const QString &wordListPath)
    : BasicDictionary(name), m_broker(std::move(broker)), m_dict(dict),
      m_wordListPath(wordListPath)
{
    // Enchant reads and maintains the personal word list itself, so it also accepts the case
    // variants of an added word and offers added words among its suggestions.
    if (!QFile::exists(m_wordListPath)) {
        // An empty file is written atomically only when none exists. A failure is just logged, and
        // the personal list is still requested below.
        const WriteResult created = writeFileAtomically(m_wordListPath, QByteArray());
        if (!created.ok)
            qCWarning(lcEnchant) << "Personal word list not created:" << created.error;
    }
    m_personal = enchant_broker_request_pwl_dict(m_broker->broker,
                                                 QFile::encodeName(m_wordListPath).constData());
    // If this is null, isCustomWord returns false, addWord and removeWord do nothing, and checks
    // use only the main dictionary.
    if (!m_personal)
        qCWarning(lcEnchant) << "Enchant could not open the personal word list" << m_wordListPath
                             << ":" << enchant_broker_get_error(m_broker->broker);
}

EnchantDictionary::~EnchantDictionary()
{
    // The personal list and then the main dictionary are freed through the broker, which m_broker
    // keeps alive until this destructor ends.
    if (m_broker && m_broker->broker) {
        if (m_personal)
            enchant_broker_free_dict(m_broker->broker, m_personal);
        if (m_dict)
            enchant_broker_free_dict(m_broker->broker, m_dict);
    }
}

bool EnchantDictionary::isMisspelled(const QString &word)
{
    // Answers are cached by the exact word, so case variants are separate entries. When the cache
    // reaches 100000 entries it is cleared completely rather than trimmed.
    if (const auto known = m_checked.constFind(word); known != m_checked.cend())
        return known.value();
    if (m_checked.size() >= 100000)
        m_checked.clear();
    const QByteArray utf8 = word.toUtf8();
    // A result of 0 means the word is known; any other result counts as misspelled. The personal
    // list is asked only when the main dictionary rejects the word.
    bool misspelled = enchant_dict_check(m_dict, utf8.constData(), utf8.size()) != 0;
    if (misspelled && m_personal)
        misspelled = enchant_dict_check(m_personal, utf8.constData(), utf8.size()) != 0;
    m_checked.insert(word, misspelled);
    return misspelled;
}

static QStringList suggestionsOf(EnchantDict *dict, const QByteArray &utf8)
{
    QStringList result;
    if (!dict)
        return result;
    size_t count = 0;
    // The returned list belongs to the dictionary that made it and is freed through that same
    // dictionary.
    char **list = enchant_dict_suggest(dict, utf8.constData(), utf8.size(), &count);
    for (size_t i = 0; list && i < count; ++i)
        result.append(QString::fromUtf8(list[i]));
    if (list)
        enchant_dict_free_string_list(dict, list);
    return result;
}

QStringList EnchantDictionary::getSuggestions(const QString &word)
{
    const QByteArray utf8 = word.toUtf8();
    // Personal-list suggestions come first, then main-dictionary suggestions not already present.
    // For example, a personal list giving [a] and a main dictionary giving [b, a] yields [a, b].
    QStringList result = suggestionsOf(m_personal, utf8);
    for (const QString &suggestion : suggestionsOf(m_dict, utf8)) {
        if (!result.contains(suggestion))
            result.append(suggestion);
    }
    return result;
}

bool EnchantDictionary::isCustomWord(const QString &word) const
{
    if (!m_personal)
        return false;
    // Surrounding spaces are trimmed first, and a blank word is never a custom word. Only the
    // personal list is asked, not the base class's set.
    const QByteArray utf8 = word.trimmed().toUtf8();
    return !utf8.isEmpty() && enchant_dict_check(m_personal, utf8.constData(), utf8.size()) == 0;
}

void EnchantDictionary::addWord(const QString &word)
{
    // The word goes straight to Enchant's list; the base class's set and file are not used. The
    // whole cache is cleared because the stored answers may now be wrong.
    const QByteArray utf8 = word.trimmed().toUtf8();
    if (utf8.isEmpty() || !m_personal)
        return;
    enchant_dict_add(m_personal, utf8.constData(), utf8.size());
    m_checked.clear(); // the answers for this word and its case variants changed
}

void EnchantDictionary::removeWord(const QString &word)
{
    const QByteArray utf8 = word.trimmed().toUtf8();
    if (utf8.isEmpty() || !m_personal)
        return;
    enchant_dict_remove(m_personal, utf8.constData(), utf8.size());
    m_checked.clear();
}
