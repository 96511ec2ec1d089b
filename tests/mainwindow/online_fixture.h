#pragma once
// The real program logged in through its login dialog to a scripted server on
// 127.0.0.1.
#include "program_fixture.h"
#include "session/login_dialog.h"
#include "support/fake_fibs_server.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The banner, the login line, and the login burst with the client's answers to it.
inline QList<FakeFibsServer::Step> loginScript(const QByteArray& user = "alice")
{
    return QList<FakeFibsServer::Step>{
               FakeFibsServer::send(fibs::kLoginBanner),
               FakeFibsServer::expectPrefix("login Brenvoke"),
               FakeFibsServer::send(fibs::loginBurst(user)),
           }
        + fibs::loginAnswers();
}

struct OnlineProgram : ProgramFixture {
    LoginDialog* logIn(quint16 port, const QString& user = QStringLiteral("alice"))
    {
        state().settings.prfFirstTimer = false;
        state().settings.prfPort = port;
        QAction* connect = window().command(Control::Connect);
        EXPECT_TRUE(connect->isEnabled());
        connect->trigger();
        LoginDialog* dialog = program->sessionWiring().session().loginDialog();
        if (!dialog)
            return nullptr;
        dialog->txtUserName()->setText(user);
        dialog->txtPassword()->setText("secret");
        dialog->combo1()->setCurrentText("127.0.0.1");
        dialog->cmdOK()->click();
        return dialog;
    }
};
