/*
 * Builds and runs the page shown while no project is open. On the left is a tree of the built-in
 * templates, grouped by category, followed by the demo projects found in the shipped folder. On
 * the right is a grid editor for the chosen template's levels, with buttons below to open, create,
 * restore or reopen a recent project. The constructor copies the built-in templates into
 * m_templates, and every edit in the grid writes back into that copy. A click goes itemClicked →
 * chooseTemplate → updateTemplateRows, which rebuilds the whole grid from the copy. File actions
 * go through dialogProvider and the WelcomeHost, and remember folders, recent files and the
 * auto-load choice in one QSettings store.
 */
#include "ui/welcome/welcome.h"

#include "core/app/functions.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/folderstore.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectbackup.h"
#include "core/templates/templates.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"
#include "ui/common/dialogprovider.h"
#include "ui/welcome/shippedprojects.h"
#include "ui/welcome/welcomehost.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Category for the info and warning messages this page logs.
Q_LOGGING_CATEGORY(lcWelcome, "pellucidan.welcome.welcome")

namespace {
// Both roles live on column 0. Demo items carry only the demo's file name, template items carry
// only their index into m_templates, and header items carry neither.
constexpr int DemoFileRole = Qt::UserRole;
constexpr int TemplateIndexRole = Qt::UserRole + 1;

// Each call opens the same organisation/application store, so every key read or written on this
// page ("autoLoad", "recentFiles", "lastAccessedDirectory", "lastProject") is shared.
QSettings applicationSettings()
{
    return QSettings(QStringLiteral("pellucidan"), QStringLiteral("pellucidan"));
}

// Adds the project suffix only when it is missing: "novel" becomes "novel.plq", while "novel.plq"
// is returned unchanged.
QString withSuffix(QString path)
{
    if (!path.endsWith(QLatin1String(".plq")))
        path += QLatin1String(".plq");
    return path;
}

// Asks where a project file should go; empty when the writer cancels.
QString askProjectSavePath(QWidget *parent, const QString &caption, const QString &folder)
{
    return dialogProvider().getSaveFileName(parent, caption, folder,
                                            welcome::tr("Pellucidan project (*.plq)"));
}
} // namespace

// setupUi must run first, because fillTree and updateTemplateRows use the widgets it creates. With
// m_currentTemplate still at -1, the first updateTemplateRows shows the hint and leaves both add
// buttons disabled.
welcome::welcome(WelcomeHost *host, QWidget *parent)
    : QWidget(parent), m_host(host),
      m_templates(std::make_unique<QList<ProjectTemplate>>(projectTemplates::builtinTemplates()))
{
    setupUi();
    fillTree();
    updateTemplateRows();
}

welcome::~welcome() = default;

// The page's own edited copy of the templates, not the built-in list.
const QList<ProjectTemplate> &welcome::templates() const
{
    return *m_templates;
}

