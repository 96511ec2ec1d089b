#pragma once
#include "platform/sound_player.h"
#include <QList>

// A sound player for tests: records what was asked to be played.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Played {
        QString name;
        bool talking;
        bool operator==(const Played&) const = default;
    };
    void playWav(const QString& name, bool talking = false) override { played_.append({name, talking}); }
    const QList<Played>& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    QList<Played> played_;
};
