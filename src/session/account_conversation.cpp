/*
 * Runs the sign-up as a table of rows, one per step and awaited text. received() appends the
 * server's text, and each tick() looks for the first row whose step is the current one and whose
 * text has arrived. That row moves step_ on and talks to the dialog through AccountUi.
 * connectionEnded() lets a closed connection count as success once registration is seen.
 * setAccount() must come before the name step, and startAfresh() before each opening.
 */
#include "session/account_conversation.h"

#include "session/commands.h"

#include <array>

namespace {

const QString loginPrompt = QStringLiteral("login: ");
const QString askName = QStringLiteral("ONE USERNAME");
const QString nameTaken = QStringLiteral("Please use another");
const QString nameTakenBefore = QStringLiteral("The user name ");
const QString nameTakenAfter = QStringLiteral(" is already taken.");
const QString nameAccepted = QStringLiteral("Your name will be");
const QString askPassword = QStringLiteral("Please give your password");
const QString askRetype = QStringLiteral("Please retype");
const QString registered = QStringLiteral("You are registered");
const QString timedOut = QStringLiteral(
    "There was a problem creating a new account..please try to login with the new username if it doesn't work try "
    "restart and try again. ");

} // namespace

struct AccountConversation::Row {
    int step;
    const QString* awaited;      // null: acts at once
    void (*react)(AccountConversation&);
    int next;
};

AccountConversation::AccountConversation(AccountUi& ui) : ui_(ui)
{
}

void AccountConversation::startAfresh()
{
    step_ = 0;
    ticks_ = 0;
    collected_.clear();
    done_ = false;
}

bool AccountConversation::connectionEnded()
{
    if (done_)
        return true;
    // Before step 5 the password was not yet retyped, so the account cannot be made; at step 5 it
    // is only made once "You are registered" was received; from step 6 on it already was.
    if (step_ < 5 || (step_ == 5 && !collected_.contains(registered)))
        return false;
    step_ = 6;
    done_ = true;
    ui_.stopSteps();
    ui_.finished();
    return true;
}

void AccountConversation::setAccount(const QString& userName, const QString& password)
{
    userName_ = userName;
    password_ = password;
}

void AccountConversation::received(const QString& text)
{
    collected_ += text;
    // Only the tail is kept, e.g. 20000 collected characters become the last 16384.
    if (collected_.size() > maxCollected)
        collected_ = collected_.right(maxCollected);
}

void AccountConversation::tick()
{
    using C = AccountConversation&;
    // In order; for step 2 a taken name wins over an accepted one.
    static const std::array<Row, 8> rows{{
        {0, &loginPrompt,
         [](C c) {
             c.ui_.send(QStringLiteral("guest"));
             c.ui_.setStatus(QStringLiteral("Creating Username.."));
         },
         1},
        {1, &askName,
         [](C c) {
             // Emptied so the next step matches only text that came after the name was sent, not
             // the earlier prompt.
             c.collected_.clear();
             c.ui_.send(QStringLiteral("name ") + c.userName_);
         },
         2},
        {2, &nameTaken,
         [](C c) {
             c.ui_.message(nameTakenBefore + c.userName_ + nameTakenAfter);
             // The next Create sends the new name at once.
             c.collected_ = askName;
             c.ui_.setStatus(QStringLiteral("type another username"));
             c.ui_.askForAnotherName();
             c.ui_.stopSteps();
         },
         1},
        {2, &nameAccepted, [](C) {}, 3},
        {3, &askPassword,
         [](C c) {
             c.collected_.clear();
             c.ui_.send(c.password_);
             c.ui_.setStatus(QStringLiteral("Sending password.."));
         },
         4},
        {4, &askRetype,
         [](C c) {
             c.collected_.clear();
             c.ui_.send(c.password_);
             // Asked for no more: the next Create hands it over again.
             c.password_.clear();
         },
         5},
        {5, &registered,
         [](C c) {
             c.ui_.send(command_text::setBoardstyle3);
             c.ui_.setStatus(QStringLiteral("Sending settings.."));
         },
         6},
        {6, nullptr,
         [](C c) {
             // The row leads back to step 6, but done_ stops any later tick before the rows are
             // searched, so goodbye is sent once.
             c.done_ = true;
             c.ui_.stopSteps();
             c.ui_.send(QStringLiteral("bye "));
             c.ui_.finished();
         },
         6},
    }};

    // A tick already queued when the account was made does nothing.
    if (done_)
        return;
    ++ticks_;
    for (const Row& row : rows) {
        if (row.step != step_ || (row.awaited && !collected_.contains(*row.awaited)))
            continue;
        // The step moves on before the reaction runs, and at most one row acts per tick.
        step_ = row.next;
        row.react(*this);
        return;
    }
    // ticks_ is never reset when a row acts, so this counts every tick since startAfresh: the 13th
    // tick with no matching row gives up.
    if (ticks_ > maxIdleTicks) {
        ui_.stopSteps();
        ui_.message(timedOut);
        ui_.giveUp();
    }
}
