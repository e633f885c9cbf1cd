/*
 * Turns an outline into one compiled text. concatenate() builds a TextProcessor from the settings,
 * copies the separators and content flags into a Walker, and then walks the tree depth first from
 * the given item. The walk appends titles, processed texts and sibling separators to a single
 * string. CompileSource and ProjectFacts gather the inputs a format needs: the outline root, the
 * title, subtitle and author from row 0 of the flat data, a language tag from the project
 * dictionary, and today's date. The source keeps only a pointer to the outline.
 */
#include "core/compile/compilepipeline.h"

#include "core/app/languages.h"
#include "core/compile/exportersettings.h"
#include "core/compile/textprocessor.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"

#include <QDate>
#include <QFileInfo>

#include <QLoggingCategory>
#include <QStandardItemModel>

Q_LOGGING_CATEGORY(lcCompile, "pellucidan.compile.pipeline")

namespace {

// Other stands for any item that is neither a folder nor a text. A sibling pair that involves it
// gets no separator.
enum class Kind { Folder, Text, Other };

Kind kindOf(const outlineItem *item)
{
    if (item->isFolder())
        return Kind::Folder;
    if (item->isText())
        return Kind::Text;
    return Kind::Other;
}

struct Walker
{
    const ExporterSettings &settings;
    const TextProcessor &processor;
    TitleStyle style;
    bool more = false;
    bool ignoreCompile = false;
    // The index order matches the order of the checks in separator().
    QString separators[4]; // FF, TT, FT, TF
    // Indexed by int(ContentKey). concatenate overwrites all three entries from
    // settings.simpleFlag before walking.
    bool simple[3] = {true, false, true};

    bool flag(ExporterSettings::ContentKey key, int level) const
    {
        // In "more" mode the flags come per level from the settings; otherwise each key has one
        // flag for every level.
        return more ? settings.contentFlag(key, level) : simple[int(key)];
    }

    // Own compile value only: the walk never descends into an item that is left out, so an
    // ancestor's exclusion has already hidden this one.
    bool ownCompile(const outlineItem *item) const
    {
        // The starting root has no parent, so it always compiles.
        if (ignoreCompile || item->parent() == nullptr)
            return true;
        const QVariant value = item->data(Enums::Outline::compile);
        // Only a value whose trimmed text is exactly "0" leaves the item out. A null value or any
        // other text keeps it.
        return !(value.toString().trimmed() == u"0");
    }

    const QString *separator(Kind previous, Kind next) const
    {
        if (previous == Kind::Folder && next == Kind::Folder)
            return &separators[0];
        if (previous == Kind::Text && next == Kind::Text)
            return &separators[1];
        if (previous == Kind::Folder && next == Kind::Text)
            return &separators[2];
        if (previous == Kind::Text && next == Kind::Folder)
            return &separators[3];
        return nullptr;
    }

    void walk(const outlineItem *item, int level, QString &out) const
    {
        if (!ownCompile(item))
            return;
        // An item at a negative level adds no title or text of its own, only its children's.
        if (level >= 0) {
            const Kind kind = kindOf(item);
            if (kind == Kind::Folder) {
                if (flag(ExporterSettings::ContentKey::FolderTitle, level))
                    out += processTitle(item->title(), level, style);
            } else if (kind == Kind::Text) {
                if (flag(ExporterSettings::ContentKey::TextTitle, level))
                    out += processTitle(item->title(), level, style);
                if (flag(ExporterSettings::ContentKey::TextText, level))
                    out += processor.process(item->text());
            }
        }
        const int count = item->childCount();
        Kind previous = Kind::Other;
        for (int row = 0; row < count; ++row) {
            const outlineItem *child = item->child(row);
            const Kind kind = kindOf(child);
            // The separator depends on the neighbours' types only, compiled or not.
            if (row > 0) {
                // For example, a folder followed by a text adds separators[2], even when the
                // folder itself was left out.
                if (const QString *text = separator(previous, kind))
                    out += *text;
            }
            // Children go one level deeper, so their Markdown titles get one more "#".
            walk(child, level + 1, out);
            previous = kind;
        }
    }
};

} // namespace

