#pragma once
#include <QString>

// Plays the program's sounds. Never waits for a sound, never reports a failure: a sound
// that cannot be played is simply not heard.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // A plain sound is "wavs/<name>.wav" of the program folder and cuts off the plain
    // sound still playing. A talking sound is "talking wavs/<name>", the name with its
    // own extension; talking sounds follow one another without cutting off.
    virtual void playWav(const QString& name, bool talking = false) = 0;
};
