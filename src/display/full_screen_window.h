#pragma once
// The full-screen board: a borderless black window the size of the screen with the
// board centred on a background picture of "pics/backgrounds". Its board is a second
// screen of the one board display, so both boards always show the same picture. It
// carries copies of the main window's score labels, taken from the game state's record
// of what they show (never read back from the labels), a kibitz line and a pane for the
// player list; everything done on it is handed to the main window through signals.
#include "game/board_press.h"
#include "game/game_labels.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>

class BoardDisplay;
class BoardWidget;
class QLabel;
class QLineEdit;
class QTextEdit;
class ServerLink;
class ServerPaneUi;
struct GameState;
struct Settings;

class FullScreenWindow : public QWidget {
    Q_OBJECT
public:
    FullScreenWindow(BoardDisplay& display, const GameState& game, Settings& settings, ServerLink& server,
                     ServerPaneUi& terminal, const QString& programDir, QWidget* parent = nullptr);

    BoardWidget* board() const { return board_; }
    // picList: laid exactly over the board, hidden at first; the lobby puts its grid here.
    QWidget* playerListPane() const { return playerList_; }
    QLabel* label(GameLabel which) const;
    QLineEdit* kibitzLine() const { return kibitzLine_; }
    // The kibitz pane, a copy of the main window's.
    QTextEdit* kibitzOutput() const { return kibitzOutput_; }

    // Sizes the window to `screen` (pixels) and centres the board and its panes on it;
    // again after a style change.
    void layOut(const QRect& screen);

    // A main window label changed: its copy here follows while this window is visible;
    // the status line only while online.
    void mirrorLabel(GameLabel which, const QString& text, bool online);

    // Fills the background choices once (pictures at least 0.95 of the window's width,
    // at most 15, by name) and loads the background: a random one with
    // prfRotateBAckground, else prfBackground, else "1600.jpg".
    void loadBackgroundImage();
    QStringList backgroundChoices() const { return choices_; }
    // The menu's choice: loads it and keeps it as prfBackground; a name that is not a
    // picture of the backgrounds folder changes nothing.
    bool chooseBackground(const QString& caption);
    const QImage& background() const { return background_; }

    // Entering and leaving full-screen mode, for the main window (the menu window while
    // full screen). Sizes and places are kept in twips in the settings.
    void showFullScreenOn(QWidget& mainWindow, const QSize& toolbarPixels);
    void showFullScreenOff(QWidget& mainWindow);

signals:
    void boardPressed(const BoardPress& press);
    // The main window, as the menu window, is wanted above this one (true) or out of the way.
    void menuWindowWanted(bool show);
    // This window does not keep the focus: the main window takes it.
    void focusToMainWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString backgroundsFolder() const;
    bool loadBackgroundFile(const QString& name);
    void copyLabels(std::initializer_list<GameLabel> which);
    void showLabel(GameLabel which, const QString& text);
    void showKibitzPanel(bool show);
    void placeScorePanel();
    void sendKibitz();

    BoardDisplay& display_;
    const GameState& game_;
    Settings& settings_;
    ServerLink& server_;
    ServerPaneUi& terminal_;
    QString programDir_;

    BoardWidget* board_ = nullptr;
    QWidget* playerList_ = nullptr;
    QWidget* scorePanel_ = nullptr;
    QWidget* kibitzPanel_ = nullptr;
    QTextEdit* kibitzOutput_ = nullptr;
    QLineEdit* kibitzLine_ = nullptr;
    std::array<QLabel*, 8> labels_{};
    QString status_;   // what this window's status line was last given
    QRect menuStrip_;  // where the menu window comes down, in this window's pixels
    QImage background_;
    QStringList choices_;
    bool choicesFilled_ = false;
};
