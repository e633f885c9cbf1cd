#pragma once

#include <QString>

class Project;

// What opening a reference needs of the window: the open project and a way to show one
// character, plot, world element or text. The main window implements it and registers itself,
// so editors and panels can open references without knowing the window.
class ReferenceTargetHost
{
public:
    virtual ~ReferenceTargetHost();

    // Null while no project is open.
    virtual Project *referenceProject() const = 0;
    // Each switches to the tab of its kind and makes the target current; false when the view
    // does not hold it.
    virtual bool showCharacter(const QString &id) = 0;
    virtual bool showPlot(const QString &id) = 0;
    virtual bool showWorldElement(const QString &id) = 0;
    virtual bool openText(const QString &id) = 0;

    // The process-wide host (the main window), or null.
    static ReferenceTargetHost *current();
    static void setCurrent(ReferenceTargetHost *host);
};
