#pragma once

#include <QString>

class Project;

namespace references {

// A full HTML page about what the reference points at: an outline item, a character, a plot or
// a world element, with links (hrefs holding references) to everything it mentions. Every text
// taken from the project is escaped.
QString infos(const Project &project, const QString &ref);

} // namespace references
