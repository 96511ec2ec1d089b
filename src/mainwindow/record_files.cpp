/*
 * Joins the saved records' commands to a log replay and a hidden list of the replayed log's games.
 * Each replayed line tells the game the replay step, then goes through the session's line input
 * under the replay pace. The commands share the replay and are given the game's state, a start
 * from a chosen position and the rescue of the game log.
 */
#include "mainwindow/record_files.h"
#include "base/accessible_names.h"
#include "base/log_files.h"
#include "base/reporter.h"
#include "mainwindow/board_labels.h"
#include "game/match.h"
#include "game/replay_pace.h"
#include "mainwindow/program_state.h"
#include "session/line_input.h"
#include <QListWidget>

RecordFiles::RecordFiles(RecordFilesParts parts)
    : parts_(parts)
    , games_(new QListWidget(&parts.gamesPlace))
    , replay_(std::make_unique<LogReplay>(LogReplayParts{
          [this](const QString& line) {
              // The game learns the step before the line is split; what owedWhile answers is the
              // callback's result.
              parts_.game.replayStepping(replay_->replayStep());
              return parts_.pace.owedWhile([&] { parts_.lines.splitFibString(line); });
          },
          [this](const QString& text) { parts_.reporter.message(text); },
          [this](bool on) { emit replayButtonsEnabled(on); }, [this](const QStringList& g) { showGames(g); }}))
    , commands_(RecordCommandParts{
          parts.chooser, parts.reporter, [this] { return parts_.state.session.isOnline; }, parts.paths.dataFolder,
          parts.converter, [this]() -> const GameState& { return parts_.game.state(); },
          parts.state.settings.jellypath,
          [this](const OfflineStartPosition& p) {
              parts_.board.hidePlayerList();
              parts_.game.startFromPosition(p);
          },
          [this] { emit replayPrepared(); }, *replay_,
          [this] {
              QStringList& gameLog = parts_.state.matchLines.gameLog;
              // On an error the game log is kept and the error returned; otherwise it is cleared,
              // with a message when a file was written.
              const LogWrite written = rescueToOopsLog(parts_.paths.logFolder(), gameLog, parts_.clock());
              if (!written.error.isEmpty())
                  return written.error;
              if (!written.path.isEmpty())
                  parts_.reporter.message(oopsLogHoldsLines);
              gameLog.clear();
              return QString();
          }})
{
    games_->setObjectName(QStringLiteral("List1"));
    games_->setAccessibleName(accessible::replayGames);
    games_->setAccessibleDescription(accessible::replayGamesText);
    games_->hide();
    QObject::connect(games_.data(), &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Clicks pick a game only offline.
        if (!parts_.state.session.isOnline)
            replay_->showGame(games_->row(item));
    });
}

RecordFiles::~RecordFiles()
{
    // The list is a child of gamesPlace, which can outlive this object, so it goes here.
    delete games_.data();
}

void RecordFiles::showGames(const QStringList& games)
{
    games_->clear();
    games_->addItems(games);
    games_->setEnabled(true);
    emit gamesListShown();
}
