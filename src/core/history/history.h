#pragma once

#include <QList>
#include <QVariant>

#include <functional>
#include <optional>

// What the history tells its listeners after every change.
struct NavigatedEvent
{
    int position = 0;              // index of the current entry after the change
    int count = 0;                 // number of entries
    std::optional<QVariant> entry; // the current entry; none after a reset
};

// A plain list of handler functions, deliberately independent of Qt's signals so the
// history stays a value-like object that any caller can listen to.
class Signal
{
public:
    using Handler = std::function<void(const NavigatedEvent &)>;

    void connect(Handler handler);
    void fire(const NavigatedEvent &data) const;
    // Removes the most recently connected handler; false (and a warning) when there is none.
    bool disconnect();
    qsizetype handlerCount() const { return m_handlers.size(); }

private:
    QList<Handler> m_handlers;
};

// Back/forward navigation between visited places, like in a web browser. Entries are
// opaque to the history; the main window stores (kind, value) pairs.
class History
{
public:
    void next(const QVariant &entry);
    void replace(const QVariant &entry);
    void back();
    void forward();
    void reset();

    bool canGoBack() const { return m_position > 0; }
    bool canGoForward() const { return m_position + 1 < m_entries.size(); }
    int position() const { return m_position; }
    int count() const { return int(m_entries.size()); }
    const QList<QVariant> &entries() const { return m_entries; }
    bool isNavigating() const { return m_navigating; }

    Signal navigated;

private:
    void fireNavigated();

    QList<QVariant> m_entries;
    int m_position = 0;
    bool m_navigating = false;
};
