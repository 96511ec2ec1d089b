#pragma once
#include "base/engine_files.h"
#include <functional>

class MainWindow;
class Reporter;

// Loads and shows the main window, then warns about engine files that are missing or
// unusable. False when the load failed: the window stays hidden and the program ends.
// `load` is the program's load.
bool showMainWindow(MainWindow& window, Reporter& reporter, const std::function<bool()>& load,
                    const EngineFiles& engine = EngineFiles());
