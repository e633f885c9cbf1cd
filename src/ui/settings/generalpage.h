#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The "General" page: the application's style, appearance, language, font size and loading,
// the project's saving options and the backups made when a project closes.
class GeneralPage : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralPage(QWidget *parent = nullptr);

    // Display name and file of every translation offered, English first with no file.
    static QList<QPair<QString, QString>> translations();

    QComboBox *cmbStyle = nullptr;
    QComboBox *cmbAppearance = nullptr;
    QComboBox *cmbTranslation = nullptr;
    QSpinBox *spnGeneralFontSize = nullptr;
    QCheckBox *chkProgressChars = nullptr;
    QCheckBox *chkAutoLoad = nullptr;
    QCheckBox *chkAutoSave = nullptr;
    QLineEdit *txtAutoSave = nullptr;
    QCheckBox *chkAutoSaveNoChanges = nullptr;
    QLineEdit *txtAutoSaveNoChanges = nullptr;
    QCheckBox *chkSaveOnQuit = nullptr;
    QCheckBox *chkSaveToZip = nullptr;
    QCheckBox *chkBackupOnClose = nullptr;
    QSpinBox *spnBackupCount = nullptr;

Q_SIGNALS:
    void fontSizeChanged(int points);
    void statisticsChanged();
    // The save and idle-save intervals or switches changed.
    void savingChanged();
    // With the base and text colours in force before the change.
    void appearanceChanged(const QString &oldBase, const QString &oldText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void styleChosen(const QString &name);
    void appearanceChosen(int index);
    void translationChosen(int index);
    void fontSizeChosen(int size);
    void savingSettingsChanged();
};
