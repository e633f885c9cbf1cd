/*
 * Fills the background combo box and turns a chosen entry into a file name. fill builds a fixed
 * shape: first an entry for no image, then one entry per image file in the background folders (on
 * a duplicate name the first folder wins), then a last "add" entry with no data. choose depends on
 * that shape. Any entry but the last returns its data, and the last asks for a file and copies it
 * in through addImage.
 */
#include "ui/settings/backgroundlist.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "ui/common/dialogprovider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSettings>

namespace backgroundList {

namespace {
bool isImageName(const QString &name)
{
    // Matches by extension only, ignoring case: "photo.JPG" passes, "photo.gif" does not.
    const QString lower = name.toLower();
    return lower.endsWith(u".jpg") || lower.endsWith(u".png") || lower.endsWith(u".jpeg");
}

// A thumbnail read at a reduced size, so a huge picture never loads whole.
QIcon thumbnail(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // Fits within 128x64 keeping the aspect: 4000x2000 reads as 128x64, 1000x1000 as 64x64. When
    // the size is unknown the image is read whole.
    if (size.isValid())
        reader.setScaledSize(size.scaled(128, 64, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    // A file that cannot be decoded still gets an entry, with an empty icon.
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
} // namespace

void fill(QComboBox *combo, const QString &current)
{
    // Signals are blocked so clearing and refilling do not report index changes.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->setIconSize(QSize(128, 64));
    combo->addItem(QIcon::fromTheme(QStringLiteral("list-remove")), QString(), QString());
    for (const QString &folder : allPaths(QStringLiteral("resources/backgrounds"))) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            if (isImageName(file.fileName()) && combo->findData(file.fileName()) < 0)
                combo->addItem(thumbnail(file.absoluteFilePath()), QString(), file.fileName());
        }
    }
    // The add entry's data is an invalid QVariant, so a lookup by file name never lands on it.
    combo->addItem(QIcon::fromTheme(QStringLiteral("list-add")), QStringLiteral(" "), QVariant());
    int row = 0;
    if (!current.isEmpty()) {
        // current is resolved through findBackground and looked up by its file name; if that
        // fails, by current as given. If neither matches, qMax turns -1 into row 0, the no-image
        // entry.
        const QString found = QFileInfo(findBackground(current)).fileName();
        row = qMax(0, combo->findData(found.isEmpty() ? current : found));
    }
    combo->setCurrentIndex(row);
}

AddResult addImage(const QString &source, const QString &folder)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {QString(), file.errorString()};
    // The bytes are copied unchanged; only the suffix follows the detected format. PNG content
    // gets ".png", anything else ".jpg".
    const QByteArray bytes = file.readAll();
    const QFileInfo info(source);
    const QString base = info.completeBaseName();
    const QString suffix = QImageReader(source).format() == "png" ? QStringLiteral("png") : QStringLiteral("jpg");
    QString name = QStringLiteral("%1.%2").arg(base, suffix);
    // Never overwrite a picture already there: the first free name wins.
    for (int n = 1; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(suffix);
    const WriteResult written = writeFileAtomically(QDir(folder).filePath(name), bytes);
    if (!written.ok)
        return {QString(), written.error};
    return {name, QString()};
}

std::optional<QString> choose(QComboBox *combo, int index, QWidget *parent)
{
    // A negative index, as from an emptied combo, gives none.
    if (index < 0)
        return std::nullopt;
    // Every entry but the last returns its stored name; the no-image entry gives an empty string.
    if (index < combo->count() - 1)
        return combo->itemData(index).toString();

    QSettings app(QStringLiteral("pellucidan"), QStringLiteral("pellucidan"));
    // The dialog opens in the folder stored under "lastAccessedDirectory", or the current
    // directory.
    const QString folder = app.value(QStringLiteral("lastAccessedDirectory"), QStringLiteral(".")).toString();
    const QString path = dialogProvider().getOpenFileName(parent, QCoreApplication::translate("backgroundList", "Open Image"), folder,
                                                          QCoreApplication::translate("backgroundList", "Image files (*.jpg; *.jpeg; *.png)"));
    if (path.isEmpty())
        return std::nullopt;
    // Only what the list shows can be added: a JPEG or PNG picture, whatever its name says.
    QImageReader reader(path);
    // A file the reader cannot read gives an empty format, and so the warning.
    const QByteArray format = reader.canRead() ? reader.format() : QByteArray();
    if (format != "png" && format != "jpeg") {
        dialogProvider().warning(parent, QCoreApplication::translate("backgroundList", "Error"), QCoreApplication::translate("backgroundList", "Unable to load selected file"), QMessageBox::Ok,
                                 QMessageBox::Ok);
        return std::nullopt;
    }
    // The returned name may carry a "_n" suffix and so differ from the picked file's name.
    const AddResult added = addImage(path, writablePath(QStringLiteral("resources/backgrounds")));
    if (!added.error.isEmpty()) {
        dialogProvider().warning(parent, QCoreApplication::translate("backgroundList", "Error"), QCoreApplication::translate("backgroundList", "Unable to add selected image:\n%1").arg(added.error),
                                 QMessageBox::Ok, QMessageBox::Ok);
        return std::nullopt;
    }
    return added.fileName;
}

} // namespace backgroundList
