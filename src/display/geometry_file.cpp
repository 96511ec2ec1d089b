#include "display/geometry_file.h"
#include "base/text_file.h"

#include "display/log.h"
#include "base/file_exists.h"
#include "base/reporter.h"
#include "base/error_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Every failure says which file and that the board carries on: the geometry and the
// checker places stay as they were, so the board is still drawn.
const QString kGoesOn = QStringLiteral(" The board goes on with the checker places it had.");
const QString kNoPlaces = QStringLiteral("The board style \"%1\" has no checker places: %2");
const QString kEmptyMaster = QStringLiteral("%1 is empty: it holds no checker places.");
const QString kBadLine = QStringLiteral("%1, line %2 %3: the value is no whole number from -32768 to 32767.");
const QString kOffTheRecord =
    QStringLiteral("%1 puts checkers beyond the 32767 pixels a checker's place can hold.");
const QString kStyleFileName = QStringLiteral("data.txt");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Makes the per-user copy afresh from the master. Returns why it could not, naming the
// files, empty on success.
QString copyMaster(const QString& master, const QString& copy)
{
    QFile in(master);
    if (!QFileInfo(master).isFile())
        return shown(copy) + QStringLiteral(" is missing or empty, and so is ") + shown(master)
            + QStringLiteral(", from which it is made.");
    if (!in.open(QIODevice::ReadOnly))
        return cannotRead(master, in.errorString()) + QLatin1Char('.');
    const QByteArray bytes = in.readAll();
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (const QString failure = replaceFile(copy, bytes); !failure.isEmpty())
        return failure + QLatin1Char('.');
    return QString();
}

// The geometry of the file's text over `base`, or the message naming the first bad line.
std::optional<Geometry> readGeometry(const QString& path, const QString& text, Geometry base, QString* failure)
{
    int number = 0;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (applyGeometryLine(line, base) == GeometryLine::BadValue) {
            *failure = kBadLine.arg(shown(path), QString::number(number), quotedValue(line.toString()));
            return std::nullopt;
        }
    }
    return base;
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
    const auto fail = [&](const QString& text, GeometryRead status) {
        qCWarning(lcDisplay) << "geometry file" << path << ":" << text;
        reporter.message(text + kGoesOn);
        return status;
    };
    if (!fileExists(path)) {
        if (const QString why = copyMaster(files.masterPath(), path); !why.isEmpty())
            return fail(kNoPlaces.arg(files.style, why), GeometryRead::NoMaster);
    }

    Geometry next = geometry;
    GeometryRead status = GeometryRead::Read;
    if (fileExists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(cannotRead(path, file.errorString()) + QLatin1Char('.'), GeometryRead::NoMaster);
        QString failure;
        const std::optional<Geometry> read = readGeometry(path, QString::fromLatin1(file.readAll()), geometry, &failure);
        if (!read)
            return fail(failure, GeometryRead::BadValue);
        next = *read;
    } else {
        // The master is empty, and so is the copy just made of it.
        reporter.message(kEmptyMaster.arg(shown(files.masterPath())) + kGoesOn);
        status = GeometryRead::EmptyFile;
    }

    const std::optional<CheckerPlaces> built = buildCheckerPlaces(next, metrics);
    if (!built)
        return fail(kOffTheRecord.arg(shown(path)), GeometryRead::BadValue);
    geometry = next;
    places = *built;
    return status;
}
