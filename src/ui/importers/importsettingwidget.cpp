/*
 * Builds the control for one importer option from its kind and later reads its value back. The
 * constructor picks a check box, spin box, drop-down or line edit by the kind string, wraps every
 * one but the check box in a label row, names the outer widget after the option and adds it to the
 * caller's layout. value() then learns the kind again from the type of the control it holds. A
 * kind it does not know becomes a plain word-wrapped label with no control, so value() gives an
 * empty QVariant for it.
 */
#include "ui/importers/importsettingwidget.h"

#include "core/import/abstractimporter.h"
#include "ui/style/style.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// A label and a control side by side, with the given stretches.
QWidget *row(const QString &label, QWidget *control, int labelStretch, int controlStretch)
{
    // The row has no parent here; it gets one when the constructor adds it to the caller's layout.
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *text = new QLabel(label);
    text->setWordWrap(true);
    // Spare width is split in the ratio of the stretches: a number row (8, 2) gives the label four
    // fifths of it and the spin box one fifth.
    layout->addWidget(text, labelStretch);
    layout->addWidget(control, controlStretch);
    return widget;
}

} // namespace

importSettingWidget::importSettingWidget(const ImportSetting &setting, const QVariant &value,
                                         QBoxLayout *layout)
    : m_name(setting.name), m_kind(setting.kind)
{
    if (m_kind == u"checkbox") {
        auto *box = new QCheckBox(setting.label);
        box->setChecked(value.toBool());
        // The check box carries its own label, so it is both the shown widget and the control,
        // with no row around it.
        m_widget = m_control = box;
    } else if (m_kind == u"number") {
        auto *spin = new QSpinBox;
        // Bounds are set before the value, because setValue clamps into the range; left
        // undeclared, QSpinBox keeps its own 0 to 99.
        if (setting.min.isValid())
            spin->setMinimum(setting.min.toInt());
        if (setting.max.isValid())
            spin->setMaximum(setting.max.toInt());
        spin->setValue(value.toInt());
        spin->setSuffix(setting.suffix);
        m_control = spin;
        m_widget = row(setting.label, spin, 8, 2);
    } else if (m_kind == u"combo") {
        auto *combo = new QComboBox;
        combo->addItems(setting.values());
        const int at = combo->findText(value.toString());
        // A stored value that is not among the choices, or is empty, falls back to the first
        // entry.
        combo->setCurrentIndex(at >= 0 ? at : 0);
        m_control = combo;
        m_widget = row(setting.label, combo, 6, 2);
    } else if (m_kind == u"text") {
        auto *field = new QLineEdit(value.toString());
        field->setStyleSheet(style::lineEditSS());
        m_control = field;
        m_widget = row(setting.label, field, 5, 3);
    } else {
        auto *label = new QLabel(setting.label);
        label->setWordWrap(true);
        m_widget = label;
    }
    m_widget->setObjectName(m_name);
    if (!setting.tooltip.isEmpty())
        m_widget->setToolTip(setting.tooltip);
    layout->addWidget(m_widget);
}

QVariant importSettingWidget::value() const
{
    // A label kind leaves m_control null; qobject_cast of null gives null, so every test fails and
    // an empty QVariant is returned.
    if (auto *box = qobject_cast<QCheckBox *>(m_control))
        return box->isChecked();
    if (auto *spin = qobject_cast<QSpinBox *>(m_control))
        return spin->value();
    if (auto *combo = qobject_cast<QComboBox *>(m_control))
        return combo->currentText();
    if (auto *field = qobject_cast<QLineEdit *>(m_control))
        return field->text();
    return QVariant();
}
