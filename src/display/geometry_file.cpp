#include "display/geometry_file.h"
#include "base/text_file.h"

#include "display/log.h"
#include "base/file_exists.h"
#include "base/reporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kNoGeometryFile = QStringLiteral(
    "The file Data.dat could not be found or is corrupt\r\n"
    "This file is needed to load the checker locations on the board\r\n"
    " Please run the the exe you downloaded again in its own directory");
const QString kEmptyGeometryFile = QStringLiteral(
    "Versions Dravik 4.0 and higher require a data.txt file in the board pic folders. "
    "Data.txt file can be found in current downloads");
const QString kBadGeometryValue = QStringLiteral("An error occured while reading Data.dat, Cannot continue");
const QString kStyleFileName = QStringLiteral("data.txt");


bool copyFile(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    QDir().mkpath(QFileInfo(to).absolutePath());
    return replaceFile(to, bytes).isEmpty();
}

} // namespace

QString GeometryFiles::masterPath() const
{
    return QDir(programDir).filePath(QStringLiteral("pics/") + style + QLatin1Char('/') + kStyleFileName);
}

QString GeometryFiles::userPath(const QString& filename) const
{
    return appDataPath + (filename == kStyleFileName ? style + kStyleFileName : filename);
}

GeometryRead readFromDisk(const QString& filename, const GeometryFiles& files, const SpriteMetrics& metrics,
                          Geometry& geometry, CheckerPlaces& places, Reporter& reporter)
{
    const QString path = files.userPath(filename);
    if (!fileExists(path) && !(QFileInfo::exists(files.masterPath()) && copyFile(files.masterPath(), path))) {
        qCWarning(lcDisplay) << "no geometry file" << path << "nor master" << files.masterPath();
        reporter.message(kNoGeometryFile);
        return GeometryRead::NoMaster;
    }

    Geometry next = geometry;
    GeometryRead status = GeometryRead::Read;
    if (fileExists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            reporter.message(kNoGeometryFile);
            return GeometryRead::NoMaster;
        }
        const std::optional<Geometry> read = parseGeometry(QString::fromLatin1(file.readAll()), geometry);
        if (!read) {
            reporter.message(kBadGeometryValue);
            return GeometryRead::BadValue;
        }
        next = *read;
    } else {
        reporter.message(kEmptyGeometryFile);
        status = GeometryRead::EmptyFile;
    }

    const std::optional<CheckerPlaces> built = buildCheckerPlaces(next, metrics);
    if (!built) {
        reporter.message(kBadGeometryValue);
        return GeometryRead::BadValue;
    }
    geometry = next;
    places = *built;
    return status;
}
