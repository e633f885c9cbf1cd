/*
 * Holds project templates and builds a new project from one. The ProjectTemplate methods edit the
 * level list shown on the welcome page, always keeping a word-goal level last. builtinTemplates
 * supplies the fixed set; findTemplate, categoryName and totalText serve the page.
 * loadDefaultDatas resets settings, fills the flat data, labels and statuses, then calls
 * buildOutline, which handles one level per recursive call and creates folders down to the deepest
 * named level and texts there.
 */
#include "core/templates/templates.h"

#include "core/models/enums.h"
#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"

#include <QJsonValue>
#include <QLocale>

bool ProjectTemplate::hasWordGoal() const
{
    for (const TemplateLevel &level : levels) {
        if (level.wordGoal)
            return true;
    }
    return false;
}

// For "Novel" the product is 20 × 5 × 500 = 50,000. Any count of 0 or less gives 0, and an empty
// list gives 0 rather than the starting value of 1.
qint64 ProjectTemplate::totalWords() const
{
    qint64 total = 1;
    for (const TemplateLevel &level : levels) {
        if (level.count <= 0)
            return 0;
        total *= level.count;
    }
    return levels.isEmpty() ? 0 : total;
}

void ProjectTemplate::addLevel()
{
    // Inserting before a last word-goal level keeps the word goal at the end.
    if (!levels.isEmpty() && levels.constLast().wordGoal)
        levels.insert(levels.size() - 1, TemplateLevel{10, projectTemplates::tr("Text"), false});
    else
        levels.append(TemplateLevel{10, projectTemplates::tr("Something"), false});
}

void ProjectTemplate::addWordCount()
{
    // This keeps the template to a single word-goal level.
    if (!hasWordGoal())
        levels.append(TemplateLevel{500, QString(), true});
}

void ProjectTemplate::removeLevel(int row)
{
    // Out-of-range rows are ignored.
    if (row >= 0 && row < levels.size())
        levels.removeAt(row);
}

