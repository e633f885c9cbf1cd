#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;
class QStackedWidget;
class ThemeEditor;

// The "Fullscreen" page: the writing themes as pictures, the one the project uses selected;
// new, edit and delete for the themes of the writer's own folder.
class FullscreenPage : public QWidget
{
    Q_OBJECT
public:
    explicit FullscreenPage(QWidget *parent = nullptr);

    // Rebuilds the list and selects the project's theme again.
    void populate();
    // The file a new theme gets in the folder: "newtheme.theme", else the first free
    // "newtheme_<n>.theme" (the word translated).
    static QString newThemeFile(const QString &folder);

    QStackedWidget *stkThemes = nullptr;
    QListWidget *lstThemes = nullptr;
    QPushButton *btnThemeAdd = nullptr;
    QPushButton *btnThemeEdit = nullptr;
    QPushButton *btnThemeRemove = nullptr;
    ThemeEditor *themeEditor = nullptr;

Q_SIGNALS:
    void changed();

private:
    void themeSelected();
    void newTheme();
    void editTheme();
    void removeTheme();
    QString selectedFile() const;
    bool isWritable(const QString &file) const;
};
