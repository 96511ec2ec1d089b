#include "mainwindow/game_wiring.h"
#include "mainwindow/board_screens.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// A left click on a plain panel, which has no click signal of its own.
class ClickRelay : public QObject {
public:
    ClickRelay(QObject* parent, std::function<void()> clicked) : QObject(parent), clicked_(std::move(clicked)) {}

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

GameWiring::GameWiring(MainWindow& window, BoardScreens& board, Reporter& reporter, const QString& programFolder,
                       GnubgProcess::Options engineOptions)
    : window_(window)
    , board_(board)
    , ui_(window)
    , sound_(board.sound())
    , gnubg_(std::move(engineOptions))
    , vbUi_(reporter, talk_,
             [&window](const QString& local, const QString& engine) {
                 for (const auto& [name, text] : {std::pair{"lblwinsB", local}, std::pair{"lblwinsW", engine}}) {
                     QLabel* wins = window.label(QString::fromLatin1(name));
                     wins->setText(text);
                     wins->adjustSize();
                 }
             })
    , vb_(gnubg_, window.state().settings, vbUi_, programFolder)
    , host_(window.game(), window.state().settings, ui_, server_, pauses_,
            [this] {
                if (toggleDouble)
                    toggleDouble();
            },
            [this] { return replayStep && replayStep(); })
{
    window.game().attach(MatchServices{{window.state().matchLines, *board.display(), ui_, vb_, server_, feed_, sound_,
                                        pauses_, dice_, window.serverPane(), reporter},
                                       window.state().settings, vbUi_,
                                       [this](QString* why) { return vb_.initialize(why); }});
    board_.setHost(&host_);
    ui_.blinkTick = [this] { window_.game().statusBlink(); };
    connectControls();
}

GameWiring::~GameWiring()
{
    board_.setHost(nullptr);
    window_.game().detach();
}

void GameWiring::connectControls()
{
    QObject::connect(board_.widget(), &BoardWidget::pressed, &window_,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF at) {
                         window_.game().press(board_.display()->pressAt(button, at));
                     });
    QWidget* lower = &window_.lowerPanel();
    lower->installEventFilter(new ClickRelay(lower, [this] { window_.game().lowerPanelClick(); }));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    QObject::connect(escape, &QShortcut::activated, &window_, [this] { window_.game().keyPress(kEscapeCharacter); });

    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"cmdAccept", [this] { window_.game().accept(); }},
        {"mnuAccept", [this] { window_.game().accept(); }},
        {"cmdReject", [this] { window_.game().rejectButton(); }},
        {"mnuReject", [this] { window_.game().reject(); }},
        {"cmdUndo", [this] { window_.game().undoMove(); }},
        {"mnuRoll", [this] { window_.game().rollAction(); }},
        {"mnuResign", [this] { window_.game().resign(); }},
        {"cmdDouble", [this] { window_.game().toggleDouble(); }},
        {"mnutoggledouble", [this] { window_.game().toggleDouble(); }},
    };
    for (const auto& [name, handler] : handlers)
        window_.connectCommand(QString::fromLatin1(name), handler);
    // The answers to a double wait for one.
    setDoubleAnswers(ui_, false);
    ui_.setEnabled(BoardUi::Control::Undo, false);
}
