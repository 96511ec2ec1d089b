#include "mainwindow/engine_notices.h"
#include "base/server_pane_ui.h"
#include "mainwindow/board_labels.h"
#include "game/match.h"

void EngineNotices::show(const EngineNotice& notice)
{
    using Kind = EngineNotice::Kind;
    switch (notice.kind) {
    case Kind::Over:
        restarting_ = false;
        showGameLabel(window_, GameLabel::Status, game_.state().facts.status);
        return;
    case Kind::Restarting:
        restarting_ = true;
        pane_.showTerminal(notice.text);
        break;
    case Kind::Thinking:
        if (restarting_)
            return;
        break;
    }
    showGameLabel(window_, GameLabel::Status, notice.text);
}
