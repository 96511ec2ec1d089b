#pragma once
#include <QString>

class ProgramStarter;
class Reporter;

// Starts the updater program of the program folder. On failure the user is told why
// and how to run it by hand, and false comes back.
bool startUpdater(ProgramStarter& starter, Reporter& reporter, const QString& updaterPath);
