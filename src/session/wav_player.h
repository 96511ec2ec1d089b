#pragma once
#include <QString>

// Plays a wave file and returns when it has ended; a file that cannot be played is
// silence, never a default sound.
class WavPlayer {
public:
    virtual ~WavPlayer() = default;
    virtual void playAndWait(const QString& path) = 0;
};
