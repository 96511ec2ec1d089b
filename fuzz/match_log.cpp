// A match log as a user might open one: read from its file, converted to a Jellyfish
// match file, and replayed through the line dispatcher into the rooms, stepping,
// rewinding, jumping to the first and the last game and running to the end.
#include "road_rig.h"
#include "records/log_replay.h"
#include "records/log_text.h"
#include "records/log_to_mat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::folder() + QStringLiteral("/match.log");
    fuzz::writeFile(path, fuzz::bytes(data, size));
    const std::optional<QStringList> lines = readTextLines(path);
    fuzz::require(lines.has_value(), "a log that is there is read");
    convertLogToMat(*lines);

    fuzz::RoadRig rig;
    qsizetype games = 0;
    LogReplay* replay = nullptr;
    LogReplay log(LogReplayParts{[&](const QString& line) {
                                     rig.match.replayStepping(replay->replayStep());
                                     rig.dispatcher.splitFibString(line);
                                     return 0;   // no pause to wait in a fuzz run
                                 },
                                 [](const QString&) {}, [](bool) {},
                                 [&](const QStringList& list) { games = list.size(); }});
    replay = &log;
    if (!log.open(*lines))
        return 0;
    log.step();
    log.back();
    log.showGame(0);
    log.showGame(int(games) - 1);
    log.step();
    log.autoPlay();
    // One line a turn of the event loop: the run ends within a turn per line.
    for (qsizetype turn = 0; log.isRunning() && turn <= lines->size() + 1; ++turn)
        QCoreApplication::processEvents();
    fuzz::require(!log.isRunning(), "an automatic replay comes to its end");
    rig.finish();
    return 0;
}
