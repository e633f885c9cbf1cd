#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running Pellucidan per user: a later start hands its project (or just a wish to be
// shown) to the running one through a local socket in the user's private runtime folder and
// ends. Only connections from the same user are heard.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role { Primary, HandedOver };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Hands projectPath (an absolute path, or empty to only show the running window) to a
    // running instance and returns HandedOver once it confirmed; otherwise starts listening and
    // returns Primary. Any failure to listen is logged and leaves this start a normal one.
    Role start(const QString &projectPath);

    // The socket's path: "pellucidan-instance" in the user's runtime folder.
    static QString serverPath();

    // The message sent for a path, and its reading; exposed for the tests.
    static QByteArray encodeRequest(const QString &projectPath);
    static bool decodeRequest(const QByteArray &line, QString *projectPath);

Q_SIGNALS:
    // A later start asked to open projectPath (empty: only to be shown).
    void requested(const QString &projectPath);

private:
    bool handOver(const QString &projectPath);
    void acceptConnection();
    void readRequest(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    QList<QPointer<QLocalSocket>> m_open; // connections not yet answered, oldest first
};
