#pragma once

// What the Edit and Organize menus ask of an outline view (the Editor tab's project tree, the
// main editor). The window calls these on the last focused widget that implements them; a view
// leaves out what it cannot do.
class OutlineCommands
{
public:
    virtual ~OutlineCommands() = default;

    virtual void copy() = 0;
    virtual void cut() = 0;
    virtual void paste() = 0;
    virtual void rename() = 0;
    virtual void deleteItems() = 0; // the Edit menu's Delete
    virtual void moveUp() = 0;
    virtual void moveDown() = 0;
    virtual void splitDialog() = 0;
    virtual void merge() = 0;
    // Only the main editor splits at its cursor; a tree ignores the command.
    virtual void splitCursor() {}
};
