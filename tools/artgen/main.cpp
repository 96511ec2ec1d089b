// artgen: draws the pictures of the program folder.
//
//   artgen <program folder> [--preview <folder>]
//
// writes "pics/<style>/" for every board style (board, sprite sheets, lower-panel
// picture, geometry file), "pics/back.jpg", "pics/backgrounds/" and the desktop
// icon "brenvoke.png", then reads every style back as the client does and
// fails when a checker, die or cube place does not fit the drawn board. With
// --preview it also writes "preview-<style>.png", a middle-game position, per style.
#include "board_art.h"
#include "scenery_art.h"
#include "sprite_art.h"
#include "style.h"
#include "style_check.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <future>
#include <utility>
#include <vector>

namespace {

constexpr int kJpegQuality = 92;
constexpr int kPanelHeight = 240;
constexpr int kIconSize = 256;

class Writer {
public:
    bool ok() const { return ok_; }

    void image(const QString& path, const QImage& img, int quality = -1)
    {
        if (!img.save(path, nullptr, quality))
            fail(QStringLiteral("cannot write %1").arg(path));
    }

    void text(const QString& path, const QString& content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content.toUtf8()) < 0)
            fail(QStringLiteral("cannot write %1").arg(path));
    }

    void folder(const QString& path)
    {
        if (!QDir().mkpath(path))
            fail(QStringLiteral("cannot create %1").arg(path));
    }

    void fail(const QString& message)
    {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
        ok_ = false;
    }

private:
    bool ok_ = true;
};

void writeStyle(Writer& out, const QDir& pics, const art::Style& style)
{
    const QString dir = pics.filePath(style.name);
    out.folder(dir);
    const QDir d(dir);
    out.image(d.filePath(QStringLiteral("board.jpg")), art::paintBoard(style), kJpegQuality);
    out.image(d.filePath(QStringLiteral("picTray.jpg")), art::paintPanel(style, kPanelHeight), kJpegQuality);
    out.image(d.filePath(QStringLiteral("checkers.bmp")), art::paintCheckerSheet(style));
    out.image(d.filePath(QStringLiteral("wbflat.bmp")), art::paintTraySheet(style));
    out.image(d.filePath(QStringLiteral("dice.bmp")), art::paintDiceSheet(style));
    out.image(d.filePath(QStringLiteral("cubes.bmp")), art::paintCubeSheet(style));
    out.text(d.filePath(QStringLiteral("data.txt")), art::geometryFileText(style.layout));
}

void checkStyle(Writer& out, const QDir& pics, const art::Style& style, const QString& previewDir)
{
    art::LoadedStyle loaded;
    QString error;
    if (!art::loadStyle(pics.filePath(style.name), loaded, error)) {
        out.fail(error);
        return;
    }
    for (const QString& problem : art::checkStyle(loaded, style.layout))
        out.fail(QStringLiteral("style \"%1\": %2").arg(style.name, problem));
    if (!previewDir.isEmpty())
        out.image(QDir(previewDir).filePath(QStringLiteral("preview-%1.png").arg(style.name)),
                  art::composePreview(loaded));
}

}  // namespace

int main(int argc, char** argv)
{
    // Text on the cube needs fonts, which need a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--preview"))) {
        std::fprintf(stderr, "usage: artgen <program folder> [--preview <folder>]\n");
        return 2;
    }
    const QString previewDir = args.size() == 4 ? args[3] : QString();
    Writer out;
    const QDir root(args[1]);
    const QDir pics(root.filePath(QStringLiteral("pics")));
    out.folder(pics.path());
    out.folder(pics.filePath(QStringLiteral("backgrounds")));
    if (!previewDir.isEmpty())
        out.folder(previewDir);
    if (!out.ok())
        return 1;

    const std::vector<art::Style> styles = art::boardStyles();
    for (const art::Style& style : styles)
        writeStyle(out, pics, style);
    out.image(pics.filePath(QStringLiteral("back.jpg")), art::paintPlayerListBackground(), kJpegQuality);
    // The full-screen backgrounds are the largest pictures; they are drawn side by side.
    std::vector<std::pair<QString, std::future<QImage>>> backgrounds;
    for (const art::Background& b : art::backgroundList())
        backgrounds.emplace_back(b.fileName, std::async(std::launch::async, art::paintBackground, b));
    for (auto& [name, picture] : backgrounds)
        out.image(QDir(pics.filePath(QStringLiteral("backgrounds"))).filePath(name), picture.get(), kJpegQuality);
    out.image(root.filePath(QStringLiteral("brenvoke.png")), art::paintIcon(kIconSize));

    for (const art::Style& style : styles)
        checkStyle(out, pics, style, previewDir);
    return out.ok() ? 0 : 1;
}