// Stretches of 1:6:1 vertically and 1:4:1 horizontally keep the frame centred, between 500 and 760
// pixels wide.
void welcome::setupUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto *center = new QHBoxLayout;
    outer->addLayout(center, 6);
    outer->addStretch(1);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("welcomeFrame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setMinimumWidth(500);
    m_frame->setMaximumWidth(760);
    center->addStretch(1);
    center->addWidget(m_frame, 4);
    center->addStretch(1);

    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(16, 16, 16, 12);
    auto *title = new QLabel(tr("Start a new project"), m_frame);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    frameLayout->addWidget(title);

    auto *body = new QHBoxLayout;
    body->setSpacing(16);
    frameLayout->addLayout(body, 1);

    tree = new QTreeWidget(m_frame);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setAccessibleName(tr("Templates and demo projects"));
    tree->setMaximumWidth(150);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    body->addWidget(tree);

    auto *right = new QVBoxLayout;
    // Until a template is chosen the right side would be blank; say what to do there.
    m_hint = new QLabel(tr("Choose a template on the left to see its parts and word goals, "
                           "or open a demo project to look around."), m_frame);
    m_hint->setObjectName(QStringLiteral("lblHint"));
    m_hint->setWordWrap(true);
    m_hint->setStyleSheet(QStringLiteral("color: %1;").arg(appearance::readableOn(QColor(style::textLight()), QColor(style::window())).name()));
    right->addWidget(m_hint);
    templateLayout = new QGridLayout;
    // The grid columns are: 0 "of", 1 count, 2 name or "words each.", 3 delete button. Column 2
    // takes the spare width.
    templateLayout->setColumnStretch(2, 1);
    right->addLayout(templateLayout);
    right->addStretch(1);
    auto *totals = new QHBoxLayout;
    lblTotal = new QLabel(m_frame);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    totals->addWidget(lblTotal, 1);
    btnAddLevel = new QPushButton(QIcon::fromTheme(u"list-add"_qs), tr("Add level"), m_frame);
    btnAddLevel->setObjectName(QStringLiteral("btnAddLevel"));
    btnAddWC = new QPushButton(QIcon::fromTheme(u"applications-debugging"_qs), tr("Add word count"),
                               m_frame);
    btnAddWC->setObjectName(QStringLiteral("btnAddWC"));
    // Both buttons start disabled; updateTemplateRows enables them once a template is chosen.
    for (QPushButton *button : {btnAddLevel, btnAddWC}) {
        button->setFlat(true);
        button->setEnabled(false);
        totals->addWidget(button);
    }
    right->addLayout(totals);
    body->addLayout(right, 1);

    auto *line = new QFrame(m_frame);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    frameLayout->addWidget(line);
    chkLoadLastProject = new QCheckBox(tr("Next time, automatically open last project"), m_frame);
    chkLoadLastProject->setObjectName(QStringLiteral("chkLoadLastProject"));
    frameLayout->addWidget(chkLoadLastProject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOpen = new QPushButton(QIcon::fromTheme(u"document-open"_qs), tr("Open..."), m_frame);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    btnRecent = new QPushButton(QIcon::fromTheme(u"folder-recent"_qs), tr("Recent"), m_frame);
    btnRecent->setObjectName(QStringLiteral("btnRecent"));
    btnCreate = new QPushButton(QIcon::fromTheme(u"dialog-ok"_qs), tr("Create"), m_frame);
    btnCreate->setObjectName(QStringLiteral("btnCreate"));
    // As the default button, Create is triggered by Enter.
    btnCreate->setDefault(true);
    btnRestoreBackup = new QPushButton(QIcon::fromTheme(u"document-revert"_qs), tr("Restore from backup…"), m_frame);
    btnRestoreBackup->setObjectName(QStringLiteral("btnRestoreBackup"));
    buttons->addWidget(btnRestoreBackup);
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnRecent);
    buttons->addWidget(btnCreate);
    frameLayout->addLayout(buttons);

    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { itemClicked(item); });
    // Only template items are forwarded here, so moving onto a demo with the keyboard does not
    // open it; only a click opens a demo.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { if (item && item->data(0, TemplateIndexRole).isValid()) itemClicked(item); }); // arrow keys choose templates too
    connect(btnAddLevel, &QPushButton::clicked, this, &welcome::addLevel);
    connect(btnAddWC, &QPushButton::clicked, this, &welcome::addWordCount);
    connect(btnOpen, &QPushButton::clicked, this, &welcome::openFile);
    connect(btnRestoreBackup, &QPushButton::clicked, this, &welcome::restoreBackup);
    // A lambda is used so createFile runs with its defaults: no file name (a dialog asks for one)
    // and no overwrite.
    connect(btnCreate, &QPushButton::clicked, this, [this] { createFile(); });
    // Every toggle writes "autoLoad" at once; updateValues blocks this signal while it sets the
    // box from the store.
    connect(chkLoadLastProject, &QCheckBox::toggled, this, [](bool checked) {
        applicationSettings().setValue(QStringLiteral("autoLoad"), checked);
    });
}

