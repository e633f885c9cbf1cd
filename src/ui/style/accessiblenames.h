#pragma once

#include <QObject>

// A button that shows only an icon is named, for screen readers, by its tooltip: what a sighted
// writer reads on hovering it is what a blind one hears. Installed once on the application.
class AccessibleNames : public QObject
{
    Q_OBJECT
public:
    // Installs the one filter of the process (again: nothing more happens).
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
