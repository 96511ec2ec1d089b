#pragma once
// A stand-in for the gnubg processes behind the engine's judgements: every gnubg of
// the library answers from one script, in turn, and the requests are recorded. A
// request the script has no answer for meets an engine that has ended.
#include "engine/gnubg.h"
#include "engine/gnubg_library.h"
#include <QStringList>
#include <memory>

struct GnubgScript {
    QStringList answers;    // taken from the front
    QStringList requests;   // every request line, in turn
};

class ScriptedGnubg : public Gnubg {
public:
    explicit ScriptedGnubg(GnubgScript& script) : script_(script) {}
    QString request(const QString& line, const std::function<void()>& meanwhile = {}) override
    {
        script_.requests.append(line);
        if (meanwhile)
            meanwhile();
        if (script_.answers.isEmpty())
            throw EngineError(QStringLiteral("GNU Backgammon has ended"));
        return script_.answers.takeFirst();
    }

private:
    GnubgScript& script_;
};

// A library whose gnubgs of every depth answer from the script.
inline GnubgLibrary::GnubgMaker scriptedGnubgs(GnubgScript& script)
{
    return [&script](int) { return std::make_unique<ScriptedGnubg>(script); };
}
