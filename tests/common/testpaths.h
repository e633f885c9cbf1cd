#pragma once

// Where a test finds the built programs and the fixtures, found at run time: a path compiled in
// would differ from one clone to the next and make ccache compile every test again.
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringView>

namespace testpaths {

// The build's bin/ folder, where every program and test lands; `tail` appended.
inline QString binDir(QStringView tail = {})
{
    QString path = QCoreApplication::applicationDirPath();
    path += tail;
    return path;
}

// The sources' tests/data, through the link the build makes beside bin/; `tail` appended.
inline QString testData(QStringView tail = {})
{
    static const QString root = QFileInfo(binDir(u"/../tests-data")).canonicalFilePath();
    QString path = root;
    path += tail;
    return path;
}

} // namespace testpaths
