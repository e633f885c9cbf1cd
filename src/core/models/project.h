#pragma once

#include "core/app/filestamp.h"
#include "core/stats/writingtracker.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QStandardItemModel;
class QUndoStack;
class TextDocumentRegistry;
class characterModel;
class plotModel;
class outlineModel;
class worldModel;

// The writer's answer when a save finds files of the project changed by another program.
enum class OutsideChangeAnswer {
    Cancel,    // save nothing
    KeepDisk,  // take the version on disk into the project, drop ours
    Overwrite, // replace the files with our version
    SaveCopy,  // keep the version on disk and write ours to a copy beside each file
};

// The open project: its seven models, its path and the storage's save cache.
class Project : public QObject
{
    Q_OBJECT

public:
    // Creates the seven empty models in this order: mdlFlatData, mdlCharacter, mdlLabels,
    // mdlStatus, mdlPlots, mdlOutline, mdlWorld.
    explicit Project(QObject *parent = nullptr);
    ~Project() override;

    QStandardItemModel *mdlFlatData() const { return m_flatData; }
    characterModel *mdlCharacter() const { return m_character; }
    QStandardItemModel *mdlLabels() const { return m_labels; }
    QStandardItemModel *mdlStatus() const { return m_status; }
    plotModel *mdlPlots() const { return m_plots; }
    outlineModel *mdlOutline() const { return m_outline; }
    worldModel *mdlWorld() const { return m_world; }
    QList<QAbstractItemModel *> models() const;

    // The project's undo history of outline and project-wide edits (merge, move, replace…);
    // it lives and dies with the models its commands refer to. Typing undoes in its document.
    QUndoStack *undoStack() const { return m_undoStack; }
    // The shared documents of the texts open in views.
    TextDocumentRegistry *documents() const { return m_documents; }

    // Asked by a save that finds files not belonging to the project where it must write
    // (full paths); true moves them aside, false (or no question) saves nothing.
    using ClashQuestion = std::function<bool(const QStringList &files)>;
    void setClashQuestion(ClashQuestion question) { m_clashQuestion = std::move(question); }
    const ClashQuestion &clashQuestion() const { return m_clashQuestion; }

    // Asked by a save that would overwrite or remove files (full paths) another program changed
    // since they were read or written; without a question the save refuses.
    using OutsideChangeQuestion = std::function<OutsideChangeAnswer(const QStringList &files)>;
    void setOutsideChangeQuestion(OutsideChangeQuestion question) { m_outsideChangeQuestion = std::move(question); }
    const OutsideChangeQuestion &outsideChangeQuestion() const { return m_outsideChangeQuestion; }

    QString path() const { return m_path; }
    void setPath(const QString &markerPath) { m_path = markerPath; }
    // Member path -> content last written or read (folder form).
    QHash<QString, QByteArray> &saveCache() { return m_saveCache; }
    // Member path -> size and time of the file when it was read or written, to notice changes
    // made by other programs before a save overwrites them.
    QHash<QString, FileStamp> &diskStamps() { return m_diskStamps; }
    // Entries of an archive project that are not members, written back unchanged.
    QList<QPair<QString, QByteArray>> &archiveExtras() { return m_archiveExtras; }
    // Items of revisions.xml whose files were not loaded (skipped), by ID: the XML element of
    // each, with its revisions, written back unchanged so that their history is never dropped.
    QList<QPair<QString, QByteArray>> &unloadedRevisions() { return m_unloadedRevisions; }
    // Words and minutes of writing per day, recorded by every save (core/stats/projecthistory.h).
    WritingTracker &writingTracker() { return m_writingTracker; }
    const WritingTracker &writingTracker() const { return m_writingTracker; }

Q_SIGNALS:
    // Any change of any of the seven models: values, rows inserted, removed or moved, resets
    // and layout changes. Everything that must follow "the project changed" listens here.
    void modified();

private:
    QStandardItemModel *m_flatData = nullptr;
    characterModel *m_character = nullptr;
    QStandardItemModel *m_labels = nullptr;
    QStandardItemModel *m_status = nullptr;
    plotModel *m_plots = nullptr;
    outlineModel *m_outline = nullptr;
    worldModel *m_world = nullptr;
    QUndoStack *m_undoStack = nullptr;
    TextDocumentRegistry *m_documents = nullptr;
    QString m_path;
    QHash<QString, QByteArray> m_saveCache;
    QHash<QString, FileStamp> m_diskStamps;
    QList<QPair<QString, QByteArray>> m_archiveExtras;
    QList<QPair<QString, QByteArray>> m_unloadedRevisions;
    WritingTracker m_writingTracker;
    ClashQuestion m_clashQuestion;
    OutsideChangeQuestion m_outsideChangeQuestion;
};