ProjectFacts ProjectFacts::fromFlatData(const QStandardItemModel *flatData)
{
    ProjectFacts facts;
    if (!flatData)
        return facts;
    // The cell is nullopt when there is no row, the column is out of range or the cell is empty of
    // an item. Only the title keeps that difference; the subtitle and author fall back to empty
    // text.
    auto cell = [flatData](int column) -> std::optional<QString> {
        if (flatData->rowCount() < 1 || column >= flatData->columnCount())
            return std::nullopt;
        const QStandardItem *item = flatData->item(0, column);
        if (!item)
            return std::nullopt;
        return item->text();
    };
    facts.title = cell(0);
    facts.subtitle = cell(1).value_or(QString());
    facts.author = cell(6).value_or(QString());
    return facts;
}

QString ProjectFacts::languageOf(const QString &dictionary)
{
    const QString tag = languages::tagOfDictionary(dictionary);
    // When the dictionary maps to no tag, the interface language's tag is used. If that is empty
    // too, the language stays empty.
    return tag.isEmpty() ? languages::tagOfDictionary(languages::uiLanguage()) : tag;
}

CompileSource CompileSource::fromProject(const Project &project)
{
    CompileSource source;
    // Without an outline the root is null, and concatenate then returns an ok result with no text.
    source.root = project.mdlOutline() ? project.mdlOutline()->rootItem() : nullptr;
    source.facts = ProjectFacts::fromFlatData(project.mdlFlatData());
    // The project settings store belongs to the open project.
    source.facts.language = ProjectFacts::languageOf(settings().value(QStringLiteral("dict")).toString());
    // The date is the day of compiling, not a value stored in the project.
    source.facts.date = QDate::currentDate().toString(Qt::ISODate);
    // An unsaved project leaves projectPath as a null text.
    if (!project.path().isEmpty())
        source.projectPath = QFileInfo(project.path()).absolutePath();
    return source;
}

QString processTitle(const QString &text, int level, TitleStyle style)
{
    if (style == TitleStyle::Plain)
        return text + u'\n';
    // For example, level 1 gives "## Title\n". A negative level is clamped to 0 and gives a single
    // "#".
    return QString(qMax(0, level) + 1, u'#') + u' ' + text + u'\n';
}

CompileResult processText(const QString &content, const ExporterSettings &settings)
{
    const TextProcessor processor(settings);
    if (!processor.isValid())
        return {false, QString(), processor.error()};
    return {true, processor.process(content), QString()};
}

CompileResult concatenate(const outlineItem *item, const ExporterSettings &settings,
                          TitleStyle style)
{
    CompileResult result;
    // A null item gives ok with empty text, because CompileResult starts with ok set to true.
    if (!item)
        return result;
    const TextProcessor processor(settings);
    if (!processor.isValid()) {
        result.ok = false;
        result.error = processor.error();
        return result;
    }
    // These starting values are overwritten from the settings just below.
    Walker walker{settings, processor, style, false, false, {}, {true, false, true}};
    walker.more = settings.more();
    walker.ignoreCompile = settings.ignoreCompile();
    using S = ExporterSettings::Separator;
    walker.separators[0] = settings.separator(S::FF);
    walker.separators[1] = settings.separator(S::TT);
    walker.separators[2] = settings.separator(S::FT);
    walker.separators[3] = settings.separator(S::TF);
    using K = ExporterSettings::ContentKey;
    for (K key : {K::FolderTitle, K::TextTitle, K::TextText})
        walker.simple[int(key)] = settings.simpleFlag(key);

    // Start from the item's own compile state: a subtree under an excluded folder is empty.
    if (!walker.ignoreCompile && !item->compile())
        return result;
    // The walk starts at the item's own outline level, so title depths match its place in the tree
    // even when compiling a subtree.
    walker.walk(item, item->level(), result.text);
    return result;
}
