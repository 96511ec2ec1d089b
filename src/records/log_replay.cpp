#include "records/log_replay.h"
#include "base/split_string.h"
#include <QScopedValueRollback>
#include <algorithm>

namespace {

const QString kEndOfFile = QStringLiteral("End of file");
const QString kIndexError = QStringLiteral("End of file or error");
const QString kNothingToReplay =
    QStringLiteral("%1 holds nothing to replay: no line of it is a board, roll, move or double line.");
const QString kBoard = QStringLiteral("board:");
const QString kCrLf = QStringLiteral("\r\n");
constexpr QLatin1StringView kCollected[] = {
    QLatin1StringView("Bearing"), QLatin1StringView(" doubles."), QLatin1StringView("double."),
    QLatin1StringView(" moves "), QLatin1StringView(" rolls "),   QLatin1StringView(" move "),
    QLatin1StringView(" roll "),  QLatin1StringView("board:")};
constexpr QLatin1StringView kBlockEnds[] = {QLatin1StringView(" double."), QLatin1StringView(" doubles."),
                                            QLatin1StringView("board:")};
// The lines that end a game, won or given up, and the match ("You win the game and get
// 2 points.", "bob accepts and wins 1 point.", "You give up. bob wins 2 points.", "You
// win the 3 point match 3-1"): the result shows where the game ended, each a block's end.
constexpr QLatin1StringView kResults[] = {QLatin1StringView(" win the "),         QLatin1StringView(" wins the "),
                                          QLatin1StringView(" accept and win "), QLatin1StringView(" accepts and wins "),
                                          QLatin1StringView(" give up. "),       QLatin1StringView(" gives up. ")};
// The score after a game, "score in 3 point match: You-1 bob-0": shown with the result
// before it.
const QString kScoreLine = QStringLiteral("score in ");
// Back and a game's entry act only on a log with at least this many board lines.
constexpr std::size_t kBoardsToSeek = 4;
constexpr int kShortestLine = 3;

} // namespace

LogReplay::LogReplay(LogReplayParts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts))
{
    pace_.setSingleShot(true);
    connect(&pace_, &QTimer::timeout, this, &LogReplay::paceOver);
}

namespace {

bool isResultLine(const QString& line)
{
    return std::any_of(std::begin(kResults), std::end(kResults),
                       [&](QLatin1StringView text) { return line.contains(text); });
}

bool isScoreLine(const QString& line)
{
    return line.startsWith(kScoreLine);
}

} // namespace

bool LogReplay::isGameLine(const QString& line)
{
    return std::any_of(std::begin(kCollected), std::end(kCollected),
                       [&](QLatin1StringView text) { return line.contains(text); })
        || isResultLine(line) || isScoreLine(line);
}

QString LogReplay::nothingToReplay(const QStringList& lines, const QString& name)
{
    // A file that is no log (noise, a picture, another program's text) would otherwise
    // run straight to "End of file" without a word of what it was.
    if (std::any_of(lines.begin(), lines.end(), [](const QString& line) { return isGameLine(line); }))
        return QString();
    return kNothingToReplay.arg(name);
}

bool LogReplay::endsBlock(const QString& line)
{
    return std::any_of(std::begin(kBlockEnds), std::end(kBlockEnds),
                       [&](QLatin1StringView text) { return line.contains(text); })
        || isResultLine(line) || isScoreLine(line);
}

QString LogReplay::indexLines()
{
    boards_.clear();
    games_.clear();
    QStringList entries;
    int lastScore1 = -1;
    int lastScore2 = -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString& line = lines_.at(i);
        if (!line.contains(kBoard))
            continue;
        boards_.push_back(i);
        const QStringList t = splitString(line, QStringLiteral(" :."));
        if (t.size() <= 8)
            continue;
        bool ok1 = false;
        bool ok2 = false;
        const int score1 = t.at(4).toInt(&ok1);
        const int score2 = t.at(5).toInt(&ok2);
        if (!ok1 || !ok2)
            return QStringLiteral("line %1: the score of a board line is no number").arg(i + 1);
        // A new score pair starts a new game.
        if (score1 != lastScore1 || score2 != lastScore2) {
            games_.push_back(i);
            entries.append(t.at(1) + u'(' + t.at(4) + QStringLiteral(")  ") + t.at(2) + u'(' + t.at(5) + u')');
            lastScore1 = score1;
            lastScore2 = score2;
        }
    }
    parts_.showGames(entries);
    return QString();
}

