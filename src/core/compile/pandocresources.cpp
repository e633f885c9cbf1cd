/*
 * Rewrites the local references of a Markdown text before pandoc reads it. Each reference is
 * resolved against the project folder: a readable file below that folder becomes a data: URI, and
 * any other local reference is removed and recorded in leftOut. Three patterns run in turn
 * (Markdown images, HTML resource attributes, reference definitions), and each pass rebuilds the
 * whole text from the previous pass's output. Remote and in-page references resolve to Keep and
 * stay as written, and a data: URI made by an earlier pass is no local file, so later passes keep
 * it.
 */
#include "core/compile/pandocresources.h"

#include "core/app/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

#include <functional>

namespace pandocResources {

namespace {

// Keep leaves a match untouched, Embed puts dataUri in its place, and LeaveOut removes the
// reference and reports it.
enum class Verdict { Keep, Embed, LeaveOut };

struct Resolved
{
    Verdict verdict = Verdict::Keep;
    QString dataUri;
};

bool hasScheme(const QString &url)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    // "C:" alone is no scheme worth keeping; anything of one letter is a drive on other systems.
    const QRegularExpressionMatch match = scheme.match(url);
    // The match includes the colon, so a lone letter such as "C:" has length 2 and is read as a
    // path, while "file:" (length 5) counts as a scheme.
    return match.hasMatch() && match.capturedLength() > 2;
}

Resolved resolve(const QString &reference, const QString &canonicalRoot, qint64 limit)
{
    QString url = reference.trimmed();
    // An empty or fragment-only reference reads no file, so it is kept.
    if (url.isEmpty() || url.startsWith(QLatin1Char('#')))
        return {};
    QString local;
    if (hasScheme(url)) {
        const QUrl parsed(url);
        if (!parsed.isLocalFile())
            return {}; // data:, http: and the like read no file of the writer's
        local = parsed.toLocalFile();
    } else {
        // A plain path is percent-decoded first: "my%20pic.png" names the file "my pic.png".
        local = QUrl::fromPercentEncoding(url.toUtf8());
    }
    // With no canonical root (the folder does not exist), nothing local can be shown to lie inside
    // it, so every local reference is left out.
    if (canonicalRoot.isEmpty())
        return {Verdict::LeaveOut, {}};
    const QString absolute = QDir::isAbsolutePath(local) ? local : canonicalRoot + QLatin1Char('/') + local;
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    // canonicalFilePath follows links and is empty for a missing file. The trailing slash keeps a
    // sibling such as "/proj2" from passing for root "/proj", and it makes the root folder itself
    // fail too.
    if (canonical.isEmpty() || !canonical.startsWith(canonicalRoot + QLatin1Char('/')))
        return {Verdict::LeaveOut, {}};
    // Each component below root is checked, so a dot-file, or any file inside a dot-folder, is
    // left out; ".." cannot appear here after canonicalising.
    for (const QStringView part : QStringView(canonical).mid(canonicalRoot.size() + 1).split(u'/')) {
        if (part.startsWith(u'.'))
            return {Verdict::LeaveOut, {}};
    }
    const ReadResult read = readRegularFile(canonical, limit);
    if (!read.ok)
        return {Verdict::LeaveOut, {}};
    const QString mime = QMimeDatabase().mimeTypeForFileNameAndData(canonical, read.bytes).name();
    return {Verdict::Embed, QStringLiteral("data:%1;base64,%2").arg(mime, QString::fromLatin1(read.bytes.toBase64()))};
}

} // namespace

Checked embedProjectImages(const QString &markdown, const QString &root, qint64 limit)
{
    Checked checked;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // ![alt](url "title"), <img … src="url" …>, and [label]: url definitions.
    static const QRegularExpression inlineImage(
        QStringLiteral(R"(!\[((?:[^\]\\]|\\.)*)\]\(\s*(<[^>\n]*>|[^\s()]+)((?:\s+(?:"[^"\n]*"|'[^'\n]*'|\([^)\n]*\)))?\s*)\))"));
    static const QRegularExpression htmlSource(
        QStringLiteral(R"((<(?:img|source|video|audio|embed|iframe|input|object|link|script)\b[^>]*?\b(?:src|href|data|poster)\s*=\s*)(["'])([^"']*)\2)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression definition(QStringLiteral(R"(^( {0,3}\[[^\]\n]+\]:[ \t]*)(<[^>\n]*>|\S+))"),
                                               QRegularExpression::MultilineOption);

    QString text = markdown;
    const auto rewrite = [&](const QRegularExpression &pattern, int urlGroup,
                             const std::function<QString(const QRegularExpressionMatch &, const Resolved &)> &replace) {
        QString out;
        qsizetype last = 0;
        QRegularExpressionMatchIterator it = pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            QString url = match.captured(urlGroup);
            if (url.startsWith(QLatin1Char('<')) && url.endsWith(QLatin1Char('>')))
                url = url.mid(1, url.size() - 2);
            const Resolved resolved = resolve(url, canonicalRoot, limit);
            // A Keep match leaves `last` alone, so its text is copied unchanged with the next gap.
            if (resolved.verdict == Verdict::Keep)
                continue;
            if (resolved.verdict == Verdict::LeaveOut)
                checked.leftOut.append(url);
            out += QStringView(text).mid(last, match.capturedStart() - last);
            out += replace(match, resolved);
            last = match.capturedEnd();
        }
        out += QStringView(text).mid(last);
        text = out;
    };
    rewrite(inlineImage, 2, [](const QRegularExpressionMatch &match, const Resolved &resolved) -> QString {
        if (resolved.verdict == Verdict::Embed)
            return QStringLiteral("![%1](%2%3)").arg(match.captured(1), resolved.dataUri, match.captured(3));
        return match.captured(1); // the alternative text stands in for the image
    });
    rewrite(htmlSource, 3, [](const QRegularExpressionMatch &match, const Resolved &resolved) -> QString {
        return match.captured(1) + match.captured(2)
            + (resolved.verdict == Verdict::Embed ? resolved.dataUri : QString()) + match.captured(2);
    });
    // A definition may serve a link as well as an image: one inside the project stays as written.
    rewrite(definition, 2, [](const QRegularExpressionMatch &match, const Resolved &resolved) -> QString {
        // Definitions are never rewritten to data URIs: one inside the project keeps its text, and
        // any other becomes its label with an empty "#" target.
        return resolved.verdict == Verdict::Embed ? match.captured(0) : match.captured(1) + QStringLiteral("#");
    });
    // One reference can match several times or in several passes, so it is reported once.
    checked.leftOut.removeDuplicates();
    checked.text = text;
    return checked;
}

} // namespace pandocResources
