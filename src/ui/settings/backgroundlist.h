#pragma once

#include <QString>

#include <optional>

class QComboBox;
class QWidget;

// The list of background images shown by the index cards' and the themes' "Image:" choices:
// "none" first, the images of the installation and of the writable data folder, then "add".
namespace backgroundList {

// Rebuilds the combo and selects the image of that file name (the first entry when empty).
void fill(QComboBox *combo, const QString &current);
// The file name the entry stands for (empty for none); for the last entry, asks for an image
// and copies it into the writable backgrounds folder. None when cancelled or failed (already
// reported to the writer).
std::optional<QString> choose(QComboBox *combo, int index, QWidget *parent);
// Copies the image into the folder under a free name; the new file name, or the error.
struct AddResult
{
    QString fileName;
    QString error;
};
AddResult addImage(const QString &source, const QString &folder);

} // namespace backgroundList
