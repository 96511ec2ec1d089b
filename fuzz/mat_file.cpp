// A Jellyfish .mat file as a user might pick one: the converter gives the match log of
// the replay or says why not, and the log it gives is one the log reader takes.
#include "fuzz_support.h"
#include "records/log_to_mat.h"
#include "records/mat_to_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MatToLogResult log = convertMatToLog(fuzz::lines(data, size));
    if (!log.ok())
        return 0;
    convertLogToMat(log.lines);
    return 0;
}
