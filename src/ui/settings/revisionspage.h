#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QSpinBox;

// The "Revisions" page: keeping revisions and the rules that thin them out.
class RevisionsPage : public QWidget
{
    Q_OBJECT
public:
    explicit RevisionsPage(QWidget *parent = nullptr);

    // The spin box value shown for a rule: its period over the stored spacing, cut to a whole
    // number (at least 1).
    static int countForInterval(double period, double interval);

    QCheckBox *chkRevisionsKeep = nullptr;
    QGroupBox *chkRevisionRemove = nullptr;
    // Youngest band first, the band without an age limit last.
    QList<QSpinBox *> spnRevisions;

Q_SIGNALS:
    void changed();

private:
    void storeRules();
};
