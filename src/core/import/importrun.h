#pragma once

#include <QList>
#include <QString>

class abstractImporter;
class outlineItem;
class outlineModel;

// The choices every importer shares (the general part of the settings).
struct GeneralImportSettings
{
    QString importUnderID = QStringLiteral("0"); // the folder the import goes under; "0" the root
    bool topLevelFolder = false;                  // everything in a new folder named after the input
    bool splitScenes = false;
    QString splitMark;                            // meaningful when splitScenes
    bool trimLongTitles = false;

    // The mark typed in the field: empty gives the placeholder "\n---\n"; the two-character
    // sequences "\n" and "\t" become a line feed and a tab.
    static QString splitMarkFromField(const QString &field);
};

struct ImportRunResult
{
    bool ok = false;
    QString errorTitle;
    QString error;
    QString detail;
    QList<outlineItem *> items; // every created item, in creation order (parents first)
};

// Reads the input with the importer and, only when that succeeded, adds the items to `model`
// under the chosen folder in one insertion. A failure leaves the model exactly as it was.
ImportRunResult runImport(outlineModel *model, abstractImporter &importer, const QString &path,
                          const GeneralImportSettings &settings);

// Titles longer than 32 characters are cut to their first 32.
QString trimmedImportTitle(const QString &title);