void welcome::fillTree()
{
    const QColor background(style::highlightLight());
    const QColor foreground(style::highlightedTextDark());
    // Headers carry only ItemIsEnabled, so they cannot be selected, and itemClicked ignores them
    // because they hold no role data.
    const auto header = [&](const QString &text) {
        auto *item = new QTreeWidgetItem(tree, {text});
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(0, background);
        item->setForeground(0, foreground);
        return item;
    };

    // Fiction comes first, then non-fiction, each keeping the list order of its templates. The
    // index stored on each item is the template's position in m_templates, not its row in the
    // tree.
    for (const auto category : {ProjectTemplate::Category::Fiction, ProjectTemplate::Category::NonFiction}) {
        QTreeWidgetItem *parent = header(projectTemplates::categoryName(category));
        for (int i = 0; i < m_templates->size(); ++i) {
            if (m_templates->at(i).category != category)
                continue;
            auto *item = new QTreeWidgetItem(parent, {m_templates->at(i).name});
            item->setData(0, TemplateIndexRole, i);
        }
    }

    QTreeWidgetItem *demos = header(tr("Demo projects"));
    const QDir folder(shippedProjectsFolder());
    // Only *.plq files lying directly in the shipped folder are listed, sorted by name. If the
    // folder is empty or missing, the demo header has no children.
    const QStringList files = folder.entryList({QStringLiteral("*.plq")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Drops the four characters of ".plq": "Short story.plq" is shown as "Short story".
        auto *item = new QTreeWidgetItem(demos, {file.left(file.size() - 4)});
        item->setData(0, DemoFileRole, file);
        // Long names are cut short in the narrow tree.
        item->setToolTip(0, item->text(0));
    }
    tree->expandAll();
}

// The Create button text is reset first, so it reads "Open …" only while a demo was the last item
// clicked.
void welcome::itemClicked(QTreeWidgetItem *item)
{
    btnCreate->setText(tr("Create"));
    const QVariant templateIndex = item->data(0, TemplateIndexRole);
    if (templateIndex.isValid()) {
        chooseTemplate(templateIndex.toInt());
        return;
    }
    const QString demo = item->data(0, DemoFileRole).toString();
    if (demo.isEmpty())
        return; // a header
    // A demo click also makes the first template current, then hands the demo's full path inside
    // the shipped folder to the host.
    chooseTemplate(0);
    btnCreate->setText(tr("Open %1").arg(demo));
    m_host->loadProject(QDir(shippedProjectsFolder()).filePath(demo));
}

void welcome::chooseTemplate(int index)
{
    // An out-of-range index clears the choice: with three templates, chooseTemplate(5) sets -1 and
    // the hint shows again.
    m_currentTemplate = (index >= 0 && index < m_templates->size()) ? index : -1;
    updateTemplateRows();
}

void welcome::updateTemplateRows()
{
    // takeAt(0) is repeated until the grid is empty, and the unique_ptr deletes each layout item.
    // Hiding makes the old widgets vanish at once, before their deferred deletion.
    while (QLayoutItem *taken = templateLayout->takeAt(0)) {
        const std::unique_ptr<QLayoutItem> item(taken);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater(); // a delete button may be the one being clicked
        }
    }

    m_hint->setVisible(m_currentTemplate < 0);
    if (m_currentTemplate < 0) {
        btnAddLevel->setEnabled(false);
        btnAddWC->setEnabled(false);
        lblTotal->hide();
        return;
    }
    // This reference stays valid here because the list itself is not resized during the rebuild.
    ProjectTemplate &chosen = (*m_templates)[m_currentTemplate];
    bool hasWordGoal = false;
    for (int row = 0; row < chosen.levels.size(); ++row) {
        const TemplateLevel &level = chosen.levels.at(row);
        auto *count = new QSpinBox(m_frame);
        count->setObjectName(u"spinLevel"_qs + QString::number(row));
        count->setRange(0, 999999);
        count->setValue(level.count);
        count->setGroupSeparatorShown(true);
        templateLayout->addWidget(count, row, 1);
        // The lambda captures the row number rather than a level, and rechecks the bounds before
        // writing into the current template.
        connect(count, &QSpinBox::valueChanged, this, [this, row](int value) {
            if (m_currentTemplate >= 0 && row < (*m_templates)[m_currentTemplate].levels.size())
                (*m_templates)[m_currentTemplate].levels[row].count = value;
            updateTotal();
        });
        // A word-goal level shows the fixed "words each." label instead of an editable name. Its
        // presence also shows the total and disables "Add word count", so that button cannot add a
        // second word count while one is shown.
        if (level.wordGoal) {
            hasWordGoal = true;
            templateLayout->addWidget(new QLabel(tr("words each."), m_frame), row, 2);
        } else {
            auto *name = new QLineEdit(level.name, m_frame);
            name->setObjectName(u"txtLevel"_qs + QString::number(row));
            templateLayout->addWidget(name, row, 2);
            // textEdited fires only on user edits, not on the initial text, so building the rows
            // never writes back into the template.
            connect(name, &QLineEdit::textEdited, this, [this, row](const QString &text) {
                if (m_currentTemplate >= 0 && row < (*m_templates)[m_currentTemplate].levels.size())
                    (*m_templates)[m_currentTemplate].levels[row].name = text;
                updateTotal();
            });
        }
        // Row 0 gets neither "of" nor a delete button, so the first level cannot be removed from
        // this grid.
        if (row > 0) {
            templateLayout->addWidget(new QLabel(tr("of"), m_frame), row, 0);
            auto *remove = new QToolButton(m_frame);
            remove->setObjectName(u"btnDeleteLevel"_qs + QString::number(row));
            remove->setIcon(QIcon::fromTheme(u"edit-delete"_qs));
            remove->setAutoRaise(true);
            templateLayout->addWidget(remove, row, 3);
            connect(remove, &QToolButton::clicked, this, [this, row] { deleteLevel(row); });
        }
    }
    // "Add word count" needs at least one level and no word-goal level yet.
    btnAddWC->setEnabled(!chosen.levels.isEmpty() && !hasWordGoal);
    btnAddLevel->setEnabled(true);
    lblTotal->setVisible(hasWordGoal);
    updateTotal();
}

