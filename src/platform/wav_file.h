#pragma once
#include <QString>
#include <optional>

struct Settings;

// The file a sound name stands for, or nothing when it is not to be played: an empty
// name, sounds disabled, a talking sound while talking sounds are off, or no such file.
std::optional<QString> wavFileFor(const Settings& settings, const QString& programFolder, const QString& name,
                                  bool talking);
