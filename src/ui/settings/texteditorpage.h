#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QPushButton;
class QSpinBox;
class QTimer;

// The "Text editor" tab of the views page: colours, font, text area, paragraphs and cursor of
// the project's editors. Every change stores all of them; the editors reload shortly after.
class TextEditorPage : public QWidget
{
    Q_OBJECT
public:
    explicit TextEditorPage(QWidget *parent = nullptr);

    QPushButton *btnEditorColorBackground = nullptr;
    QCheckBox *chkEditorBackgroundTransparent = nullptr;
    QPushButton *btnEditorColorText = nullptr;
    QPushButton *btnEditorColorDefault = nullptr;
    QFontComboBox *cmbEditorFontFamily = nullptr;
    QSpinBox *spnEditorFontSize = nullptr;
    QPushButton *btnEditorColorMisspelled = nullptr;
    QCheckBox *chkEditorMaxWidth = nullptr;
    QSpinBox *spnEditorMaxWidth = nullptr;
    QSpinBox *spnEditorMarginsLR = nullptr;
    QSpinBox *spnEditorMarginsTB = nullptr;
    QComboBox *cmbEditorAlignment = nullptr;
    QComboBox *cmbEditorLineSpacing = nullptr;
    QSpinBox *spnEditorLineSpacing = nullptr;
    QSpinBox *spnEditorTabWidth = nullptr;
    QCheckBox *chkEditorIndent = nullptr;
    QSpinBox *spnEditorParaAbove = nullptr;
    QSpinBox *spnEditorParaBelow = nullptr;
    QCheckBox *chkEditorCursorWidth = nullptr;
    QSpinBox *spnEditorCursorWidth = nullptr;
    QCheckBox *chkEditorNoBlinking = nullptr;
    QCheckBox *chkEditorAlwaysCenter = nullptr;
    QComboBox *cmbEditorFocusMode = nullptr;

    // The editors reload their settings when this single-shot timer fires.
    QTimer *reloadTimer() const { return m_reloadTimer; }

Q_SIGNALS:
    // Every text editor should reload its font settings.
    void editorsChanged();

private:
    void load();
    void store();
    void chooseColor(QPushButton *button, QString *color);

    QString m_background;
    QString m_fontColor;
    QString m_misspelled;
    bool m_loading = false;
    QTimer *m_reloadTimer = nullptr;
};
