#include "game/captions.h"
#include "game/match_events.h"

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

QString captionOf(const GameState& game, GameLabel label)
{
    using L = GameLabel;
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

void showNames(MatchFacts& facts, MatchEvents& events, const QString& player1, const QString& player2)
{
    facts.player1 = player1;
    emit events.labelChanged(GameLabel::Player1);
    facts.player2 = player2;
    emit events.labelChanged(GameLabel::Player2);
}

void showMatchLength(MatchFacts& facts, MatchEvents& events, MatchLength length)
{
    facts.length = length;
    emit events.labelChanged(GameLabel::Match);
}

void showScore(MatchFacts& facts, MatchEvents& events, bool local, int score)
{
    (local ? facts.score1 : facts.score2) = score;
    emit events.labelChanged(local ? GameLabel::Score1 : GameLabel::Score2);
}

void showStatus(MatchFacts& facts, MatchEvents& events, const QString& text)
{
    facts.status = text;
    emit events.labelChanged(GameLabel::Status);
}

void showPips(GameState& game, MatchEvents& events)
{
    game.shownBlackPips = game.blackPips;
    game.shownWhitePips = game.whitePips;
    emit events.labelChanged(GameLabel::PipsBlack);
    emit events.labelChanged(GameLabel::PipsWhite);
}
