/*
 * Builds a list of theme folders by following the Inherits key of each index.theme, starting from
 * the bundled NumixPlq theme. For every name from customIcons, themeIconNames and the array below,
 * it then checks three things: that a matching .svg or .png exists in one of those folders, that
 * QIcon finds the name, and that the icon renders. A separate test checks the program's own icon
 * images and their sizes.
 */
#include "core/app/functions.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSettings>
#include <QTest>

// Every theme icon name the program asks for must exist in the bundled theme or in a theme it
// inherits, under exactly that name (no "-suffix" fallback, which would show a different icon).
class tst_IconTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyNameResolves_data();
    void everyNameResolves();
    void programIconsExist();

private:
    QStringList m_themeFolders; // NumixPlq first, then what it inherits, hicolor last
    bool hasFile(const QString &name) const;
};

namespace {

// Menu, button, tab and format icons named across the program.
const char *const namedIcons[] = {
    "application-exit", "applications-development", "arrow-down", "arrow-left", "arrow-right",
    "arrow-up", "document-export", "document-import", "document-open", "document-save",
    "document-save-as", "edit-copy", "edit-cut", "edit-delete", "edit-find", "edit-paste",
    "edit-rename", "folder-recent", "folder_color_picker", "format-text-bold", "format-text-italic",
    "format-text-none", "format-text-strikethrough", "merge", "preferences-system", "split",
    "stock_view-details", "system-help", "tools-check-spelling", "view-list", "window-close",
    "application-text-template", "gtk-edit", "applications-debugging", "folder", "text-x-generic",
    "go-right", "folder-new", "document-new", "dialog-no", "emblem-favorite", "view-refresh",
    "view-list-tree", "view-cards", "view-outline", "view-text", "set-target", "split-vertical",
    "split-horizontal", "split-close", "go-up", "view-fullscreen", "stock_yes", "list-add",
    "list-remove", "document-print-preview", "edit-clear", "preferences-system-symbolic",
    "edit-redo", "go-bottom", "configure", "history-view", "gnome-settings",
    "preferences-desktop-theme", "text-plain", "text-x-markdown", "text-html", "text-x-opml+xml",
    "text-x-tex", "application-epub+zip", "application-vnd.oasis.opendocument.text",
    "application-vnd.openxmlformats-officedocument.wordprocessingml.document", "application-pdf",
    "dialog-ok", "system-users", "view-list-details", "applications-internet",
};

// Only the bundled theme lives in the program's icons folder; each inherited theme is looked for
// under /usr/share/icons.
QString themesRootFor(const QString &theme)
{
    if (theme == u"NumixPlq")
        return appPath(QStringLiteral("icons"));
    return QStringLiteral("/usr/share/icons");
}

} // namespace

void tst_IconTheme::initTestCase()
{
    // Runs once before any test function, so every later QIcon lookup runs after the program's
    // icon setup.
    useIconTheme();

    // A breadth-first walk: seen stops a theme from being entered twice, so inherit cycles and
    // shared parents end the walk.
    QStringList queue{QStringLiteral("NumixPlq")};
    QStringList seen;
    while (!queue.isEmpty()) {
        const QString theme = queue.takeFirst();
        if (seen.contains(theme))
            continue;
        seen << theme;
        const QString folder = themesRootFor(theme) + u'/' + theme;
        const QString index = folder + QStringLiteral("/index.theme");
        // Only NumixPlq itself must exist; an inherited theme that is not installed is warned
        // about and skipped.
        if (!QFileInfo::exists(index)) {
            QVERIFY2(theme != u"NumixPlq", qPrintable(QStringLiteral("missing ") + index));
            qWarning("The inherited theme %s is not installed", qPrintable(theme));
            continue;
        }
        m_themeFolders << folder;
        const QSettings settings(index, QSettings::IniFormat);
        // QSettings reads the comma-separated Inherits value as a string list. The parents join
        // the end of the queue, so folders are kept nearest first.
        queue << settings.value(QStringLiteral("Icon Theme/Inherits")).toStringList();
    }
    // hicolor is searched last even when no theme names it.
    if (!seen.contains(QStringLiteral("hicolor")))
        m_themeFolders << QStringLiteral("/usr/share/icons/hicolor");
}

bool tst_IconTheme::hasFile(const QString &name) const
{
    for (const QString &folder : m_themeFolders) {
        // Any subfolder counts, so a file of any size or context is enough, but the name must
        // match exactly, with .svg or .png.
        QDirIterator it(folder, {name + QStringLiteral(".svg"), name + QStringLiteral(".png")},
                        QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext())
            return true;
    }
    return false;
}

void tst_IconTheme::everyNameResolves_data()
{
    QTest::addColumn<QString>("name");
    QStringList names = customIcons();
    names << themeIconNames();
    for (const char *name : namedIcons)
        names << QString::fromLatin1(name);
    // A name listed in more than one source would give duplicate rows, so each name is kept once.
    names.removeDuplicates();
    for (const QString &name : std::as_const(names))
        QTest::newRow(qPrintable(name)) << name;
}

void tst_IconTheme::everyNameResolves()
{
    QFETCH(QString, name);
    QVERIFY2(hasFile(name), "no icon file of this name in NumixPlq or the themes it inherits");
    QVERIFY(QIcon::hasThemeIcon(name));
    // A 24 by 24 pixmap that is not null shows that the icon actually loads.
    QVERIFY(!QIcon::fromTheme(name).pixmap(24, 24).isNull());
}

void tst_IconTheme::programIconsExist()
{
    for (int size : {16, 32, 64, 128, 256, 512}) {
        // Each file must exist and have exactly the size given in its name.
        const QImage image(appPath(QStringLiteral("icons/Pellucidan/icon-%1px.png").arg(size)));
        QCOMPARE(image.size(), QSize(size, size));
    }
    QCOMPARE(QImage(appPath(QStringLiteral("icons/Pellucidan/logo-400x104.png"))).size(), QSize(400, 104));
    QVERIFY(!themeIcon(QStringLiteral("characters")).isNull());
}

QTEST_MAIN(tst_IconTheme)
#include "tst_icontheme.moc"
