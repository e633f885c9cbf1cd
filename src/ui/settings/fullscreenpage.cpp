/*
 * Settings page for fullscreen themes: a stacked widget shows either the icon list with New, Edit
 * and Delete, or the theme editor. populate rebuilds the list from themeFiles and reselects the
 * theme stored under "fullScreenTheme". It enables Edit and Delete only for files in the writable
 * themes folder. Picking a theme stores its base name and emits changed. Edit switches to page 1,
 * and the editor's finished signal switches back, refilling the list only when changes were
 * applied.
 */
#include "ui/settings/fullscreenpage.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"
#include "ui/fullscreen/themes.h"
#include "ui/settings/settingspage.h"
#include "ui/settings/themeeditor.h"
#include "ui/common/dialogprovider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QString themesFolder()
{
    return writablePath(QStringLiteral("resources/themes"));
}

// The theme's picture: a photo with its name beside it, else a drawn preview, on white.
QIcon thumbnail(const QString &file, const QRect &screen)
{
    // The canvas matches the list's 200x120 icon size.
    QPixmap canvas(200, 120);
    canvas.fill(Qt::white);
    // The photo is the theme file's name with ".jpg" in the same folder: "dark.theme" looks for
    // "dark.jpg".
    const QString photo = QFileInfo(file).dir().filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".jpg"));
    QPixmap picture;
    if (QFileInfo::exists(photo))
        picture = QPixmap(photo).scaled(canvas.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A missing or unreadable photo falls back to the drawn preview.
    if (picture.isNull())
        picture = createThemePreview(file, screen);
    QPainter painter(&canvas);
    // Centred on the canvas: a 200x100 picture is drawn at (0,10).
    painter.drawPixmap((canvas.width() - picture.width()) / 2, (canvas.height() - picture.height()) / 2, picture);
    return QIcon(canvas);
}
} // namespace

FullscreenPage::FullscreenPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settingsPage::titleLabel(tr("Fullscreen"), this));
    stkThemes = new QStackedWidget(this);
    layout->addWidget(stkThemes, 1);

    auto *listPage = new QWidget(stkThemes);
    auto *listLayout = new QVBoxLayout(listPage);
    lstThemes = new QListWidget(listPage);
    lstThemes->setAccessibleName(tr("Themes"));
    lstThemes->setViewMode(QListView::IconMode);
    lstThemes->setIconSize(QSize(200, 120));
    lstThemes->setResizeMode(QListView::Adjust);
    lstThemes->setMovement(QListView::Static);
    lstThemes->setWordWrap(true);
    listLayout->addWidget(lstThemes);
    auto *buttons = new QHBoxLayout;
    btnThemeAdd = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), tr("New"), listPage);
    btnThemeEdit = new QPushButton(QIcon::fromTheme(QStringLiteral("document-edit")), tr("Edit"), listPage);
    btnThemeRemove = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")), tr("Delete"), listPage);
    buttons->addWidget(btnThemeAdd);
    buttons->addWidget(btnThemeEdit);
    buttons->addWidget(btnThemeRemove);
    buttons->addStretch();
    listLayout->addLayout(buttons);
    stkThemes->addWidget(listPage);

    themeEditor = new ThemeEditor(stkThemes);
    stkThemes->addWidget(themeEditor);

    connect(lstThemes, &QListWidget::currentItemChanged, this, &FullscreenPage::themeSelected);
    connect(btnThemeAdd, &QPushButton::clicked, this, &FullscreenPage::newTheme);
    connect(btnThemeEdit, &QPushButton::clicked, this, &FullscreenPage::editTheme);
    connect(btnThemeRemove, &QPushButton::clicked, this, &FullscreenPage::removeTheme);
    connect(themeEditor, &ThemeEditor::finished, this, [this](bool applied) {
        if (applied)
            populate();
        // Either way the page returns to the theme list.
        stkThemes->setCurrentIndex(0);
    });
    populate();
}

