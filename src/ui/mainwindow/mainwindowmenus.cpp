// The window's actions and menus: creation, the View menu built from the project's view
// settings, and the Dictionary menu built from the spell checker's back ends.
#include "ui/mainwindow/mainwindow.h"

#include "core/settings/settings.h"
#include "core/spelling/spellchecker.h"
#include "ui/common/uifunctions.h"
#include "ui/editors/texteditview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QJsonValue>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTreeView>

namespace {
// Creates a QAction owned by parent, so it is deleted with the window. The shortcut and the theme
// icon are set only when given, so passing {} or leaving them out gives an action with text alone.
// The object name lets the action be looked up by name.
QAction *makeAction(QObject *parent, const QString &name, const QString &text,
                    const QKeySequence &shortcut = QKeySequence(), const QString &icon = QString())
{
    auto *action = new QAction(text, parent);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (!icon.isEmpty())
        action->setIcon(QIcon::fromTheme(icon));
    return action;
}
} // namespace

void MainWindow::createActions()
{
    actOpen = makeAction(this, u"actOpen"_qs, tr("&Open"), QKeySequence(u"Ctrl+O"_qs), u"document-open"_qs);
    actSave = makeAction(this, u"actSave"_qs, tr("&Save"), QKeySequence(u"Ctrl+S"_qs), u"document-save"_qs);
    actSaveAs = makeAction(this, u"actSaveAs"_qs, tr("Sa&ve as..."), QKeySequence(u"Ctrl+Shift+S"_qs),
                           u"document-save-as"_qs);
    // The {} passes an empty QKeySequence, so makeAction leaves this action without a shortcut.
    actRestoreBackup = makeAction(this, u"actRestoreBackup"_qs, tr("Restore from backup…"), {}, u"document-revert"_qs);
    actCloseProject = makeAction(this, u"actCloseProject"_qs, tr("&Close project"), {}, u"window-close"_qs);
    actImport = makeAction(this, u"actImport"_qs, tr("&Import…"), QKeySequence(u"F7"_qs), u"document-import"_qs);
    actCompile = makeAction(this, u"actCompile"_qs, tr("Co&mpile"), QKeySequence(u"F6"_qs), u"document-export"_qs);
    actQuit = makeAction(this, u"actQuit"_qs, tr("&Quit"), QKeySequence(u"Ctrl+Q"_qs), u"application-exit"_qs);

    actCut = makeAction(this, u"actCut"_qs, tr("C&ut"), QKeySequence(u"Ctrl+X"_qs), u"edit-cut"_qs);
    actCopy = makeAction(this, u"actCopy"_qs, tr("&Copy"), QKeySequence(u"Ctrl+C"_qs), u"edit-copy"_qs);
    actPaste = makeAction(this, u"actPaste"_qs, tr("&Paste"), QKeySequence(u"Ctrl+V"_qs), u"edit-paste"_qs);
    actDelete = makeAction(this, u"actDelete"_qs, tr("&Delete"), QKeySequence(u"Del"_qs), u"edit-delete"_qs);
    // The single shortcut given here is replaced two lines down by a list that keeps Ctrl+Shift+F
    // as the primary key and adds Ctrl+F.
    actSearch = makeAction(this, u"actSearch"_qs, tr("Search"), QKeySequence(u"Ctrl+Shift+F"_qs), u"edit-find"_qs);
    // In a text Ctrl+F opens the text's own find bar, which takes the key first.
    actSearch->setShortcuts({QKeySequence(u"Ctrl+Shift+F"_qs), QKeySequence(u"Ctrl+F"_qs)});
    actRename = makeAction(this, u"actRename"_qs, tr("&Rename"), QKeySequence(u"F2"_qs), u"edit-rename"_qs);
    actLabels = makeAction(this, u"actLabels"_qs, tr("&Labels..."), {}, u"folder_color_picker"_qs);
    actStatus = makeAction(this, u"actStatus"_qs, tr("&Status..."), {}, u"applications-development"_qs);
    actSettings = makeAction(this, u"actSettings"_qs, tr("S&ettings"), QKeySequence(u"F8"_qs),
                             u"preferences-system"_qs);

    // The setext headers take Ctrl+Alt+1 and Ctrl+Alt+2, leaving plain Ctrl+1 to Ctrl+6 free for
    // the ATX levels.
    actHeaderSetextL1 = makeAction(this, u"actHeaderSetextL1"_qs, tr("&Level 1 (setext)"),
                                   QKeySequence(u"Ctrl+Alt+1"_qs));
    actHeaderSetextL2 = makeAction(this, u"actHeaderSetextL2"_qs, tr("Level &2"), QKeySequence(u"Ctrl+Alt+2"_qs));
    // The six texts are indexed by level - 1, so they must stay in level order. For level 3 the
    // loop makes "actHeaderAtxL3" with text "Level &3" and shortcut Ctrl+3.
    const QStringList atxTexts{tr("Level &1 (atx)"), tr("L&evel 2"), tr("Level &3"),
                               tr("Level &4"), tr("Level &5"), tr("Level &6")};
    for (int level = 1; level <= 6; ++level)
        actHeaderAtx[level - 1] = makeAction(this, u"actHeaderAtxL"_qs + QString::number(level),
                                             atxTexts.at(level - 1),
                                             QKeySequence(u"Ctrl+"_qs + QString::number(level)));
    actFormatBold = makeAction(this, u"actFormatBold"_qs, tr("&Bold"), QKeySequence(u"Ctrl+B"_qs),
                               u"format-text-bold"_qs);
    actFormatItalic = makeAction(this, u"actFormatItalic"_qs, tr("&Italic"), QKeySequence(u"Ctrl+I"_qs),
                                 u"format-text-italic"_qs);
    actFormatStrike = makeAction(this, u"actFormatStrike"_qs, tr("&Strike"), {}, u"format-text-strikethrough"_qs);
    actFormatVerbatim = makeAction(this, u"actFormatVerbatim"_qs, tr("&Verbatim"));
    actFormatSuperscript = makeAction(this, u"actFormatSuperscript"_qs, tr("Su&perscript"),
                                      QKeySequence(u"Ctrl++"_qs));
    actFormatSubscript = makeAction(this, u"actFormatSubscript"_qs, tr("Subsc&ript"), QKeySequence(u"Ctrl+-"_qs));
    actFormatCommentLines = makeAction(this, u"actFormatCommentLines"_qs, tr("&Comment line(s)"),
                                       QKeySequence(u"Ctrl+D"_qs));
    actFormatList = makeAction(this, u"actFormatList"_qs, tr("&Unordered list"), {}, u"view-list"_qs);
    actFormatOrderedList = makeAction(this, u"actFormatOrderedList"_qs, tr("&Ordered list"));
    actFormatBlockquote = makeAction(this, u"actFormatBlockquote"_qs, tr("B&lockquote"));
    actFormatCommentBlock = makeAction(this, u"actFormatCommentBlock"_qs, tr("Co&mment block"),
                                       QKeySequence(u"Ctrl+Shift+C"_qs));
    actFormatClear = makeAction(this, u"actFormatClear"_qs, tr("Clear &formats"), QKeySequence(u"Ctrl+0"_qs),
                                u"format-text-none"_qs);

    actMoveUp = makeAction(this, u"actMoveUp"_qs, tr("&Move Up"), QKeySequence(u"Ctrl+Shift+Up"_qs), u"arrow-up"_qs);
    actMoveDown = makeAction(this, u"actMoveDown"_qs, tr("M&ove Down"), QKeySequence(u"Ctrl+Shift+Down"_qs),
                             u"arrow-down"_qs);
    actMerge = makeAction(this, u"actMerge"_qs, tr("M&erge"), QKeySequence(u"Ctrl+M"_qs), u"merge"_qs);
    actSplitDialog = makeAction(this, u"actSplitDialog"_qs, tr("&Split…"), QKeySequence(u"Ctrl+Shift+K"_qs),
                                u"split"_qs);
    actSplitCursor = makeAction(this, u"actSplitCursor"_qs, tr("Sp&lit at cursor"), QKeySequence(u"Ctrl+K"_qs),
                                u"split"_qs);

    actBack = makeAction(this, u"actBack"_qs, tr("Go &back"), QKeySequence(u"Ctrl+<"_qs), u"arrow-left"_qs);
    actForward = makeAction(this, u"actForward"_qs, tr("Go &forward"), QKeySequence(u"Ctrl+>"_qs),
                            u"arrow-right"_qs);

    // The mode actions form an action group, which is exclusive by default, so checking one
    // unchecks the other. Fiction is checked here so exactly one mode is checked from the start.
    actModeSimple = makeAction(this, u"actModeSimple"_qs, tr("&Simple"));
    actModeFiction = makeAction(this, u"actModeFiction"_qs, tr("&Fiction"));
    m_modeGroup = new QActionGroup(this);
    for (QAction *action : {actModeSimple, actModeFiction}) {
        action->setCheckable(true);
        m_modeGroup->addAction(action);
    }
    actModeFiction->setChecked(true);

    // Spellcheck is a checkable toggle. updateMenuDict later shows or hides it, depending on
    // whether a spelling back end is installed.
    actSpellcheck = makeAction(this, u"actSpellcheck"_qs, tr("&Spellcheck"), QKeySequence(u"F9"_qs),
                               u"tools-check-spelling"_qs);
    actSpellcheck->setCheckable(true);
    actToolFrequency = makeAction(this, u"actToolFrequency"_qs, tr("&Frequency Analyzer"));
    actToolTargets = makeAction(this, u"actToolTargets"_qs, tr("&Targets"), QKeySequence(u"Ctrl+,"_qs));
    actToolTargets->setToolTip(tr("Draft and session word count targets"));
    actToolStatistics = makeAction(this, u"actToolStatistics"_qs, tr("S&tatistics"), {}, u"office-chart-bar"_qs);
    actToolStatistics->setToolTip(tr("Words written per day, streaks and the daily goal"));

    actShowHelp = makeAction(this, u"actShowHelp"_qs, tr("&Show help texts"), QKeySequence(u"Ctrl+Shift+B"_qs),
                             u"system-help"_qs);
    actShowHelp->setCheckable(true);
    // F1 and Shift+F1 are paired on the help actions: support on the plain key, the log file on
    // the shifted one.
    actSupport = makeAction(this, u"actSupport"_qs, tr("&Technical Support"), QKeySequence(u"F1"_qs));
    actSupport->setToolTip(tr("How to obtain technical support for Pellucidan."));
    actLocateLog = makeAction(this, u"actLocateLog"_qs, tr("&Locate log file..."), QKeySequence(u"Shift+F1"_qs));
    actLocateLog->setIconText(tr("Locate log file"));
    actLocateLog->setToolTip(tr("Locate the diagnostic log file used for this session."));
    actAbout = makeAction(this, u"actAbout"_qs, tr("&About"), {}, u"stock_view-details"_qs);
    actAbout->setToolTip(tr("About Pellucidan"));
}

