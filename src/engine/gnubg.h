#pragma once
// One GNU Backgammon as the engine's judgements (gnubg_library.h) ask it: a request
// line in, its answer line out. GnubgProcess is the real one, a gnubg child on a local
// socket; the tests and the fuzz targets stand in for it.
#include <QString>
#include <functional>

class Gnubg {
public:
    virtual ~Gnubg() = default;
    // One request line, one answer line (without its line end). Throws EngineError.
    // meanwhile, when given, runs once while the engine works on the line, so the
    // caller's own work costs no extra time.
    virtual QString request(const QString& line, const std::function<void()>& meanwhile = {}) = 0;
};
