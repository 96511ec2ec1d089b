/*
 * Turns the match facts and game state into the text of each label, and writes those facts. A
 * label is announced through MatchEvents only when its text changes. Each show function reads the
 * caption before and after its change and compares the two, so a repeated board line lays out no
 * label again. The status line is the one exception: it is announced on every write. The GameState
 * form of captionOf hands the names, scores, length and status to the MatchFacts form and adds the
 * two pip labels.
 */
#include "game/captions.h"
#include "game/match_events.h"
#include "game/offline_rating.h"
#include <utility>

namespace {

const QString kUnlimitedCaption = QStringLiteral("unlimited");

// An unset number shows as an empty label, while a set 0 shows as "0".
QString numberOrEmpty(std::optional<int> n)
{
    return n ? QString::number(*n) : QString();
}

// The "0" set by showLengthAsZero wins over any length held. With no length the label is empty.
// Otherwise it reads "unlimited" or the points, so a 7-point match reads "7".
QString lengthCaption(const MatchFacts& f)
{
    if (f.lengthShownAsZero)
        return QStringLiteral("0");
    if (!f.length)
        return {};
    return f.length->isUnlimited() ? kUnlimitedCaption : QString::number(f.length->points());
}

// A label is announced only when its caption changes: a board line repeats the names,
// the length, the scores and the pips, and every announcement lays the labels out again.
void announceIfChanged(MatchEvents& events, GameLabel label, const QString& before, const QString& after)
{
    if (after != before)
        emit events.labelChanged(label);
}

} // namespace

QString captionOf(const MatchFacts& f, FactLabel label)
{
    switch (label) {
    case FactLabel::Player1:
        // While ratings are held they replace both names in the labels; showNames drops them and
        // showRatings sets them.
        return f.ratings ? localRatingLabel(*f.ratings) : f.player1;
    case FactLabel::Player2:
        return f.ratings ? engineRatingLabel(*f.ratings) : f.player2;
    case FactLabel::Score1:
        return numberOrEmpty(f.score1);
    case FactLabel::Score2:
        return numberOrEmpty(f.score2);
    case FactLabel::Match:
        return lengthCaption(f);
    case FactLabel::Status:
        return f.status;
    }
    // Reached only for a value outside the enum's cases, which gives an empty caption.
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

namespace {

// Both name labels, announced where their captions changed.
template <class Change>
void changeNames(MatchFacts& facts, MatchEvents& events, Change change)
{
    // The captions are taken before the change because names and ratings feed the same label:
    // setting ratings can change the text while no name changes.
    const QString before1 = captionOf(facts, FactLabel::Player1);
    const QString before2 = captionOf(facts, FactLabel::Player2);
    change();
    announceIfChanged(events, GameLabel::Player1, before1, captionOf(facts, FactLabel::Player1));
    announceIfChanged(events, GameLabel::Player2, before2, captionOf(facts, FactLabel::Player2));
}

} // namespace

void showNames(MatchFacts& facts, MatchEvents& events, const QString& player1, const QString& player2)
{
    changeNames(facts, events, [&] {
        facts.player1 = player1;
        facts.player2 = player2;
        // Dropping the ratings lets the new names show; kept ratings would go on standing in both
        // labels.
        facts.ratings.reset();
    });
}

void showRatings(MatchFacts& facts, MatchEvents& events, const OfflineRatings& ratings)
{
    changeNames(facts, events, [&] { facts.ratings = ratings; });
}

void showMatchLength(MatchFacts& facts, MatchEvents& events, MatchLength length)
{
    const QString before = captionOf(facts, FactLabel::Match);
    facts.length = length;
    // A length given here ends the zero display that showLengthAsZero set.
    facts.lengthShownAsZero = false;
    announceIfChanged(events, GameLabel::Match, before, captionOf(facts, FactLabel::Match));
}

void showLengthAsZero(MatchFacts& facts, MatchEvents& events)
{
    const QString before = captionOf(facts, FactLabel::Match);
    facts.lengthShownAsZero = true;
    announceIfChanged(events, GameLabel::Match, before, captionOf(facts, FactLabel::Match));
}

void showScore(MatchFacts& facts, MatchEvents& events, bool local, int score)
{
    const FactLabel fact = local ? FactLabel::Score1 : FactLabel::Score2;
    // Going from no score to 0 turns an empty caption into "0", so the first score is announced
    // even when it is zero.
    const QString before = captionOf(facts, fact);
    (local ? facts.score1 : facts.score2) = score;
    announceIfChanged(events, local ? GameLabel::Score1 : GameLabel::Score2, before, captionOf(facts, fact));
}

void showStatus(MatchFacts& facts, MatchEvents& events, const QString& text)
{
    // Always announced: the engine's notices and the blink write the status line too,
    // so the game's status is shown again even when it reads as before.
    facts.status = text;
    emit events.labelChanged(GameLabel::Status);
}

void showPips(GameState& game, MatchEvents& events)
{
    const QString blackBefore = captionOf(game, GameLabel::PipsBlack);
    const QString whiteBefore = captionOf(game, GameLabel::PipsWhite);
    // The labels read only the shown copies, so pips computed into blackPips and whitePips appear
    // only once this copies them.
    game.shownBlackPips = game.blackPips;
    game.shownWhitePips = game.whitePips;
    announceIfChanged(events, GameLabel::PipsBlack, blackBefore, captionOf(game, GameLabel::PipsBlack));
    announceIfChanged(events, GameLabel::PipsWhite, whiteBefore, captionOf(game, GameLabel::PipsWhite));
}
