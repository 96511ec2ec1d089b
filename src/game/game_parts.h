#pragma once
// The services the game plays with, by reference (declared only: the rooms that call
// them include their headers). What it shows it announces (match_events.h).
class DiceSource;
class Engine;
class Pauses;
class Reporter;
class ServerLink;
class SoundEffects;
struct MatchLines;

// The services the game's door (game/match.h) is made with, and what every playing
// object reaches through its PlayParts.
struct GameParts {
    MatchLines& lines;
    Engine& engine;
    ServerLink& server;
    SoundEffects& sound;
    Pauses& pauses;
    DiceSource& dice;
    Reporter& reporter;
};
