/*
 * A group box whose body is a frame placed under a checkable header button. The button's checked
 * state is the expanded state. Each toggle shows or hides the frame, adjusts the vertical size
 * policy and rewrites the button text. The real group-box title stays empty, so the button carries
 * the title.
 */
#include "ui/style/collapsiblegroupbox2.h"

#include "ui/style/style.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

collapsibleGroupBox2::collapsibleGroupBox2(QWidget *parent, const QString &title)
    : QGroupBox(parent), m_title(title.isEmpty() ? tr("Toggle") : title)
{
    m_button = new QPushButton(this);
    m_button->setCheckable(true);
    // Starts expanded; this runs before the connect below, so no toggle handler runs during
    // construction.
    m_button->setChecked(true);
    m_button->setStyleSheet(style::collapsibleGroupBoxButton());
    connect(m_button, &QPushButton::toggled, this, &collapsibleGroupBox2::toggled);

    m_content = new QFrame(this);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_button);
    outer->addWidget(m_content);
    // The base-class setLayout is called by name because this class's own setLayout routes layouts
    // into the content frame instead.
    QGroupBox::setLayout(outer);
    QGroupBox::setTitle(QString());
    updateButtonText();
}

void collapsibleGroupBox2::setTitle(const QString &title)
{
    m_title = title;
    updateButtonText();
}

void collapsibleGroupBox2::setFlat(bool flat)
{
    QGroupBox::setFlat(flat);
    m_content->setFrameShape(flat ? QFrame::NoFrame : QFrame::StyledPanel);
}

void collapsibleGroupBox2::setLayout(QLayout *layout)
{
    // Qt will not set a layout on a widget that already has one, so the previous content layout is
    // deleted first.
    delete m_content->layout();
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    m_content->setLayout(layout);
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->setAlignment(this, Qt::AlignTop);
}

void collapsibleGroupBox2::setExpanded(bool expanded)
{
    m_button->setChecked(expanded);
}

bool collapsibleGroupBox2::isExpanded() const
{
    return m_button->isChecked();
}

void collapsibleGroupBox2::toggled(bool expanded)
{
    // The policy in force at the first fold is what every later unfold restores. Collapsing
    // changes only the vertical policy, to Maximum, so the folded box does not grow past its
    // header.
    if (!m_policyKnown) {
        m_expandedPolicy = sizePolicy();
        m_policyKnown = true;
    }
    m_content->setVisible(expanded);
    if (expanded) {
        setSizePolicy(m_expandedPolicy);
    } else {
        QSizePolicy collapsed = sizePolicy();
        collapsed.setVerticalPolicy(QSizePolicy::Maximum);
        setSizePolicy(collapsed);
    }
    updateButtonText();
}

void collapsibleGroupBox2::updateButtonText()
{
    m_button->setText((isExpanded() ? QStringLiteral("\u25bc ") : QStringLiteral("\u25ba ")) + m_title);
}
