#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

class CellBinding;
class FindBar;
class MDEditView;
class QScrollBar;
class QStackedWidget;
class QTabWidget;
class abstractItem;
class corkView;
class folderTextView;
class mainEditor;
class outlineModel;
class outlineView;

// The content of one tab of the main editor: one outline item (or the root), a text in its
// Markdown editor, a folder in one of three views (all texts in a column, cards, a table).
class editorWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maxTabTitle = 24;

    editorWidget(mainEditor *main, outlineModel *model, QWidget *parent = nullptr);
    ~editorWidget() override;

    static QString ellidedTitle(const QString &title);

    // Shows the item; an invalid index shows the root.
    void setCurrentModelIndex(const QModelIndex &index);
    QModelIndex currentIndex() const { return m_currentIndex; }
    QString currentID() const { return m_currentID; }
    outlineModel *model() const { return m_model; }
    // Unbinds every field (before the widget goes or the project closes).
    void unbind();

    QString folderView() const { return m_folderView; }
    void setFolderView(const QString &view);
    void setCorkSizeFactor(int value);
    void setView();
    void updateIndexFromID(const QModelIndex &fallback, const abstractItem *ignore);
    void updateTabTitle();
    // txtRedacText on a text, the table or the cards of a folder; none in the text column.
    QWidget *getCurrentItemView() const;

    void toggleSpellcheck(bool on);
    void setDict(const QString &name);

    void setTabWidget(QTabWidget *tabs) { m_tabWidget = tabs; }
    QTabWidget *tabWidget() const { return m_tabWidget; }

    QStackedWidget *stack = nullptr;
    MDEditView *txtRedacText = nullptr;
    folderTextView *folderText = nullptr;
    corkView *corkRedac = nullptr;
    outlineView *outlineRedac = nullptr;
    FindBar *findBar = nullptr; // under the text: Ctrl+F finds, Ctrl+H replaces in it

    // Document operations of the Edit and Organize menus, given to the current view.
    void copy();
    void cut();
    void paste();
    void rename();
    void duplicate();
    void deleteItems();
    void moveUp();
    void moveDown();
    void splitDialog();
    void splitCursor();
    void merge();

Q_SIGNALS:
    void toggledSpellcheck(bool on);
    void dictChanged(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isFolderShown() const;
    void connectModel();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void placeScrollBar();
    void keepPlace();
    void returnToPlace();
    void connectEditor(MDEditView *editor);
    void createFindBar();

    mainEditor *m_main = nullptr;
    outlineModel *m_model = nullptr; // the project's, which outlives every tab
    QPersistentModelIndex m_currentIndex;
    QString m_currentID;
    // Where the cursor and the view stood in each text this tab showed, for coming back there.
    struct Place
    {
        int cursor = 0;
        int scroll = 0;
    };
    QHash<QString, Place> m_places;
    QString m_folderView = QStringLiteral("cork");
    bool m_spellcheck = false;
    QString m_dict;
    QTabWidget *m_tabWidget = nullptr; // holds this tab, so outlives it
    CellBinding *m_text = nullptr;
    QScrollBar *m_textScrollBar = nullptr;
    bool m_modelConnected = false;
    bool m_viewsConnected = false;
};
