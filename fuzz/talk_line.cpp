// Talk lines as the server might send them (shouts, kibitzes, whispers, private lines
// and stored messages, numbered 9 to 19), through the line dispatcher into the talk
// panes and chat windows. Each input line is one server line whose first byte stands
// for its number (9 + the byte's code modulo 11), so every line reaches a talk row.
#include "road_rig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::RoadRig rig;
    rig.flags.theusername = QStringLiteral("brenvoke");
    for (const QString& text : fuzz::lines(data, size)) {
        if (text.isEmpty())
            continue;
        const int number = 9 + text.at(0).unicode() % 11;
        rig.dispatcher.splitFibString(QString::number(number) + text.mid(1));
    }
    rig.finish();
    return 0;
}
