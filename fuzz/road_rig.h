#pragma once
// The server's road as the running program has it: the line cutter, the line
// dispatcher and the output filter, with the real rooms behind them: a match made over
// quiet services, the lobby's player panel and the talk panes with their chat
// windows, behind the lobby's door. What lies beyond the rooms (the window, sounds, the server) is the quiet or
// recording stand-ins of the tests. Waits are the program's own, short in this build.
//
// The output filter reaches the lobby through a recording stand-in, or, for the
// invitation windows, through the lobby's door as the dispatcher does.
#include "fuzz_support.h"
#include <fuzzer/FuzzedDataProvider.h>
#include "../tests/session/output_filter_test_fakes.h"
#include "support/quiet_match.h"
#include "support/quiet_session.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include "support/recording_sound_player.h"
#include "base/settings.h"
#include "base/text_styles.h"
#include "game/match_lines.h"
#include "lobby/invitations.h"
#include "lobby/known_players.h"
#include "lobby/player_panel.h"
#include "lobby/server_lobby.h"
#include "lobby/talk.h"
#include "lobby/watch_timer.h"
#include "session/commands.h"
#include "session/event_delay.h"
#include "session/line_cutter.h"
#include "session/line_dispatcher.h"
#include "session/output_filter.h"
#include "session/session_flags.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QImage>
#include <QPlainTextEdit>
#include <QWidget>

namespace fuzz {

// The data folder of the run: a friends file, a gag list and a small location table.
inline QString roadDataFolder()
{
    static const QString path = [] {
        const QString dir = folder() + QStringLiteral("/road");
        writeFile(dir + QStringLiteral("/friends.txt"), "alice\r\nbob\r\n");
        writeFile(dir + QStringLiteral("/gaglist.txt"), "spammer\r\n");
        writeFile(dir + QStringLiteral("/sortedworld.txt"),
                  "16777216,16777471,\"aruba\"\r\n1342177280,1358954495,\"france\"\r\n");
        // The program folder is the data folder here: an invitation window shows this flag.
        QImage flag(6, 4, QImage::Format_RGB32);
        flag.fill(Qt::blue);
        QDir().mkpath(dir + QStringLiteral("/pics/flags"));
        if (!flag.save(dir + QStringLiteral("/pics/flags/france.jpg"), "PNG"))
            abort();
        return dir;
    }();
    return path;
}

struct RoadRig {
    enum class Reach { Road, InvitationWindows };
    explicit RoadRig(Reach r = Reach::Road) : reach(r)
    {
        new QHBoxLayout(kibitzRow);
        flags.isOnline = true;
        loadGagList(lists, data);
    }
    ~RoadRig() { finish(); }

    const Reach reach;
    FakeWorld world;                 // the output filter's doors and the match's labels and board
    FilterMatch match{world};
    Nothing nothing;                 // the window, the wave player, the server pane
    ProcessingDelay delay;
    MatchLines lines;
    RecordingReporter reporter;
    RecordingSoundPlayer sound;
    RecordingShellExecutor shell;
    Settings settings;
    TextStyles styles = textStylesOf(settings);
    KnownPlayers lists;
    SessionFlags flags;
    QString data = roadDataFolder();

    QWidget window;
    QPlainTextEdit* kibitz = new QPlainTextEdit(&window);
    QPlainTextEdit* shouts = new QPlainTextEdit(&window);
    QWidget* typingFrame = new QWidget(&window);
    QWidget* kibitzRow = new QWidget(&window);

    PlayerPanel players{PlayerPanelParts{lists, settings, match, nothing, reporter, nothing, data,
                                         data + QStringLiteral("/sortedworld.txt"), nullptr, nullptr, nullptr}};
    Talk talk{TalkParts{nothing, reporter, nothing, sound, [this]() -> ShellExecutor& { return shell; }, settings,
                        styles, match.state(), lists, data, data,
                        [] { return QDateTime(QDate(2026, 3, 14), QTime(15, 7, 9), Qt::UTC); }, 15},
              TalkPaneParts{*kibitz, *shouts, *typingFrame, *kibitzRow, window, [] {}}};
    Invitations invitations{InviteParts{world.server(), match, settings, data,
                                        &world, [] {}, [](const QString&, const QString&) {}},
                            window};
    WatchTimer watchTimer{world.server(), match.state(), [] { return QString(); }};
    QWidget playerListView;
    ServerLobby lobby{ServerLobbyParts{lists, data, invitations, players, talk, watchTimer, playerListView}};
    Commands commands{commandsParts(world, flags, match)};
    OutputFilter filter{
        filterParts(settings, match, flags, world, commands, reach == Reach::InvitationWindows ? &lobby : nullptr)};
    LineDispatcher dispatcher{flags, lines, settings, SessionPaths{data + QLatin1Char('/'), data},
                              DispatcherParts{nothing, delay, nothing, nothing, nothing, lobby, match, filter, world, [] {}}};
    LineCutter cutter{dispatcher, nothing, delay, lobby, nothing, flags};

    // What the event loop would still do with the text: the panes write their lines,
    // the chat windows close, objects left for deletion go.
    void finish()
    {
        QCoreApplication::processEvents();
        talk.closeWindows();
        invitations.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Received text, cut into chunks where the input says, through the rig's line cutter:
// the text from the front; each chunk's length (1 to 512) is taken from the end of the
// input, two bytes at a time, so a mutation can move any cut onto any byte. Then the
// server closes the connection and, once every line is handed on, the held tail goes
// on as a line. afterChunk runs after each.
inline void receiveInChunks(RoadRig& rig, const uint8_t* data, size_t size,
                            const std::function<void()>& afterChunk = {})
{
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const size_t length = input.ConsumeIntegralInRange<size_t>(1, 512);
        const std::string chunk = input.ConsumeBytesAsString(length);
        rig.cutter.processFibsString(QString::fromLatin1(chunk.data(), static_cast<qsizetype>(chunk.size())));
        if (afterChunk)
            afterChunk();
    }
    rig.cutter.connectionEnded();
    // A burst goes on in the event loop's turns, as the running program's does.
    while (!rig.cutter.idle())
        QCoreApplication::processEvents();
    if (afterChunk)
        afterChunk();
}

} // namespace fuzz
