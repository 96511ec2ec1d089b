#include "shell/mainwindow/program.h"

Program::Program(ProgramParts parts)
    : parts_(std::move(parts))
    , board_(parts_.reporter, parts_.programFolder, parts_.screenWidthPixels)
{
    window_ = std::make_unique<MainWindow>(MainWindowServices{
        parts_.store, parts_.secrets, parts_.reporter, lobby_, records_, dialogs_, board_, *this,
        parts_.programFolder, parts_.documentsFolder, parts_.screen, parts_.twipsPerPixel});
    board_.attach(*window_);
    game_ = std::make_unique<GameWiring>(*window_, board_, parts_.reporter, parts_.programFolder, parts_.engine);
}

// The session and the game go first: they refer to the window's state and the
// board's screen.
Program::~Program()
{
    session_.reset();
    game_.reset();
}

bool Program::load()
{
    if (!window_->load())
        return false;
    session_ = std::make_unique<SessionWiring>(SessionParts{*window_, board_, *game_, lobby_, records_, parts_.store,
                                                            parts_.secrets, parts_.reporter});
    return true;
}

void Program::closeConnection()
{
    if (session_)
        session_->closeConnection();
}

void Program::closeLoginWindow()
{
    if (session_)
        session_->closeLoginWindow();
}

bool Program::writeWatchedGames()
{
    return session_ && session_->writeWatchedGames();
}
