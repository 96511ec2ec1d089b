#include "records/jellyfish_position.h"
#include "game/game_state.h"
#include "game/offline_start_position.h"
#include <QtEndian>
#include <algorithm>

namespace {

const QByteArray kFirstText = QByteArrayLiteral("JellyFish");
const QByteArray kSecondText = QByteArrayLiteral("User");
// What the record holds between the two texts and the board: the words at offsets 0
// to 10 and 16 to 28, and the nine bytes and one word after the second text. The word
// at 16 gives the roll to the local side; the last word ends the bytes that stand for
// no dice rolled.
constexpr int16_t kHead[] = {126, 0, 0, 1, 1, 1};
constexpr int16_t kMiddle[] = {2, 0, 0, 0, 1, 2, 7};
const QByteArray kAfterTexts = QByteArray::fromRawData("\x00\x00\x01\x00\x00\x00\x00\x00\x00", 9);
constexpr int16_t kAfterBytesWord = 1;
constexpr int kSlotBias = 20;
constexpr int kTailBytes = 11;   // the nine bytes and the word
// The record keeps the cube, the length and the scores in signed 16-bit words: the
// largest cube it holds is 2^14 (GNU Backgammon imports every power of two up to it).
constexpr int kMaxWord = 32767;

void putWord(QByteArray& out, int value)
{
    char bytes[2];
    qToLittleEndian<int16_t>(int16_t(value), bytes);
    out.append(bytes, 2);
}

void putText(QByteArray& out, const QByteArray& text)
{
    out.append(char(text.size()));
    out.append(text);
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
    bool word(int& into)
    {
        if (at_ + 2 > bytes_.size())
            return false;
        into = qFromLittleEndian<int16_t>(bytes_.constData() + at_);
        at_ += 2;
        return true;
    }
    bool skip(int count)
    {
        if (count < 0 || at_ + count > bytes_.size())
            return false;
        at_ += count;
        return true;
    }
    bool skipText()
    {
        if (at_ >= bytes_.size())
            return false;
        const int length = static_cast<unsigned char>(bytes_.at(at_++));
        return skip(length);
    }
    qsizetype at() const { return at_; }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

JellyfishPositionResult refused(const QString& why)
{
    return {std::nullopt, why};
}

} // namespace

QString unwritableJellyfishPosition(const JellyfishPosition& p)
{
    if (p.cubeValue > kJellyfishMaxCube)
        return QStringLiteral("a position file holds a cube of at most %1, this one is %2")
            .arg(kJellyfishMaxCube)
            .arg(p.cubeValue);
    if (p.matchLength > kMaxWord || p.opponentScore > kMaxWord || p.localScore > kMaxWord)
        return QStringLiteral("a position file holds a match length and scores of at most %1").arg(kMaxWord);
    return QString();
}

QByteArray writeJellyfishPosition(const JellyfishPosition& p)
{
    QByteArray out;
    out.reserve(kJellyfishPositionSize);
    for (int16_t w : kHead)
        putWord(out, w);
    putWord(out, p.cubeValue <= 0 ? 1 : p.cubeValue);
    putWord(out, int(p.cubeOwner));
    for (int16_t w : kMiddle)
        putWord(out, w);
    putWord(out, p.matchLength);
    putWord(out, p.opponentScore);
    putWord(out, p.localScore);
    putText(out, kFirstText);
    putText(out, kSecondText);
    out.append(kAfterTexts);
    putWord(out, kAfterBytesWord);
    for (int k = 1; k <= 26; ++k) {
        putWord(out, p.board[k] + kSlotBias);
        putWord(out, 0);
    }
    return out;
}

JellyfishPositionResult readJellyfishPosition(const QByteArray& bytes)
{
    if (bytes.size() != kJellyfishPositionSize)
        return refused(QStringLiteral("a position file holds %1 bytes, this one %2")
                           .arg(kJellyfishPositionSize).arg(bytes.size()));
    Reader r(bytes);
    JellyfishPosition p;
    int owner = 0;
    int ignored = 0;
    bool ok = r.skip(12) && r.word(p.cubeValue) && r.word(owner) && r.skip(14) && r.word(p.matchLength)
        && r.word(p.opponentScore) && r.word(p.localScore) && r.skipText() && r.skipText() && r.skip(kTailBytes);
    for (int k = 1; ok && k <= 26; ++k) {
        ok = r.word(p.board[k]) && r.word(ignored);
        p.board[k] -= kSlotBias;
    }
    if (!ok || r.at() != bytes.size())
        return refused(QStringLiteral("the position file's texts do not fit its size"));
    if (p.cubeValue <= 1)
        p.cubeValue = 1;
    if (p.cubeValue > kJellyfishMaxCube || (p.cubeValue & (p.cubeValue - 1)) != 0)
        return refused(
            QStringLiteral("the cube value %1 is no power of two up to %2").arg(p.cubeValue).arg(kJellyfishMaxCube));
    if (owner < 0 || owner > 2)
        return refused(QStringLiteral("the cube owner code %1 is not 0, 1 or 2").arg(owner));
    p.cubeOwner = JellyfishPosition::CubeOwner(owner);
    if (p.matchLength < 0 || p.opponentScore < 0 || p.localScore < 0)
        return refused(QStringLiteral("the match length and the scores cannot be negative"));
    // A score that has reached the length has won the match: no game is left to play.
    if (p.matchLength > 0 && (p.opponentScore >= p.matchLength || p.localScore >= p.matchLength))
        return refused(QStringLiteral("the scores %1 and %2 do not stay below the match length of %3")
                           .arg(p.localScore)
                           .arg(p.opponentScore)
                           .arg(p.matchLength));
    int local = 0;
    int opponent = 0;
    for (int k = 1; k <= 26; ++k) {
        const int v = p.board[k];
        // A bar holding the other side's checkers counts for nothing, as it always has.
        if ((k == 1 && v < 0) || (k == 26 && v > 0)) {
            p.board[k] = 0;
            continue;
        }
        (v > 0 ? local : opponent) += std::abs(v);
    }
    if (local > 15 || opponent > 15)
        return refused(QStringLiteral("a side has more than 15 checkers"));
    return {p, QString()};
}

JellyfishPosition jellyfishPositionOf(const GameState& game)
{
    JellyfishPosition p;
    p.cubeValue = game.theCubeVal <= 0 ? 1 : game.theCubeVal;
    // A cube of 1 is in the middle: owner 0, which the other programs read as centred.
    if (p.cubeValue > 1)
        p.cubeOwner = game.blackOwnsCube ? JellyfishPosition::CubeOwner::Local : JellyfishPosition::CubeOwner::Opponent;
    p.matchLength = game.facts.lengthPoints();
    p.opponentScore = game.facts.opponentScore();
    p.localScore = game.facts.localScore();
    for (const CheckerRecord& c : game.blackCheckers) {
        if (c.point >= 1 && c.point <= 24)
            ++p.board[26 - c.point];
        else if (c.point == place::BlackBar)
            ++p.board[1];
    }
    for (const CheckerRecord& c : game.whiteCheckers) {
        if (c.point >= 1 && c.point <= 24)
            --p.board[26 - c.point];
        else if (c.point == place::WhiteBar)
            --p.board[26];
    }
    return p;
}

OfflineStartPosition offlineStartOf(const JellyfishPosition& p)
{
    OfflineStartPosition start;
    auto& local = start.engineBoard[0];
    auto& opponent = start.engineBoard[1];
    local[25] = int16_t(std::max(p.board[1], 0));
    opponent[25] = int16_t(std::max(-p.board[26], 0));
    for (int k = 2; k <= 25; ++k) {
        if (p.board[k] > 0)
            local[26 - k] = int16_t(p.board[k]);
        else if (p.board[k] < 0)
            opponent[k - 1] = int16_t(-p.board[k]);
    }
    for (auto* side : {&local, &opponent}) {
        int placed = 0;
        for (int d = 1; d <= 25; ++d)
            placed += (*side)[d];
        (*side)[0] = int16_t(15 - placed);
    }
    start.cubeValue = p.cubeValue;
    start.localOwnsCube = p.cubeOwner == JellyfishPosition::CubeOwner::Local;
    start.matchLength = p.matchLength;
    start.localScore = p.localScore;
    start.opponentScore = p.opponentScore;
    return start;
}
