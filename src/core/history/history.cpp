#include "core/history/history.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHistory, "pellucidan.history.history")

void Signal::connect(Handler handler)
{
    m_handlers.append(std::move(handler));
}

void Signal::fire(const NavigatedEvent &data) const
{
    // Copy first: a handler may connect or disconnect while we iterate.
    const QList<Handler> handlers = m_handlers;
    for (const Handler &handler : handlers)
        handler(data);
}

bool Signal::disconnect()
{
    if (m_handlers.isEmpty()) {
        qCWarning(lcHistory) << "disconnect() called on a signal without handlers";
        return false;
    }
    m_handlers.removeLast();
    return true;
}

void History::next(const QVariant &entry)
{
    if (m_navigating)
        return;
    if (!m_entries.isEmpty())
        m_entries.resize(m_position + 1);
    m_entries.append(entry);
    m_position = int(m_entries.size()) - 1;
    fireNavigated();
}

void History::replace(const QVariant &entry)
{
    if (m_navigating)
        return;
    m_entries.resize(qMin<qsizetype>(m_position, m_entries.size()));
    m_entries.append(entry);
    m_position = int(m_entries.size()) - 1;
    fireNavigated();
}

void History::back()
{
    if (m_position <= 0)
        return;
    --m_position;
    fireNavigated();
}

void History::forward()
{
    if (!canGoForward())
        return;
    ++m_position;
    fireNavigated();
}

void History::reset()
{
    m_entries.clear();
    m_position = 0;
    navigated.fire(NavigatedEvent{0, 0, std::nullopt});
}

void History::fireNavigated()
{
    // The flag keeps the listener's own reactions (tab and selection changes that would
    // push new entries) from rewriting the history while it is being navigated.
    m_navigating = true;
    navigated.fire(NavigatedEvent{m_position, count(), m_entries.value(m_position)});
    m_navigating = false;
}
