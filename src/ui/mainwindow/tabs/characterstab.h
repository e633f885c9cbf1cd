#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class BulkInfoPanel;
class CellBinding;
class Project;
class QCheckBox;
class QLineEdit;
class MDEditCompleter;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolButton;
class characterTreeView;
class sldImportance;

// The characters: the grouped list on the left, the editor of the selected character on the
// right, replaced by the bulk information panel while several characters are selected.
class CharactersTab : public QWidget
{
    Q_OBJECT
public:
    explicit CharactersTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    // The ID of the first selected character, none without one.
    QVariant historyValue() const;
    // Selects the character with that ID (none clears the selection); false when it is gone.
    bool selectCharacter(const QVariant &id);
    BulkInfoPanel *bulkPanel() const;

    void updateCharacterColor(const QString &id);
    void updateCharacterPOVState(const QString &id);
    void removeCharacters();
    void choseCharacterColor();
    void addCharacterInfo();
    void removeCharacterInfo();

    QSplitter *splitterPersos = nullptr;
    characterTreeView *lstCharacters = nullptr;
    QToolButton *btnAddPerso = nullptr;
    QToolButton *btnRmPerso = nullptr;
    QLineEdit *txtPersosFilter = nullptr;
    QTabWidget *tabPersos = nullptr;
    QLineEdit *txtPersoName = nullptr;
    QPushButton *btnPersoColor = nullptr;
    sldImportance *sldPersoImportance = nullptr;
    QCheckBox *chkPersoPOV = nullptr;
    MDEditCompleter *txtPersoMotivation = nullptr;
    MDEditCompleter *txtPersoGoal = nullptr;
    MDEditCompleter *txtPersoConflict = nullptr;
    MDEditCompleter *txtPersoEpiphany = nullptr;
    MDEditCompleter *txtPersoSummarySentence = nullptr;
    MDEditCompleter *txtPersoSummaryPara = nullptr;
    MDEditCompleter *txtPersoSummaryFull = nullptr;
    MDEditCompleter *txtPersoNotes = nullptr;
    QTableView *tblPersoInfos = nullptr;
    QToolButton *btnPersoAddInfo = nullptr;
    QToolButton *btnPersoRmInfo = nullptr;
    QLineEdit *txtPersoInfosFilter = nullptr;

Q_SIGNALS:
    // One per selection change: the first selected character's ID, or none.
    void selectionChanged(const QVariant &id);

private:
    QWidget *createBasicInfo();
    void selectionHandler();
    void showCharacter(const QString &id);
    void enterBulkMode(const QStringList &ids);
    bool leaveBulkMode(); // false when the user keeps the pending entries
    void applyInfoFilter();
    void styleInfoTable();

    struct SavedTab
    {
        QWidget *widget;
        QString title;
        QIcon icon;
    };
    QList<SavedTab> m_tabs; // the editor's tabs as built
    QList<QPair<CellBinding *, int>> m_bindings; // binding, character column
    QPointer<BulkInfoPanel> m_bulk;
    Project *m_project = nullptr;
    QString m_shownID;
    QList<QMetaObject::Connection> m_connections;
    bool m_navigating = false;
};
