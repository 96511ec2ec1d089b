#pragma once
#include <QString>

// True for a file that is there and not empty; an empty file counts as missing.
bool fileExists(const QString& path);
