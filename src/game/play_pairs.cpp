#include "game/play_pairs.h"
#include "game/checkers.h"

namespace {

// The model's point of a step's point for the side, 0 outside the board.
int pointOf(int step, bool black, bool mirrored)
{
    if (step < 0 || step > 23)
        return 0;
    const int n = black ? step + 1 : 24 - step;
    return mirrored ? 25 - n : n;
}

} // namespace

MovePairs playPairs(const Play& play, MoverSide side, bool mirrored)
{
    MovePairs out;
    const bool black = side == MoverSide::Black;
    for (int i = 0; i < play.count && i < int(play.steps.size()); ++i) {
        const CheckerStep& s = play.steps[std::size_t(i)];
        if (s.from < 0 || s.to == movestep::EndOfList)
            break;
        const int from = s.from == movestep::Bar ? (black ? place::BlackBar : place::WhiteBar) : pointOf(s.from, black, mirrored);
        const int to = s.to == movestep::Off ? (black ? place::BlackTray : place::WhiteTray) : pointOf(s.to, black, mirrored);
        if (from == 0 || to == 0) {
            out.error = QStringLiteral("cannot play the step %1-%2").arg(s.from).arg(s.to);
            return out;
        }
        out.pairs.push_back(TurnMove{from, to});
    }
    return out;
}
