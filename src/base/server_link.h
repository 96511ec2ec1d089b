#pragma once
// The one road to the game server: every room that sends a line, asks whether the
// session is open or toggles the ready state goes through this. The session
// implements it over the socket; tests record the lines.
//
// A sent text may hold the password, so implementations never log or echo it.
#include <QString>

class ServerLink {
public:
    virtual ~ServerLink() = default;
    // The session is open (set when the connection opens, cleared at the offline reset).
    virtual bool isOnline() const = 0;
    // The socket is connected now.
    virtual bool isConnected() const = 0;
    // The server has us as ready to play, as it last reported.
    virtual bool isReady() const = 0;
    // Text of lines after the one being handled has already arrived: what shows a line
    // at a reader's pace lets the next follow at once, so the client keeps up.
    virtual bool laterLinesWaiting() const = 0;
    // The text followed by CR LF, sent only while connected; false when nothing went out.
    virtual bool sendLine(const QString& text) = 0;
    // For the few callers that skip their own connected test: the line still goes out only
    // on an open connection (false otherwise), but the caller does not report the refusal.
    virtual bool sendLineUnchecked(const QString& text) = 0;
    // "toggle ready ", sent once until the server answers an earlier one.
    virtual void toggleReady() = 0;
};
