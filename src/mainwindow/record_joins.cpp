#include "mainwindow/record_joins.h"
#include "mainwindow/board_labels.h"
#include "game/match.h"
#include "mainwindow/main_window.h"
#include "mainwindow/offline_state.h"
#include "mainwindow/record_files.h"
#include <QListWidget>
#include <QPlainTextEdit>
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

void enableReplayButtons(MainWindow& window, bool enabled)
{
    for (Control each : {Control::BackButton, Control::StepButton, Control::AutoButton})
        if (QToolButton* b = window.button(each))
            b->setEnabled(enabled);
}

} // namespace

void joinRecordFiles(MainWindow& window, Match& game, RecordFiles& records, BoardLabels& board, OfflineState& offline)
{
    RecordCommands& commands = records.commands();
    LogReplay& replay = records.replay();
    const std::pair<Control, std::function<void()>> menus[] = {
        {Control::Log2mat, [&commands] { commands.convertLog(); }},
        {Control::SaveJF, [&commands] { commands.savePosition(); }},
        {Control::LoadJFPos, [&commands] { commands.loadPosition(); }},
        {Control::ViewSaved, [&commands] { commands.openSavedLog(); }},
        {Control::Mat2log, [&commands] { commands.convertMatToLog(); }},
    };
    for (const auto& [control, handler] : menus)
        window.connectCommand(control, handler);
    for (const ReplayButton& b : kReplayButtons)
        window.addToolButton(b.control, QString::fromLatin1(b.toolTip), QString::fromLatin1(b.caption));
    window.connectCommand(Control::OpenButton, [&commands] { commands.openSavedLog(); });
    window.connectCommand(Control::StepButton, [&replay] { replay.step(); });
    window.connectCommand(Control::AutoButton, [&replay] { replay.autoPlay(); });
    window.connectCommand(Control::BackButton, [&replay] { replay.back(); });
    // Keys typed while Play Auto has the focus do nothing.
    window.button(Control::AutoButton)->setFocusPolicy(Qt::NoFocus);
    enableReplayButtons(window, false);
    QObject::connect(&records, &RecordFiles::replayButtonsEnabled, &window,
                     [&window](bool enabled) { enableReplayButtons(window, enabled); });

    // The games of a replayed log take the shout pane's place while they are shown.
    QListWidget& games = records.gamesList();
    QObject::connect(&records, &RecordFiles::gamesListShown, &window, [&window, &games] {
        QWidget& shouts = window.shoutsPane();
        games.setGeometry(shouts.geometry());
        shouts.hide();
        games.show();
        games.raise();
    });

    QObject::connect(&records, &RecordFiles::replayPrepared, &window, [&game, &board, &offline] {
        offline.enter();
        game.change(MatchChange::ReplayShown);
        board.hidePlayerList();
    });
}