// Builds the menu bar from the act* members, so createActions must run first. Each menu gets an
// object name so it can be found by name. generateViewMenu runs last because it needs menuView and
// menuMode, which are set here.
void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));

    menuFile = bar->addMenu(tr("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuFile->addAction(actOpen);
    // The Recent submenu is created here with no entries. It is kept in m_menuRecents so its
    // entries can be added later.
    m_menuRecents = menuFile->addMenu(QIcon::fromTheme(QStringLiteral("folder-recent")), tr("&Recent"));
    m_menuRecents->setObjectName(QStringLiteral("menuRecents"));
    menuFile->addAction(actRestoreBackup);
    menuFile->addAction(actSave);
    menuFile->addAction(actSaveAs);
    menuFile->addAction(actCloseProject);
    menuFile->addSeparator();
    menuFile->addAction(actImport);
    menuFile->addAction(actCompile);
    menuFile->addSeparator();
    menuFile->addAction(actQuit);

    menuEdit = bar->addMenu(tr("&Edit"));
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuEdit->addActions({actCut, actCopy, actPaste, actDelete, actSearch, actRename});
    menuEdit->addSeparator();
    // Format is a submenu of Edit, set between two separators. Its header submenu and formatting
    // actions are added further down, once it exists.
    mnuFormat = menuEdit->addMenu(QIcon::fromTheme(QStringLiteral("format-text-bold")), tr("&Format"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    menuEdit->addSeparator();
    menuEdit->addActions({actLabels, actStatus, actSettings});

    menuHeader = mnuFormat->addMenu(tr("&Header"));
    menuHeader->setObjectName(QStringLiteral("menuHeader"));
    menuHeader->addActions({actHeaderSetextL1, actHeaderSetextL2});
    menuHeader->addSeparator();
    // Adds the six ATX header actions in level order, below the separator that divides them from
    // the setext pair.
    for (QAction *action : actHeaderAtx)
        menuHeader->addAction(action);
    mnuFormat->addSeparator();
    mnuFormat->addActions({actFormatBold, actFormatItalic, actFormatStrike, actFormatVerbatim,
                           actFormatSuperscript, actFormatSubscript, actFormatCommentLines});
    mnuFormat->addSeparator();
    mnuFormat->addActions({actFormatList, actFormatOrderedList, actFormatBlockquote, actFormatCommentBlock});
    mnuFormat->addSeparator();
    mnuFormat->addAction(actFormatClear);

    menuOrganize = bar->addMenu(tr("Organi&ze"));
    menuOrganize->setObjectName(QStringLiteral("menuOrganize"));
    menuOrganize->addActions({actMoveUp, actMoveDown});
    menuOrganize->addSeparator();
    menuOrganize->addActions({actMerge, actSplitDialog, actSplitCursor});

    menuNavigate = bar->addMenu(tr("&Navigate"));
    menuNavigate->setObjectName(QStringLiteral("menuNavigate"));
    menuNavigate->addActions({actBack, actForward});

    // The View menu is left empty here; generateViewMenu fills it at the end of this method.
    menuView = bar->addMenu(tr("&View"));
    menuView->setObjectName(QStringLiteral("menuView"));
    // Owned by the window, not by the View menu, which is emptied on every rebuild.
    menuMode = new QMenu(tr("&Mode"), this);
    menuMode->setObjectName(QStringLiteral("menuMode"));
    menuMode->addActions({actModeSimple, actModeFiction});

    menuTools = bar->addMenu(tr("&Tools"));
    menuTools->setObjectName(QStringLiteral("menuTools"));
    // Tools gets its Dictionary submenu or its install hints later, when updateMenuDict first
    // runs.
    menuTools->addActions({actSpellcheck, actToolFrequency, actToolTargets, actToolStatistics});

    menuHelp = bar->addMenu(tr("&Help"));
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    menuHelp->addAction(actShowHelp);
    menuHelp->addSeparator();
    menuHelp->addActions({actSupport, actLocateLog});
    menuHelp->addSeparator();
    menuHelp->addAction(actAbout);

    generateViewMenu();
}

// Rebuilds the View menu from scratch and can be called again at any time. clear() drops the
// menu's own actions. The per-view submenus are owned by the window, so they are deleted
// explicitly. std::exchange also empties m_viewSubmenus, so the next rebuild cannot delete them
// twice. menuMode survives every rebuild and is put back first.
void MainWindow::generateViewMenu()
{
    menuView->clear();
    qDeleteAll(std::exchange(m_viewSubmenus, {}));
    menuView->addMenu(menuMode);
    menuView->addSeparator();

    // Describes one view's submenu. key is the name passed to the view settings, and each part
    // pairs a shown title with the element name stored in the settings.
    struct View
    {
        QString title;
        QString key;
        QString icon;
        QList<std::pair<QString, QString>> parts; // title, element
    };
    // Tree and Outline share these three colour parts. Index cards list their own five parts,
    // adding Border and Corner.
    const QList<std::pair<QString, QString>> colors{
        {tr("Icon color"), u"Icon"_qs}, {tr("Text color"), u"Text"_qs}, {tr("Background color"), u"Background"_qs}};
    const QList<View> views{
        {tr("Tree"), u"Tree"_qs, u"view-list-tree"_qs, colors},
        {tr("Index cards"), u"Cork"_qs, u"view-cards"_qs,
         {{tr("Icon"), u"Icon"_qs}, {tr("Text"), u"Text"_qs}, {tr("Background"), u"Background"_qs},
          {tr("Border"), u"Border"_qs}, {tr("Corner"), u"Corner"_qs}}},
        {tr("Outline"), u"Outline"_qs, u"view-outline"_qs, colors},
    };
    // Every part offers the same five choices; the second string of each pair is the value written
    // to the settings.
    const QList<std::pair<QString, QString>> values{{tr("Nothing"), u"Nothing"_qs}, {tr("POV"), u"POV"_qs},
                                                    {tr("Label"), u"Label"_qs}, {tr("Progress"), u"Progress"_qs},
                                                    {tr("Compile"), u"Compile"_qs}};
    // For each view and each part, builds a submenu of five checkable choices. For example, Tree >
    // Icon color lists Nothing, POV, Label, Progress and Compile, and checks the one equal to
    // settings().viewSetting("Tree", "Icon"). If the stored value matches none of them, no choice
    // is checked.
    for (const View &view : views) {
        auto *menu = new QMenu(view.title, this);
        menu->setIcon(QIcon::fromTheme(view.icon));
        m_viewSubmenus.append(menu);
        menuView->addMenu(menu);
        for (const auto &[partTitle, part] : view.parts) {
            QMenu *partMenu = menu->addMenu(partTitle);
            // The group is parented to the part's menu, so it is destroyed with that menu on the
            // next rebuild. Being exclusive, it keeps one choice checked per part.
            auto *group = new QActionGroup(partMenu);
            const QString current = settings().viewSetting(view.key, part);
            for (const auto &[valueTitle, value] : values) {
                QAction *action = partMenu->addAction(valueTitle);
                action->setCheckable(true);
                // The data joins key, part and value with commas; for example "Cork,Border,Label".
                action->setData(QStringLiteral("%1,%2,%3").arg(view.key, part, value));
                action->setChecked(value == current);
                group->addAction(action);
                // Plain QString copies are captured because the loop's bindings refer into local
                // lists that are destroyed when this method returns.
                const QString key = view.key;
                const QString element = part;
                const QString chosen = value;
                // With this as context, the connection ends when either the window or the action
                // is destroyed, so rebuilt menus leave no stale handlers behind.
                connect(action, &QAction::triggered, this,
                        [this, key, element, chosen] { setViewSettings(key, element, chosen); });
            }
        }
    }
}

void MainWindow::setViewSettings(const QString &item, const QString &part, const QString &value)
{
    // The setting is stored before any repaint, so the views read the new value when they paint.
    settings().setViewSetting(item, part, value);
    // The views of each kind repaint from the settings; the ones placed here directly are
    // refreshed here, the others follow the signal.
    if (item == u"Tree" && m_projectPage) {
        // viewport()->update() only schedules a repaint; nothing is recomputed here.
        if (QAbstractItemView *tree = projectTree())
            tree->viewport()->update();
    } else if (item == u"Outline" && m_projectPage) {
        if (QAbstractItemView *table = outlineTable())
            table->viewport()->update();
    }
    // Emitted for every item, including Tree and Outline, which were already repainted above.
    Q_EMIT viewSettingsChanged(item);
}

void MainWindow::updateMenuDict()
{
    // The flag is set before the back ends are asked, so the one-time part runs once even when no
    // back end is installed. That keeps the install hints from being added twice.
    if (!m_spellingMenusBuilt) {
        // Asking the back ends costs time (Enchant's broker, dictionary lists); it is put off
        // until a project needs it rather than paid before the window first shows.
        m_spellingMenusBuilt = true;
        // The group belongs to the window, not to menuDict, so it outlives every
        // menuDict->clear(). Its triggered signal routes each dictionary pick to dictChanged.
        if (Spellchecker::isInstalled()) {
            menuDict = new QMenu(tr("Dictionary"), this);
            menuDict->setObjectName(QStringLiteral("menuDict"));
            m_dictGroup = new QActionGroup(this);
            m_dictGroup->setExclusive(true);
            connect(m_dictGroup, &QActionGroup::triggered, this, &MainWindow::dictChanged);
            menuTools->addMenu(menuDict);
            actSpellcheck->setVisible(true);
        } else {
            actSpellcheck->setVisible(false);
            const QMap<QString, QString> urls = Spellchecker::getLibraryURLs();
            for (const auto &[library, requirement] : Spellchecker::supportedLibraries()) {
                QAction *hint = menuTools->addAction(
                    QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning),
                    tr("Install %1%2 to use spellcheck").arg(library, requirement));
                const QString url = urls.value(library);
                connect(hint, &QAction::triggered, this, [url] { openURL(url); });
            }
        }
    }
    // menuDict exists only when a back end was installed, so all later calls stop here in the
    // other case.
    if (!menuDict)
        return;

    // Detaches the old dictionary actions from the group before clear() deletes them, so the group
    // holds only the entries built below.
    for (QAction *action : menuDict->actions())
        if (action->actionGroup() == m_dictGroup)
            m_dictGroup->removeAction(action);
    menuDict->clear();

    const QList<std::pair<QString, QStringList>> available = Spellchecker::availableDictionaries();
    QString dict = settings().value(QStringLiteral("dict")).toString();
    // found becomes true if any installed dictionary, normalized with its library, equals the
    // saved name. If the saved dictionary was uninstalled, found stays false and a default
    // replaces it.
    bool found = false;
    for (const auto &[library, names] : available)
        for (const QString &name : names)
            found = found || Spellchecker::normalizeDictName(library, name) == dict;
    const bool replaced = !found;
    if (replaced) {
        dict = Spellchecker::getDefaultDictionary();
        // An empty default is stored as a JSON null rather than as an empty string.
        settings().setValue(QStringLiteral("dict"), dict.isEmpty() ? QJsonValue() : QJsonValue(dict));
    }

    // Each library gets a disabled heading, then one checkable entry per dictionary, then a
    // separator. The library is kept in the entry's data so dictChanged can normalize the name. A
    // library with no dictionaries shows only its heading text.
    for (const auto &[library, names] : available) {
        QAction *heading = menuDict->addAction(
            names.isEmpty() ? tr("%1 has no installed dictionaries").arg(library) : library);
        heading->setEnabled(false);
        for (const QString &name : names) {
            QAction *action = menuDict->addAction(name);
            action->setCheckable(true);
            action->setData(library);
            action->setChecked(Spellchecker::normalizeDictName(library, name) == dict);
            m_dictGroup->addAction(action);
        }
        menuDict->addSeparator();
    }
    // Supported libraries that are not installed are listed as disabled lines after the installed
    // ones.
    const QStringList installed = Spellchecker::availableLibraries();
    for (const auto &[library, requirement] : Spellchecker::supportedLibraries()) {
        if (installed.contains(library))
            continue;
        menuDict->addAction(tr("%1%2 is not installed").arg(library, requirement))->setEnabled(false);
        menuDict->addSeparator();
    }

    // Listeners are told only when the dictionary was replaced, since an unchanged choice needs no
    // update. The spellcheck state is re-sent along with it.
    if (replaced) {
        Q_EMIT dictionaryChanged(dict);
        Q_EMIT spellcheckChanged(actSpellcheck->isChecked());
    }
}

void MainWindow::dictChanged(QAction *action)
{
    // The menu text may carry '&' mnemonic markers, which are removed so the name matches what was
    // added. The library comes from the action's data, set when the menu was built.
    const QString name = action->text().remove(u'&');
    const QString dict = Spellchecker::normalizeDictName(action->data().toString(), name);
    settings().setValue(QStringLiteral("dict"), dict);
    // Every text editor under the window switches to the new dictionary at once, not only the
    // current one.
    for (textEditView *editor : findChildren<textEditView *>())
        editor->setDict(dict);
    Q_EMIT dictionaryChanged(dict);
}
