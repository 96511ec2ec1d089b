// A board style's geometry file as a user might have edited it (the per-user copy in the
// data folder) or as a style might ship it (the master, copied when the user has none):
// the reader replaces geometry and places, or on a bad value keeps both as they were.
#include "fuzz_support.h"
#include "display/geometry_file.h"
#include "support/recording_reporter.h"
#include <QFile>

namespace {

const SpriteMetrics kMetrics{40, 40, 15, 500};

void readAs(const QString& copyName, const GeometryFiles& files)
{
    Geometry geometry;
    geometry.sp_left = 62;
    geometry.sp_top = 16;
    const Geometry before = geometry;
    CheckerPlaces places;
    places.set(1, 1, PixelPlace{7, 9});
    const CheckerPlaces placesBefore = places;
    RecordingReporter reporter;
    const GeometryRead read = readFromDisk(copyName, files, kMetrics, geometry, places, reporter);
    if (read == GeometryRead::BadValue || read == GeometryRead::NoMaster) {
        fuzz::require(geometry == before && places == placesBefore, "a refused file changes nothing");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString root = fuzz::folder() + QStringLiteral("/geometry");
    const GeometryFiles files{root + QStringLiteral("/program"), root + QStringLiteral("/data/"),
                              QStringLiteral("wood")};
    const QByteArray text = fuzz::bytes(data, size);
    // The user's copy.
    fuzz::writeFile(files.masterPath(), "sp_left 62\r\n");
    fuzz::writeFile(files.userPath(QStringLiteral("data.txt")), text);
    readAs(QStringLiteral("data.txt"), files);
    // The geometry editor's test file.
    fuzz::writeFile(files.userPath(QStringLiteral("testdata.txt")), text);
    readAs(QStringLiteral("testdata.txt"), files);
    // The master, when the user has no copy yet.
    QFile::remove(files.userPath(QStringLiteral("data.txt")));
    fuzz::writeFile(files.masterPath(), text);
    readAs(QStringLiteral("data.txt"), files);
    return 0;
}
