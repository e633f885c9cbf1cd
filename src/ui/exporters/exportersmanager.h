#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QGroupBox;

// Describes each exporter and its formats, and sets the path of an outside program (pandoc);
// a new path is stored at once and announced so open export windows rebuild their lists.
class exportersManager : public QWidget
{
    Q_OBJECT
public:
    explicit exportersManager(QWidget *parent = nullptr);

    void updateUi(const QString &name);
    void setAppPath();
    void updateAppPath(const QString &path = QString());
    // Shows the named format of the current exporter beside the list (empty for no match).
    void updateFormatDescription(const QString &name);

    QListWidget *exporterList() const { return m_list; }
    QLineEdit *pathField() const { return m_path; }
    QLabel *statusLabel() const { return m_status; }
    QListWidget *formatList() const { return m_formats; }
    QLabel *formatDescription() const { return m_formatDescription; }

Q_SIGNALS:
    void exportersMightHaveChanged();

private:
    QString m_current;
    QListWidget *m_list = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
    QListWidget *m_formats = nullptr;
    QLabel *m_formatDescription = nullptr;
    QGroupBox *m_statusGroup = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_version = nullptr;
    QLineEdit *m_path = nullptr;
    QPushButton *m_browse = nullptr;
    QLabel *m_help = nullptr;
};
