/*
 * Moves one checker of either side on the position model: it checks the request, stacks the
 * checker on its destination, sends a lone opposing checker to its bar and plays the matching
 * sound. The winners' checkers can also be swept into their tray. Both public move calls go
 * through moveChecker, which calls itself once for the other side when it makes a hit. Every
 * completed change ends with a pip recount. A refusal writes to the server pane and returns false
 * before any checker record is touched.
 */
#include "game/checker_mover.h"
#include "game/move_rules.h"
#include "game/pip_count.h"
#include "base/error_text.h"

namespace {

using Side = BoardSide;

const QString kMoveSound = QStringLiteral("move");
const QString kHitSound = QStringLiteral("hit");
const QString kBearOffSound = QStringLiteral("bearoff");

// Per side: the procedure name its refusals cite, and the opponent's bar and tray. The side may
// never enter these places, and its hits send the opponent's checker to that bar.
struct SideInfo {
    const char* procedure;
    int otherBar;
    int otherTray;
};

const SideInfo kBlack{"MoveBlackChecker", place::WhiteBar, place::WhiteTray};
const SideInfo kWhite{"MoveWhitechecker", place::BlackBar, place::BlackTray};

// Maps tray shorthand to a tray place. For black, any destination below 1 becomes 27. For white,
// any destination above 24 except 28 becomes 25, so 26 and 27 also turn into white's tray. Other
// values pass through unchanged to the range check.
int normalised(Side side, int destination)
{
    if (side == Side::Black)
        return destination < 1 ? place::BlackTray : destination;
    return destination > 24 && destination != place::WhiteBar ? place::WhiteTray : destination;
}

// Counts a side's checkers on one place, leaving out record `except`; passing a.size() leaves none
// out.
int countOnExcept(const CheckerArray& a, int point, std::size_t except)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i != except && a[i].point == point)
            ++n;
    return n;
}

// Whether a single move of `side` from `from` to `destination` plays the bear-off sound
// (with prfSMove, in place of the move sound): the checker glides into its own tray.
bool bearOffSounds(BoardSide side, int from, int destination, bool prfSMove)
{
    const int tray = side == Side::Black ? place::BlackTray : place::WhiteTray;
    return prfSMove && destination == tray && from != destination;
}

} // namespace

bool CheckerMover::moveBlackChecker(int& checker, int& destination, bool playSound)
{
    return moveChecker(Side::Black, checker, destination, playSound);
}

bool CheckerMover::moveWhiteChecker(int& checker, int& destination, bool playSound)
{
    return moveChecker(Side::White, checker, destination, playSound);
}

bool CheckerMover::moveChecker(Side side, int& checker, int& destination, bool playSound)
{
    GameState& gs = ctx_.gs;
    const bool black = side == Side::Black;
    const SideInfo& info = black ? kBlack : kWhite;
    CheckerArray& own = black ? gs.blackCheckers : gs.whiteCheckers;
    CheckerArray& other = black ? gs.whiteCheckers : gs.blackCheckers;
    const auto refuse = [&](const QString& why) {
        emit ctx_.events.serverPaneLine(errorIn(QString::fromLatin1(info.procedure), QLatin1Char(' ') + why));
        return false;
    };

    if (black)
        gs.gameOver = false;
    if (checker < 0 || checker >= int(own.size()))
        return refuse(QStringLiteral("no checker number %1").arg(checker + 1));
    const int from = own[std::size_t(checker)].point;
    if (from < 1 || from > place::Count)
        return refuse(QStringLiteral("checker %1 stands on no place").arg(checker + 1));
    const int dest = normalised(side, destination);
    if (dest < 1 || dest > place::Count || dest == info.otherBar || dest == info.otherTray)
        return refuse(QStringLiteral("no place %1 on the board for this checker").arg(destination));
    // Two or more checkers of the other side block a point: a move there is as illegal
    // as any other and would leave both colours on one point.
    if (dest <= 24 && countOnExcept(other, dest, other.size()) >= 2)
        return refuse(QStringLiteral("point %1 is held by the other side").arg(dest));

    // The top checker of the point moves.
    const int height = countOnExcept(own, from, own.size());
    // Finds the record whose slot equals the stack height, the top of the stack, so the slots left
    // behind stay 1..k-1 without gaps. If no record has that slot, the named record moves.
    // Example: record 3 on point 13, with 5 checkers there, moves the one in slot 5.
    std::size_t moved = std::size_t(checker);
    for (std::size_t i = 0; i < own.size(); ++i)
        if (own[i].point == from && own[i].slot == height)
            moved = i;
    // Counted without the moving record, so a move onto its own place does not count it twice. The
    // checker lands on slot already + 1: with 3 already on point 8, it takes slot 4.
    const int already = countOnExcept(own, dest, moved);
    if (already >= place::SlotsPerPlace)
        return refuse(QStringLiteral("place %1 holds 15 checkers already").arg(dest));

    // Only a single opposing checker on a point 1..24 is hit; points with two or more were refused
    // above.
    int hit = -1;
    if (dest >= 1 && dest <= 24 && countOnExcept(other, dest, other.size()) == 1) {
        for (std::size_t i = 0; i < other.size(); ++i)
            if (other[i].point == dest)
                hit = int(i);
    }

    (black ? gs.blackBeforeMove : gs.whiteBeforeMove) = own;
    own[moved] = CheckerRecord{int16_t(dest), int16_t(already + 1)};
    // The caller gets back the record that actually moved and the normalised place it went to.
    checker = int(moved);
    destination = dest;
    // This side's skip flag holds back the plain move sound once a bear-off or hit sound has
    // played. It is cleared before returning, so the next move sounds again.
    bool& skipSound = black ? gs.skipBlackMoveSound : gs.skipWhiteMoveSound;
    emit ctx_.events.checkerMoved(side, checker);
    if (bearOffSounds(side, from, dest, ctx_.settings.prfSMove)) {
        ctx_.sound.playWav(kBearOffSound);
        skipSound = true;
    }
    if (hit >= 0) {
        ctx_.sound.playWav(kHitSound);
        int bar = info.otherBar;
        // The hit checker goes to its own bar as a silent move of the other side. That move saves
        // its own before-move snapshot, emits its own checkerMoved and recounts the pips.
        moveChecker(black ? Side::White : Side::Black, hit, bar, false);
        skipSound = true;
    }
    getPips(gs, ctx_.events);
    if (playSound && !skipSound)
        ctx_.sound.playWav(kMoveSound);
    skipSound = false;
    return true;
}

void CheckerMover::allToTray(Side side)
{
    const bool black = side == Side::Black;
    CheckerArray& own = black ? ctx_.gs.blackCheckers : ctx_.gs.whiteCheckers;
    const int tray = black ? place::BlackTray : place::WhiteTray;
    // Slots count up from 1 in record order over the checkers that stand somewhere; a record on
    // place 0 stays nowhere.
    int slot = 0;
    for (CheckerRecord& c : own) {
        if (c.point == 0)
            continue;
        ++slot;
        c = CheckerRecord{int16_t(tray), int16_t(slot)};
    }
    getPips(ctx_.gs, ctx_.events);
}

void CheckerMover::winnerBlack()
{
    allToTray(Side::Black);
}

void CheckerMover::winnerWhite()
{
    allToTray(Side::White);
}
