#include "lobby/talk_text.h"
#include "base/split_string.h"

namespace {

using Kind = TalkLine::Kind;

// Where a kind takes the word its style goes by.
enum class StyleFrom { Speaker, SpeakerAndColon, MessageWord, AgeOrSpeaker, FirstWordOfLine };

struct TalkLabel {
    Kind kind;
    bool fromYou;
    const char* label;     // between the speaker and the words
    StyleFrom style;
};

constexpr TalkLabel kTalkLabels[] = {
    {Kind::Shout, false, " shouts: ", StyleFrom::Speaker},
    {Kind::Shout, true, " shout: ", StyleFrom::Speaker},
    {Kind::Kibitz, false, " kibitzes: ", StyleFrom::Speaker},
    {Kind::Kibitz, true, " kibitz: ", StyleFrom::Speaker},
    {Kind::Whisper, false, " whispers: ", StyleFrom::Speaker},
    {Kind::Whisper, true, " whisper: ", StyleFrom::Speaker},
    {Kind::Say, false, ": ", StyleFrom::SpeakerAndColon},
    {Kind::Say, true, ": ", StyleFrom::SpeakerAndColon},
    {Kind::MessageDelivered, false, " message delivered: ", StyleFrom::MessageWord},
    {Kind::MessageSaved, false, " message saved: ", StyleFrom::MessageWord},
    {Kind::StoredMessage, false, " wrote this message: ", StyleFrom::AgeOrSpeaker},
    {Kind::WatcherNotice, false, "", StyleFrom::FirstWordOfLine},
};

constexpr char kMessageWord[] = "message";

const TalkLabel& labelOf(const TalkLine& talk)
{
    for (const TalkLabel& label : kTalkLabels) {
        if (label.kind == talk.kind && label.fromYou == talk.fromYou)
            return label;
    }
    // The server never marks a stored message, a delivery or a notice as the user's
    // own; such a line reads as the other side's.
    for (const TalkLabel& label : kTalkLabels) {
        if (label.kind == talk.kind)
            return label;
    }
    return kTalkLabels[0];
}

} // namespace

QString talkText(const TalkLine& talk, const QString& age)
{
    const QString words = talk.text.value_or(QString());
    switch (talk.kind) {
    case Kind::WatcherNotice:
        return talk.line;
    case Kind::StoredMessage:
        // The message keeps its own punctuation: the rest of the line as the sender wrote it.
        return age + QLatin1Char(' ') + talk.speaker + QLatin1String(labelOf(talk).label)
            + words.mid(words.startsWith(QLatin1Char(' ')) ? 1 : 0);
    default:
        return talk.speaker + QLatin1String(labelOf(talk).label) + words;
    }
}

QString talkStyleWord(const TalkLine& talk, const QString& age)
{
    switch (labelOf(talk).style) {
    case StyleFrom::Speaker:
        return talk.speaker;
    case StyleFrom::SpeakerAndColon:
        return talk.speaker + QLatin1Char(':');
    case StyleFrom::MessageWord:
        return QLatin1String(kMessageWord);
    case StyleFrom::AgeOrSpeaker:
        return age.isEmpty() ? talk.speaker : age.section(QLatin1Char(' '), 0, 0);
    case StyleFrom::FirstWordOfLine:
        return firstTalkWord(talk.line);
    }
    return QString();
}

QString firstTalkWord(const QString& text)
{
    const QStringList words = splitString(text, u">\r\n ");
    return words.isEmpty() ? QString() : words.front();
}

bool namesGammonBot(const QString& word)
{
    return word.contains(QLatin1String("GammonBot_"));
}
