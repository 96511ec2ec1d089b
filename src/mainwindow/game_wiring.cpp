#include "mainwindow/game_wiring.h"
#include "mainwindow/board_screens.h"
#include "mainwindow/game_services.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include "platform/screen_reader_notice.h"
#include <QEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <functional>

namespace {

// A left click on a plain panel, which has no click signal of its own.
class LeftClickFilter : public QObject {
public:
    LeftClickFilter(QObject* parent, std::function<void()> clicked) : QObject(parent), clicked_(std::move(clicked)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            clicked_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> clicked_;
};

// The offline match takes keys by their character code.
constexpr int kEscapeCharacter = 27;

}

GameWiring::GameWiring(MainWindow& window, BoardScreens& board, Match& game, const GameServices& services)
    : window_(window)
    , board_(board)
    , game_(game)
    , labels_(window, game, services.notices(), services.engineUi())
{
    const MatchEvents& events = game.events();
    paneLines_ = followAnnouncement(events, &MatchEvents::serverPaneLine, &window.serverPane(), &ServerPane::showTerminal);
    // The game's running commentary is what a player who cannot see the board hears of
    // it: the rolls, the engine's moves and dances, doubles and answers, resignations,
    // hints and the end of each game with the score. Board lines are for the reader.
    spokenLines_[0] = followAnnouncement(events, &MatchEvents::serverPaneLine, &window.notice(), &ScreenReaderNotice::say);
    spokenLines_[1] = followAnnouncement(events, &MatchEvents::lineWritten, &window.notice(), [&notice = window.notice()](const QString& line) {
        if (!line.startsWith(QLatin1String("board:")))
            notice.say(line);
    });
    connectControls();
}

GameWiring::~GameWiring()
{
    QObject::disconnect(paneLines_);
    for (const QMetaObject::Connection& c : spokenLines_)
        QObject::disconnect(c);
}

void GameWiring::connectControls()
{
    QObject::connect(board_.widget(), &BoardWidget::pressed, &window_,
                     [this](const BoardPress& press) { game_.press(press); });
    QObject::connect(board_.widget(), &BoardWidget::keyPressed, &window_,
                     [this](const BoardPress& press) { game_.press(press); });
    QObject::connect(board_.widget(), &BoardWidget::keyAnswered, &window_.notice(), &ScreenReaderNotice::say);
    QWidget* lower = &window_.lowerPanel();
    lower->installEventFilter(new LeftClickFilter(lower, [this] { game_.lowerPanelClick(); }));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    QObject::connect(escape, &QShortcut::activated, &window_, [this] { game_.keyPress(kEscapeCharacter); });

    const std::pair<Control, std::function<void()>> handlers[] = {
        {Control::AcceptButton, [this] { game_.accept(); }},
        {Control::Accept, [this] { game_.accept(); }},
        {Control::RejectButton, [this] { game_.rejectButton(); }},
        {Control::Reject, [this] { game_.reject(); }},
        {Control::UndoButton, [this] { game_.undoMove(); }},
        {Control::Roll, [this] { game_.rollAction(); }},
        {Control::Resign, [this] { game_.resign(); }},
        {Control::HintButton, [this] { game_.hint(); }},
        {Control::ToggleDouble, [this] { game_.toggleDouble(); }},
    };
    for (const auto& [control, handler] : handlers)
        window_.connectCommand(control, handler);
    // The answers to a double wait for one.
    labels_.setDoubleAnswers(false);
    labels_.setEnabled(GameControl::Undo, false);
}
