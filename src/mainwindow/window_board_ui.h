#pragma once
// The main window's labels and buttons as the game play writes them.
#include "game/board_ui.h"
#include <QTimer>
#include <functional>

class MainWindow;

class WindowBoardUi : public BoardUi {
public:
    static constexpr int blinkIntervalMs = 1200;

    explicit WindowBoardUi(MainWindow& window);

    // What each tick of the status blink runs (the game's blink step).
    std::function<void()> blinkTick;

    void setText(Label label, const QString& text) override;
    void setEnabled(Control control, bool enabled) override;
    void showAutoRollPicture(bool askBeforeRoll) override;
    void hidePlayerList() override;
    void setStatusBlink(bool on) override;
    bool isBlinking() const { return blink_.isActive(); }

private:
    MainWindow& window_;
    QTimer blink_;
};
