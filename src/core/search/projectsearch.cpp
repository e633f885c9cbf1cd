/*
 * Runs one compiled expression over each searchable model of the project, in the fixed search
 * order, and gathers their matches into a single list. The flat data has no searchable model of
 * its own, so it is wrapped on the stack for the length of the call. A model is visited only when
 * its filter is enabled and has columns. An invalid expression returns an empty list before any
 * model is touched.
 */
#include "core/search/projectsearch.h"

#include "core/models/charactermodel.h"
#include "core/models/flatdatamodelwrapper.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/search/searchoptions.h"

#include <QRegularExpression>

QList<searchResultModel> searchProject(const Project &project, const QRegularExpression &regex,
                                       const SearchOptions &options)
{
    QList<searchResultModel> results;
    if (!regex.isValid())
        return results;
    const flatDataModelWrapper flatData(project.mdlFlatData());
    for (const Enums::Model::Type type : SearchOptions::searchOrder()) {
        const searchableModel *model = nullptr;
        switch (type) {
        case Enums::Model::Outline: model = project.mdlOutline(); break;
        case Enums::Model::Character: model = project.mdlCharacter(); break;
        case Enums::Model::FlatData: model = &flatData; break;
        case Enums::Model::World: model = project.mdlWorld(); break;
        case Enums::Model::Plot: model = project.mdlPlots(); break;
        // PlotStep gets no model here, so the null check below skips it whatever its filter says.
        case Enums::Model::PlotStep: break;
        }
        const QList<int> columns = options.columns(type);
        if (model && !columns.isEmpty())
            results.append(model->searchOccurrences(regex, columns));
    }
    return results;
}