namespace projectTemplates {

QList<ProjectTemplate> builtinTemplates()
{
    using C = ProjectTemplate::Category;
    // QT_TRANSLATE_NOOP only marks the names for extraction, while tr translates them each time
    // the list is built; englishName stays untranslated, so findTemplate still matches the
    // command-line name.
    auto level = [](int count, const char *name) { return TemplateLevel{count, tr(name), false}; };
    // Word-goal levels carry no name, which buildOutline and totalWords rely on to tell them
    // apart.
    auto words = [](int count) { return TemplateLevel{count, QString(), true}; };
    return {
        {tr("Empty fiction"), QStringLiteral("Empty fiction"), C::Fiction, {}},
        {tr("Novel"), QStringLiteral("Novel"), C::Fiction, {level(20, QT_TRANSLATE_NOOP("projectTemplates", "Chapter")), level(5, QT_TRANSLATE_NOOP("projectTemplates", "Scene")), words(500)}},
        {tr("Novella"), QStringLiteral("Novella"), C::Fiction, {level(10, QT_TRANSLATE_NOOP("projectTemplates", "Chapter")), level(5, QT_TRANSLATE_NOOP("projectTemplates", "Scene")), words(500)}},
        {tr("Short Story"), QStringLiteral("Short Story"), C::Fiction, {level(10, QT_TRANSLATE_NOOP("projectTemplates", "Scene")), words(1000)}},
        {tr("Trilogy"), QStringLiteral("Trilogy"), C::Fiction,
         {level(3, QT_TRANSLATE_NOOP("projectTemplates", "Book")), level(3, QT_TRANSLATE_NOOP("projectTemplates", "Section")), level(10, QT_TRANSLATE_NOOP("projectTemplates", "Chapter")), level(5, QT_TRANSLATE_NOOP("projectTemplates", "Scene")), words(500)}},
        {tr("Empty non-fiction"), QStringLiteral("Empty non-fiction"), C::NonFiction, {}},
        {tr("Research paper"), QStringLiteral("Research paper"), C::NonFiction, {level(3, QT_TRANSLATE_NOOP("projectTemplates", "Section")), words(1000)}},
    };
}

QString categoryName(ProjectTemplate::Category category)
{
    // Every category other than Fiction is shown as "Non-fiction".
    return category == ProjectTemplate::Category::Fiction ? tr("Fiction") : tr("Non-fiction");
}

const ProjectTemplate *findTemplate(const QList<ProjectTemplate> &templates, const QString &name)
{
    for (const ProjectTemplate &candidate : templates) {
        // The first template in list order that matches either name wins.
        if (candidate.englishName == name || candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

QString totalText(const ProjectTemplate &projectTemplate)
{
    const qint64 total = projectTemplate.totalWords();
    const QLocale locale;
    // The "{}" placeholders are replaced by position instead of with arg(), so translators keep
    // "{}". Pages use integer division by 250, so 50,000 words shows as 200 pages.
    QString text = tr("<b>Total:</b> {} words (~ {} pages)");
    const qsizetype first = text.indexOf(QLatin1String("{}"));
    if (first >= 0)
        text.replace(first, 2, locale.toString(total));
    const qsizetype second = text.indexOf(QLatin1String("{}"));
    if (second >= 0)
        text.replace(second, 2, locale.toString(total / 250));
    return text;
}

void buildOutline(outlineItem *parent, const QList<TemplateLevel> &levels)
{
    namespace O = Enums::Outline;
    // Recursion stops at the end of the list or on reaching the word-goal level.
    if (levels.isEmpty() || levels.constFirst().wordGoal)
        return;
    const TemplateLevel &level = levels.constFirst();
    // This level becomes texts when it is the last named one. For "Novel" [Chapter 20, Scene 5,
    // words 500], the top call makes 20 folders, and each recursive call on [Scene, words] makes 5
    // texts with a goal of 500, so the outline holds 100 texts.
    const bool texts = levels.size() == 1 || (levels.size() == 2 && levels.at(1).wordGoal);
    const int goal = texts && levels.size() == 2 ? levels.at(1).count : 0;
    outlineModel *model = parent->model();
    for (int n = 1; n <= level.count; ++n) {
        // Concatenated, not arg()-chained: a level name holding "%1" must stay literal.
        const QString title = level.name + u' ' + QString::number(n);
        auto owned = std::make_unique<outlineItem>(model, title, texts ? QStringLiteral("md") : QStringLiteral("folder"));
        outlineItem *item = owned.get();
        // The parent takes ownership; the raw pointer is kept so the item can still be set up
        // below.
        parent->appendChild(std::move(owned));
        // An item that got no ID when it was created is given a unique one.
        if (item->ID().isEmpty())
            item->getUniqueID();
        if (texts && goal > 0)
            item->setData(O::setGoal, goal);
        if (!texts)
            buildOutline(item, levels.mid(1));
    }
}

void loadDefaultDatas(Project &project, const ProjectTemplate *chosen, const QString &baseColor, const QString &textColor)
{
    // Settings are reset first, so the colours and view mode set below are applied on top of fresh
    // defaults.
    settings().reset();
    if (!baseColor.isEmpty() || !textColor.isEmpty())
        settings().initDefaultValues(baseColor, textColor);
    if (chosen && chosen->category == ProjectTemplate::Category::NonFiction)
        settings().setValue(QStringLiteral("viewMode"), QStringLiteral("simple"));

    flatData::initFlatData(project.mdlFlatData());
    flatData::fillDefaultLabels(project.mdlLabels());
    flatData::fillDefaultStatus(project.mdlStatus());

    // A null template or one with no levels leaves the outline empty.
    if (chosen && !chosen->levels.isEmpty())
        buildOutline(project.mdlOutline()->rootItem(), chosen->levels);
}

} // namespace projectTemplates
