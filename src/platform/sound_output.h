#pragma once
// The audio half of the sound player, built as a module of its own that the player
// loads at its first sound: Qt Multimedia and the audio libraries behind it are then
// loaded only by a client that plays a sound, not by every start of the program.
#include <QString>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Cuts off the plain sound still playing and plays this file.
    virtual void playPlain(const QString& file) = 0;
    // Plays this file after the talking sounds queued before it.
    virtual void queueTalk(const QString& file) = 0;
    // Plays this file and returns at its end, or when it cannot be played, or after
    // longestMs; events run meanwhile.
    virtual void playToEnd(const QString& file, int longestMs) = 0;
    // Plays a piece of music (any format the media player reads), cutting off the one
    // still playing.
    virtual void playMusic(const QString& file) = 0;
};

// The module's one entry point: a new output, or null when the machine has no audio
// output. The caller owns what it returns.
using SoundOutputFactory = SoundOutput* (*)();
inline constexpr char kSoundOutputFactory[] = "brenvokeNewSoundOutput";
// The module's base name; QLibrary adds the platform's prefix and suffix.
inline constexpr char kSoundModuleName[] = "brenvoke_sound";
