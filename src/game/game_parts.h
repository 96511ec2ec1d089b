#pragma once
// The window's services the game plays with, by reference (declared only: the rooms
// that call them include their headers).
class BoardUi;
class BoardView;
class DiceSource;
class Engine;
class Pauses;
class Reporter;
class ServerLink;
class SoundEffects;
class ServerPaneUi;
struct MatchLines;

// What the main window attaches to the game's door (game/match.h), and what every
// playing object reaches through its PlayParts.
struct GameParts {
    MatchLines& lines;
    BoardView& view;
    BoardUi& ui;
    Engine& engine;
    ServerLink& server;
    SoundEffects& sound;
    Pauses& pauses;
    DiceSource& dice;
    ServerPaneUi& terminal;
    Reporter& reporter;
};
