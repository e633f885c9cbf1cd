#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class characterModel;

// Information entries to add to several characters at once.
class BulkInfoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit BulkInfoPanel(QWidget *parent = nullptr);

    // The characters that Apply will reach, by ID, with their names for the label.
    void setCharacters(const QStringList &ids, const QStringList &names);
    void setModel(characterModel *model) { m_model = model; }
    int entryCount() const;
    void addEntry(const QString &name, const QString &value);

    QLabel *lblAffected = nullptr;
    QTableWidget *tblBulkInfo = nullptr;
    QToolButton *btnBulkAdd = nullptr;
    QToolButton *btnBulkRemove = nullptr;
    QPushButton *btnBulkApply = nullptr;

private:
    void askEntry();
    void removeSelected();
    void apply();

    characterModel *m_model = nullptr;
    QStringList m_ids;
};
