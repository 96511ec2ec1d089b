#pragma once
// The window's side of the saved records: the Game menu's record commands, the replay
// tool buttons, the games list over the shout pane, and the offline state a replay
// starts from.
class BoardLabels;
class MainWindow;
class Match;
class OfflineState;
class RecordFiles;

void joinRecordFiles(MainWindow& window, Match& game, RecordFiles& records, BoardLabels& board, OfflineState& offline);
