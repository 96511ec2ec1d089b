#include "mainwindow/board_screens.h"
#include "display/board_style.h"
#include "base/server_link.h"
#include "game/captions.h"
#include "game/match.h"
#include "mainwindow/program_state.h"
#include "base/reporter.h"
#include <QGuiApplication>
#include <QScreen>

namespace {
const QString brokenStyleText =
    QStringLiteral("The board style \"%1\" cannot be used: %2. The default style is used instead.");
} // namespace

BoardScreens::BoardScreens(BoardScreensParts parts)
    : parts_(parts)
    , display_(std::make_unique<BoardDisplay>(parts.game.state(), parts.game.events(), parts.state.settings, geometry_, parts.sound,
                                              parts.terminal, parts.reporter, clock_))
    , widget_(std::make_unique<BoardWidget>(*display_))
{
    // The full-screen window's copies of the labels follow the game while it shows;
    // its status line only while online, where the server's lines show there too.
    followAnnouncement(parts_.game.events(), &MatchEvents::labelChanged, this, [this](GameLabel label) {
        if (fullScreen_)
            fullScreen_->mirrorLabel(label, captionOf(parts_.game.state(), label), parts_.server.isOnline());
    });
}

BoardScreens::~BoardScreens()
{
    // The full-screen window shows the display, so it must not outlive it.
    delete fullScreen_;
}

FullScreenWindow& BoardScreens::makeFullScreenWindow(QWidget& menuWindow)
{
    if (fullScreen_)
        return *fullScreen_;
    fullScreen_ = new FullScreenWindow(*display_, parts_.game.state(), parts_.state.settings, parts_.server,
                                       parts_.terminal, parts_.paths.programFolder);
    // A press on either board is the same press: the main board's handlers take both.
    QObject::connect(fullScreen_, &FullScreenWindow::boardPressed, widget_.get(), &BoardWidget::pressed);
    QWidget* menu = &menuWindow;
    QObject::connect(fullScreen_, &FullScreenWindow::menuWindowWanted, menu, [this, menu](bool show) {
        if (show) {
            menu->raise();
            menu->activateWindow();
        } else {
            fullScreen_->raise();
        }
    });
    QObject::connect(fullScreen_, &FullScreenWindow::focusToMainWindow, menu, [menu] { menu->activateWindow(); });
    const QScreen* screen = menuWindow.screen() ? menuWindow.screen() : QGuiApplication::primaryScreen();
    fullScreen_->layOut(screen ? screen->geometry() : QRect());
    fullScreen_->loadBackgroundImage();
    emit fullScreenMade(*fullScreen_);
    return *fullScreen_;
}

void BoardScreens::showFullScreenOn(QWidget& menuWindow, const QSize& toolbarPixels)
{
    makeFullScreenWindow(menuWindow).showFullScreenOn(menuWindow, toolbarPixels);
}

bool BoardScreens::showFullScreenOff(QWidget& menuWindow)
{
    if (!fullScreen_)
        return false;
    fullScreen_->showFullScreenOff(menuWindow);
    return true;
}

void BoardScreens::hideFullScreenWindow()
{
    if (fullScreen_)
        fullScreen_->hide();
}

void BoardScreens::showFullScreenWindow()
{
    if (fullScreen_)
        fullScreen_->show();
}

QString BoardScreens::setNewBoardStyle(const QString& name)
{
    Settings& settings = parts_.state.settings;
    const QString& programFolder = parts_.paths.programFolder;
    QString chosen = resolveBoardStyle(programFolder, name, parts_.screenWidthPixels);
    StyleLoad load = loadBoardStyle(programFolder, chosen);
    if (!load.style && chosen != kDefaultStyle) {
        // A broken style (a picture that does not decode, no geometry file) would stop
        // every start until the settings were edited by hand: the default style stands
        // in, and from now on it is the chosen one.
        StyleLoad standIn = loadBoardStyle(programFolder, kDefaultStyle);
        if (standIn.style) {
            parts_.reporter.message(brokenStyleText.arg(chosen, load.error));
            chosen = kDefaultStyle;
            load = std::move(standIn);
        }
    }
    if (!load.style)
        return load.error;
    settings.prfBoardStyle = chosen;
    display_->setStyle(*load.style);
    widget_->updateGeometry();
    return {};
}

QString BoardScreens::readGeometry()
{
    display_->readFromDisk(QStringLiteral("data.txt"), parts_.paths.programFolder,
                           parts_.paths.dataFolder + QLatin1Char('/'));
    return {};
}

void BoardScreens::initAnimDelay()
{
    display_->initAnimDelay();
}

QSize BoardScreens::boardSize() const
{
    return display_->boardSize();
}

QImage BoardScreens::lowerPanelPicture() const
{
    return display_->style().lowerPanel.image();
}

QImage BoardScreens::playerListPicture() const
{
    return display_->style().listBackground.image();
}

void BoardScreens::showEmptyBoard()
{
    display_->setStyle(display_->style());
}

QStringList BoardScreens::backgroundChoices() const
{
    return fullScreen_ ? fullScreen_->backgroundChoices() : QStringList();
}

void BoardScreens::chooseBackground(const QString& caption)
{
    if (fullScreen_)
        fullScreen_->chooseBackground(caption);
}

void BoardScreens::showFullScreenStatus(const QString& text)
{
    if (fullScreen_)
        fullScreen_->mirrorLabel(GameLabel::Status, text, true);
}

void BoardScreens::describeBoardSoon()
{
    widget_->describeSoon();
    if (fullScreen_)
        fullScreen_->board()->describeSoon();
}
