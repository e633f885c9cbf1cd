#pragma once

// The generated book the search and replace benchmarks share: 40 folders of 50 texts of 500
// words (2,000 texts, 1,000,000 words) drawn from a few thousand made-up words with a skewed
// distribution, so words and phrases repeat as in prose.
#include "searchfixture.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cmath>

namespace benchproject {

// A few thousand made-up words, a seventh of them capitalised.
inline QStringList vocabulary()
{
    QStringList words;
    QRandomGenerator random(7);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzéè'");
    for (int i = 0; i < 5000; ++i) {
        QString word;
        const int size = 2 + int(random.bounded(8));
        for (int c = 0; c < size; ++c)
            word += letters.at(int(random.bounded(letters.size() - (c == 0 ? 3 : 0))));
        words.append(i % 7 == 0 ? word.at(0).toUpper() + word.mid(1) : word);
    }
    return words;
}

// Prose drawn from the words; low indexes (common words) come up far more often.
inline QString prose(QRandomGenerator &random, const QStringList &words, int count)
{
    QString text;
    text.reserve(count * 8);
    for (int i = 0; i < count; ++i) {
        text += words.at(int(std::pow(random.generateDouble(), 3.0) * (words.size() - 1)));
        text += (i % 15 == 14) ? QStringLiteral(".\n\n") : QStringLiteral(" ");
    }
    return text;
}

// The search fixture plus the generated chapters; returns how many texts hold `probe`.
inline int build(Project &project, const QString &probe = {})
{
    searchfixture::build(project);
    const QStringList words = vocabulary();
    QRandomGenerator random(42);
    outlineItem *root = project.mdlOutline()->rootItem();
    int holding = 0;
    for (int f = 0; f < 40; ++f) {
        outlineItem *folder = searchfixture::addItem(root, QStringLiteral("Chapter %1").arg(f + 1), QStringLiteral("folder"));
        for (int t = 0; t < 50; ++t) {
            outlineItem *text = searchfixture::addItem(folder, QStringLiteral("Scene %1").arg(t + 1), QStringLiteral("md"));
            const QString body = prose(random, words, 500);
            holding += !probe.isEmpty() && body.contains(probe) ? 1 : 0;
            text->setData(Enums::Outline::text, body);
        }
    }
    return holding;
}

} // namespace benchproject
