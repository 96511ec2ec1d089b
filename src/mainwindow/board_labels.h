#pragma once
// The main window's labels and buttons as the game changes them. It follows what the
// game announces from its construction: it makes each label's caption from the game's
// state where it draws it, switches the answer buttons and the Undo button, sets the
// auto-roll picture and puts the board in front of the player list. It follows the
// engine's announcements too: its notices on the status line (and the game's status
// again at their end) and the offline win chances. It calls nothing back.
#include "game/game_labels.h"
#include <QObject>
#include <QString>

class EngineNotices;
class MainWindow;
class Match;
class WindowEngineUi;

class BoardLabels {
public:
    BoardLabels(MainWindow& window, const Match& game, const EngineNotices& notices, const WindowEngineUi& engineUi);
    BoardLabels(const BoardLabels&) = delete;
    BoardLabels& operator=(const BoardLabels&) = delete;

    // The window's own switches, as the game's announcements make them.
    void setEnabled(GameControl control, bool enabled);
    void setDoubleAnswers(bool enabled);
    void showAutoRollPicture(bool askBeforeRoll);
    // Hides the player-list views of the main and the full-screen window, so the board shows.
    void hidePlayerList();

private:
    // The game's status; while the blink has it blanked, the line keeps the text unseen.
    void showGameStatus(const Match& game);
    void showStatus(const QString& text, bool blanked);

    MainWindow& window_;
    QObject follower_;   // the receiver of the game's and the engine's announcements; they end with it
};

// A text in one of the game's labels; the labels around it follow its new size once
// the event loop turns, together with every other label changed before.
void showGameLabel(MainWindow& window, GameLabel label, const QString& text);
// The winning chances of both sides, under the pip counts (lblwinsB and lblwinsW).
void showWinChances(MainWindow& window, const QString& local, const QString& engine);
