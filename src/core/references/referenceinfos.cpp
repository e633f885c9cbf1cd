/*
 * Builds the HTML page that describes whatever a reference points at. infos first asks shortInfos
 * whether the reference is well formed and its target exists, then picks a page builder by the
 * type letter. Each builder starts with a heading, adds a section only when its data is non-empty,
 * and ends with listReferences, the items whose notes mention the target. The character, plot and
 * world pages also link back to the target. The helpers escape every text taken from the project.
 * Values already turned into HTML by lines, link or basicFormat pass through line and block
 * unchanged.
 */
#include "core/references/referenceinfos.h"

#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/references/references.h"
#include "core/references/referencetext.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QStandardItemModel>

namespace references {

namespace {

using text::fill;
using text::link;
using text::tr;

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Plain multi-line text as HTML, line breaks kept.
QString lines(const QString &text)
{
    // Escaping comes first so the inserted <br> tags are not escaped themselves: "a\nb" becomes
    // "a<br>b".
    QString html = esc(text);
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

QString h1(const QString &text)
{
    return QStringLiteral("<h1>%1</h1>").arg(esc(text));
}

QString h2(const QString &label)
{
    return QStringLiteral("<h2>%1</h2>").arg(esc(label));
}

// "<b>Label:</b> value<br>", the label already translated with its colon.
QString line(const QString &label, const QString &html)
{
    // html goes in unescaped, so callers pass text already made safe by esc, lines, link or
    // basicFormat.
    return QStringLiteral("<b>%1</b> %2<br>").arg(esc(label), html);
}

// "<b>Label:</b><br>value<br>" for the longer texts.
QString block(const QString &label, const QString &html)
{
    return QStringLiteral("<b>%1</b><br>%2<br>").arg(esc(label), html);
}

QString goTo(const Project &project, const QString &ref)
{
    // The link text is the target's title from refToLink, filled into the translated sentence.
    return QStringLiteral("<p>%1</p>").arg(fill(tr("Go to {}."), refToLink(project, ref)));
}

// The name of a label or status row; empty for row 0 (none) and rows that do not exist.
QString rowText(const QStandardItemModel *model, const QString &value)
{
    // The value is a row number stored as text. With three rows, "2" gives row 2's name, while
    // "0", "3", "-1" or "abc" give an empty string, and the caller then leaves the line out.
    bool ok = false;
    const int row = value.toInt(&ok);
    if (!model || !ok || row <= 0 || row >= model->rowCount())
        return QString();
    const QStandardItem *item = model->item(row, 0);
    return item ? item->text() : QString();
}

QString textPage(const Project &project, const QString &ref, const outlineItem *item)
{
    // item comes from infos only after shortInfos has found the reference, so it is not null here.
    QString html = h1(item->title());

    QStringList chain;
    // pathID yields id and title pairs. Each step becomes a link to that outline item, and the
    // steps are joined by an escaped ">".
    for (const auto &[id, title] : item->pathID())
        chain.append(link(textReference(id), title));
    html += line(tr("Path:"), chain.join(QStringLiteral(" &gt; ")));
    html += line(tr("Stats:"), esc(item->stats()));

    // A POV ID that names no character yields null, and the POV line is left out.
    if (const Character *pov = project.mdlCharacter()->getCharacterByID(item->POV()))
        html += line(tr("POV:"), link(characterReference(pov->ID()), pov->name()));
    const QString status = rowText(project.mdlStatus(), item->status());
    if (!status.isEmpty())
        html += line(tr("Status:"), esc(status));
    const QString label = rowText(project.mdlLabels(), item->label());
    if (!label.isEmpty())
        html += line(tr("Label:"), esc(label));

    const QString sentence = item->data(Enums::Outline::summarySentence).toString();
    if (!sentence.trimmed().isEmpty())
        html += line(tr("Short summary:"), lines(sentence));
    const QString full = item->data(Enums::Outline::summaryFull).toString();
    if (!full.trimmed().isEmpty())
        html += block(tr("Long summary:"), lines(full));
    const QString notes = item->data(Enums::Outline::notes).toString();
    // Only the notes go through basicFormat, so references written in them become links; the
    // summaries are only escaped.
    if (!notes.trimmed().isEmpty())
        html += block(tr("Notes:"), basicFormat(project, notes));

    return html + listReferences(project, ref);
}

QString characterPage(const Project &project, const QString &ref, const Character *c)
{
    namespace CC = Enums::Character;
    // c is not null, because infos calls this only for a character that shortInfos found.
    QString html = h1(c->name()) + goTo(project, ref);

    QString basic;
    // QT_TRANSLATE_NOOP only marks the labels for translation; tr translates them at run time in
    // the same "references" context, and the colon is added after translation.
    const std::pair<int, const char *> shortFields[] = {
        {CC::motivation, QT_TRANSLATE_NOOP("references", "Motivation")},
        {CC::goal, QT_TRANSLATE_NOOP("references", "Goal")},
        {CC::conflict, QT_TRANSLATE_NOOP("references", "Conflict")},
        {CC::epiphany, QT_TRANSLATE_NOOP("references", "Epiphany")},
    };
    for (const auto &[column, label] : shortFields) {
        const QString value = c->data(column).toString();
        if (!value.isEmpty())
            basic += line(tr(label) + QLatin1Char(':'), lines(value));
    }
    const std::pair<int, const char *> longFields[] = {
        {CC::summarySentence, QT_TRANSLATE_NOOP("references", "Short summary")},
        {CC::summaryPara, QT_TRANSLATE_NOOP("references", "Longer summary")},
    };
    for (const auto &[column, label] : longFields) {
        const QString value = c->data(column).toString();
        if (!value.isEmpty())
            basic += block(tr(label) + QLatin1Char(':'), lines(value));
    }
    if (!basic.isEmpty())
        html += h2(tr("Basic info")) + basic;

    QString detailed;
    // An entry is skipped only when both its description and its value are empty, so an entry with
    // just one of them still gets a line.
    for (const CharacterInfo &info : c->infos()) {
        if (info.description.isEmpty() && info.value.isEmpty())
            continue;
        detailed += line(info.description + QLatin1Char(':'), lines(info.value));
    }
    if (!detailed.isEmpty())
        html += h2(tr("Detailed info")) + detailed;

    QString povOf;
    // findItemsByPOV gives IDs. An ID with no item, or the root item, is skipped, so only real
    // outline items are listed.
    for (const QString &id : project.mdlOutline()->findItemsByPOV(c->ID())) {
        const outlineItem *item = project.mdlOutline()->getItemByID(id);
        if (item && item != project.mdlOutline()->rootItem())
            povOf += QStringLiteral("<li>%1</li>").arg(link(textReference(id), item->title()));
    }
    if (!povOf.isEmpty())
        html += h2(tr("POV of:")) + QStringLiteral("<ul>%1</ul>").arg(povOf);

    return html + listReferences(project, ref);
}

QString plotPage(const Project &project, const QString &ref, const QModelIndex &plot)
{
    namespace PC = Enums::Plot;
    namespace SC = Enums::PlotStep;
    const plotModel *model = project.mdlPlots();
    // Every cell is read from this row of the plot model. A missing cell reads as an empty string,
    // which hides its section.
    const int row = plot.row();
    auto cell = [&](int column) {
        const QStandardItem *item = model->item(row, column);
        return item ? item->text() : QString();
    };
    QString html = h1(cell(PC::name)) + goTo(project, ref);

    QString characters;
    // The characters cell holds one child per character ID. IDs that match no character are
    // dropped.
    if (const QStandardItem *chars = model->item(row, PC::characters)) {
        for (int r = 0; r < chars->rowCount(); ++r) {
            const QStandardItem *idItem = chars->child(r);
            const Character *c =
                idItem ? project.mdlCharacter()->getCharacterByID(idItem->text()) : nullptr;
            if (c)
                characters += QStringLiteral("<li>%1</li>")
                                  .arg(link(characterReference(c->ID()), c->name()));
        }
    }
    if (!characters.isEmpty())
        html += h2(tr("Characters")) + QStringLiteral("<ul>%1</ul>").arg(characters);

    const QString description = cell(PC::description);
    if (!description.isEmpty())
        html += h2(tr("Description")) + QStringLiteral("<p>%1</p>").arg(lines(description));
    const QString result = cell(PC::result);
    if (!result.isEmpty())
        html += h2(tr("Result")) + QStringLiteral("<p>%1</p>").arg(lines(result));

    QString steps;
    if (const QStandardItem *stepsItem = model->item(row, PC::steps)) {
        // Each child row of the steps cell is one step, its columns read through stepCell. A step
        // is listed even when its name is empty.
        for (int r = 0; r < stepsItem->rowCount(); ++r) {
            auto stepCell = [&](int column) {
                const QStandardItem *item = stepsItem->child(r, column);
                return item ? item->text() : QString();
            };
            QString entry = QStringLiteral("<b>%1</b>").arg(esc(stepCell(SC::name)));
            const QString summary = stepCell(SC::summary);
            if (!summary.isEmpty())
                entry += QStringLiteral(": ") + lines(summary);
            const QString meta = stepCell(SC::meta);
            if (!meta.isEmpty())
                entry += QStringLiteral(" <span style=\"color:gray;\">(%1)</span>").arg(esc(meta));
            steps += QStringLiteral("<li>%1</li>").arg(entry);
        }
    }
    if (!steps.isEmpty())
        html += h2(tr("Resolution steps")) + QStringLiteral("<ul>%1</ul>").arg(steps);

    return html + listReferences(project, ref);
}

QString worldPage(const Project &project, const QString &ref, const QModelIndex &element)
{
    // The name and the three fields are read through the world model for the index that infos
    // looked up.
    const worldModel *model = project.mdlWorld();
    QString html = h1(model->name(element)) + goTo(project, ref);
    const std::pair<QString, const char *> fields[] = {
        {model->description(element), QT_TRANSLATE_NOOP("references", "Description")},
        {model->passion(element), QT_TRANSLATE_NOOP("references", "Passion")},
        {model->conflict(element), QT_TRANSLATE_NOOP("references", "Conflict")},
    };
    // Each non-empty field becomes its own section, formatted with basicFormat so references in it
    // become links.
    for (const auto &[value, label] : fields) {
        if (!value.isEmpty())
            html += h2(tr(label)) + QStringLiteral("<p>%1</p>").arg(basicFormat(project, value));
    }
    return html + listReferences(project, ref);
}

} // namespace

QString infos(const Project &project, const QString &ref)
{
    // NotAReference and Unknown give a one-line message with the raw reference escaped; only Found
    // goes on to build a page.
    const ShortInfos found = shortInfos(project, ref);
    if (found.status == ShortInfos::Status::NotAReference)
        return fill(tr("Not a reference: {}."), esc(ref));
    if (found.status == ShortInfos::Status::Unknown)
        return fill(tr("Unknown reference: {}."), esc(ref));

    // shortInfos sets Found only for the letters T, C, P and W. So anything here that is not T, C
    // or P is a world element.
    const QChar letter = found.type.at(0);
    if (letter == TextLetter)
        return textPage(project, ref, project.mdlOutline()->getItemByID(found.ID));
    if (letter == CharacterLetter)
        return characterPage(project, ref, project.mdlCharacter()->getCharacterByID(found.ID));
    if (letter == PlotLetter)
        return plotPage(project, ref, project.mdlPlots()->getIndexFromID(found.ID));
    return worldPage(project, ref, project.mdlWorld()->indexByID(found.ID));
}

} // namespace references
