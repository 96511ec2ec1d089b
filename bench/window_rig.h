#pragma once
// The whole program, every room wired, its main window shown (offscreen unless a
// screen is asked for) over memory stores in a temporary home, its waits passing no
// time and its sounds silent, as the board rig's: what the board benchmark drives to
// time a board line to the drawn window, its labels included.
#include "../tests/dialogs/scripted_chooser.h"
#include "mainwindow/program.h"
#include "platform/file_chooser.h"
#include "platform/program_folder.h"
#include "support/arranged_state.h"
#include "support/memory_secret_store.h"
#include "support/memory_settings_store.h"
#include "support/recording_pauses.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include "support/recording_sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include "support/engine_options.h"

struct WindowRig {
    // Nothing is chosen: a file chooser that cancels.
    struct NoFiles : FileChooser {
        QString chooseOpen(const FileChoice&) override { return {}; }
        QString chooseSave(const FileChoice&) override { return {}; }
    };

    // Loads the program with the style and shows its window; false, with the reason on
    // stderr, when the load fails.
    bool load(const QString& style)
    {
        store.save("brenvoke", "Preferences", "prfBoardStyle", style);
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QDir().mkpath(documents);
        ProgramParts parts{store, secrets, reporter, shell, files, fonts, programFolder(),
                           [documents] { return documents; }, ScreenTwips{1280 * 15, 1024 * 15}, 15, 1280,
                           engineOptions(home.filePath(QStringLiteral("no-gnubg")), 1000, 1000)};
        parts.pauses = &pauses;
        parts.sound = &sound;
        program = std::make_unique<Program>(std::move(parts));
        if (!program->load()) {
            std::fprintf(stderr, "%s\n", qPrintable(reporter.texts().join(u'\n')));
            return false;
        }
        program->window().resize(1200, 900);
        program->window().show();
        program->finishStartup();
        QCoreApplication::processEvents();
        return true;
    }
    Match& game() { return program->match(); }

    QTemporaryDir home;
    MemorySettingsStore store;
    MemorySecretStore secrets;
    RecordingReporter reporter;
    RecordingShellExecutor shell;
    NoFiles files;
    ScriptedFontChooser fonts;
    RecordingPauses pauses;
    RecordingSoundPlayer sound;
    std::unique_ptr<Program> program;
};
