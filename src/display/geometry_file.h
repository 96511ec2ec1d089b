#pragma once
// Reading a board style's geometry file into the geometry and the checker places.
//
// Files: the style's master "pics/<style>/data.txt" in the program folder (never
// written) and the per-user copy "<style>data.txt" in the data folder, which is the one
// read. A missing or empty copy is made afresh from the master. The geometry editor's
// "testdata.txt" in the data folder is read the same way.
#include "display/geometry.h"

#include <QString>

class Reporter;

struct GeometryFiles {
    QString programDir;   // holds "pics"
    QString appDataPath;  // the data folder, ending in a separator
    QString style;        // the board style's folder name
    QString masterPath() const;
    // "data.txt" stands for the style's per-user copy; any other name is a file of the
    // data folder.
    QString userPath(const QString& filename) const;
};

enum class GeometryRead {
    Read,          // geometry and places replaced
    NoMaster,      // neither copy nor master: nothing changed
    EmptyFile,     // the file is empty: places rebuilt from the values held
    BadValue,      // a bad value or a place out of range: nothing changed
};

// Reads `filename` (see GeometryFiles::userPath) and rebuilds `places` from the result.
// All or nothing: on a bad value the geometry and places stay as they were. Each failure
// is reported once through `reporter`.
GeometryRead readFromDisk(const QString& filename, const GeometryFiles& files, const SpriteMetrics& metrics,
                          Geometry& geometry, CheckerPlaces& places, Reporter& reporter);
