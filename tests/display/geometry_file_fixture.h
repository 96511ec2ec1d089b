#pragma once
// A program folder with the style "wood" and an empty data folder, for the geometry
// file and its editor.
#include "display/geometry_file.h"
#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class GeometryFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("program/pics/wood");
        QDir(dir.path()).mkpath("data");
        files = {dir.filePath("program"), dir.filePath("data") + "/", "wood"};
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    GeometryRead readInto(const QString& name)
    {
        return readFromDisk(name, files, metrics, geometry, places, reporter);
    }

    QTemporaryDir dir;
    GeometryFiles files;
    SpriteMetrics metrics{40, 40, 15, 500};
    Geometry geometry;
    CheckerPlaces places;
    RecordingReporter reporter;
};

