#pragma once

#include <QGroupBox>
#include <QSizePolicy>

class QFrame;
class QLayout;
class QPushButton;

// A group box whose header button folds its content away. Put the content in via setLayout()
// as with any group box; it lands in the content frame.
class collapsibleGroupBox2 : public QGroupBox
{
    Q_OBJECT
public:
    explicit collapsibleGroupBox2(QWidget *parent = nullptr, const QString &title = QString());

    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setFlat(bool flat);
    // Checkable group boxes have no meaning here.
    void setCheckable(bool) {}

    void setExpanded(bool expanded);
    bool isExpanded() const;
    bool saveState() const { return isExpanded(); }
    void restoreState(bool expanded) { setExpanded(expanded); }

    // The content frame's layout.
    void setLayout(QLayout *layout);
    QPushButton *button() const { return m_button; }
    QFrame *content() const { return m_content; }

private:
    void toggled(bool expanded);
    void updateButtonText();

    QString m_title;
    QPushButton *m_button = nullptr;
    QFrame *m_content = nullptr;
    QSizePolicy m_expandedPolicy;
    bool m_policyKnown = false;
};
