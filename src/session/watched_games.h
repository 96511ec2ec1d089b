#pragma once
#include "base/log_files.h"

struct MatchLines;

// Writes the lines of watched matches that no earlier file holds to the next free
// "watched<N>.log" of the log folder (created when missing), and remembers them as
// written. Nothing new, no file.
LogWrite saveNewWatchedLines(MatchLines& lines, const QString& logFolder);
