#pragma once
// What a screen reader calls the text panes and typing boxes, which have no label on
// screen: each pane would otherwise sound like the next. The main window's and the
// full-screen window's panes of one kind go by one name.
#include <QString>

namespace accessible {
inline const QString kibitzPane = QStringLiteral("Kibitz pane");
inline const QString kibitzPaneText = QStringLiteral("Kibitzes, whispers and messages around the board");
inline const QString kibitzBox = QStringLiteral("Kibitz box");
inline const QString kibitzBoxText = QStringLiteral("Enter sends a kibitz, or a whisper with Whisper chosen");
inline const QString kibitzLineText = QStringLiteral("Enter sends a kibitz");
inline const QString shoutPane = QStringLiteral("Shout pane");
inline const QString shoutPaneText = QStringLiteral("What players shout to everyone on the server");
inline const QString typingBox = QStringLiteral("Typing box");
inline const QString typingBoxText = QStringLiteral("Enter sends a shout, or a server command with Server chosen");
inline const QString serverPane = QStringLiteral("Server pane");
inline const QString serverPaneText = QStringLiteral("The server's lines and the program's notices");
inline const QString replayGames = QStringLiteral("Games of the replayed log");
inline const QString replayGamesText = QStringLiteral("Choosing a game shows it on the board from its start");
} // namespace accessible