bool FullscreenPage::isWritable(const QString &file) const
{
    // Only the writer's own folder is ours to change; the installed themes are read-only.
    const QString folder = QDir(themesFolder()).canonicalPath();
    // Compares the canonical path of the file's folder with the canonical writable folder, so
    // symlinks do not matter. If that folder does not exist its canonical path is empty, and no
    // theme counts as writable.
    return !folder.isEmpty() && QFileInfo(QFileInfo(file).canonicalPath()).canonicalFilePath() == folder;
}

void FullscreenPage::populate()
{
    // With signals blocked, clearing and reselecting do not run themeSelected, which would save
    // the setting and emit changed. That is why the buttons are set by hand at the end.
    const QSignalBlocker blocker(lstThemes);
    lstThemes->clear();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without any screen, previews are drawn for a 1920x1080 screen.
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const QString stored = settings().value(QStringLiteral("fullScreenTheme")).toString();
    QListWidgetItem *chosen = nullptr;
    for (const QString &file : themeFiles()) {
        auto *item = new QListWidgetItem(thumbnail(file, screenRect), getThemeName(file), lstThemes);
        item->setData(Qt::UserRole, file);
        item->setToolTip(isWritable(file) ? getThemeName(file) : getThemeName(file) + tr(" (read-only)"));
        // The stored base name is matched as a substring: "dark" also matches "darker.theme". The
        // last match in themeFiles order wins.
        if (!stored.isEmpty() && QFileInfo(file).fileName().contains(stored))
            chosen = item;
    }
    if (!chosen && lstThemes->count() > 0)
        chosen = lstThemes->item(lstThemes->count() - 1);
    if (chosen)
        lstThemes->setCurrentItem(chosen);
    const bool writable = isWritable(selectedFile());
    btnThemeEdit->setEnabled(writable);
    btnThemeRemove->setEnabled(writable);
}

QString FullscreenPage::selectedFile() const
{
    const QListWidgetItem *item = lstThemes->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void FullscreenPage::themeSelected()
{
    const QString file = selectedFile();
    const bool writable = isWritable(file);
    btnThemeEdit->setEnabled(writable);
    btnThemeRemove->setEnabled(writable);
    if (file.isEmpty())
        return;
    // Only the base name is stored, with no folder or suffix; populate finds it again by
    // substring.
    settings().setValue(QStringLiteral("fullScreenTheme"), QFileInfo(file).completeBaseName());
    Q_EMIT changed();
}

QString FullscreenPage::newThemeFile(const QString &folder)
{
    const QString word = tr("newtheme");
    QString name = word + QStringLiteral(".theme");
    // "newtheme.theme" if free, then "newtheme_1.theme", "newtheme_2.theme" and so on, with the
    // word translated.
    for (int n = 1; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = QStringLiteral("%1_%2.theme").arg(word).arg(n);
    return QDir(folder).filePath(name);
}

void FullscreenPage::newTheme()
{
    const QString file = newThemeFile(themesFolder());
    // The new file holds only its name; the list is refilled even when writing failed.
    const ThemeWriteResult written = saveThemeDatas(file, {{QStringLiteral("Name"), tr("New theme")}});
    if (!written.ok)
        dialogProvider().warning(this, tr("Error"), tr("The theme could not be created:\n%1").arg(written.error),
                                 QMessageBox::Ok, QMessageBox::Ok);
    populate();
}

void FullscreenPage::editTheme()
{
    const QString file = selectedFile();
    // Read-only themes are refused here as well as by the disabled button.
    if (!isWritable(file))
        return;
    stkThemes->setCurrentIndex(1);
    themeEditor->edit(file);
}

void FullscreenPage::removeTheme()
{
    const QString file = selectedFile();
    if (!isWritable(file))
        return;
    // A failed delete shows the file's path. The list is refilled either way, selecting the stored
    // theme or else the last one.
    if (!QFile::remove(file))
        dialogProvider().warning(this, tr("Error"), tr("The theme could not be deleted:\n%1").arg(file),
                                 QMessageBox::Ok, QMessageBox::Ok);
    populate();
}
