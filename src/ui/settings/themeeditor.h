#pragma once

#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimer;

// Edits one writing theme: its values are changed in memory, a preview follows, and "Apply"
// writes them to the theme's file; "Cancel" drops them.
class ThemeEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ThemeEditor(QWidget *parent = nullptr);

    // Loads the theme's values into the controls (no preview is drawn meanwhile).
    void edit(const QString &file);
    QString file() const { return m_file; }
    QVariantMap theme() const { return m_theme; }

    QLineEdit *txtThemeName = nullptr;
    QPushButton *btnThemeEditOK = nullptr;
    QPushButton *btnThemeEditCancel = nullptr;
    QComboBox *cmbThemeEdit = nullptr;
    QStackedWidget *stkThemeEdit = nullptr;
    QLabel *lblPreview = nullptr;
    QPushButton *btnThemBackgroundColor = nullptr;
    QComboBox *cmbThemeBackgroundImage = nullptr;
    QComboBox *cmbThemeBackgroundType = nullptr;
    QPushButton *btnThemePanelColor = nullptr;
    QSpinBox *spnThemePanelOpacity = nullptr;
    QComboBox *cmbThemePanelPosition = nullptr;
    QSpinBox *spnThemePanelWidth = nullptr;
    QSpinBox *spnThemePanelRadius = nullptr;
    QSpinBox *spnThemePanelMargins = nullptr;
    QSpinBox *spnThemePanelPadding = nullptr;
    QPushButton *btnThemeEditorTextColor = nullptr;
    QFontComboBox *cmbThemeFont = nullptr;
    QComboBox *cmbThemeFontSize = nullptr;
    QPushButton *btnThemeEditorMisspelled = nullptr;
    QComboBox *cmbThemeAlignment = nullptr;
    QComboBox *cmbThemeLineSpacing = nullptr;
    QSpinBox *spnThemeLineSpacing = nullptr;
    QSpinBox *spnThemeTabWidth = nullptr;
    QCheckBox *chkThemeIndent = nullptr;
    QSpinBox *spnThemeParaAbove = nullptr;
    QSpinBox *spnThemeParaBelow = nullptr;

Q_SIGNALS:
    // The editor is done: the file was written (applied) or the changes dropped.
    void finished(bool applied);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildBackgroundPage();
    QWidget *buildForegroundPage();
    QWidget *buildTextPage();
    QWidget *buildParagraphPage();
    void setValue(const QString &key, const QVariant &value, bool redrawNow = false);
    void chooseColor(QPushButton *button, const QString &key);
    void fontChanged();
    void lineSpacingChanged();
    void apply();
    void updatePreview();

    QString m_file;
    QVariantMap m_theme;
    bool m_loading = false;
    QTimer *m_previewTimer = nullptr;
};