// Empty with no template chosen; otherwise the text comes from projectTemplates for the current,
// possibly edited, template.
QString welcome::totalText() const
{
    if (m_currentTemplate < 0)
        return {};
    return projectTemplates::totalText(m_templates->at(m_currentTemplate));
}

void welcome::updateTotal()
{
    lblTotal->setText(totalText());
}

// This and the next two actions change the current template in m_templates and then rebuild the
// whole grid. Each does nothing when no template is chosen.
void welcome::addLevel()
{
    if (m_currentTemplate < 0)
        return;
    (*m_templates)[m_currentTemplate].addLevel();
    updateTemplateRows();
}

void welcome::addWordCount()
{
    if (m_currentTemplate < 0)
        return;
    (*m_templates)[m_currentTemplate].addWordCount();
    updateTemplateRows();
}

// row is the grid row, which is also the index into the template's levels.
void welcome::deleteLevel(int row)
{
    if (m_currentTemplate < 0)
        return;
    (*m_templates)[m_currentTemplate].removeLevel(row);
    updateTemplateRows();
}

// Projects and files -------------------------------------------------------------------------

QString welcome::lastAccessedDirectory() const
{
    // Falls back to "." when nothing is stored, and logs only when a real folder was remembered.
    const QString folder =
        applicationSettings().value(QStringLiteral("lastAccessedDirectory"), QStringLiteral(".")).toString();
    if (folder != QLatin1String("."))
        qCInfo(lcWelcome).noquote() << QStringLiteral("Last accessed directory \"%1\" loaded.").arg(folder);
    return folder;
}

