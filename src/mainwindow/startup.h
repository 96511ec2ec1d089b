#pragma once
#include "base/engine_files.h"
#include <functional>

class MainWindow;
class Reporter;

// Loads and shows the main window, then warns about engine files that are missing or
// unusable. False when the load failed: the window stays hidden and the program ends.
// `load` is the load step, the window's own when empty.
bool showMainWindow(MainWindow& window, Reporter& reporter, const EngineFiles& engine = EngineFiles(),
                    const std::function<bool()>& load = {});
