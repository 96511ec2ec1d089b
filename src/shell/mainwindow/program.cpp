#include "shell/mainwindow/program.h"

Program::Program(ProgramParts parts)
    : board_(parts.reporter, parts.programFolder, parts.screenWidthPixels)
{
    window_ = std::make_unique<MainWindow>(MainWindowServices{
        parts.store, parts.secrets, parts.reporter, lobby_, records_, dialogs_, board_, session_, parts.programFolder,
        parts.documentsFolder, parts.screen, parts.twipsPerPixel});
    board_.attach(*window_);
    game_ = std::make_unique<GameWiring>(*window_, board_, parts.reporter, parts.programFolder, parts.engine);
}

// The game goes first: it refers to the window's state and the board's screen.
Program::~Program()
{
    game_.reset();
}
