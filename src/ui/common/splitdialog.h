#pragma once

#include <QInputDialog>
#include <QModelIndexList>

class outlineModel;

// Asks for a mark and splits the given outline items at it (folders: every text below them).
// The mark is edited in escaped form, "\n" for a line break and "\t" for a tab.
class splitDialog : public QInputDialog
{
    Q_OBJECT
public:
    // An invalid index stands for the outline's root. Without a mark, the default one (a line
    // holding three dashes) is offered.
    splitDialog(QWidget *parent, outlineModel *model, const QModelIndexList &indexes,
                const QString &mark = QString());

    // Accepting the dialog splits the items. ask() shows it modally; with no indexes nothing is shown. Returns
    // whether any item was split.
    static bool ask(QWidget *parent, outlineModel *model, const QModelIndexList &indexes,
                    const QString &mark = QString());

    static QString escapeMark(QString mark);
    static QString unescapeMark(QString mark);

    // Splits every item at the mark typed in the dialog; false when nothing was split.
    bool splitItems();

private:
    outlineModel *m_model = nullptr;
    QModelIndexList m_indexes;
    bool m_split = false;
};
