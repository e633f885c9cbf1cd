#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class Project;
class outlineItem;

// One level of a project template: a count of outline items with their name, or (without a
// name) the word goal given to each text.
struct TemplateLevel
{
    int count = 0;
    QString name;
    bool wordGoal = false; // the word-goal level: `count` words each, no name

    bool operator==(const TemplateLevel &other) const = default;
};

// A template of the welcome page. The list lives for the whole run and the user's edits of a
// template's levels stay with it.
struct ProjectTemplate
{
    enum class Category { Fiction, NonFiction };

    QString name;     // translated display name
    QString englishName; // the untranslated name, as the command line takes it
    Category category = Category::Fiction;
    QList<TemplateLevel> levels;

    bool hasWordGoal() const;
    // Product of every count, the word-goal level included; 0 when any count is 0.
    qint64 totalWords() const;
    // "Add level": 10 "Text" before the word-goal level, or 10 "Something" at the end.
    void addLevel();
    // "Add word count": a word-goal level of 500 at the end (when there is none yet).
    void addWordCount();
    void removeLevel(int row);
};

namespace projectTemplates {

// Translation in the context of the templates.
inline QString tr(const char *text)
{
    return QCoreApplication::translate("projectTemplates", text);
}

// The built-in templates in display order: "Empty fiction", "Novel", "Novella", "Short Story",
// "Trilogy", "Empty non-fiction", "Research paper".
QList<ProjectTemplate> builtinTemplates();
// The translated category titles of the template tree ("Fiction", "Non-fiction").
QString categoryName(ProjectTemplate::Category category);
// The template whose English or translated name is `name`; null when there is none.
const ProjectTemplate *findTemplate(const QList<ProjectTemplate> &templates, const QString &name);
// "<b>Total:</b> {} words (~ {} pages)" with the locale's digit grouping.
QString totalText(const ProjectTemplate &projectTemplate);

// Builds the outline of the levels under `parent`: the deepest named level becomes texts (type
// "md"), each with the word goal when there is a word-goal level; the others become folders.
void buildOutline(outlineItem *parent, const QList<TemplateLevel> &levels);

// The data of a new project in the (fresh, empty) project: settings reset to their defaults,
// flat data, default labels and statuses, and the outline of the chosen template (none: null).
// A Non-fiction template sets the view mode to "simple". The editor colours left empty by the
// defaults take the style's base and text colours when given (initDefaultValues).
void loadDefaultDatas(Project &project, const ProjectTemplate *chosen, const QString &baseColor = QString(),
                      const QString &textColor = QString());

} // namespace projectTemplates
