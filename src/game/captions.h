#pragma once
// The texts the board's labels show. The game keeps what it puts there in the game
// state and reads it from there, never from a label; every room that writes a label
// of the board goes through showCaption, so the record and the label always agree.
#include "game/board_ui.h"
#include "game/game_state.h"

inline const QString& captionOf(const GameState& gs, BoardUi::Label label)
{
    return gs.captions[std::size_t(label)];
}

inline void showCaption(GameState& gs, BoardUi& ui, BoardUi::Label label, const QString& text)
{
    gs.captions[std::size_t(label)] = text;
    ui.setText(label, text);
}
