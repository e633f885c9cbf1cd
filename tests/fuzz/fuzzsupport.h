#pragma once

// Shared set-up of the fuzz harnesses: one offscreen application (icons and fonts need Qt Gui),
// no log output (it would slow every run down), and the project settings reset before each input.

#include <QByteArray>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Never destroyed: it must outlive every static of Qt that is torn down at exit.
    new QGuiApplication(argc, argv);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace fuzz
