#include "mainwindow/engine_notices.h"
#include "base/server_pane_ui.h"

void EngineNotices::show(const EngineNotice& notice)
{
    using Kind = EngineNotice::Kind;
    switch (notice.kind) {
    case Kind::Over:
        restarting_ = false;
        emit noticeOver();
        return;
    case Kind::Restarting:
        restarting_ = true;
        pane_.showTerminal(notice.text);
        break;
    case Kind::Thinking:
        if (restarting_)
            return;
        break;
    case Kind::Busy:
        break;
    }
    emit noticeShown(notice.text);
}
