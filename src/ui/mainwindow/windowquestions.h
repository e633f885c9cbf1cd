#pragma once

#include "core/storage/sessionquestions.h"

class MainWindow;

// The open project's questions, answered by the writer through the window's dialogs (the
// dialog provider, so tests answer with scripts).
class WindowQuestions : public SessionQuestions
{
public:
    explicit WindowQuestions(MainWindow *window) : m_window(window) {}

    bool moveFilesAside(const QStringList &files) override;
    OutsideChangeAnswer filesChangedOnDisk(const QStringList &files) override;
    bool reloadChangedTexts(const QStringList &files) override;
    ProjectInUseAnswer projectInUse(const QString &markerPath, const ProjectLockStatus &status) override;

private:
    // The folder the file lists are shown relative to.
    QString projectFolder() const;

    MainWindow *m_window;
};
