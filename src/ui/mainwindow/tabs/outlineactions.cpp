#include "ui/mainwindow/tabs/outlineactions.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/common/dialogprovider.h"

#include <QAbstractItemView>
#include <QCoreApplication>

namespace outlineactions {

void addItem(QAbstractItemView *view, outlineModel *model, bool folder)
{
    if (!model)
        return;
    const QString title = QCoreApplication::translate("outlineBasics", "New");
    auto item = std::make_unique<outlineItem>(nullptr, title,
                                              folder ? u"folder"_qs : settings().defaultTextType());
    QModelIndex parent;
    if (view->selectionModel() && view->selectionModel()->hasSelection())
        parent = view->currentIndex().siblingAtColumn(0);
    model->appendItem(std::move(item), parent);
}

void removeSelected(QAbstractItemView *view, outlineModel *model)
{
    if (!model || !view->selectionModel())
        return;
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    if (!settings().value(u"dontShowDeleteWarning"_qs).toBool()) {
        QString list;
        for (const QModelIndex &index : selected)
            list += u"<li>"_qs + index.data().toString().toHtmlEscaped() + u"</li>"_qs;
        const QString text =
            QCoreApplication::translate("outlineBasics", "<p><b>You're about to delete {} item(s).</b></p>")
                .replace(u"{}"_qs, QString::number(selected.size()))
            + u"<ul>"_qs + list + u"</ul><p>"_qs
            + QCoreApplication::translate("outlineBasics", "Are you sure?") + u"</p>"_qs;
        if (dialogProvider().warning(view, QCoreApplication::translate("outlineBasics", "About to remove"),
                                     text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
            != QMessageBox::Yes)
            return;
    }
    model->removeIndexes(selected);
}

QString currentID(const QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || !view->selectionModel()
        || !view->selectionModel()->isSelected(current.siblingAtColumn(0)))
        return QString();
    return current.siblingAtColumn(Enums::Outline::ID).data().toString();
}

bool selectID(QAbstractItemView *view, outlineModel *model, const QString &id)
{
    if (!model || !view->selectionModel())
        return false;
    if (id.isEmpty()) {
        view->selectionModel()->clear();
        return true;
    }
    if (currentID(view) == id)
        return true;
    const QModelIndex index = model->getIndexByID(id);
    if (!index.isValid())
        return false;
    view->selectionModel()->clearSelection();
    view->setCurrentIndex(index);
    return true;
}

} // namespace outlineactions
