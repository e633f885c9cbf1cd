#pragma once

#include <QHash>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class TextEditorPage;

// The "Views" page: colours and annotations of the tree, the outline's columns, the index
// cards' background and style, and (on its own page) the text editor.
class ViewsPage : public QWidget
{
    Q_OBJECT
public:
    ViewsPage(bool simpleMode, QWidget *parent = nullptr);

    // The keys of the colour choices, in the order of the combos.
    static QStringList colorChoices();

    QTabWidget *tabViews = nullptr;
    // Colour combos by view ("Tree", "Outline", "Cork") and part ("Icon", "Text"...).
    QHash<QString, QComboBox *> colorCombos;
    QSlider *sldTreeIconSize = nullptr;
    QLabel *lblTreeIconSize = nullptr;
    QCheckBox *chkCountSpaces = nullptr;
    QButtonGroup *grpFolderInfo = nullptr;
    QButtonGroup *grpTextInfo = nullptr;
    // Outline column check boxes by column number; no POV box in simple mode.
    QHash<int, QCheckBox *> outlineColumns;
    QPushButton *btnCorkColor = nullptr;
    QComboBox *cmbCorkImage = nullptr;
    QRadioButton *rdoCorkOldStyle = nullptr;
    QRadioButton *rdoCorkNewStyle = nullptr;
    TextEditorPage *textEditor = nullptr;

Q_SIGNALS:
    // Views of that kind repaint ("Tree", "Outline", "Cork").
    void viewChanged(const QString &view);
    // The view menu shows the colour choices: it needs rebuilding.
    void viewMenuChanged();
    void treeIconSizeChanged(int size);
    void statisticsChanged();

private:
    QWidget *buildTreeTab();
    QWidget *buildOutlineTab(bool simpleMode);
    QWidget *buildCorkTab();
    void addColorCombos(QWidget *tab, const QString &view, const QStringList &parts);
    void outlineColumnToggled(int column, bool shown);
    void corkImageChosen(int index);
    void fillCorkImages();
};
