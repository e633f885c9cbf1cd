#pragma once

#include <QString>

class Project;
class QMenu;

// What the welcome page needs from the window that hosts it. The main window implements
// it; keeping it an interface lets the page live in its own library below the window.
class WelcomeHost
{
public:
    virtual ~WelcomeHost() = default;

    // Opens a project; with loadFromFile false the current models are taken as built.
    virtual bool loadProject(const QString &path, bool loadFromFile = true) = 0;
    // Closes the open project; false when the user cancelled.
    virtual bool closeProject() = 0;
    // Saves the open project, first re-targeting it to path when one is given.
    virtual bool saveDatas(const QString &path = QString()) = 0;
    // Replaces the current models by a fresh, empty set.
    virtual void loadEmptyDatas() = 0;
    virtual Project *project() const = 0;
    virtual QMenu *menuRecents() const = 0;
    // The project path given on the command line, handed over once.
    virtual QString takeProjectToOpen() = 0;
    // Title of the window while the named project is open.
    virtual void setProjectTitle(const QString &name) = 0;
};
