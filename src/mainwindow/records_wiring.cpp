#include "mainwindow/records_wiring.h"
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
    const char* name;
    const char* toolTip;
    const char* caption;
};
constexpr ReplayButton kReplayButtons[] = {
    {"cmdOpen", "Open a saved log file.", "Open Log"},
    {"cmdBack", "Step Rewind", "Rewind"},
    {"cmdStep", "Step Forward", "Step"},
    {"cmdAuto", "Play Auto", "Auto"},
};
constexpr int kProgressLingerMs = 100;
} // namespace

RecordsWiring::RecordsWiring(MainWindow& window, GameWiring& game, Reporter& reporter, FileChooser& chooser)
    : window_(window)
    , game_(game)
    , matchFile_(JellyfishMatchFileDoors{
          [&window] { return window.state().paths.dataFolder; }, reporter, window.serverPane(),
          [&window, &game](const QString& text) {
              window.game().showStatus(game.ui(), text);
          },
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
    , replay_(std::make_unique<LogReplay>(LogReplayDoors{
          [this](const QString& block) {
              window_.state().session.replayStep = replay_->replayStep();
              game_.feed().feedLine(block);
          },
          [&reporter](const QString& text) { reporter.message(text); },
          [this](bool on) { enableReplayButtons(on); }, [this](const QStringList& g) { showGames(g); }}))
    , commands_(RecordCommandDoors{
          chooser, reporter, [&window] { return window.state().session.isOnline; },
          [&window] { return window.state().paths.dataFolder; }, matchFile_,
          [&window]() -> const GameState& { return window.game().state(); }, window.state().settings.jellypath,
          [&window, &game](const OfflineStartPosition& p) {
              game.ui().hidePlayerList();
              window.game().startFromPosition(p);
          },
          [this] { prepareReplay(); }, *replay_})
{
    game_.replayStep = [this] { return replay_->replayStep(); };
    const std::pair<const char*, std::function<void()>> menus[] = {
        {"mnuLog2mat", [this] { commands_.convertLog(); }},
        {"mnuSaveJF", [this] { commands_.savePosition(); }},
        {"mnuLoadJFPos", [this] { commands_.loadPosition(); }},
        {"mnuViewSaved", [this] { commands_.openSavedLog(); }},
        {"mnuMat2log", [this] { commands_.convertMatToLog(); }},
    };
    for (const auto& [name, handler] : menus)
        window_.connectCommand(QString::fromLatin1(name), handler);
    for (const ReplayButton& b : kReplayButtons)
        window_.addToolButton(QString::fromLatin1(b.name), QString::fromLatin1(b.toolTip), QString::fromLatin1(b.caption));
    window_.connectCommand(QStringLiteral("cmdOpen"), [this] { commands_.openSavedLog(); });
    window_.connectCommand(QStringLiteral("cmdStep"), [this] { replay_->step(); });
    window_.connectCommand(QStringLiteral("cmdAuto"), [this] { replay_->autoPlay(); });
    window_.connectCommand(QStringLiteral("cmdBack"), [this] { replay_->back(); });
    // Keys typed while Play Auto has the focus do nothing.
    window_.button(QStringLiteral("cmdAuto"))->setFocusPolicy(Qt::NoFocus);
    enableReplayButtons(false);

    // The games of a replayed log take the shout pane's place while they are shown.
    games_ = new QListWidget(window_.shoutsPane().parentWidget());
    games_->setObjectName(QStringLiteral("List1"));
    games_->hide();
    QObject::connect(games_, &QListWidget::itemClicked, games_, [this](QListWidgetItem* item) {
        if (!window_.state().session.isOnline)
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
    for (const char* name : {"cmdBack", "cmdStep", "cmdAuto"})
        if (QToolButton* b = window_.button(QString::fromLatin1(name)))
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
