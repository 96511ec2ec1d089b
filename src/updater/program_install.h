#pragma once
#include <QString>

// Puts a checked download in the program's place: the program as it stands becomes the
// previous version (any earlier previous version, an empty one too, is deleted first),
// the download gets its run bit and takes the program's name in one rename, so the
// program file is never missing. Empty on success, else why not.
QString installProgram(const QString& downloaded, const QString& programFolder);
