#pragma once
// The login dialog as the output filter's automatic login reads it: its boxes and its
// caption. The server session implements it over the dialog it holds.
#include <QString>

class LoginBoxes {
public:
    virtual ~LoginBoxes() = default;
    virtual QString userNameBox() const = 0;
    virtual QString passwordBox() const = 0;
    virtual QString sessionUserName() const = 0;            // the name the session logged in with
    virtual void setCaption(const QString& caption) = 0;
    // The server's login prompt has come on this connection: the server answers.
    virtual void loginPromptCame() {}
    // The login line went out: the password is needed no more and is forgotten (a
    // remembered one stays in the keyring).
    virtual void passwordSent() = 0;
};
