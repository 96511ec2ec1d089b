#pragma once
// What the main window's exit asks of the server session.
class SessionServices {
public:
    virtual ~SessionServices() = default;
    // Closes the server connection without sending anything.
    virtual void closeConnection() = 0;
    // Closes the login window, which stores the login keys.
    virtual void closeLoginWindow() = 0;
    // Writes the watched games not yet in a file; false when there is no session to
    // do it, and the window writes them itself.
    virtual bool writeWatchedGames() = 0;
};
