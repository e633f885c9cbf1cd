/*
 * Keeps one process-wide set of three match choices; each setter emits changed only when its value
 * really moves, while reset always emits, even when nothing differs.
 */
#include "core/search/findoptions.h"

FindOptions &FindOptions::shared()
{
    static FindOptions options;
    return options;
}

void FindOptions::setCaseSensitive(bool on)
{
    if (m_caseSensitive == on)
        return;
    m_caseSensitive = on;
    Q_EMIT changed();
}

void FindOptions::setMatchWords(bool on)
{
    if (m_matchWords == on)
        return;
    m_matchWords = on;
    Q_EMIT changed();
}

void FindOptions::setRegex(bool on)
{
    if (m_regex == on)
        return;
    m_regex = on;
    Q_EMIT changed();
}

void FindOptions::reset()
{
    m_caseSensitive = true;
    m_matchWords = false;
    m_regex = false;
    Q_EMIT changed();
}
