#pragma once
// The server's sign-up conversation for a new account, stepped by a timer: log in as
// a guest, give the wanted name, the password twice, set the board style, say
// goodbye. Each step waits for its text anywhere in what was received since the text
// was last emptied; at most one step acts per tick.
#include <QString>

// What the conversation does to the dialog and its connection.
class AccountUi {
public:
    virtual ~AccountUi() = default;
    virtual void send(const QString& text) = 0;         // CR LF is added
    virtual void setStatus(const QString& text) = 0;
    virtual void message(const QString& text) = 0;
    virtual void stopSteps() = 0;                       // the step timer stops
    // The name is taken: the name box is emptied and focused, Create disabled.
    virtual void askForAnotherName() = 0;
    // Registered: the account is stored and the login dialog takes over.
    virtual void finished() = 0;
    // Given up: the dialog closes.
    virtual void giveUp() = 0;
};

class AccountConversation {
public:
    // More idle ticks than this end the conversation.
    static constexpr int maxIdleTicks = 12;
    // Kept of the received text at most; the awaited texts are short, so the tail
    // always holds what a step looks for.
    static constexpr int maxCollected = 16 * 1024;

    explicit AccountConversation(AccountUi& ui);

    // A new opening of the dialog begins at the first step with no ticks counted.
    void startAfresh();
    void setAccount(const QString& userName, const QString& password);
    void received(const QString& text);
    void tick();
    // The connection ended. A server may close it as soon as it has registered the
    // account: the account is made all the same, so the conversation finishes without
    // the steps that need the connection. True when the account is made.
    bool connectionEnded();

    int step() const { return step_; }
    int ticks() const { return ticks_; }
    const QString& collected() const { return collected_; }

    struct Row;

private:
    AccountUi& ui_;
    int step_ = 0;
    int ticks_ = 0;
    QString collected_;
    bool done_ = false;     // the account is made and handed to the login
    QString userName_;
    QString password_;
};
