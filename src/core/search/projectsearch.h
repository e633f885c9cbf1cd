#pragma once

#include "core/models/searchresult.h"

#include <QList>

class Project;
class QRegularExpression;
class SearchOptions;

// Every match of the expression in the open project: the outline, the characters, the book
// summaries, the world and the plots with their steps, in that order, each model limited to
// the columns its filter enables (a model without columns is not visited).
QList<searchResultModel> searchProject(const Project &project, const QRegularExpression &regex,
                                       const SearchOptions &options);
