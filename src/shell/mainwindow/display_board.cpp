#include "shell/mainwindow/display_board.h"
#include "display/board_style.h"
#include "platform/sound_effect_player.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/server_pane.h"

DisplayBoard::DisplayBoard(Reporter& reporter, QString programFolder, int screenWidthPixels)
    : reporter_(reporter)
    , programFolder_(std::move(programFolder))
    , screenWidthPixels_(screenWidthPixels)
{
}

DisplayBoard::~DisplayBoard()
{
    // The screen shows the display, so it must not outlive it.
    delete widget_;
}

void DisplayBoard::attach(MainWindow& window)
{
    window_ = &window;
    MainState& state = window.state();
    sound_ = std::make_unique<SoundEffectPlayer>(state.settings, programFolder_);
    display_ = std::make_unique<BoardDisplay>(state.game, state.settings, geometry_, *this, *sound_,
                                              window.serverPane(), reporter_, clock_);
    widget_ = new BoardWidget(*display_);
    window.setBoardWidget(widget_);
}

QString DisplayBoard::setNewBoardStyle(const QString& name)
{
    Settings& settings = window_->state().settings;
    const QString chosen = resolveBoardStyle(programFolder_, name, screenWidthPixels_);
    const StyleLoad load = loadBoardStyle(programFolder_, chosen);
    if (!load.style)
        return load.error;
    settings.prfBoardStyle = chosen;
    display_->setStyle(*load.style);
    widget_->updateGeometry();
    return {};
}

QString DisplayBoard::readGeometry()
{
    display_->readFromDisk(QStringLiteral("data.txt"), programFolder_, window_->state().paths.dataFolder + QLatin1Char('/'));
    return {};
}

void DisplayBoard::initAnimDelay()
{
    display_->initAnimDelay();
}

QSize DisplayBoard::boardSize() const
{
    return display_ ? display_->boardSize() : QSize();
}

void DisplayBoard::showEmptyBoard()
{
    if (display_)
        display_->setStyle(display_->style());
}

void DisplayBoard::applyDeadCubeRule()
{
    if (host_)
        host_->applyDeadCubeRule();
}

void DisplayBoard::rollShown(bool localSide)
{
    if (host_)
        host_->rollShown(localSide);
}
