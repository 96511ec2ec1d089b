#pragma once
// Board styles are data: a style is a folder "pics/<name>/" of the program folder that
// holds the files of kStyleFiles. Loading checks every file before anything changes,
// and names the first one it cannot use.
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

inline const QString kDefaultStyle = QStringLiteral("default");
// Shown by the preferences dialog when the chosen style cannot be applied.
inline const QString kApplyBoardStyleError = QStringLiteral("There was an error loading BoardStyle..missing or invalid data");

// A picture of the style that the board itself does not draw, decoded the first time
// it is used, so loading a style (and the program's start) decodes only what the board
// shows. Copies share the one decoded image.
class StylePicture {
public:
    StylePicture() = default;
    explicit StylePicture(QString path) : path_(std::move(path)) {}
    // True when there is no picture, or the file does not decode.
    bool isNull() const { return image().isNull(); }
    const QImage& image() const;

private:
    QString path_;
    std::shared_ptr<std::optional<QImage>> decoded_ = std::make_shared<std::optional<QImage>>();
};

struct BoardStyle {
    QString name;            // the chosen style; its geometry is used even when pictures came from "default"
    QImage board;            // "board.jpg": the empty board; its size is the board's size
    QImage cubes;            // "cubes.bmp": seven cube faces in a row, the seventh the Crawford face
    QImage checkers;         // "checkers.bmp": black checker over white checker
    QImage dice;             // "dice.bmp": faces 1..6, black row over white row
    QImage trayCheckers;     // "wbflat.bmp": edge-on checkers, black over white
    StylePicture lowerPanel;     // "picTray.jpg", optional: null when the style has none
    StylePicture listBackground; // "pics/back.jpg": background of the full-screen player-list view;
                                 // the loader reads its header, so a style never loads without it
    QStringList fromDefault; // files taken from the "default" style
};

struct StyleLoad {
    std::optional<BoardStyle> style;
    QString error;           // names the file that is missing or unreadable
};

QString picsFolder(const QString& programDir);
// The styles to choose from: sub-folders of "pics" other than "backgrounds", sorted.
QStringList availableStyles(const QString& programDir);
// True only for the name of an existing style folder; never for a path.
bool isStyleName(const QString& programDir, const QString& name);
// The style for a first start: "original small" below 1024 pixels of screen width,
// "antique" from 1024 on.
QString defaultBoardStyle(int screenWidthPixels);
// `requested` when it names a style; otherwise the first start's choice, then "default".
QString resolveBoardStyle(const QString& programDir, const QString& requested, int screenWidthPixels);

// Reads every picture of the style. A style without "board.jpg" takes its five
// pictures from "default"; a style missing one other picture takes that one from
// "default". The geometry file must be the style's own.
StyleLoad loadBoardStyle(const QString& programDir, const QString& name);