bool LogReplay::open(const QStringList& lines, const QString& name)
{
    close();
    if (const QString refusal = nothingToReplay(lines, name); !refusal.isEmpty()) {
        parts_.message(refusal);
        return false;
    }
    lines_ = lines;
    next_ = 0;
    shownBoard_ = -1;
    step_ = true;
    if (const QString error = indexLines(); !error.isEmpty()) {
        lines_.clear();
        parts_.message(kIndexError + QStringLiteral(": ") + name + QStringLiteral(", ") + error);
        return false;
    }
    open_ = true;
    parts_.enableButtons(true);
    feedBlocks();
    return true;
}

void LogReplay::close()
{
    open_ = false;
    running_ = false;
    lines_.clear();
    dropPending();
    parts_.enableButtons(false);
}

void LogReplay::dropPending()
{
    pace_.stop();
    pending_.clear();
    endsAfterPending_ = false;
}

void LogReplay::step()
{
    step_ = true;
    running_ = false;
    if (!open_)
        return;
    // Inside a line's feed (the dispatcher may let events run) the lines go on as they
    // were going: feeding a block there would read it in the middle of another.
    if (feeding_)
        return;
    pace_.stop();
    feedPending(true);
    if (open_)
        feedBlocks();
}

void LogReplay::autoPlay()
{
    if (!open_)
        return;
    if (running_) {
        // A second Auto stops the run; the block being shown ends at its own pace.
        running_ = false;
        step_ = true;
        return;
    }
    step_ = false;
    running_ = true;
    // A block being shown goes on, and the run after it.
    if (!pending_.isEmpty() || pace_.isActive() || feeding_)
        return;
    runOn();
}

void LogReplay::runOn()
{
    if (!open_ || step_ || !running_) {
        running_ = false;
        return;
    }
    feedBlocks();
}

void LogReplay::paceOver()
{
    if (!pending_.isEmpty() || endsAfterPending_)
        feedPending();
    else
        runOn();
}

void LogReplay::feedBlocks()
{
    if (feeding_ || !pending_.isEmpty())
        return;
    while (open_ && next_ < lines_.size()) {
        const qsizetype at = next_++;
        const QString& line = lines_.at(at);
        if (line.size() < kShortestLine || !isGameLine(line))
            continue;
        pending_.append(at);
        if (endsBlock(line)) {
            // A game's result and the score that follows it show as one.
            if (isResultLine(line) && next_ < lines_.size() && isScoreLine(lines_.at(next_)))
                pending_.append(next_++);
            feedPending();
            return;
        }
    }
    if (!open_)
        return;
    // The lines after the last block's end still belong to the game shown.
    endsAfterPending_ = true;
    feedPending();
}

void LogReplay::feedPending(bool flush)
{
    if (feeding_)
        return;
    QScopedValueRollback<bool> guard(feeding_, true);
    while (open_ && !pending_.isEmpty()) {
        const qsizetype at = pending_.takeFirst();
        const QString& line = lines_.at(at);
        if (line.contains(kBoard))
            shownBoard_ = at;
        const int pauseMs = parts_.feed(line + kCrLf);
        if (open_ && pauseMs > 0 && !flush && (!pending_.isEmpty() || running_ || endsAfterPending_)) {
            pace_.start(pauseMs);
            return;
        }
    }
    if (!open_)
        return;
    if (endsAfterPending_) {
        finish();
        return;
    }
    // In a run the next block follows at the next turn of the event loop, so the
    // buttons stay live.
    if (running_ && !step_ && !flush)
        pace_.start(0);
}

void LogReplay::finish()
{
    close();
    parts_.message(kEndOfFile);
}

void LogReplay::showBoardAt(qsizetype line)
{
    if (!open_ || boards_.size() < kBoardsToSeek || line < 0 || line >= lines_.size())
        return;
    dropPending();
    shownBoard_ = line;
    next_ = line + 1;
    parts_.feed(lines_.at(line));
}

void LogReplay::back()
{
    step_ = true;
    running_ = false;
    if (!open_ || boards_.empty())
        return;
    qsizetype shown = shownBoard_ < 0 ? boards_.back() : shownBoard_;
    auto it = std::find(boards_.begin(), boards_.end(), shown);
    // At the first board there is none earlier: it stays shown.
    if (it != boards_.end() && it != boards_.begin())
        --it;
    showBoardAt(it == boards_.end() ? boards_.front() : *it);
}

void LogReplay::showGame(int index)
{
    if (index < 0 || std::size_t(index) >= games_.size())
        return;
    showBoardAt(games_[std::size_t(index)]);
    // A run goes on from the chosen game.
    if (running_ && open_ && !pace_.isActive())
        pace_.start(0);
}
