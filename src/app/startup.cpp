#include "app/startup.h"

#include "app/crashtrace.h"
#include "app/signalwatcher.h"
#include "app/singleinstance.h"
#include "core/app/functions.h"
#include "core/app/languages.h"
#include "core/app/logging.h"
#include "core/runtime/runtimeinfo.h"
#include "core/app/version.h"
#include "core/compile/converters.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "core/storage/htmltext.h"
#include "ui/style/appearance.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/welcome/welcome.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QSettings>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace startup {

namespace {

const QString logger = QStringLiteral("pellucidan.app.startup");

void info(const QString &message)
{
    logging::log(logger, logging::Info, message);
}

void printTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void applyWindowIcon(QApplication &app)
{
    // Up to 256 pixels: the window system is handed every size as raw pixels at start-up, and
    // launchers take the larger installed icons from the theme instead.
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256})
        icon.addFile(appPath(QStringLiteral("icons/Pellucidan/icon-%1px.png").arg(size)), QSize(size, size));
    app.setWindowIcon(icon);
}

void applyStyle(QApplication &app)
{
    const QSettings appSettings;
    QString style = QStringLiteral("Fusion");
    if (appSettings.contains(QStringLiteral("applicationStyle")))
        style = appSettings.value(QStringLiteral("applicationStyle")).toString();
    // An unknown name leaves Qt's own choice in place.
    app.setStyle(style);
}

void applyTranslation(QApplication &app)
{
    const QSettings appSettings;
    const bool fromUser = appSettings.contains(QStringLiteral("applicationTranslation"));
    const QString userValue = appSettings.value(QStringLiteral("applicationTranslation")).toString();
    const QStringList languages = QLocale::system().uiLanguages();
    if (fromUser) {
        info(QStringLiteral("Preferred translation: %1 (based on user setting)")
                 .arg(userValue.isEmpty() ? QStringLiteral("builtin") : userValue));
    } else {
        info(QStringLiteral("Preferred translation: %1 (based on available ui languages)")
                 .arg(u'[' + languages.join(QStringLiteral(", ")) + u']'));
    }

    const QString folder = appPath(QStringLiteral("i18n"));
    // The English plural forms sit under whichever translation comes next, which is searched first.
    auto *plurals = new QTranslator(&app);
    if (plurals->load(QStringLiteral("plurals_en"), folder))
        QApplication::installTranslator(plurals);
    else
        delete plurals;
    const QStringList candidates = translationCandidates(userValue, fromUser, languages);
    for (const QString &candidate : candidates) {
        auto *translator = new QTranslator(&app);
        if (translator->load(candidate, folder)) {
            info(QStringLiteral("Loaded translation: %1").arg(candidate));
            QApplication::installTranslator(translator);
            // Qt's own dialogs and buttons in the same language, when Qt ships it.
            const QString language = translator->language();
            languages::setUiLanguage(language);
            auto *qtTranslator = new QTranslator(&app);
            if (qtTranslator->load(QStringLiteral("qtbase_") + language.section(u'_', 0, 0),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QApplication::installTranslator(qtTranslator);
            } else {
                delete qtTranslator;
            }
            return;
        }
        info(QStringLiteral("No translation found or loaded. (%1)").arg(candidate));
        delete translator;
    }
    info(QStringLiteral("Using the builtin translation. (U.S. English)"));
}

// Light, dark or as the desktop prefers, as the writer chose in the settings window.
void applyDarkPalette(QApplication &app)
{
    Q_UNUSED(app);
    appearance::apply(appearance::stored());
}

void applyIconTheme()
{
    useIconTheme();
}

void applyFontSize(QApplication &app)
{
    const QSettings appSettings;
    if (!appSettings.contains(QStringLiteral("appFontSize")))
        return;
    bool ok = false;
    const int size = appSettings.value(QStringLiteral("appFontSize")).toInt(&ok);
    if (!ok || size <= 0)
        return;
    QFont font = QApplication::font();
    font.setPointSize(size);
    app.setFont(font);
}

// A later start's project opens here as a recent project would (with the close question);
// while a dialog is up it waits, so no question ever opens over another.
void openHandedOver(MainWindow *window, const QString &path)
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(500, window, [window, path] { openHandedOver(window, path); });
        return;
    }
    window->show();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    if (path.isEmpty() || QFileInfo(path) == QFileInfo(window->currentProject()))
        return;
    info(QStringLiteral("Opening %1 for a later start").arg(path));
    window->welcomePage()->loadRecentFile(path);
}

} // namespace

