#pragma once
// The engine's options as tests and benchmarks set them: the program and its two
// time-outs, the rest at their defaults, named so that adding an option to the
// engine needs no change to every test that starts one.
#include "engine/gnubg_process.h"

inline GnubgProcess::Options engineOptions(const QString& program, int startTimeoutMs, int requestTimeoutMs,
                                           const QString& folderRoot = {})
{
    GnubgProcess::Options options;
    options.program = program;
    options.startTimeoutMs = startTimeoutMs;
    options.requestTimeoutMs = requestTimeoutMs;
    options.folderRoot = folderRoot;
    return options;
}
