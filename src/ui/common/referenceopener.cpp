/*
 * Opens a single reference. findAll parses it, the project's model for the reference's letter
 * checks that the target exists, and the host is then asked to show it. A failure is logged
 * through notFound, translated, with the reference put into the message.
 */
#include "ui/common/referenceopener.h"

#include "core/models/charactermodel.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/references/references.h"
#include "ui/common/referencetargethost.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcReferenceOpener, "pellucidan.common.referenceopener")

namespace references {

namespace {

// Replaces only the first {} of the translated message; a message without one is logged unchanged.
void notFound(const char *message, const QString &ref)
{
    QString text = QCoreApplication::translate("references", message);
    const qsizetype at = text.indexOf(QLatin1String("{}"));
    if (at >= 0)
        text.replace(at, 2, ref);
    qCCritical(lcReferenceOpener).noquote() << text;
}

} // namespace

std::optional<bool> open(const QString &ref, ReferenceTargetHost *host)
{
    const QList<Match> matches = findAll(ref);
    // The whole string must be one reference. Two matches, or one match with text around it, give
    // nullopt rather than false, and nothing is logged.
    if (matches.size() != 1 || matches.first().length != ref.size())
        return std::nullopt;
    const QChar letter = matches.first().letter;
    const QString id = matches.first().id;
    if (!host)
        host = ReferenceTargetHost::current();
    // With no host and no current one, project is null and every branch below logs the reference
    // as not found.
    const Project *project = host ? host->referenceProject() : nullptr;

    // The models decide whether the target exists; the host only shows it.
    if (letter == CharacterLetter) {
        // project is checked first, and it is non-null only when host is, so host is never
        // dereferenced while null.
        if (project && project->mdlCharacter()->getCharacterByID(id) && host->showCharacter(id))
            return true;
        notFound(QT_TRANSLATE_NOOP("references", "Character reference {} not found."), ref);
        return false;
    }
    if (letter == TextLetter) {
        const outlineItem *item = project ? project->mdlOutline()->getItemByID(id) : nullptr;
        // The outline's root is refused even when the ID finds it.
        if (item && item != project->mdlOutline()->rootItem() && host->openText(id))
            return true;
        notFound(QT_TRANSLATE_NOOP("references", "Text reference {} not found."), ref);
        return false;
    }
    if (letter == PlotLetter) {
        if (project && project->mdlPlots()->getIndexFromID(id).isValid() && host->showPlot(id))
            return true;
        notFound(QT_TRANSLATE_NOOP("references", "Plot reference {} not found."), ref);
        return false;
    }
    if (letter == WorldLetter) {
        if (project && project->mdlWorld()->itemByID(id) && host->showWorldElement(id))
            return true;
        notFound(QT_TRANSLATE_NOOP("references", "World reference {} not found."), ref);
        return false;
    }
    notFound(QT_TRANSLATE_NOOP("references", "Unable to identify reference type: {}."), ref);
    return false;
}

} // namespace references
