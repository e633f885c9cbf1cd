#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

// A small non-modal window listing paths, e.g. the files a save could not write.
class ListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ListDialog(QWidget *parent = nullptr);

    void setLabelText(const QString &text);
    void setEntries(const QStringList &entries);
    QStringList entries() const;

    // Creates, fills and shows one without blocking; it deletes itself when closed.
    static ListDialog *showList(QWidget *parent, const QString &title, const QString &label,
                                const QStringList &entries);

private:
    QLabel *m_label = nullptr;
    QListWidget *m_list = nullptr;
};
