#pragma once
// The account dialog's own connection to the server, apart from the session's.
#include <QObject>
#include <QString>

class TcpSocket;

class AccountLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isConnected() const = 0;
    virtual bool isConnecting() const = 0;
    // The outcome arrives as connected() or failed().
    virtual void connectTo(const QString& host, quint16 port) = 0;
    // The text followed by CR LF; false when the connection is not open.
    virtual bool send(const QString& text) = 0;

signals:
    void connected();
    void received(const QString& text);
    void closed();                          // the server ended the connection
    void failed(const QString& description);
};

// The account connection over the platform's socket.
class TcpAccountLink : public AccountLink {
    Q_OBJECT
public:
    explicit TcpAccountLink(QObject* parent = nullptr);
    ~TcpAccountLink() override;
    bool isConnected() const override;
    bool isConnecting() const override;
    void connectTo(const QString& host, quint16 port) override;
    bool send(const QString& text) override;

private:
    TcpSocket* socket_;
};
