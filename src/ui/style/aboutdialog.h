#pragma once

#include <QWidget>

class QLabel;

// The about box: logo, version, links and the versions of the libraries in use.
class aboutDialog : public QWidget
{
    Q_OBJECT
public:
    explicit aboutDialog(QWidget *parent = nullptr);

    // Shows it application-modal, centred on the given window (or the screen).
    void showCentred(QWidget *over = nullptr);

    QLabel *aboutLabel() const { return m_about; }
    QLabel *versionsLabel() const { return m_versions; }

private:
    QLabel *m_about = nullptr;
    QLabel *m_versions = nullptr;
};
