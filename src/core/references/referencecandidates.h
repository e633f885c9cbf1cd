#pragma once

#include <QChar>
#include <QList>
#include <QString>

class Project;

// Everything of a project a reference can point at, by category in a fixed order: characters,
// texts, plots and world elements. Read afresh from the models on every call.
namespace references {

struct Candidate
{
    QString name;
    QString id;
    QString extra; // importance for characters and plots, the path for texts and world elements
};

struct CandidateCategory
{
    QString title; // translated
    QChar letter;
    QList<Candidate> entries;
};

QList<CandidateCategory> candidates(const Project &project);
// "{letter:id:name}".
QString candidateReference(QChar letter, const Candidate &candidate);

} // namespace references
