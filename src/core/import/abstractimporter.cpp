/*
 * Holds the option store that every importer shares, plus two helpers that importers use to load
 * input files. A subclass constructor declares options into groups through addGroup and
 * addSetting. value answers from what was set by name, or else from the declared default.
 * setValueFromText turns command-line text into a typed value after checking it against the
 * option's kind. readImportFile checks a path's type and size before reading the whole file, and
 * decodeImportText turns the bytes into text with plain line feeds.
 */
#include "core/import/abstractimporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

ImportReadResult ImportReadResult::failure(const QString &title, const QString &message,
                                           const QString &detail)
{
    ImportReadResult result;
    result.errorTitle = title;
    result.error = message;
    result.detail = detail;
    return result;
}

ImportReadResult ImportReadResult::success(std::vector<ImportNode> nodes)
{
    ImportReadResult result;
    result.ok = true;
    result.nodes = std::move(nodes);
    return result;
}

abstractImporter::~abstractImporter() = default;

// Searches group by group in declaration order, so with a repeated name the first declaration
// wins. The pointer points into m_groups, so declaring more groups or settings later may move what
// it points at.
const ImportSetting *abstractImporter::getSetting(const QString &name) const
{
    for (const auto &group : m_groups) {
        for (const auto &setting : group.settings) {
            if (setting.name == name)
                return &setting;
        }
    }
    return nullptr;
}

QVariant abstractImporter::value(const QString &name) const
{
    // A stored value wins over any default; unknown names and labels have no value.
    if (m_values.contains(name))
        return m_values.value(name);
    const ImportSetting *setting = getSetting(name);
    if (!setting || setting->kind == u"label")
        return QVariant();
    // A combo's default is used only when it is one of its choices; otherwise the first choice is
    // used, e.g. vals "A|B" with default "C" gives "A".
    if (setting->kind == u"combo") {
        const QStringList values = setting->values();
        const QString wanted = setting->defaultValue.toString();
        return values.contains(wanted) ? wanted : values.value(0);
    }
    return setting->defaultValue;
}

void abstractImporter::setValue(const QString &name, const QVariant &value)
{
    m_values.insert(name, value);
}

// error is written only on failure; on success it is left as it was.
bool abstractImporter::setValueFromText(const QString &name, const QString &text, QString *error)
{
    const ImportSetting *setting = getSetting(name);
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!setting || setting->kind == u"label")
        return fail(QStringLiteral("the importer has no option \"%1\"").arg(name));
    if (setting->kind == u"checkbox") {
        // Words are matched case-insensitively, so "Yes" and "ON" both give true; anything else is
        // refused and the stored value stays unchanged.
        const QString t = text.toLower();
        if (t == u"true" || t == u"yes" || t == u"1" || t == u"on")
            setValue(name, true);
        else if (t == u"false" || t == u"no" || t == u"0" || t == u"off")
            setValue(name, false);
        else
            return fail(QStringLiteral("option \"%1\" takes true or false").arg(name));
    } else if (setting->kind == u"number") {
        bool ok = false;
        // Only a whole number that fits an int is taken; "3.5" or "12abc" fail.
        const int number = text.toInt(&ok);
        if (!ok)
            return fail(QStringLiteral("option \"%1\" takes a whole number").arg(name));
        setValue(name, number);
    } else if (setting->kind == u"combo") {
        // Matches case-insensitively but stores the declared spelling, so "markdown" for a choice
        // "Markdown" stores "Markdown".
        for (const QString &choice : setting->values()) {
            if (choice.compare(text, Qt::CaseInsensitive) == 0) {
                setValue(name, choice);
                return true;
            }
        }
        return fail(QStringLiteral("option \"%1\" takes one of: %2")
                        .arg(name, setting->values().join(QStringLiteral(", "))));
    } else {
        // Any other kind, such as "text", takes the text as it is.
        setValue(name, text);
    }
    return true;
}

void abstractImporter::addGroup(const QString &title)
{
    m_groups.append(ImportSettingGroup{title, {}});
}

void abstractImporter::addSetting(const QString &name, const QString &kind, const QString &label,
                                  const QVariant &defaultValue, const QString &tooltip,
                                  const QVariant &min, const QVariant &max, const QString &vals,
                                  const QString &suffix)
{
    // A setting declared before any group goes into an untitled group made for it.
    if (m_groups.isEmpty())
        addGroup(QString());
    m_groups.last().settings.append(
        ImportSetting{name, kind, label, defaultValue, tooltip, min, max, vals, suffix});
}

bool readImportFile(const QString &path, QByteArray *data, QString *error, qint64 limit)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // stat, not Qt's file info: a pipe or device must never be opened, it could block forever.
    struct stat st{};
    // stat follows links, so a link to a regular file is accepted and a dangling link fails here.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return fail(QCoreApplication::translate("Import", "%1 cannot be read: it does not exist or "
                                                          "is a broken link.").arg(path));
    if (S_ISDIR(st.st_mode))
        return fail(QCoreApplication::translate("Import", "%1 is a folder, not a file.").arg(path));
    if (!S_ISREG(st.st_mode))
        return fail(QCoreApplication::translate("Import", "%1 is not a regular file.").arg(path));
    // The megabyte figures in the message are rounded down by integer division.
    if (st.st_size > limit)
        return fail(QCoreApplication::translate("Import", "%1 is too large to import (%2 MB; at most "
                                                          "%3 MB).")
                        .arg(path)
                        .arg(st.st_size / (1024 * 1024))
                        .arg(limit / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("Import", "%1 cannot be read: %2")
                        .arg(path, file.errorString()));
    // Read one byte past the limit: the file may have grown since it was measured.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QCoreApplication::translate("Import", "%1 cannot be read: %2")
                        .arg(path, file.errorString()));
    // Having read more than limit bytes means the file grew past the limit after stat measured it.
    if (bytes.size() > limit)
        return fail(QCoreApplication::translate("Import", "%1 is too large to import.").arg(path));
    *data = std::move(bytes);
    return true;
}

bool decodeImportText(const QByteArray &data, QString *text)
{
    // A NUL byte marks binary input, which is refused before any decoding.
    if (data.contains('\0'))
        return false;
    // The buffer is decoded as one whole input; any invalid UTF-8 sets hasError, and then the text
    // is refused.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(data);
    if (decoder.hasError())
        return false;
    // A leading byte order mark is dropped so that it does not start the text.
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    // CRLF must become LF before lone CRs are replaced, or "a\r\nb" would get two line ends;
    // "a\r\nb\rc" ends as "a\nb\nc".
    decoded.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    decoded.replace(u'\r', u'\n');
    *text = std::move(decoded);
    return true;
}
