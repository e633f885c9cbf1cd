/*
 * Connects the main window to crash-recovery journals and to conflict copies left by sync
 * services. When a project opens, a deferred offerRecovery scans earlier journals and turns them
 * into changes against the loaded project. The writer can then recover, discard or keep them, and
 * recovered journals are only removed by the next save. The conflicts bar counts the copies beside
 * the project, refreshed on open, save and watcher changes, and its review request walks through
 * them with reviewConflict. m_project holds the path these actions belong to, and it is checked
 * against the window's current project after the deferred call and after modal dialogs.
 */
#include "ui/mainwindow/projectrecovery.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/storage/conflictcopies.h"
#include "core/storage/folderstore.h"
#include "core/storage/journalfile.h"
#include "core/storage/journalrecovery.h"
#include "core/storage/projectsession.h"
#include "core/storage/projectwatcher.h"
#include "core/storage/recoveryjournal.h"
#include "ui/common/uifunctions.h"
#include "ui/mainwindow/conflictsbar.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/recoveryview.h"
#include "ui/metadata/comparisonview.h"
#include "ui/common/dialogprovider.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTimer>

Q_LOGGING_CATEGORY(lcProjectRecovery, "pellucidan.ui.mainwindow.projectrecovery")

namespace {

// Files other than texts are shown whole in the comparison; larger ones are not members.
constexpr qint64 maxShownBytes = 8 * 1024 * 1024;

// Returns an empty string both when the file cannot be opened and when it exceeds maxShownBytes,
// so that side of the comparison is simply empty; otherwise the whole file is read as UTF-8.
QString readShown(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxShownBytes)
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The bar gets the window as parent but reaches the project page only through attachToPage.
// Journal write failures are reported only through statusMessage, never in a dialog.
ProjectRecovery::ProjectRecovery(MainWindow *window)
    : QObject(window), m_window(window), m_bar(new ConflictsBar(window))
{
    connect(m_bar, &ConflictsBar::reviewRequested, this, &ProjectRecovery::reviewConflicts);
    connect(window, &MainWindow::projectSaved, this, &ProjectRecovery::projectSaved);
    connect(window->projectWatcher(), &ProjectWatcher::changed, this, &ProjectRecovery::refreshConflicts);
    connect(window->session()->journal(), &RecoveryJournal::writeFailed, this, [](const QString &error) {
        statusMessage(tr("Crash recovery: %1").arg(error), 8000, 3);
    });
}

void ProjectRecovery::attachToPage(QWidget *page)
{
    // Only a page whose layout is a box layout gets the bar, inserted first so it sits above the
    // page's other widgets. With any other layout the bar stays unplaced.
    if (auto *layout = qobject_cast<QBoxLayout *>(page->layout()))
        layout->insertWidget(0, m_bar);
}

void ProjectRecovery::projectOpened()
{
    m_project = m_window->currentProject();
    // Journals recovered for an earlier project must not be removed by a save of this one.
    m_recoveredJournals.clear();
    // Read-only windows get no offer, so journalsChecked is not emitted for this opening.
    if (!m_window->isReadOnly()) {
        const QString project = m_project;
        // The offer waits for the event loop. The captured path lets it be dropped if another
        // project was opened, or this one closed, before it runs.
        QTimer::singleShot(0, this, [this, project] {
            if (m_project == project && m_window->currentProject() == project)
                offerRecovery();
        });
    }
    refreshConflicts();
}

void ProjectRecovery::projectClosing()
{
    m_project.clear();
    m_recoveredJournals.clear();
    m_bar->setCount(0);
}

void ProjectRecovery::projectSaved()
{
    // Saved under a new name: the copies and journals of the old place are no longer ours.
    m_project = m_window->currentProject();
    // The recovered changes are now in the saved files, so the journals they came from can be
    // deleted.
    if (!m_recoveredJournals.isEmpty()) {
        journalRecovery::remove(m_recoveredJournals);
        m_recoveredJournals.clear();
    }
    refreshConflicts();
}

void ProjectRecovery::offerRecovery()
{
    // Emitted on every return path, including the early ones for no offered journals and for
    // journals with nothing to offer.
    const auto checked = qScopeGuard([this] { Q_EMIT journalsChecked(); });
    const journalRecovery::Scan scan = journalRecovery::scan(m_project, QString(), m_window->session()->journal()->path());
    const QStringList offered = scan.offeredPaths();
    if (offered.isEmpty())
        return;
    Project &project = *m_window->project();
    const QList<journalRecovery::Change> changes = journalRecovery::changesFor(project, scan);
    // When changesFor finds nothing the project lacks, the offered journals are deleted without
    // asking the writer.
    if (changes.isEmpty()) {
        qCInfo(lcProjectRecovery).noquote() << "The recovery journal holds nothing the project's files lack; removing"
                                            << offered.join(QStringLiteral(", "));
        journalRecovery::remove(offered);
        return;
    }
    // The message counts distinct items, not changes: changes to the title and text of item A plus
    // the notes of item B give 2.
    QStringList items;
    for (const journalRecovery::Change &change : changes) {
        if (!items.contains(change.id))
            items.append(change.id);
    }
    QString text = QStringLiteral("<p><b>")
        + tr("Pellucidan was not closed properly. Changes to %n item(s) were kept in the recovery journal but are "
             "not in the project's files.", nullptr, int(items.size()))
        + QStringLiteral("</b></p><p>")
        + tr("Recover them into the project, discard them, or decide later (the journal is kept).")
        + QStringLiteral("</p>");
    bool damaged = false;
    // Only offered journals with recorded damage add the warning paragraph.
    for (const journalRecovery::JournalReport &journal : scan.journals)
        damaged = damaged || (journal.status == journalRecovery::JournalReport::Offered && !journal.contents.damage.isEmpty());
    if (damaged)
        text += QStringLiteral("<p>") + tr("Part of the journal was damaged: what follows the damage could not be read.")
            + QStringLiteral("</p>");
    const int chosen = dialogProvider().chooseWithView(m_window, tr("Recover unsaved changes"), text,
                                                       new RecoveryView(changes), {tr("Recover"), tr("Discard"), tr("Later")}, 0);
    // The dialog is modal, so the window may have switched projects meanwhile; then nothing is
    // applied, removed or held.
    if (m_window->currentProject() != m_project)
        return;
    if (chosen == 0) {
        const int applied = journalRecovery::apply(*m_window->project(), changes);
        // The journals are kept until projectSaved, so a crash before the next save can still
        // recover the same changes.
        m_recoveredJournals.append(offered);
        qCInfo(lcProjectRecovery).noquote() << "Recovered" << applied << "fields from" << offered.join(QStringLiteral(", "));
        statusMessage(tr("Recovered %n change(s) from the recovery journal.", nullptr, applied), 5000, 1);
    } else if (chosen == 1) {
        journalRecovery::remove(offered);
        qCInfo(lcProjectRecovery).noquote() << "Discarded the recovery journals" << offered.join(QStringLiteral(", "));
    } else {
        journalRecovery::hold(offered);
        qCInfo(lcProjectRecovery).noquote() << "Kept the recovery journals for later:" << offered.join(QStringLiteral(", "));
    }
}

void ProjectRecovery::refreshConflicts()
{
    if (m_project.isEmpty() || m_window->currentProject() != m_project) {
        m_bar->setCount(0);
        return;
    }
    m_bar->setCount(int(conflictCopies::find(m_project).size()));
}

void ProjectRecovery::reviewConflicts()
{
    // The copies are listed once, and the bar's count is only refreshed after the loop ends.
    const QList<ConflictCopy> copies = conflictCopies::find(m_project);
    for (const ConflictCopy &copy : copies) {
        // Stops at the first copy that is put off or fails, leaving the rest for a later review.
        if (!reviewConflict(copy))
            break;
    }
    refreshConflicts();
}

bool ProjectRecovery::reviewConflict(const ConflictCopy &copy)
{
    if (m_project.isEmpty())
        return false;
    Project &project = *m_window->project();
    const QString folder = projectFolderForMarker(m_project);
    const QString title = tr("Conflict copy of %1").arg(copy.member);
    const QString text = QStringLiteral("<p><b>")
        + tr("A sync service left %1 beside %2: another computer changed the file at the same time.")
              .arg(copy.copy.toHtmlEscaped(), copy.member.toHtmlEscaped())
        + QStringLiteral("</b></p><p>")
        + tr("Whatever you choose, the copy is then moved to the project's backups folder.") + QStringLiteral("</p>");

    // Files that are not texts cannot be merged. The view shows both whole files, the only choices
    // are Keep ours and Later, and Later is the default.
    if (!conflictCopies::isTextCopy(copy)) {
        auto *view = new ComparisonView(tr("Ours: %1").arg(copy.member), readShown(folder + u'/' + copy.member),
                                        tr("Theirs: %1").arg(copy.copy), readShown(folder + u'/' + copy.copy));
        const int chosen = dialogProvider().chooseWithView(m_window, title, text, view, {tr("Keep ours"), tr("Later")}, 1);
        if (chosen != 0)
            return false;
        QString error;
        // An empty returned path means the move failed and error holds the reason; the copy stays
        // where it is and the review loop stops.
        if (conflictCopies::moveToBackups(m_project, copy, QString(), &error).isEmpty()) {
            dialogProvider().critical(m_window, title, error);
            return false;
        }
        return true;
    }

    const conflictCopies::TheirVersion theirs = conflictCopies::readTheirs(m_project, copy);
    if (!theirs.ok) {
        dialogProvider().critical(m_window, title, theirs.error);
        return false;
    }
    // An empty ID, or one the outline does not know, gives an empty "ours" side labelled as no
    // such text.
    const QString ours = conflictCopies::ourItemID(project, copy, theirs);
    const outlineItem *item = ours.isEmpty() ? nullptr : project.mdlOutline()->getItemByID(ours);
    auto *view = new ComparisonView(item ? tr("Ours: %1").arg(item->title()) : tr("Ours: (no such text)"),
                                    item ? item->text() : QString(), tr("Theirs: %1").arg(copy.copy), theirs.text);
    const QStringList answers = {tr("Keep ours"), tr("Take theirs"), tr("Take theirs as a new text"), tr("Later")};
    const int chosen = dialogProvider().chooseWithView(m_window, title, text, view, answers, 0);
    // Index 3 is Later. A negative answer, or a project switched while the dialog was open, is
    // treated the same way and leaves the copy in place.
    if (chosen < 0 || chosen > 2 || m_window->currentProject() != m_project)
        return false;
    const conflictCopies::Resolution resolution = chosen == 0 ? conflictCopies::Resolution::KeepOurs
        : chosen == 1                                         ? conflictCopies::Resolution::TakeTheirs
                                                              : conflictCopies::Resolution::TheirsAsNew;
    const conflictCopies::ResolveResult result = conflictCopies::resolve(project, m_project, copy, resolution);
    if (!result.ok) {
        dialogProvider().critical(m_window, title, result.error);
        return false;
    }
    statusMessage(tr("The conflict copy %1 was moved to %2.").arg(copy.copy, QDir::toNativeSeparators(result.movedTo)), 5000, 1);
    return true;
}
