#pragma once

#include <QVariant>

struct ImportSetting;
class QWidget;
class QBoxLayout;

// The widget of one declared importer option: a check box, a labelled spin box, drop-down or
// one-line field, or a label. Its value is read back when the import runs.
class importSettingWidget
{
public:
    // Builds the widget and adds it to `layout`.
    importSettingWidget(const ImportSetting &setting, const QVariant &value, QBoxLayout *layout);

    QString name() const { return m_name; }
    QWidget *widget() const { return m_widget; }
    // The check state, the number, the chosen text or the field's text; nothing for a label.
    QVariant value() const;

private:
    QString m_name;
    QString m_kind;
    QWidget *m_widget = nullptr; // the row or the control itself
    QWidget *m_control = nullptr;
};
