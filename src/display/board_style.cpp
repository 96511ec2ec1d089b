/*
 * Lists, chooses and loads board styles from the folders under the program's pics folder.
 * loadBoardStyle fills a local BoardStyle and returns it only after every check passes, so a
 * failure yields just an error text. resolveBoardStyle picks the name to load, falling back on the
 * screen-width choice and then on the default style.
 */
#include "display/board_style.h"

#include "display/log.h"
#include "base/file_exists.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

const QString kBoardFile = QStringLiteral("board.jpg");
const QString kGeometryFile = QStringLiteral("data.txt");
const QString kBackgroundsFolder = QStringLiteral("backgrounds");

struct Picture {
    const char* file;
    QImage BoardStyle::*image;
};
// The five pictures every style draws with.
constexpr Picture kPictures[] = {
    {"board.jpg", &BoardStyle::board},
    {"cubes.bmp", &BoardStyle::cubes},
    {"checkers.bmp", &BoardStyle::checkers},
    {"dice.bmp", &BoardStyle::dice},
    {"wbflat.bmp", &BoardStyle::trayCheckers},
};

// A picture file the reader knows, judged by its header without decoding it.
bool isReadablePicture(const QString& path)
{
    QImageReader reader(path);
    // Only the header is read; StylePicture decodes the image when it is first used.
    return reader.canRead() && reader.size().isValid();
}

} // namespace

const QImage& StylePicture::image() const
{
    // The optional is filled even when decoding fails, so a bad or empty path is tried once and
    // every copy sharing decoded_ sees the same null image.
    if (!*decoded_)
        *decoded_ = path_.isEmpty() ? QImage() : QImage(path_);
    return **decoded_;
}

QString picsFolder(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("pics"));
}

QStringList availableStyles(const QString& programDir)
{
    QStringList names = QDir(picsFolder(programDir)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // This keeps the backgrounds folder from being offered or accepted as a style.
    names.removeAll(kBackgroundsFolder);
    return names;
}

bool isStyleName(const QString& programDir, const QString& name)
{
    // Only an exact folder name from the listing matches, so an empty name or a path never does.
    return !name.isEmpty() && availableStyles(programDir).contains(name);
}

QString defaultBoardStyle(int screenWidthPixels)
{
    // An 800-pixel-wide screen gets original small; 1024 and wider get antique.
    return screenWidthPixels < 1024 ? QStringLiteral("original small") : QStringLiteral("antique");
}

QString resolveBoardStyle(const QString& programDir, const QString& requested, int screenWidthPixels)
{
    if (isStyleName(programDir, requested))
        return requested;
    if (!requested.isEmpty())
        qCWarning(lcDisplay) << "no board style" << requested;
    const QString byScreen = defaultBoardStyle(screenWidthPixels);
    return isStyleName(programDir, byScreen) ? byScreen : kDefaultStyle;
}

StyleLoad loadBoardStyle(const QString& programDir, const QString& name)
{
    if (!isStyleName(programDir, name))
        return {std::nullopt, QStringLiteral("no board style \"%1\" in pics").arg(name)};
    const QDir pics(picsFolder(programDir));
    const QDir own(pics.filePath(name));
    const QDir fallback(pics.filePath(kDefaultStyle));
    // Without its own board.jpg the style takes all five pictures from default, not only the ones
    // it lacks.
    const bool ownBoard = fileExists(own.filePath(kBoardFile));

    BoardStyle style;
    style.name = name;
    for (const Picture& picture : kPictures) {
        const QString file = QString::fromLatin1(picture.file);
        QString path = own.filePath(file);
        if (!ownBoard || !fileExists(path)) {
            path = fallback.filePath(file);
            style.fromDefault << file;
        }
        // A file found in neither folder ends the load before anything is returned.
        if (!fileExists(path))
            return {std::nullopt, QStringLiteral("%1 is missing in pics/%2").arg(file, name)};
        QImage image(path);
        if (image.isNull())
            return {std::nullopt, QStringLiteral("%1 is not a picture").arg(QDir(programDir).relativeFilePath(path))};
        style.*picture.image = image;
    }
    // isFile rejects a directory of that name, and the geometry file has no fallback to default.
    if (!QFileInfo(own.filePath(kGeometryFile)).isFile())
        return {std::nullopt, QStringLiteral("%1 is missing in pics/%2").arg(kGeometryFile, name)};

    const QString backPath = pics.filePath(QStringLiteral("back.jpg"));
    // back.jpg lies in pics itself and is shared by every style; only its header is checked now.
    if (!isReadablePicture(backPath))
        return {std::nullopt, QStringLiteral("back.jpg is missing in pics")};
    style.listBackground = StylePicture(backPath);
    // The lower panel comes from the chosen style's folder only, also when its pictures
    // came from "default".
    const QString trayPath = own.filePath(QStringLiteral("picTray.jpg"));
    // Without picTray.jpg lowerPanel stays an empty StylePicture, whose image is null.
    if (fileExists(trayPath))
        style.lowerPanel = StylePicture(trayPath);
    return {std::move(style), QString()};
}