QStringList translationCandidates(const QString &userSetting, bool hasUserSetting,
                                  const QStringList &uiLanguages)
{
    if (hasUserSetting) {
        if (userSetting.isEmpty())
            return {};
        return {userSetting};
    }
    QStringList candidates;
    for (QString code : uiLanguages) {
        code.replace(u'-', u'_');
        if (code.compare(QStringLiteral("en_US"), Qt::CaseInsensitive) == 0)
            break;
        candidates << QStringLiteral("pellucidan_%1.qm").arg(code);
    }
    return candidates;
}

MainWindow *prepare(QApplication &app, const CommandLine &options)
{
    QApplication::setOrganizationName(QStringLiteral("pellucidan"));
    QApplication::setApplicationName(QStringLiteral("pellucidan"));
    QApplication::setOrganizationDomain(QStringLiteral("pellucidan.org"));
    QApplication::setApplicationVersion(getVersion());

    // With --logfile the user chose the place: no default folder, no pruning.
    logging::logToFile(logging::Debug, options.logfile);
    logging::integrateQtLogging();
    logRuntimeInformation();
    htmlText::setConverter(&HTML2PlainText);

    applyWindowIcon(app);
    applyStyle(app);
    applyTranslation(app);
    applyDarkPalette(app);
    applyIconTheme();
    applyFontSize(app);

    // A project named on the command line: its files are read and decoded while the window is built.
    if (options.filename.endsWith(QStringLiteral(".plq")))
        prefetchProject(QDir::cleanPath(QFileInfo(options.filename).absoluteFilePath()));
    // Without a project to open the window shows the welcome page first: the tabs are built
    // once it is on screen.
    const bool project = options.filename.endsWith(QStringLiteral(".plq"));
    auto *window = new MainWindow(nullptr, project ? MainWindow::ProjectPageBuild::Now
                                                   : MainWindow::ProjectPageBuild::AfterShow);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    const int flashTime = QApplication::cursorFlashTime();
    window->setDefaultCursorFlashTime(flashTime);
    settings().setDefaultCursorFlashTime(flashTime);
    if (!options.filename.isEmpty() && options.filename.endsWith(QStringLiteral(".plq")))
        window->setProjectToOpen(QFileInfo(options.filename).absoluteFilePath());
    return window;
}

int launch(QApplication &app, MainWindow *window, const CommandLine &options)
{
    if (!window)
        window = mainWindow();

    SignalWatcher watcher;
    QObject::connect(&watcher, &SignalWatcher::received, &app, [window, &app](int signal) {
        const QString name = SignalWatcher::signalName(signal);
        info(QStringLiteral("%1 received. Quitting...").arg(name));
        // The window's own close path saves (or asks) as on any other close.
        const bool closed = !window || window->close();
        printTo(stdout, QStringLiteral("%1 received, quit.\n").arg(name));
        if (closed)
            app.quit();
    });

    if (options.console) {
        printTo(stdout, QStringLiteral("Console mode failed to start: no interactive console is built into "
                                       "this program.\n"
                                       "Running without the console.\n"
                                       "Use a debugger (gdb) on the running process to inspect it.\n"));
    }

    if (window)
        window->show();
    return QApplication::exec();
}

int run(int &argc, char **argv)
{
    if (!installCrashTrace())
        printTo(stdout, QStringLiteral("Crash traces are not available: the fatal-signal handlers "
                                       "could not be installed.\n"));

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                     : QStringLiteral("pellucidan");
    const CommandLineResult parsed = parseCommandLine(arguments);
    if (parsed.status == CommandLineResult::Status::Help) {
        printTo(stdout, commandLineHelp(program));
        return 0;
    }
    if (parsed.status == CommandLineResult::Status::Error) {
        printTo(stderr, commandLineErrorText(parsed.error, program));
        return 2;
    }

    logging::setUp(parsed.options.verbose);

    // No shared OpenGL context: nothing here draws with OpenGL, and making one loads the GL
    // driver at start (a fifth of the start-up time and tens of megabytes).
    QApplication app(argc, argv);
    SingleInstance instance;
    const QString handed = parsed.options.filename.isEmpty()
        ? QString() : QFileInfo(parsed.options.filename).absoluteFilePath();
    if (instance.start(handed) == SingleInstance::Role::HandedOver) {
        logging::shutdown();
        return 0;
    }
    std::unique_ptr<MainWindow> window(prepare(app, parsed.options));
    QObject::connect(&instance, &SingleInstance::requested, window.get(), [&window](const QString &path) {
        // Queued: the request's socket is still being served.
        QTimer::singleShot(0, window.get(), [w = window.get(), path] { openHandedOver(w, path); });
    });
    const int status = launch(app, window.get(), parsed.options);
    window.reset();
    logging::shutdown();
    return status;
}

} // namespace startup
