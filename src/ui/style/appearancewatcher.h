#pragma once

#include <QObject>

// Tells the window that the appearance changed (so editor pages and cards follow) and, while
// "Follow the desktop" is chosen, notices the desktop switching between light and dark.
class AppearanceWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Set while our own palette is being applied, so its events are not taken for the desktop's.
    void setApplying(bool on) { m_applying = on; }

Q_SIGNALS:
    // The style colours before the change; the new ones are style::colors().
    void changed(const QString &oldBase, const QString &oldText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void desktopMayHaveChanged();

    bool m_applying = false;
    bool m_pending = false;
};
