#include "game/captions.h"

namespace {

QString numberOrEmpty(std::optional<int> n)
{
    return n ? QString::number(*n) : QString();
}

void show(const LabelValues& values, BoardUi& ui, BoardUi::Label label)
{
    ui.setText(label, captionOf(values, label));
}

} // namespace

QString captionOf(const LabelValues& l, BoardUi::Label label)
{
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
        return numberOrEmpty(l.blackPips);
    case BoardUi::Label::PipsWhite:
        return numberOrEmpty(l.whitePips);
    }
    return {};
}

void showNames(LabelValues& values, BoardUi& ui, const QString& player1, const QString& player2)
{
    values.player1 = player1;
    show(values, ui, BoardUi::Label::Player1);
    values.player2 = player2;
    show(values, ui, BoardUi::Label::Player2);
}

void showMatchLength(LabelValues& values, BoardUi& ui, int matchLength)
{
    values.matchLength = matchLength;
    show(values, ui, BoardUi::Label::Match);
}

void showScore(LabelValues& values, BoardUi& ui, bool local, int score)
{
    (local ? values.score1 : values.score2) = score;
    show(values, ui, local ? BoardUi::Label::Score1 : BoardUi::Label::Score2);
}

void showStatus(LabelValues& values, BoardUi& ui, const QString& text)
{
    values.status = text;
    show(values, ui, BoardUi::Label::Status);
}

void showPips(LabelValues& values, BoardUi& ui, const GamePosition& position)
{
    values.blackPips = position.blackPips;
    values.whitePips = position.whitePips;
    show(values, ui, BoardUi::Label::PipsBlack);
    show(values, ui, BoardUi::Label::PipsWhite);
}
