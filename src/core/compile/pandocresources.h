#pragma once

#include <QString>
#include <QStringList>

// What pandoc may read besides its input. A project received from someone else must not be able
// to pull the writer's own files into an export: the images of the Markdown text are resolved
// here, those inside the project's folder embedded as data: URIs (so pandoc can run sandboxed,
// reading nothing), any other local file left out with a warning naming it.
namespace pandocResources {

struct Checked
{
    QString text;
    QStringList leftOut; // the references left out, as written in the text
};

// `root`: the folder that holds the project (relative references resolve against it). An image
// is taken only when it resolves (links followed) below root, through no dot-folder, to a
// regular file of at most `limit` bytes.
Checked embedProjectImages(const QString &markdown, const QString &root, qint64 limit = qint64(32) << 20);

} // namespace pandocResources
