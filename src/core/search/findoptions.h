#pragma once

#include <QObject>

// How every find matches: the search panel and the find bar of each editor show the same
// three choices, so changing one changes them all. Kept for the run only, never stored.
class FindOptions : public QObject
{
    Q_OBJECT
public:
    static FindOptions &shared();

    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool on);
    bool matchWords() const { return m_matchWords; }
    void setMatchWords(bool on);
    bool regex() const { return m_regex; }
    void setRegex(bool on);
    // Back to case-sensitive literal text (for tests and a fresh start).
    void reset();

Q_SIGNALS:
    void changed();

private:
    bool m_caseSensitive = true;
    bool m_matchWords = false;
    bool m_regex = false;
};
