// A client of the engine for the test that the gnubg child ends with its client: starts
// the engine (its private folder under the folder given as the argument), prints the
// child's process id and its private folder, then waits to be killed.
#include "engine/gnubg_library.h"
#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    GnubgProcess::Options options;
    if (argc > 1)
        options.folderRoot = QString::fromLocal8Bit(argv[1]);
    GnubgLibrary library(options);
    try {
        library.initialise();
    } catch (const EngineError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text));
        return 1;
    }
    GnubgProcess& engine = library.process(0);
    std::printf("%lld %s\n", static_cast<long long>(engine.processId()), qPrintable(engine.folder()));
    std::fflush(stdout);
    while (true)
        ::pause();
}
