#include "session/game_text_reader.h"
#include "game/side_names.h"
#include "base/text_convert.h"
#include "session/server_line.h"

namespace {

using namespace gametext;

constexpr char kOff[] = "-off";
const QString kMove = QStringLiteral("move");

using Words = FilterWords;

// The local side's move that the line tells without a move text of its own: the
// text "You move " and the pairs, and its tokens, as if the server had sent it.
OnlyMove localMove(QString text, QStringList pairs)
{
    pairs.prepend(kMove);
    pairs.prepend(sidename::you);
    return OnlyMove{MoveText::fromTokens(std::move(text), pairs)};
}

// "Bearing off: 6 o 5 o" is the local side's move "You move 6-off 5-off"; the text
// of four checkers ends in a blank, of two not.
OnlyMove bearingOff(const ServerLine& l, std::initializer_list<qsizetype> points)
{
    QString text = sidename::youMove;
    QStringList pairs;
    for (qsizetype p : points) {
        pairs += l.t(p) + QLatin1String(kOff);
        text += pairs.back();
        if (pairs.size() < qsizetype(points.size()) || points.size() == 4)
            text += QLatin1Char(' ');
    }
    return localMove(std::move(text), std::move(pairs));
}

// The texts of the turn, as the dispatcher's cut has them; the second token is tested
// whatever the first is.
std::optional<GameText> turnText(const ServerLine& l)
{
    if (l.count() > 4 && l.is(1, "You") && l.is(2, "roll"))
        return Rolled{l.t(1), true};
    if (l.count() > 4 && l.is(2, "rolls"))
        return Rolled{l.t(1), false};
    if (l.count() > 5 && l.is(1, "The") && l.is(2, "only") && l.is(3, "possible"))
        return localMove(sidename::youMove + l.joinFrom(6), l.tokens().mid(5));
    if ((l.count() == 6 || l.count() == 10) && l.is(1, "Bearing") && l.is(2, "off"))
        return l.count() == 6 ? bearingOff(l, {3, 5}) : bearingOff(l, {3, 5, 7, 9});
    if (l.count() == 4 && l.is(1, "Please") && l.is(2, "move") && isNumber(l.t(3)))
        return PleaseMove{toInt32(l.t(3)).value};
    return std::nullopt;
}

// The final score of "You win the 3 point match 3-0 ." or "bob wins the 3 point match 3-1 .",
// the winner's first.
std::optional<std::pair<int, int>> finalScoreOf(const Words& l)
{
    if (!l.is(5, "point"))
        return std::nullopt;
    const QStringList scores = l.t(7).split(QLatin1Char('-'));
    if (scores.size() != 2)
        return std::nullopt;
    bool winnerOk = false;
    bool loserOk = false;
    const int winner = scores[0].toInt(&winnerOk);
    const int loser = scores[1].toInt(&loserOk);
    if (!winnerOk || !loserOk || winner < 0 || loser < 0)
        return std::nullopt;
    return std::pair{winner, loser};
}

// A game's winner and points, as the line that ends the game tells them:
//   "You win the game and get 1 point. Congratulations!", "bob wins the game and gets 2 points. Sorry."
//   "You accept and win 2 points.", "bob accepts and wins 2 points." (a resignation taken)
//   "bob gives up. You win 1 point.", "You give up. bob wins 1 point." (a double passed)
std::optional<GameWon> gameWonOf(const Words& l, const std::optional<Wins>& wins)
{
    struct Form {
        int winner;
        int points;
    };
    std::optional<Form> form;
    if (l.isEither(2, "win", "wins") && l.is(3, "the") && l.is(4, "game") && l.is(5, "and") && l.isEither(6, "get", "gets"))
        form = Form{1, 7};
    else if (l.isEither(2, "accept", "accepts") && l.is(3, "and") && l.isEither(4, "win", "wins"))
        form = Form{1, 5};
    else if (l.isEither(2, "give", "gives") && l.is(3, "up.") && l.isEither(5, "win", "wins"))
        form = Form{4, 6};
    if (!form || !l.t(form->points + 1).startsWith(QLatin1String("point")))
        return std::nullopt;
    bool ok = false;
    const int points = l.t(form->points).toInt(&ok);
    if (!ok || points < 1)
        return std::nullopt;
    return GameWon{wins, l.t(1), l.t(form->winner), points};
}

// The ends of a game and of a match.
std::optional<GameText> winText(const Words& l)
{
    std::optional<Wins> wins;
    if (l.n > 5 && l.isEither(2, "win", "wins"))
        wins = Wins{l.t(1), l.text, l.is(2, "wins")};
    if (wins && l.n > 6 && l.is(6, "match"))
        return MatchWon{*wins, finalScoreOf(l)};
    if (auto won = gameWonOf(l, wins))
        return *won;
    if (wins)
        return *wins;
    return std::nullopt;
}

std::optional<GameText> resignText(const Words& l)
{
    const bool offer = l.n > 8 && l.is(2, "wants") && l.is(3, "to") && l.is(4, "resign.");
    // "** bob wanted to resign. ...": its second word is the name, so the words are
    // the server's only before any colon ("carl says: wanted to resign. ...").
    const bool earlier = l.n > 8 && l.is(3, "wanted") && l.is(4, "to") && l.is(5, "resign.")
        && inServerWords(l.text, u"wanted to resign.");
    if (offer || earlier) {
        QStringList words;
        for (int i : {1, 2, 3, 4, 8, 9})
            words << l.t(i);
        bool ok = false;
        const qint64 points = l.t(8).toLongLong(&ok);
        return ResignOffered{words.join(QLatin1Char(' ')) + QLatin1Char('.'),
                             ok ? std::optional<qint64>(points) : std::nullopt, earlier};
    }
    if (inServerWords(l.text, u"wanted to resign"))
        return ResignWanted{};
    return std::nullopt;
}

// The texts the output filter reacts to, as its cut has them. Each is the server's
// own: a text a player wrote, quoted by the server, never tells the game anything.
std::optional<GameText> filterText(const Words& l)
{
    if (l.text == QLatin1String("** You did already roll the dice."))
        return AlreadyRolled{};
    if (auto resign = resignText(l))
        return resign;
    if (inServerWords(l.text, u"didn't double or resign"))
        return MoveRefused{};
    if (l.text == QLatin1String("** You won't be asked if you want to double."))
        return AskedToDouble{false};
    if (l.text == QLatin1String("** You will be asked if you want to double."))
        return AskedToDouble{true};
    if (inServerWords(l.text, u"The game was saved"))
        return Saved{};
    if (inServerWords(l.text, u"roll or double"))
        return RollOrDouble{};
    if (l.text.startsWith(QLatin1String("Type 'join' if you want to play")))
        return NextGameOffered{};
    if (l.n > 1 && l.isEither(2, "doubles.", "double."))
        return Doubles{l.t(1), l.text, l.is(2, "doubles.")};
    if (l.n > 2 && l.is(2, "can't") && l.is(3, "move."))
        return Danced{l.t(1)};
    if (auto won = winText(l))
        return won;
    if (l.n > 4 && l.is(2, "wants") && l.is(3, "to") && (l.is(4, "play") || l.is(4, "resume")))
        return Invited{l.t(1)};
    // FIBS says "You're now watching erin.", other servers "You are now watching erin.".
    if ((l.n > 2 && l.is(2, "now") && l.is(3, "watching"))
        || (l.n > 3 && l.is(1, "You") && l.is(2, "are") && l.is(3, "now") && l.is(4, "watching")))
        return Watching{};
    return std::nullopt;
}

} // namespace

bool isNumber(QStringView token)
{
    if (token.isEmpty())
        return false;
    const char16_t c = token.front().unicode();
    const bool mayBeNumber = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == '&';
    return mayBeNumber && readNumber(token).has_value();
}

std::optional<GameText> readGameText(const ServerLine& line)
{
    // A numbered line (talk among them: "12 bob You roll 6 and 6") tells no game text.
    if (!line.isText() || line.is(1, "board"))
        return std::nullopt;
    if (auto turn = turnText(line))
        return turn;
    return filterText(Words(line));
}

bool isTurnText(const GameText& text)
{
    return std::holds_alternative<Rolled>(text) || std::holds_alternative<OnlyMove>(text)
        || std::holds_alternative<PleaseMove>(text);
}
