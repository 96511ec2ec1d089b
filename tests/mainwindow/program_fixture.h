#pragma once
// The real program, every subsystem wired, over memory stores in a temporary home and
// the program folder of this build (its drawn board styles).
#include "../dialogs/scripted_chooser.h"
#include "support/engine_options.h"
#include "support/memory_secret_store.h"
#include "support/memory_settings_store.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include "platform/file_chooser.h"
#include "mainwindow/program.h"
#include "support/arranged_state.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A file chooser that answers with prepared paths (an empty text once they run out,
// as a cancel) and keeps what it was asked.
struct ScriptedChooser : FileChooser {
    QStringList answers;
    QList<FileChoice> asked;
    QString chooseOpen(const FileChoice& choice) override { return answer(choice); }
    QString chooseSave(const FileChoice& choice) override { return answer(choice); }
    QString answer(const FileChoice& choice)
    {
        asked << choice;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

struct ProgramFixture : ::testing::Test {
    QTemporaryDir root;
    QString documents = root.filePath("Documents");
    MemorySettingsStore store;
    MemorySecretStore secrets;
    RecordingReporter reporter;
    // No engine process unless a test asks for the real one: offline play reports it
    // missing.
    GnubgProcess::Options engine = engineOptions(root.filePath("no-gnubg"), 1000, 1000);
    // Whether SetUp also does what the running program does after its first paint.
    bool finishesStartup = true;
    ScriptedChooser chooser;
    ScriptedFontChooser fontChooser;
    // Nothing opens on the desktop; what would have is kept.
    RecordingShellExecutor shell;
    std::unique_ptr<Program> program;

    static QString builtProgramFolder()
    {
        return qEnvironmentVariable("BRENVOKE_PROGRAM_DIR", QStringLiteral(BRENVOKE_BUILD_DATA_DIR));
    }

    void SetUp() override
    {
        if (!QDir(builtProgramFolder() + "/pics").exists())
            GTEST_SKIP() << "no board styles in " << builtProgramFolder().toStdString();
        QDir().mkpath(documents);
        ProgramParts parts{store,        secrets,    reporter, shell, chooser, fontChooser, builtProgramFolder(),
                           [this] { return documents; }, ScreenTwips{1280 * 15, 1024 * 15}, 15, 1280, engine};
        adjustParts(parts);
        program = std::make_unique<Program>(std::move(parts));
        ASSERT_TRUE(program->load()) << reporter.texts().join("|").toStdString();
        program->window().show();
        if (finishesStartup)
            program->finishStartup();
    }
    // A fixture may give the program more parts (the web, the updater) before it is built.
    virtual void adjustParts(ProgramParts&) {}
    void TearDown() override
    {
        if (program)
            program->window().close();
    }
    MainWindow& window() { return program->window(); }
    ProgramState& state() { return program->state(); }
    const DataPaths& paths() const { return program->paths(); }
    // The game's state, arranged and checked directly.
    GameState& game() { return arrangedState(program->match()); }
    int blackOn(int point) const
    {
        int n = 0;
        for (const CheckerRecord& c : program->match().state().blackCheckers)
            n += c.point == point;
        return n;
    }
};
