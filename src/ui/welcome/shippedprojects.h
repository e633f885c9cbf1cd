#pragma once

#include <QString>

// The projects that ship with the program (the demo projects) sit in a folder that is read-only
// once installed and is the source tree in a build; the writer only ever works on a copy.

// The folder holding the shipped projects.
QString shippedProjectsFolder();

// Whether the path (a project's marker file or anything in its folder) lies in the shipped folder.
bool isShippedProject(const QString &path);

struct ShippedCopyResult
{
    bool ok = false;
    QString path;  // the copy's marker file
    QString error; // names the file; empty on success
};

// Copies the project (its marker file and, for the folder form, its folder beside it) into a new
// folder of its own under targetRoot (by default the "demo-projects" folder of the writer's data
// folder). Every file of the copy is writable by the writer, whatever the originals allow. The
// copy's folder also records where it came from and what it held, so an untouched copy can be
// told from one the writer worked in.
ShippedCopyResult copyShippedProject(const QString &markerPath, const QString &targetRoot = QString());

// The copy to open for a shipped project: an earlier copy of it that nobody changed (and whose
// original did not change either) is reused; otherwise a fresh copy is made. Copies of any demo
// that were never changed are removed, except the one returned; changed copies are kept.
ShippedCopyResult openShippedProject(const QString &markerPath, const QString &targetRoot = QString());
