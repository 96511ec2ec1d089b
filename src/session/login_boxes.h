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
};
