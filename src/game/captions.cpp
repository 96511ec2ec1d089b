#include "game/captions.h"

namespace {

const QString kUnlimitedCaption = QStringLiteral("unlimited");

QString numberOrEmpty(std::optional<int> n)
{
    return n ? QString::number(*n) : QString();
}

QString lengthCaption(const std::optional<MatchLength>& length)
{
    if (!length)
        return {};
    return length->isUnlimited() ? kUnlimitedCaption : QString::number(length->points());
}

void show(const MatchFacts& facts, BoardUi& ui, BoardUi::Label label, FactLabel fact)
{
    ui.setText(label, captionOf(facts, fact));
}

} // namespace

QString captionOf(const MatchFacts& f, FactLabel label)
{
    switch (label) {
    case FactLabel::Player1:
        return f.player1;
    case FactLabel::Player2:
        return f.player2;
    case FactLabel::Score1:
        return numberOrEmpty(f.score1);
    case FactLabel::Score2:
        return numberOrEmpty(f.score2);
    case FactLabel::Match:
        return lengthCaption(f.length);
    case FactLabel::Status:
        return f.status;
    }
    return {};
}

QString captionOf(const GameState& game, BoardUi::Label label)
{
    using L = BoardUi::Label;
    switch (label) {
    case L::Player1: return captionOf(game.facts, FactLabel::Player1);
    case L::Player2: return captionOf(game.facts, FactLabel::Player2);
    case L::Score1: return captionOf(game.facts, FactLabel::Score1);
    case L::Score2: return captionOf(game.facts, FactLabel::Score2);
    case L::Match: return captionOf(game.facts, FactLabel::Match);
    case L::Status: return captionOf(game.facts, FactLabel::Status);
    case L::PipsBlack: return numberOrEmpty(game.shownBlackPips);
    case L::PipsWhite: return numberOrEmpty(game.shownWhitePips);
    }
    return {};
}

void showNames(MatchFacts& facts, BoardUi& ui, const QString& player1, const QString& player2)
{
    facts.player1 = player1;
    show(facts, ui, BoardUi::Label::Player1, FactLabel::Player1);
    facts.player2 = player2;
    show(facts, ui, BoardUi::Label::Player2, FactLabel::Player2);
}

void showMatchLength(MatchFacts& facts, BoardUi& ui, MatchLength length)
{
    facts.length = length;
    show(facts, ui, BoardUi::Label::Match, FactLabel::Match);
}

void showScore(MatchFacts& facts, BoardUi& ui, bool local, int score)
{
    (local ? facts.score1 : facts.score2) = score;
    if (local)
        show(facts, ui, BoardUi::Label::Score1, FactLabel::Score1);
    else
        show(facts, ui, BoardUi::Label::Score2, FactLabel::Score2);
}

void showStatus(MatchFacts& facts, BoardUi& ui, const QString& text)
{
    facts.status = text;
    show(facts, ui, BoardUi::Label::Status, FactLabel::Status);
}

void showPips(GameState& game, BoardUi& ui)
{
    game.shownBlackPips = game.blackPips;
    game.shownWhitePips = game.whitePips;
    ui.setText(BoardUi::Label::PipsBlack, captionOf(game, BoardUi::Label::PipsBlack));
    ui.setText(BoardUi::Label::PipsWhite, captionOf(game, BoardUi::Label::PipsWhite));
}
