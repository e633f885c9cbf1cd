#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTimer;
class QToolButton;
class outlineModel;

// The earlier versions of one outline item: their ages, what changed since (or the old text
// itself), and restoring, deleting or clearing them.
class revisions : public QWidget
{
    Q_OBJECT
public:
    explicit revisions(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    void setCurrentModelIndex(const QModelIndex &index);
    using QWidget::update;
    // Rebuilds the list from the current item's revisions.
    void update();
    static QString readableDelta(qint64 timestamp, qint64 now);
    static QString readableDelta(qint64 timestamp);

    void showDiff();
    void restore();
    void deleteRevision();
    void clearAll();

    QList<bool> saveState() const;
    void restoreState(const QList<bool> &state);

    // The clock the ages are told from (seconds since the epoch); the system's by default.
    void setClock(std::function<qint64()> clock);
    // Whether the ages are being kept current (only while the panel is shown).
    bool refreshesAges() const;

    QListWidget *list = nullptr;
    QLabel *view = nullptr;
    QToolButton *btnOptions = nullptr;
    QToolButton *btnRestore = nullptr;
    QToolButton *btnDelete = nullptr;
    QMenu *menu = nullptr;
    QAction *actShowDiff = nullptr;
    QAction *actShowVersion = nullptr;
    QAction *actShowSpaces = nullptr;
    QAction *actDiffOnly = nullptr;
    QSplitter *splitter = nullptr;
    QLabel *lblRevisionsOff = nullptr; // says why the list stays empty

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void modelChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void contextMenu(const QPoint &position);
    qint64 selectedTimestamp() const;
    bool revisionText(qint64 timestamp, QString *text) const;
    void setButtonsEnabled(bool enabled);
    void refreshAges();
    qint64 now() const;

    QPointer<outlineModel> m_model;
    QPersistentModelIndex m_index;
    QMetaObject::Connection m_dataChanged;
    QTimer *m_timer = nullptr;
    QTimer *m_ageTimer = nullptr;
    std::function<qint64()> m_clock;
};
