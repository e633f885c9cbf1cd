/*
 * Gathers what the program reports about where and how it runs: the versions of its libraries, its
 * own version with the source revision, and the system it runs on. libraryVersions fixes the order
 * of its list, and logRuntimeInformation reads the entries by position, so the two must change
 * together. Whether the program runs from a build folder decides both which folder the revision is
 * read from and which lines are logged.
 */
#include "core/runtime/runtimeinfo.h"

#include "core/app/functions.h"
#include "core/app/logging.h"
#include "core/app/version.h"
#include "core/compile/markdowntohtml.h"
#include "core/models/xmlform.h"
#include "core/spelling/enchantbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSysInfo>

namespace {

// Running from a build folder (CMakeCache.txt beside bin/) rather than an installed package.
bool runsFromBuildTree()
{
    return QFileInfo::exists(getPellucidanPath() + QStringLiteral("/../CMakeCache.txt"));
}

QString sourceFolder()
{
#ifdef PELLUCIDAN_SOURCE_DIR
    // The compiled-in source folder is used only when CMakeCache.txt shows a build tree; otherwise
    // the program's own folder is used.
    if (runsFromBuildTree())
        return QStringLiteral(PELLUCIDAN_SOURCE_DIR);
#endif
    return getPellucidanPath();
}

QString compilerDescription()
{
#if defined(__clang__)
    // Clang is tested first because it also defines __GNUC__ and would otherwise be reported as
    // GCC.
    return QStringLiteral("Clang %1.%2.%3").arg(__clang_major__).arg(__clang_minor__).arg(__clang_patchlevel__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#else
    // Other compilers report only the language standard value from __cplusplus.
    return QStringLiteral("C++ %1").arg(__cplusplus);
#endif
}

} // namespace

QList<LibraryVersion> libraryVersions()
{
    // Qt's entry pairs the runtime version from qVersion with the compile-time QT_VERSION_STR. The
    // other three entries come from their own areas.
    return {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)},
        xmlform::libraryVersion(),
        EnchantBackend::libraryVersion(),
        markdownLibraryVersion(),
    };
}

QString versionWithRevision()
{
    return getVersion() + getGitRevisionAsString(sourceFolder(), true);
}

void logRuntimeInformation(const QString &logger)
{
    // Both helpers capture logger by reference and are used only within this call.
    const auto info = [&logger](const QString &message) { logging::log(logger, logging::Info, message); };
    const auto debug = [&logger](const QString &message) { logging::log(logger, logging::Debug, message); };

    info(QStringLiteral("Operating System: %1").arg(QSysInfo::kernelType() + u'-' + QSysInfo::kernelVersion() +
                                                     QStringLiteral(" (") + QSysInfo::prettyProductName() + u')'));
    info(QStringLiteral("Hardware: %1 / %2").arg(QSysInfo::currentCpuArchitecture(), QSysInfo::buildCpuArchitecture()));

    if (runsFromBuildTree()) {
        info(QStringLiteral("Running from unpackaged source code."));
    } else {
        info(QStringLiteral("Running in a frozen (packaged) state."));
        debug(QStringLiteral("* Program folder: %1").arg(getPellucidanPath()));
        debug(QStringLiteral("* Data folder: %1").arg(appPath()));
    }
    // The executable path, arguments and library paths need a QCoreApplication, so these lines are
    // left out when none exists yet.
    if (QCoreApplication::instance()) {
        debug(QStringLiteral("* Executable: %1").arg(QCoreApplication::applicationFilePath()));
        debug(QStringLiteral("* Arguments: %1").arg(QCoreApplication::arguments().join(u' ')));
        debug(QStringLiteral("* Library paths: %1").arg(QCoreApplication::libraryPaths().join(u':')));
    }
    debug(QStringLiteral("* Qt prefix: %1").arg(QLibraryInfo::path(QLibraryInfo::PrefixPath)));

    info(QStringLiteral("Pellucidan %1 (%2)").arg(versionWithRevision(), compilerDescription()));

    const QList<LibraryVersion> versions = libraryVersions();
    // Indexes 0 to 3 follow the order of libraryVersions: Qt, libxml2, Enchant, cmark-gfm.
    info(QStringLiteral("* Qt Widgets %1 (compiled)").arg(versions.at(0).compiled));
    info(QStringLiteral("  * Qt %1 (runtime)").arg(versions.at(0).runtime));
    info(QStringLiteral("* libxml2"));
    info(QStringLiteral("  * libxml   %1 (compiled: %2)").arg(versions.at(1).runtime, versions.at(1).compiled));
    // libxslt is reported with fixed "N/A" values rather than read from any library.
    info(QStringLiteral("  * libxslt  %1 (compiled: %2)").arg(QStringLiteral("N/A"), QStringLiteral("N/A")));
    info(QStringLiteral("* Enchant (libenchant: %1)").arg(versions.at(2).runtime));
    info(QStringLiteral("* Word-frequency spelling corrector: built in"));
    info(QStringLiteral("* Symmetric-delete spelling corrector: built in"));
    info(QStringLiteral("* Markdown: cmark-gfm %1").arg(versions.at(3).runtime));
    info(QStringLiteral("Web rendering engine: %1").arg(QStringLiteral("QTextEdit")));
}
