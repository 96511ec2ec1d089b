#pragma once
// The sound module (see sound_output.h): where it is and a new output of it.
#include "platform/sound_output.h"
#include <QString>
#include <memory>

// The build tree's module folder for a program run from the build tree, else the
// installed one beside the program's folder (lib/brenvoke next to bin).
QString soundModuleFolder();

// A new output of the module in folder, or null, with the reason logged once a run,
// when the module is missing or the machine has no audio output. The module stays
// loaded.
std::unique_ptr<SoundOutput> newSoundOutput(const QString& folder);
