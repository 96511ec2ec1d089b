#include "mainwindow/board_screens.h"
#include "display/board_style.h"
#include "platform/twips.h"
#include "platform/sound_effect_player.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace {
const QString fullScreenOnCaption = QStringLiteral("Full Screen On");
const QString fullScreenOffCaption = QStringLiteral("Full Screen Off");
} // namespace

BoardScreens::BoardScreens(Reporter& reporter, ProgramState& state, const DataPaths& paths, int screenWidthPixels,
                           SoundPlayer* sound)
    : reporter_(reporter)
    , state_(state)
    , paths_(paths)
    , programFolder_(paths.programFolder)
    , screenWidthPixels_(screenWidthPixels)
    , sound_(sound)
{
}

BoardScreens::~BoardScreens()
{
    // The screens show the display, so they must not outlive it.
    delete fullScreen_;
    delete widget_;
}

void BoardScreens::attach(MainWindow& window)
{
    window_ = &window;
    if (!sound_) {
        ownSound_ = std::make_unique<SoundEffectPlayer>(state_.settings, programFolder_);
        sound_ = ownSound_.get();
    }
    display_ = std::make_unique<BoardDisplay>(window.game().state(), window.game().events(), state_.settings,
                                              geometry_, *sound_, window.serverPane(), reporter_, clock_);
    widget_ = new BoardWidget(*display_);
    window.setBoardWidget(widget_);
    setFullScreenCaption(fullScreenOnCaption);
    window.connectCommand(Control::Full, [this] { toggleFullScreen(); });
}

FullScreenWindow& BoardScreens::makeFullScreenWindow()
{
    if (fullScreen_)
        return *fullScreen_;
    fullScreen_ = new FullScreenWindow(*display_, window_->game().state(), state_.settings, *server_,
                                       window_->serverPane(), programFolder_);
    // A press on either board is the same press: the main board's handlers take both.
    QObject::connect(fullScreen_, &FullScreenWindow::boardPressed, widget_, &BoardWidget::pressed);
    QObject::connect(fullScreen_, &FullScreenWindow::menuWindowWanted, window_, [this](bool show) {
        if (show) {
            window_->raise();
            window_->activateWindow();
        } else {
            fullScreen_->raise();
        }
    });
    QObject::connect(fullScreen_, &FullScreenWindow::focusToMainWindow, window_,
                     [this] { window_->activateWindow(); });
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    fullScreen_->layOut(screen ? screen->geometry() : QRect());
    fullScreen_->loadBackgroundImage();
    if (fullScreenMade_)
        fullScreenMade_(*fullScreen_);
    return *fullScreen_;
}

void BoardScreens::whenFullScreenMade(std::function<void(FullScreenWindow&)> step)
{
    fullScreenMade_ = std::move(step);
    if (fullScreen_ && fullScreenMade_)
        fullScreenMade_(*fullScreen_);
}

void BoardScreens::setFullScreenCaption(const QString& caption)
{
    if (QAction* item = window_->command(Control::Full))
        item->setText(caption);
}

void BoardScreens::toggleFullScreen()
{
    window_->showNormal();
    if (state_.settings.prfFullScreen) {
        hideFullScreenWindow();
        showFullScreenOff();
    } else {
        showFullScreenOn();
    }
}

void BoardScreens::showFullScreenOn()
{
    if (!window_ || !display_)
        return;
    FullScreenWindow& full = makeFullScreenWindow();
    // The menu window of full screen is smaller than the regular layout's least size.
    window_->setMinimumSize(0, 0);
    full.showFullScreenOn(*window_, window_->toolbar().size());
    setFullScreenCaption(fullScreenOffCaption);
}

QRect BoardScreens::showFullScreenOff()
{
    if (!fullScreen_)
        return {};
    fullScreen_->showFullScreenOff(*window_);
    setFullScreenCaption(fullScreenOnCaption);
    // The stored regular size may be larger than this screen.
    window_->fitIntoScreen();
    const TwipsPerPixel t = twipsPerPixel(window_->screen());
    const QRect g = window_->geometry();
    return QRect(g.x() * t.x, g.y() * t.y, g.width() * t.x, g.height() * t.y);
}

void BoardScreens::hideFullScreenWindow()
{
    if (fullScreen_)
        fullScreen_->hide();
}

QString BoardScreens::setNewBoardStyle(const QString& name)
{
    Settings& settings = state_.settings;
    const QString chosen = resolveBoardStyle(programFolder_, name, screenWidthPixels_);
    const StyleLoad load = loadBoardStyle(programFolder_, chosen);
    if (!load.style)
        return load.error;
    settings.prfBoardStyle = chosen;
    display_->setStyle(*load.style);
    widget_->updateGeometry();
    return {};
}

QString BoardScreens::readGeometry()
{
    display_->readFromDisk(QStringLiteral("data.txt"), programFolder_, paths_.dataFolder + QLatin1Char('/'));
    return {};
}

void BoardScreens::initAnimDelay()
{
    display_->initAnimDelay();
}

QSize BoardScreens::boardSize() const
{
    return display_ ? display_->boardSize() : QSize();
}

void BoardScreens::showEmptyBoard()
{
    if (display_)
        display_->setStyle(display_->style());
}

void BoardScreens::describeBoardSoon()
{
    if (widget_)
        widget_->describeSoon();
    if (fullScreen_)
        fullScreen_->board()->describeSoon();
}
