#pragma once
#include <QString>

// Plays a piece of music without waiting for it, cutting off the one still playing; a
// file that cannot be played, or a machine without audio output, is silence.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void playMusic(const QString& path) = 0;
};
