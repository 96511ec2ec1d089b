#pragma once
#include "shell/engine_files.h"

class MainWindow;
class Reporter;

// Loads and shows the main window, then warns about engine files that are missing or
// unusable. False when the load failed: the window stays hidden and the program ends.
bool showMainWindow(MainWindow& window, Reporter& reporter, const EngineFiles& engine = EngineFiles());
