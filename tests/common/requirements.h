#pragma once

// What a test needs from the machine: pandoc, a PDF engine, a dictionary, bash-completion.
// On a developer's machine without it the test skips; under CI (CI=true), where scripts/setup
// has installed everything, its absence means a broken setup and the test fails instead.
#include <QByteArray>
#include <QTest>
#include <QtGlobal>

namespace testrequirements {

inline bool underCI()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

inline void missing(const char *what, const char *file, int line)
{
    if (underCI())
        QTest::qFail(QByteArray(QByteArray(what) + " (CI=true: scripts/setup must provide it)").constData(), file, line);
    else
        QTest::qSkip(what, file, line);
}

} // namespace testrequirements

// In place of QSKIP for something the machine lacks: skips here, fails under CI.
#define SKIP_OR_FAIL_UNDER_CI(what)                                                                \
    do {                                                                                           \
        testrequirements::missing(what, __FILE__, __LINE__);                                       \
        return;                                                                                    \
    } while (false)
