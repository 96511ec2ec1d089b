#pragma once
// The game in the main window: the window's labels and the server pane follow what the
// game and its engine announce, and the board's clicks and keys, buttons, menus and Esc reach
// the game's door.
#include "mainwindow/board_labels.h"
#include <QMetaObject>

class BoardScreens;
class GameServices;
class MainWindow;
class Match;

class GameWiring {
public:
    GameWiring(MainWindow& window, BoardScreens& board, Match& game, const GameServices& services);
    ~GameWiring();
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

    BoardLabels& labels() { return labels_; }

private:
    void connectControls();

    MainWindow& window_;
    BoardScreens& board_;
    Match& game_;
    BoardLabels labels_;
    QMetaObject::Connection paneLines_;   // the game's lines shown in the server pane
    QMetaObject::Connection spokenLines_[2];   // and said by the screen reader
};