void welcome::setLastAccessedDirectory(const QString &file)
{
    // Stores the folder of the file, not the file itself: "/projects/novel.plq" stores
    // "/projects".
    applicationSettings().setValue(QStringLiteral("lastAccessedDirectory"),
                                   QFileInfo(file).absolutePath());
}

void welcome::appendToRecentFiles(const QString &path)
{
    // Moves the path to the front without duplicates and keeps the ten newest. For example, [a, b,
    // c] plus b gives [b, a, c].
    QSettings app = applicationSettings();
    QStringList recent = app.value(QStringLiteral("recentFiles")).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    app.setValue(QStringLiteral("recentFiles"), recent.mid(0, 10));
}

std::pair<bool, QString> welcome::getAutoLoadValues()
{
    QSettings app = applicationSettings();
    const bool autoLoad = app.value(QStringLiteral("autoLoad"), false).toBool();
    QString last;
    // "lastProject" is read only while auto-load is on; otherwise the path returned is empty.
    if (autoLoad && app.contains(QStringLiteral("lastProject")))
        last = app.value(QStringLiteral("lastProject")).toString();
    return {autoLoad, last};
}

void welcome::updateValues()
{
    QSettings app = applicationSettings();
    {
        // The blocker keeps the toggled handler from writing "autoLoad" back while the box is set
        // from the store.
        const QSignalBlocker blocker(chkLoadLastProject);
        chkLoadLastProject->setChecked(app.value(QStringLiteral("autoLoad"), false).toBool());
    }
    QMenu *menu = m_host->menuRecents();
    menu->setIcon(QIcon::fromTheme(QStringLiteral("folder-recent")));
    // The menu is rebuilt only when a recent list is stored, and entries whose files no longer
    // exist are skipped. The Recent button stays enabled only if the menu ends up with entries.
    if (app.contains(QStringLiteral("recentFiles"))) {
        menu->clear(); // the entries belong to the menu and go with their connections
        const QStringList recent = app.value(QStringLiteral("recentFiles")).toStringList();
        for (const QString &path : recent) {
            if (!QFileInfo::exists(path))
                continue;
            QAction *action = menu->addAction(QFileInfo(path).fileName());
            action->setData(path);
            action->setStatusTip(path);
            // Each entry captures its own path by value.
            connect(action, &QAction::triggered, this, [this, path] { loadRecentFile(path); });
        }
        btnRecent->setMenu(menu);
    }
    btnRecent->setEnabled(!menu->isEmpty());
}

void welcome::loadRecentFile(const QString &path)
{
    // The path moves to the front of the recent list before the host is asked to close; a
    // cancelled close stops before anything is loaded.
    appendToRecentFiles(path);
    if (!m_host->closeProject())
        return;
    m_host->loadProject(path);
}

void welcome::openFile()
{
    const QString file = dialogProvider().getOpenFileName(
        this, tr("Open project"), lastAccessedDirectory(),
        tr("Pellucidan project (*.plq);;All files (*)"));
    if (file.isEmpty())
        return;
    // An opened file is used exactly as chosen; no suffix is added, unlike with save and create.
    setLastAccessedDirectory(file);
    appendToRecentFiles(file);
    m_host->loadProject(file);
}

void welcome::saveAsFile()
{
    QString file = askProjectSavePath(this, tr("Save project as..."), lastAccessedDirectory());
    if (file.isEmpty())
        return;
    setLastAccessedDirectory(file);
    // After a successful save, the window title is the file name without ".plq": "Saga.plq" gives
    // "Saga". The chop(4) relies on withSuffix having added the suffix.
    file = withSuffix(file);
    // A failed save leaves the project where and as it was.
    if (!m_host->saveDatas(file))
        return;
    appendToRecentFiles(file);
    QString name = QFileInfo(file).fileName();
    name.chop(4);
    m_host->setProjectTitle(name);
}

