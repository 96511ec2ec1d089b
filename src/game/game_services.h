#pragma once
// The window's services the game plays with, by reference (declared only: the rooms
// that call them include their headers).
class BoardUi;
class BoardView;
class DiceSource;
class Engine;
class LineFeed;
class Pauses;
class Reporter;
class ServerLink;
class SoundPort;
class TerminalSink;
struct MatchLines;

// What the main window attaches to the game's door (game/match.h), and what every
// playing object reaches through its GameContext.
struct GameServices {
    MatchLines& lines;
    BoardView& view;
    BoardUi& ui;
    Engine& engine;
    ServerLink& server;
    LineFeed& feed;
    SoundPort& sound;
    Pauses& pauses;
    DiceSource& dice;
    TerminalSink& terminal;
    Reporter& reporter;
};
