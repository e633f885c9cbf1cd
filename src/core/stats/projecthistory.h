#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Project;

// The writing history as a member of the project: read with the project, recorded and written
// by every save.
namespace projectHistory {

// The member's path in the project folder or archive.
QString memberName();

// Reads the member's bytes into the project's tracker; returns the load warnings (naming the
// member). A file of that name that is not a history stays as it is and nothing is recorded.
QStringList read(Project &project, const QByteArray &bytes);

// The session's starting point: the words of every text now. Taken once; later calls keep it.
void start(Project &project);

// Records today's figures from the outline as it is; true when the history changed.
bool record(Project &project);

// What the member holds now; none while the project has no history to store.
std::optional<QByteArray> member(const Project &project);

} // namespace projectHistory