// A given filename skips the dialog, and overwrite skips the confirmation.
void welcome::createFile(const QString &filename, bool overwrite)
{
    QString file = filename;
    if (file.isEmpty()) {
        file = askProjectSavePath(this, tr("Create New Project"), lastAccessedDirectory());
        if (file.isEmpty())
            return;
    }
    setLastAccessedDirectory(file);
    file = withSuffix(file);
    // The warning defaults to Cancel, so anything but an explicit Ok keeps the existing file.
    if (QFileInfo::exists(file) && !overwrite) {
        const auto answer = dialogProvider().warning(
            this, tr("Warning"), tr("Overwrite existing project %1 ?").arg(file),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
    }
    appendToRecentFiles(file);
    // The host's models must be filled from the template before loadProject is called with
    // loadFromFile false, because the host then takes those models as built instead of reading the
    // file.
    loadDefaultDatas();
    m_host->loadProject(file, false);
}

void welcome::restoreBackup()
{
    const QString backup = dialogProvider().getOpenFileName(this, tr("Restore from backup"),
                                                            projectBackup::backupRoot(),
                                                            tr("Project backups (*.zip);;All files (*)"));
    if (backup.isEmpty())
        return;
    QString file = askProjectSavePath(this, tr("Save restored project as..."), lastAccessedDirectory());
    if (file.isEmpty())
        return;
    setLastAccessedDirectory(file);
    file = withSuffix(file);
    // A restore makes a new project; it never replaces one, not even the backup's own original.
    for (const QString &path : {file, projectFolderForMarker(file)}) {
        if (QFileInfo::exists(path)) {
            dialogProvider().critical(this, tr("Restore from backup"),
                                      tr("%1 already exists. Choose a new name for the restored project.")
                                          .arg(path.toHtmlEscaped()));
            return;
        }
    }
    if (!m_host->closeProject())
        return;
    // Recents and loading use the path the restore reports, not the name the writer typed.
    const projectBackup::RestoreResult restored = projectBackup::restoreBackup(backup, file);
    if (!restored.ok) {
        qCWarning(lcWelcome).noquote() << "Cannot restore" << backup << ":" << restored.error;
        // The error text is HTML-escaped before it is shown in the dialog.
        dialogProvider().critical(this, tr("Restore from backup"), restored.error.toHtmlEscaped());
        return;
    }
    appendToRecentFiles(restored.path);
    m_host->loadProject(restored.path);
}

// The models are emptied first, then filled from the chosen template, or from none when it is -1.
// The palette's Base and Text colours are passed as names such as "#ffffff".
void welcome::loadDefaultDatas()
{
    m_host->loadEmptyDatas();
    const QPalette palette = QApplication::palette();
    const ProjectTemplate *chosen = m_currentTemplate >= 0 ? &m_templates->at(m_currentTemplate) : nullptr;
    projectTemplates::loadDefaultDatas(*m_host->project(), chosen, palette.color(QPalette::Base).name(),
                                       palette.color(QPalette::Text).name());
}

// Only shows the application asks for start pageShown; spontaneous ones from the window system do
// not. The zero-delay timer runs it from the event loop, and the isVisible check skips it if the
// page was hidden meanwhile.
void welcome::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Opening swaps the page away; do it once the show has finished.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                pageShown();
        });
}

void welcome::pageShown()
{
    // A command-line project is handed over once and takes precedence over auto-load. Only that
    // path is added to the recent list; the auto-loaded one is not.
    const QString commandLine = m_host->takeProjectToOpen();
    if (!commandLine.isEmpty()) {
        appendToRecentFiles(commandLine);
        m_host->loadProject(commandLine);
        return;
    }
    const auto [autoLoad, last] = getAutoLoadValues();
    if (autoLoad && !last.isEmpty())
        m_host->loadProject(last);
}
