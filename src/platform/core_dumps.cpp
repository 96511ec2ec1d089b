#include "platform/core_dumps.h"
#include "platform/log.h"
#include <sys/prctl.h>
#include <sys/resource.h>

bool keepMemoryOutOfCoreDumps()
{
    const rlimit none{0, 0};
    const bool noCoreFile = setrlimit(RLIMIT_CORE, &none) == 0;
    // A core handed to a crash collector through a pipe need not honour the limit; a
    // process that is not dumpable is dumped by none, nor attached to by a debugger.
    const bool notDumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    if (!noCoreFile || !notDumpable)
        qCWarning(lcPlatform) << "core dumps could not be turned off";
    return noCoreFile && notDumpable;
}
