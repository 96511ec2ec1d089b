#pragma once
// At the end of the program a save that failed is the last chance for what it holds.
#include <QString>
#include <functional>

class Reporter;

// Runs the save; while it fails, tells the player why and what is lost if he lets it
// go, and asks whether to try again (once he has made room, say). True when saved.
bool offerSaveAgain(Reporter& reporter, const std::function<QString()>& save, const QString& lost);
