#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

class outlineModel;

// Word and phrase frequencies over the texts of a project. The counts work on a copy of the
// texts, so they can run on a worker thread while the writer goes on typing.
namespace frequency {

struct Row
{
    QString text;
    int count = 0;
    bool operator==(const Row &other) const = default;
};

// How a running count reports and is stopped; progress gets (steps done, steps in all).
struct Control
{
    std::function<void(qsizetype done, qsizetype total)> progress;
    const std::atomic_bool *cancel = nullptr;
};

// The text of every outline item, folders included, depth-first from the root, each item
// before its children. Reads the model: call it on the model's thread.
QStringList outlineTexts(const outlineModel *model);

// The runs of word characters (letters, digits, marks, connectors such as "_") and straight
// apostrophes, in order.
QStringList tokens(const QString &text);

// One row per distinct lower-case word at least minSize characters long and not among the
// comma-separated exclusions, by decreasing count, ties in order of first appearance. None
// when cancelled.
std::optional<QList<Row>> countWords(const QStringList &texts, int minSize, const QString &exclude,
                                     const Control &control = {});

// One row per run of from..to consecutive tokens (case kept) of one text that occurs more than
// once, by decreasing count; ties in order of first appearance, where within a text the runs
// of a shorter length come first. A run never spans two texts. None when cancelled.
std::optional<QList<Row>> countPhrases(const QStringList &texts, int from, int to,
                                       const Control &control = {});

} // namespace frequency
