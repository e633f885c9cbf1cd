#pragma once

#include <QJsonValue>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QSplitter;
class QTabWidget;
class QToolButton;
class editorWidget;
class mainEditor;

// One pane of the main editor: a tab widget in a splitter, and optionally a nested second pane
// in the same splitter, which may hold another, without limit.
class tabSplitter : public QWidget
{
    Q_OBJECT
public:
    explicit tabSplitter(mainEditor *main, QWidget *parent = nullptr);
    ~tabSplitter() override;

    QTabWidget *tab = nullptr;
    QSplitter *splitter = nullptr;
    QToolButton *btnSplit = nullptr;
    QToolButton *btnTarget = nullptr;
    tabSplitter *secondTab() const { return m_secondTab; }
    int splitState() const { return m_splitState; }
    int focusTab() const { return m_focusTab; }
    void setFocusTab(int value);
    bool isTarget() const { return m_isTarget; }

    // [splitState, [IDs of the tabs], nested value or null]; the root reads as null.
    QJsonValue openIndexes() const;
    QJsonArray tabOpenIndexes() const;
    void restoreOpenIndexes(const QJsonValue &value);

    void closeTab(int index);
    // Without a state each call advances: unsplit, side by side, stacked, unsplit.
    void split(bool toggled = false, int state = -1);
    void addSecondTab();
    void closeSplit();
    void setTarget(bool on);
    void updateTargetIcon(bool on);
    void updateStyleSheet();
    void focusChanged(QWidget *old, QWidget *now);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool restore(const QJsonValue &value);
    void setSplitButton(int state);

    mainEditor *m_main = nullptr;
    QPointer<tabSplitter> m_secondTab;
    int m_splitState = 0;
    int m_focusTab = 1;
    bool m_isTarget = false;
    QMetaObject::Connection m_focusConnection;
};
