#pragma once
// The geometry editor of the preferences: its eight fields go to the test geometry file
// "testdata.txt" of the data folder, which is then read like a style's geometry and
// shown with a fixed test position. Saving keeps the test file as the style's per-user
// geometry; cancelling drops it.
#include "display/geometry_file.h"

#include <QString>
#include <array>

class Reporter;

// The editor's fields in order: Left, Top, Bottom, Bar, BearOffx, BearOffy, Offset, CubeX.
using GeometryFields = std::array<QString, 8>;

// One checker on each of 23 points and two on one, to see the places at once.
inline const QString kGeometryTestBoard = QStringLiteral(
    "board:You:GnuBG:3:0:0:0:1:1:1:1:1:1:1:1:1:1:1:1:-1:-1:-1:-1:-1:-1:-1:-2:-1:-1:-1:0:0:1:0:0:6:4::"
    "1:1:1:0:1:-1:0:25:2:2:0:0:2:1:0:0");

// The fields as the current geometry shows them.
GeometryFields geometryFields(const Geometry& g);

// A field the editor accepts: a number with optional sign, decimal part and exponent,
// blanks around it allowed.
bool isEditorNumber(const QString& field);

// Checks the fields (reporting the first bad one once) and writes "testdata.txt"
// whole, reporting a failed write. False when nothing was written.
bool writeGeometryTestFile(const GeometryFiles& files, const GeometryFields& fields, Reporter& reporter);

// Save: the test file becomes the style's per-user geometry and is removed. False
// when there was none, or it could not take the geometry's place (reported).
bool keepGeometryTestFile(const GeometryFiles& files, Reporter& reporter);
// Cancel: the test file is removed.
void dropGeometryTestFile(const GeometryFiles& files);
