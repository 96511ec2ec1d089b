#include "mainwindow/records_wiring.h"
#include "base/accessible_names.h"
#include "mainwindow/game_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include "platform/file_chooser.h"
#include "base/reporter.h"
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {
// The replay buttons, their tips and captions.
struct ReplayButton {
    Control control;
    const char* toolTip;
    const char* caption;
};
constexpr ReplayButton kReplayButtons[] = {
    {Control::OpenButton, "Open a saved log file.", "Open Log"},
    {Control::BackButton, "Step Rewind", "Rewind"},
    {Control::StepButton, "Step Forward", "Step"},
    {Control::AutoButton, "Play Auto", "Auto"},
};
constexpr int kProgressLingerMs = 100;
} // namespace

RecordsWiring::RecordsWiring(MainWindow& window, ProgramState& state, const DataPaths& paths, GameWiring& game,
                             Reporter& reporter, FileChooser& chooser)
    : window_(window)
    , state_(state)
    , game_(game)
    , matchFile_(JellyfishMatchFileParts{
          paths.dataFolder, reporter, window.serverPane(),
          [&window](const QString& text) { window.game().showStatus(text); },
          ConversionProgress{
              [this](const QString& task) {
                  if (!progress_)
                      progress_ = new ProgressWindow(&window_);
                  QApplication::setOverrideCursor(Qt::WaitCursor);
                  progress_->showTask(task);
              },
              [this](int percent) {
                  if (progress_)
                      progress_->showProgress(percent);
              },
              [this] {
                  QApplication::restoreOverrideCursor();
                  if (!progress_)
                      return;
                  // Left on screen a moment, so the finished bar is seen.
                  QTimer::singleShot(kProgressLingerMs, progress_.data(), [p = progress_] {
                      if (p)
                          p->hide();
                  });
              }}})
    , replay_(std::make_unique<LogReplay>(LogReplayParts{
          [this](const QString& block) {
              state_.session.replayStep = replay_->replayStep();
              window_.game().replayStepping(replay_->replayStep());
              game_.feed().feedLine(block);
          },
          [&reporter](const QString& text) { reporter.message(text); },
          [this](bool on) { enableReplayButtons(on); }, [this](const QStringList& g) { showGames(g); }}))
    , commands_(RecordCommandParts{
          chooser, reporter, [&state] { return state.session.isOnline; }, paths.dataFolder, matchFile_,
          [&window]() -> const GameState& { return window.game().state(); }, state.settings.jellypath,
          [&window, &game](const OfflineStartPosition& p) {
              game.ui().hidePlayerList();
              window.game().startFromPosition(p);
          },
          [this] { prepareReplay(); }, *replay_})
{
    const std::pair<Control, std::function<void()>> menus[] = {
        {Control::Log2mat, [this] { commands_.convertLog(); }},
        {Control::SaveJF, [this] { commands_.savePosition(); }},
        {Control::LoadJFPos, [this] { commands_.loadPosition(); }},
        {Control::ViewSaved, [this] { commands_.openSavedLog(); }},
        {Control::Mat2log, [this] { commands_.convertMatToLog(); }},
    };
    for (const auto& [control, handler] : menus)
        window_.connectCommand(control, handler);
    for (const ReplayButton& b : kReplayButtons)
        window_.addToolButton(b.control, QString::fromLatin1(b.toolTip), QString::fromLatin1(b.caption));
    window_.connectCommand(Control::OpenButton, [this] { commands_.openSavedLog(); });
    window_.connectCommand(Control::StepButton, [this] { replay_->step(); });
    window_.connectCommand(Control::AutoButton, [this] { replay_->autoPlay(); });
    window_.connectCommand(Control::BackButton, [this] { replay_->back(); });
    // Keys typed while Play Auto has the focus do nothing.
    window_.button(Control::AutoButton)->setFocusPolicy(Qt::NoFocus);
    enableReplayButtons(false);

    // The games of a replayed log take the shout pane's place while they are shown.
    games_ = new QListWidget(window_.shoutsPane().parentWidget());
    games_->setObjectName(QStringLiteral("List1"));
    games_->setAccessibleName(accessible::replayGames);
    games_->setAccessibleDescription(accessible::replayGamesText);
    games_->hide();
    QObject::connect(games_, &QListWidget::itemClicked, games_, [this](QListWidgetItem* item) {
        if (!state_.session.isOnline)
            replay_->showGame(games_->row(item));
    });
}

RecordsWiring::~RecordsWiring()
{
    closeWindows();
}

void RecordsWiring::closeWindows()
{
    delete away_.data();
    delete progress_.data();
}

void RecordsWiring::openAwayDialog(AwayServer server)
{
    if (away_) {
        away_->raise();
        return;
    }
    away_ = new AwayDialog(std::move(server), &window_);
    away_->show();
}

void RecordsWiring::enableReplayButtons(bool enabled)
{
    for (Control each : {Control::BackButton, Control::StepButton, Control::AutoButton})
        if (QToolButton* b = window_.button(each))
            b->setEnabled(enabled);
}

void RecordsWiring::showGames(const QStringList& games)
{
    games_->clear();
    games_->addItems(games);
    QWidget& shouts = window_.shoutsPane();
    games_->setGeometry(shouts.geometry());
    shouts.hide();
    games_->setEnabled(true);
    games_->show();
    games_->raise();
}

void RecordsWiring::prepareReplay()
{
    window_.neutralizeSettings();
    window_.game().stopPlaying();
    game_.ui().hidePlayerList();
}
