#pragma once
// The real program with seeded dice, a clock that stands still, and its pauses and
// sounds recorded instead of waited for and played; checkers move without a glide, which
// takes its time on the screen and changes nothing else.
#include "online_fixture.h"
#include "offline_start.h"
#include "support/recording_pauses.h"
#include "support/recording_sound_player.h"
#include <QToolButton>

struct RecordedProgram : OnlineProgram {
    // Local time: the saved logs are named by it.
    static inline const QDateTime kNow{QDate(2026, 3, 14), QTime(15, 7, 9)};
    SeededDice dice{34};
    RecordingPauses pauses;
    RecordingSoundPlayer sound;

    void adjustParts(ProgramParts& parts) override
    {
        parts.clock = [] { return kNow; };
        parts.dice = &dice;
        parts.pauses = &pauses;
        parts.sound = &sound;
    }
    void SetUp() override
    {
        OnlineProgram::SetUp();
        if (!program)
            return;
        Settings& s = state().settings;
        s.prfAnimateCheckersB = false;
        s.prfAnimateCheckersW = false;
    }
    QToolButton* autoRoll() { return window().button(Control::AutoRollButton); }
};

// The same against the real GNU Backgammon (skipped without it), which plays and hints
// at its depth 0 and never picks at random: with the seeded dice a match is the same
// every run. The opening roll is the user's 2 to the engine's 1.
struct EngineProgram : RecordedProgram {
    EngineProgram() { engine = GnubgProcess::Options(); }
    void adjustParts(ProgramParts& parts) override
    {
        RecordedProgram::adjustParts(parts);
        parts.enginePick = [] { return 0.0; };
    }
    void SetUp() override
    {
        if (!QFileInfo(GnubgProcess::Options().program).isExecutable())
            GTEST_SKIP() << "no " << GnubgProcess::Options().program.toStdString();
        RecordedProgram::SetUp();
        if (!program)
            return;
        Settings& s = state().settings;
        s.prfGnuPlyEval = 0;
        s.prfGnuPlyHint = 0;
    }
};

// The same, every match saved as it ends and no pause after a roll; the files saved in
// a folder of the data folder.
struct SavingEngineProgram : EngineProgram {
    void SetUp() override
    {
        EngineProgram::SetUp();
        if (!program)
            return;
        state().settings.prfSaveAll = true;
        state().settings.prfDelay = 0;
    }
    QStringList filesIn(const QString& folder, const QString& pattern)
    {
        const QDir dir(QDir(program->paths().dataFolder).filePath(folder));
        QStringList paths;
        for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
            paths << dir.filePath(name);
        return paths;
    }
};
