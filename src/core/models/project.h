#pragma once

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
class characterModel;
class plotModel;
class outlineModel;
class worldModel;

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

    // Asked by a save that finds files not belonging to the project where it must write
    // (full paths); true moves them aside, false (or no question) saves nothing.
    using ClashQuestion = std::function<bool(const QStringList &files)>;
    void setClashQuestion(ClashQuestion question) { m_clashQuestion = std::move(question); }
    const ClashQuestion &clashQuestion() const { return m_clashQuestion; }

    QString path() const { return m_path; }
    void setPath(const QString &markerPath) { m_path = markerPath; }
    // Member path -> content last written or read (folder form).
    QHash<QString, QByteArray> &saveCache() { return m_saveCache; }
    // Entries of an archive project that are not members, written back unchanged.
    QList<QPair<QString, QByteArray>> &archiveExtras() { return m_archiveExtras; }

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
    QString m_path;
    QHash<QString, QByteArray> m_saveCache;
    QList<QPair<QString, QByteArray>> m_archiveExtras;
    ClashQuestion m_clashQuestion;
};
