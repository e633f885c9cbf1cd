#pragma once

#include <QString>

#include <optional>

class ExporterSettings;
class Project;
class QStandardItemModel;
class outlineItem;

// How titles are written: a plain line, or a Markdown heading ("#" per level plus one).
enum class TitleStyle { Plain, Markdown };

// The outcome of a compile or of one of its steps: the text, or why there is none.
struct CompileResult
{
    bool ok = true;
    QString text;
    QString error;
};

// The book's facts that pandoc receives as variables (row 0 of mdlFlatData).
struct ProjectFacts
{
    std::optional<QString> title; // nullopt: the project has no title cell at all
    QString subtitle;
    QString author;
    QString language; // BCP 47 tag of the book's language ("en-US"); empty: none declared
    QString date;     // ISO date the book carries ("2024-05-01"); empty: none
    static ProjectFacts fromFlatData(const QStandardItemModel *flatData);
    // The language a book is written in: the project's dictionary, else the interface's.
    static QString languageOf(const QString &dictionary);
};

// Everything a format compiles from: the outline's root, the facts and the project's folder.
struct CompileSource
{
    const outlineItem *root = nullptr;
    ProjectFacts facts;
    QString projectPath; // folder of the project file (relative links resolve against it)
    // The open project's outline root, facts and folder; the project must outlive the source.
    static CompileSource fromProject(const Project &project);
};

// A title line: "Title\n", or "## Title\n" for a Markdown title at level 1.
QString processTitle(const QString &text, int level, TitleStyle style);

// The transformations of the settings applied to one text's content (line feed appended).
// Fails only on an invalid regular expression.
CompileResult processText(const QString &content, const ExporterSettings &settings);

// The compile walk from `item` (normally the outline's root): titles and contents of the items
// marked for compilation, separators between siblings by their types. An invalid regular
// expression fails the whole compile with the error text and no partial result.
CompileResult concatenate(const outlineItem *item, const ExporterSettings &settings,
                          TitleStyle style);
