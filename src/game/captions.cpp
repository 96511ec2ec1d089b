#include "game/captions.h"

namespace {

QString numberOrEmpty(std::optional<int> n)
{
    return n ? QString::number(*n) : QString();
}

void show(const GameState& gs, BoardUi& ui, BoardUi::Label label)
{
    ui.setText(label, captionOf(gs, label));
}

} // namespace

QString captionOf(const GameState& gs, BoardUi::Label label)
{
    const LabelValues& l = gs.labels;
    switch (label) {
    case BoardUi::Label::Player1:
        return l.player1;
    case BoardUi::Label::Player2:
        return l.player2;
    case BoardUi::Label::Score1:
        return numberOrEmpty(l.score1);
    case BoardUi::Label::Score2:
        return numberOrEmpty(l.score2);
    case BoardUi::Label::Match:
        return numberOrEmpty(l.matchLength);
    case BoardUi::Label::Status:
        return l.status;
    case BoardUi::Label::PipsBlack:
        return l.pipsShown ? QString::number(gs.blackPips) : QString();
    case BoardUi::Label::PipsWhite:
        return l.pipsShown ? QString::number(gs.whitePips) : QString();
    }
    return {};
}

void showNames(GameState& gs, BoardUi& ui, const QString& player1, const QString& player2)
{
    gs.labels.player1 = player1;
    show(gs, ui, BoardUi::Label::Player1);
    gs.labels.player2 = player2;
    show(gs, ui, BoardUi::Label::Player2);
}

void showMatchLength(GameState& gs, BoardUi& ui, int matchLength)
{
    gs.labels.matchLength = matchLength;
    show(gs, ui, BoardUi::Label::Match);
}

void showScore(GameState& gs, BoardUi& ui, bool local, int score)
{
    (local ? gs.labels.score1 : gs.labels.score2) = score;
    show(gs, ui, local ? BoardUi::Label::Score1 : BoardUi::Label::Score2);
}

void showStatus(GameState& gs, BoardUi& ui, const QString& text)
{
    gs.labels.status = text;
    show(gs, ui, BoardUi::Label::Status);
}

void showPips(GameState& gs, BoardUi& ui)
{
    gs.labels.pipsShown = true;
    show(gs, ui, BoardUi::Label::PipsBlack);
    show(gs, ui, BoardUi::Label::PipsWhite);
}
