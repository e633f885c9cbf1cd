/*
 * Declares the full-screen writing window for one outline item, which it reaches through a
 * persistent index, together with its themed background pixmap, its edge panels, navigation
 * buttons, status labels, lock panel and find bar. The theme is held twice: as the path it was
 * loaded from and as the loaded key map. Other code reaches the child widgets through the public
 * pointers, and each pointer is null until it is assigned.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QVariantMap>
#include <QWidget>

class CellBinding;
class FindBar;
class MDEditView;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QScreen;
class QScrollBar;
class QTimer;
class QToolButton;
class locker;
class outlineItem;
class outlineModel;

// The distraction-free editor: one text on a themed background, every control hidden at the
// screen's edges until the pointer goes there. Deletes itself when left.
class fullScreenEditor : public QWidget
{
    Q_OBJECT
public:
    // parent: the main editor (the window stays its child, so pending typing is saved with it).
    fullScreenEditor(const QModelIndex &index, QWidget *parent, QScreen *screen = nullptr);
    ~fullScreenEditor() override;

    void leaveFullscreen();
    void setCurrentModelIndex(const QModelIndex &index);
    // Converts the persistent index, so callers get an invalid index once the item has been
    // removed from the model.
    QModelIndex currentIndex() const { return m_index; }
    bool switchPreviousItem();
    bool switchNextItem();
    void switchToItem(outlineItem *item);
    void createNewText();
    void setTheme(const QString &name);
    void updateTheme();
    void setLocked(bool on);
    void updateStatusBar();

    QVariantMap theme() const { return m_theme; }
    QString themePath() const { return m_themePath; }

    // Each pointer starts null, so code that runs before the widgets are built must check it.
    MDEditView *editor = nullptr;
    locker *lockerWidget = nullptr;
    QScrollBar *scrollBar = nullptr;
    QFrame *topPanel = nullptr;
    QFrame *bottomPanel = nullptr;
    QFrame *leftPanel = nullptr;
    QToolButton *btnSpellCheck = nullptr;
    QToolButton *btnPrevious = nullptr;
    QToolButton *btnNext = nullptr;
    QToolButton *btnNew = nullptr;
    QToolButton *btnClose = nullptr;
    QWidget *wPath = nullptr;
    QLabel *lblTheme = nullptr;
    QComboBox *cmbThemes = nullptr;
    QLabel *lblWC = nullptr;
    QLabel *lblProgress = nullptr;
    QLabel *lblClock = nullptr;
    FindBar *findBar = nullptr; // Ctrl+F / Ctrl+H, floating over the top of the text

Q_SIGNALS:
    void exited();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFindBar();
    void placeFindBar();

    // One entry of m_settings: the key read by panelSetting and written by storePanelSetting, a
    // label, the widgets it governs and the panel they sit in.
    struct PanelSetting
    {
        QString key;
        QString label;
        QList<QWidget *> widgets;
        QFrame *panel = nullptr;
    };
    void buildPanels();
    void registerSettings();
    bool panelSetting(const QString &key) const;
    void storePanelSetting(const QString &key, bool on);
    void showPanelMenu(QFrame *panel, const QPoint &globalPosition);
    bool autoHides(QWidget *widget) const;
    void hideWidget(QWidget *widget);
    void showWidget(QWidget *widget);
    void updateVisibility(const QPoint &position);
    void updateNavigationButtons();
    void updatePath();
    void updateClock();
    bool handleKey(QKeyEvent *event);
    outlineModel *model() const;
    outlineItem *currentItem() const;

    // Persistent, so it follows its item when other rows are inserted or removed, and it turns
    // invalid if that item itself is removed.
    QPersistentModelIndex m_index;
    CellBinding *m_binding = nullptr;
    QString m_themePath;
    // The loaded theme as a map from INI keys to values; theme() returns a copy of it.
    QVariantMap m_theme;
    QPixmap m_background;
    QHash<QWidget *, QRect> m_homes;
    QList<PanelSetting> m_settings;
    QTimer *m_clock = nullptr;
    QTimer *m_scrollHide = nullptr;
    bool m_locked = false;
    bool m_leaving = false;
};
