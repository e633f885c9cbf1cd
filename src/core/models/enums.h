#pragma once

// Column numbers of every model. The enumerations live in namespaces so that their names can
// match the model fields (Enums::Character::name) without clashing with the Character class;
// the enumerators convert to int, so they index model columns directly.
namespace Enums {

namespace Abstract {
enum Column : int { title = 0, ID = 1, type = 2 };
inline constexpr int count = 3;
}

namespace Outline {
enum Column : int {
    title = 0,
    ID = 1,
    type = 2,
    summarySentence = 3,
    summaryFull = 4,
    POV = 5,
    notes = 6,
    label = 7,
    status = 8,
    compile = 9,
    text = 10,
    wordCount = 11,
    goal = 12,
    goalPercentage = 13,
    setGoal = 14,
    textFormat = 15,
    revisions = 16,
    customIcon = 17,
    charCount = 18,
};
inline constexpr int count = 19;
}

namespace Character {
enum Column : int {
    name = 0,
    ID = 1,
    importance = 2,
    motivation = 3,
    goal = 4,
    conflict = 5,
    epiphany = 6,
    summarySentence = 7,
    summaryPara = 8,
    summaryFull = 9,
    notes = 10,
    pov = 11,
    infos = 12,
};
inline constexpr int count = 13;
}

namespace Plot {
enum Column : int {
    name = 0,
    ID = 1,
    importance = 2,
    characters = 3,
    description = 4,
    result = 5,
    steps = 6,
    summary = 7,
};
inline constexpr int count = 8;
}

namespace PlotStep {
enum Column : int { name = 0, ID = 1, meta = 2, summary = 3 };
inline constexpr int count = 4;
}

namespace World {
enum Column : int { name = 0, ID = 1, description = 2, passion = 3, conflict = 4 };
inline constexpr int count = 5;
}

// Row 1 of mdlFlatData (the book summaries).
namespace FlatData {
enum Column : int {
    summarySituation = 0,
    summarySentence = 1,
    summaryPara = 2,
    summaryPage = 3,
    summaryFull = 4,
};
inline constexpr int count = 5;
}

// Row 0 of mdlFlatData (the book facts), by column.
namespace FlatInfo {
enum Column : int {
    title = 0,
    subtitle = 1,
    serie = 2,
    volume = 3,
    genre = 4,
    license = 5,
    author = 6,
    email = 7,
};
inline constexpr int count = 8;
}

// Which model a search result or a reference belongs to.
namespace Model {
enum Type : int { Character = 0, Plot = 1, PlotStep = 2, World = 3, Outline = 4, FlatData = 5 };
}

// Plot steps are searched through the plot model with this offset added to their column.
inline constexpr int PLOT_STEP_COLUMNS_OFFSET = 30;

} // namespace Enums
