// Talk from the server's line to what the user sees and hears: the real line dispatcher
// and output filter in front of the lobby's door, its talk panes and chat windows. For
// every kind of talk line, from a gagged speaker or not, while the user plays or
// watches, against an opponent named bob, message or GammonBot_x, each case pins the
// pane or window that shows it with its text and style, the sounds in their order, the
// server pane's lines and whom the next reply goes to.
#include "../session/output_filter_test_fakes.h"
#include "support/quiet_match.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include "base/text_styles.h"
#include "game/match_lines.h"
#include "lobby/known_players.h"
#include "lobby_pieces.h"
#include "lobby/server_lobby.h"
#include "lobby/styled_append.h"
#include "lobby/talk.h"
#include "platform/sound_player.h"
#include "platform/style_conversion.h"
#include "session/commands.h"
#include "session/line_dispatcher.h"
#include "session/output_filter.h"
#include "session/session_flags.h"
#include "support/arranged_state.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// The fixed clock of every road: runCases writes stored-message times as offsets from it, and
// Talk's clock returns it. A message sent 300 seconds before it therefore shows as five minutes
// ago, and one sent at it shows no age.
const QDateTime kNow(QDate(2026, 3, 14), QTime(15, 7, 9), Qt::UTC);
// Style names indexed by style id, from the six shout styles through the three kibitz styles to
// the server style; showPane finds a line's style id by its colour and prints the name found here.
const char* const kStyleNames[] = {"Shout1", "Shout2", "Shout3", "Shout4", "Shout5",
                                   "Shout6", "KibitzYou", "KibitzOpponent", "KibitzWatcher", "Server"};

// What is heard, in order, in one list with the server pane's lines.
struct Heard : SoundPlayer, WavPlayer {
    // Points at the road's seen list, so each sound and wav lands in the same list as everything
    // else, in the order it was played; it must be set before any line arrives.
    QStringList* seen = nullptr;
    // A sound is logged by name, with "(talking)" added when the flag is set; no case in this file
    // expects that tag.
    void playWav(const QString& name, bool talking) override
    {
        *seen << QStringLiteral("sound ") + name + (talking ? QStringLiteral(" (talking)") : QString());
    }
    // Only the file name is kept, so the temporary directory's path never appears in the expected
    // lists; the file itself is not opened.
    void playAndWait(const QString& path) override { *seen << QStringLiteral("wav ") + QFileInfo(path).fileName(); }
};

// The world the road runs in: who plays, whom the user gagged, whether the "Shouts.."
// window is open.
struct Scene {
    // Put in place of %1 in the case's line; bob, message and GammonBot_x are the three names the
    // tables use.
    const char* opponent = "bob";
    // When true, carl is player1 with the opponent as player2 and the user plays neither side;
    // when false, the user is player1.
    bool watching = false;
    bool gagged = false;       // the opponent is on the gag list
    // When true, the chat window captioned kShoutsWindowCaption is opened before the line arrives,
    // and its lines are listed with the other chat windows.
    bool shoutsOpen = false;
    // Feeds ProgressUi::shown, which both the dispatcher and Talk's progress check read.
    bool progressShown = false;
};

// Answers the progress-window question from the scene; the rest of the session interface keeps
// QuietSessionUi's behaviour.
struct ProgressUi : QuietSessionUi {
    bool shown = false;
    bool progressWindowVisible() const override { return shown; }
};

struct TalkRoad {
    explicit TalkRoad(const Scene& scene)
    {
        // The kibitz row gets its layout here, after talk was already built with it, since member
        // initialisers run before this body.
        new QHBoxLayout(kibitzRow);
        // Links the recorder to seen before any line can be heard.
        heard.seen = &seen;
        flags.isOnline = true;
        // Talking wavs, shout sounds and kibitz sounds are all on, so a sound missing from a case
        // was left out by the talk rules, not by the settings.
        settings.prfTalkingWavs = true;
        settings.prfSShout = true;
        settings.prfSKibitz = true;
        // Each style a colour of its own, so a line's colour names its style.
        for (int id = 0; id < textStyleCount; ++id)
            styles.styles[std::size_t(id)].colour = 0x101010 * (id + 1);
        // The talking wavs directory gets one file, hi.wav, so words ending in hi.wav have a wav
        // to play; only four bytes are written, and the recording player logs just the file's
        // name.
        QDir().mkpath(program.filePath("talking wavs"));
        QFile wav(program.filePath("talking wavs/hi.wav"));
        if (wav.open(QIODevice::WriteOnly))
            wav.write("RIFF");
        // arrangedState hands back the match's game state by reference, so the scene sets who
        // plays before any line arrives.
        GameState& gs = arrangedState(quiet.match);
        gs.facts.player1 = scene.watching ? QStringLiteral("carl") : QStringLiteral("You");
        gs.facts.player2 = QString::fromLatin1(scene.opponent);
        // Playing and watching are set as opposites, in line with player1.
        gs.isPlaying = !scene.watching;
        gs.isWatching = scene.watching;
        // Only the opponent can be gagged; otherwise the gag list stays empty.
        if (scene.gagged)
            lists.gagList = QStringList{QString::fromLatin1(scene.opponent)};
        ui.shown = scene.progressShown;
        if (scene.shoutsOpen)
            talk.chats().open(QLatin1String(kShoutsWindowCaption));
        // Lines the setup wrote to the server pane are dropped, so a case's list holds only what
        // its own line caused.
        world.terminal.clear();
    }
    ~TalkRoad()
    {
        // Chat windows are closed here while talk and its parts still exist; the members are
        // destroyed after this body, in the reverse of their declaration order.
        talk.closeWindows();
    }

    // splitFibString takes the text as the server sends it, so one call with \r\n between lines
    // handles each line in turn, as the last cases of the second table show.
    void receive(const QString& line) { dispatcher.splitFibString(line); }

    // A pane's lines with the names of their styles.
    void showPane(const QString& name, QPlainTextEdit& pane)
    {
        // Lines waiting for the event loop are written first, or the pane would show only what
        // earlier turns wrote.
        flushTalk(pane);
        for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next()) {
            // Empty blocks, such as the single block of a pane nothing was written to, are not
            // listed.
            if (b.text().isEmpty())
                continue;
            const auto formats = b.textFormats();
            const QColor colour = formats.isEmpty() ? QColor() : formats.front().format.foreground().color();
            // A colour that matches no style stays "?", which no expected list contains.
            QString style = QStringLiteral("?");
            // The loop goes on after a match, but with the distinct colours set in the constructor
            // only one id can match.
            for (int id = 0; id < textStyleCount; ++id)
                if (colourOf(styles.styles[std::size_t(id)].colour) == colour)
                    style = QLatin1String(kStyleNames[id]);
            seen << name + QStringLiteral(": ") + b.text() + QStringLiteral(" [") + style + QLatin1Char(']');
        }
    }

    // Everything the user saw and heard: sounds and the server pane's lines in their
    // order, then the panes and chat windows, then whom a reply goes to.
    QStringList everything()
    {
        QStringList all;
        // Server pane lines are appended only now, after every sound recorded during receive, so
        // in each list all sounds come before all server lines.
        for (const QString& line : std::as_const(world.terminal))
            seen << QStringLiteral("server ") + line;
        // Emptied so that a later call does not list these lines twice.
        world.terminal.clear();
        // Panes come in a fixed order: kibitz, then shouts, then the chat windows as chats() lists
        // them.
        showPane(QStringLiteral("kibitz"), *kibitz);
        showPane(QStringLiteral("shouts"), *shouts);
        for (ChatWindow* chat : talk.chats().windows())
            showPane(QStringLiteral("chat ") + chat->chatWith(), *chat->history());
        // whoSays is listed only when set, naming whom the next reply goes to.
        if (!flags.whoSays.isEmpty())
            seen << QStringLiteral("whoSays ") + flags.whoSays;
        // Hands back everything gathered and leaves seen empty for any later call.
        return std::exchange(seen, {});
    }

    // Every sound, wav, server line and pane line of a case, in the order that everything()
    // documents.
    QStringList seen;
    // A temporary program directory that Talk, the lobby and the dispatcher all receive as their
    // paths; it holds the talking wavs directory.
    QTemporaryDir program;
    Heard heard;
    FakeWorld world;                  // the filter's other doors; its terminal is the server pane
    QuietMatch quiet;
    ProgressUi ui;
    MatchLines lines;
    RecordingReporter reporter;
    RecordingShellExecutor shell;
    Settings settings;
    TextStyles styles = textStylesOf(settings);
    KnownPlayers lists;
    SessionFlags flags;

    // Declaration order is construction order: the window and panes exist before talk, talk before
    // lobby, lobby and commands before filter, and filter before dispatcher, each taking
    // references to the ones before it.
    QWidget window;
    QPlainTextEdit* kibitz = new QPlainTextEdit(&window);
    QPlainTextEdit* shouts = new QPlainTextEdit(&window);
    QWidget* typingFrame = new QWidget(&window);
    QWidget* kibitzRow = new QWidget(&window);

    // world serves as both Talk's server link and its terminal, heard as its sound player, and the
    // program directory as both of its paths; its clock always returns kNow, and its progress
    // check reads ui.shown.
    Talk talk{TalkParts{world, reporter, world, heard, [this]() -> ShellExecutor& { return shell; }, settings, styles,
                        quiet.match.state(), lists, program.path(), program.path(),
                        [] { return kNow; }, 15, [this] { return ui.shown; }},
              TalkPaneParts{*kibitz, *shouts, *typingFrame, *kibitzRow, window, [] {}}};
    // Spare parts the lobby needs but no case looks at.
    SparePieces spare;
    ServerLobby lobby{ServerLobbyParts{lists, program.path(), spare.invitations, spare.players, talk, spare.watchTimer,
                                       spare.playerListView}};
    Commands commands{commandsParts(world, flags, quiet.match)};
    // The filter is handed the lobby, which holds talk, so lines the filter passes on can reach
    // the panes and chat windows.
    OutputFilter filter{filterParts(settings, quiet.match, flags, world, commands, &lobby)};
    // The dispatcher gets ui for the progress window and heard for wavs, so both follow the scene.
    LineDispatcher dispatcher{flags, lines, settings, SessionPaths{program.path() + QLatin1Char('/'), program.path()},
                              DispatcherParts{world, world, ui, world, heard, lobby, quiet.match, filter, world, [] {}}};
};

// A line as the server sends it: "%1" is the opponent's name; a stored message's time
// is SENT (five minutes ago), NOW or OLD (forty days ago).
struct TalkCase {
    // Brace lists fill the fields in order, so {"bob", true} is bob while watching, and {"bob",
    // false, false, true} has the Shouts.. window open.
    Scene scene;
    // Times and the opponent's name are swapped in by runCases; \r\n can join several lines in one
    // case.
    const char* line;
    // Expected in everything()'s order: sounds and wavs, server lines, kibitz pane, shout pane,
    // chat windows, then whoSays.
    QStringList seen;
};

void runCases(const std::vector<TalkCase>& cases)
{
    for (const TalkCase& c : cases) {
        // SENT becomes kNow's seconds since the epoch minus 300, NOW becomes kNow's, and OLD
        // becomes kNow's minus 40 times 86400, forty days. %1 is replaced last, so the opponent's
        // name is never scanned for the time markers.
        const QString line = QString::fromLatin1(c.line)
                                 .replace("SENT", QString::number(kNow.toSecsSinceEpoch() - 300))
                                 .replace("NOW", QString::number(kNow.toSecsSinceEpoch()))
                                 .replace("OLD", QString::number(kNow.toSecsSinceEpoch() - 40 * 86400))
                                 .replace("%1", QLatin1String(c.scene.opponent));
        // The trace names the line after replacement together with the whole scene, since many
        // cases share a line.
        SCOPED_TRACE(QStringLiteral("%1 against %2, %3%4%5%6")
                         .arg(line, QLatin1String(c.scene.opponent), c.scene.watching ? "watching" : "playing",
                              c.scene.gagged ? ", gagged" : "", c.scene.shoutsOpen ? ", Shouts.. open" : "",
                              c.scene.progressShown ? ", progress window shown" : "")
                         .toStdString());
        // A fresh road for each case, so no gag, open window, shout style or whoSays carries over
        // to the next.
        TalkRoad road(c.scene);
        road.receive(line);
        EXPECT_EQ(road.everything(), c.seen);
    }
}

} // namespace

// Scene: {opponent, watching, the opponent gagged, "Shouts.." open, progress window shown}.
TEST(TalkRoad, EveryKindOfTalkLineFromEachSpeakerPlayingOrWatching)
{
    // Each line code runs in twelve scenes: bob, message and GammonBot_x, each playing or
    // watching, gagged or not. A gagged speaker's line ending in hi.wav still plays the wav but
    // shows nothing. Delivered and saved notices show even when gagged, taking KibitzOpponent only
    // for an opponent named message. GammonBot_x's private lines set whoSays but open no chat
    // window. The user's own lines ignore the gag and take KibitzWatcher while watching. Watcher
    // notices always reach the server pane.
    runCases({
        {{"bob"}, "9 %1 SENT back soon, ok?", {"sound kibitz", "kibitz: 5 minutes ago  bob wrote this message: back soon, ok? [KibitzWatcher]"}},
        {{"bob", false, true}, "9 %1 SENT back soon, ok?", {}},
        {{"bob", true}, "9 %1 SENT back soon, ok?", {"sound kibitz", "kibitz: 5 minutes ago  bob wrote this message: back soon, ok? [KibitzWatcher]"}},
        {{"bob", true, true}, "9 %1 SENT back soon, ok?", {}},
        {{"message"}, "9 %1 SENT back soon, ok?", {"sound kibitz", "kibitz: 5 minutes ago  message wrote this message: back soon, ok? [KibitzWatcher]"}},
        {{"message", false, true}, "9 %1 SENT back soon, ok?", {}},
        {{"message", true}, "9 %1 SENT back soon, ok?", {"sound kibitz", "kibitz: 5 minutes ago  message wrote this message: back soon, ok? [KibitzWatcher]"}},
        {{"message", true, true}, "9 %1 SENT back soon, ok?", {}},
        {{"GammonBot_x"}, "9 %1 SENT back soon, ok?", {"sound kibitz", "kibitz: 5 minutes ago  GammonBot_x wrote this message: back soon, ok? [KibitzWatcher]"}},
        {{"GammonBot_x", false, true}, "9 %1 SENT back soon, ok?", {}},
        {{"GammonBot_x", true}, "9 %1 SENT back soon, ok?", {"sound kibitz", "kibitz: 5 minutes ago  GammonBot_x wrote this message: back soon, ok? [KibitzWatcher]"}},
        {{"GammonBot_x", true, true}, "9 %1 SENT back soon, ok?", {}},
        {{"bob"}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  bob [KibitzWatcher]"}},
        {{"bob", false, true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  bob [KibitzWatcher]"}},
        {{"bob", true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  bob [KibitzWatcher]"}},
        {{"bob", true, true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  bob [KibitzWatcher]"}},
        {{"message"}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  message [KibitzOpponent]"}},
        {{"message", false, true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  message [KibitzOpponent]"}},
        {{"message", true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  message [KibitzOpponent]"}},
        {{"message", true, true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  message [KibitzOpponent]"}},
        {{"GammonBot_x"}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  GammonBot_x [KibitzWatcher]"}},
        {{"GammonBot_x", false, true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  GammonBot_x [KibitzWatcher]"}},
        {{"GammonBot_x", true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  GammonBot_x [KibitzWatcher]"}},
        {{"GammonBot_x", true, true}, "10 %1", {"sound kibitz", "kibitz:  message delivered:  GammonBot_x [KibitzWatcher]"}},
        {{"bob"}, "11 %1", {"sound kibitz", "kibitz:  message saved:  bob [KibitzWatcher]"}},
        {{"bob", false, true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  bob [KibitzWatcher]"}},
        {{"bob", true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  bob [KibitzWatcher]"}},
        {{"bob", true, true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  bob [KibitzWatcher]"}},
        {{"message"}, "11 %1", {"sound kibitz", "kibitz:  message saved:  message [KibitzOpponent]"}},
        {{"message", false, true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  message [KibitzOpponent]"}},
        {{"message", true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  message [KibitzOpponent]"}},
        {{"message", true, true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  message [KibitzOpponent]"}},
        {{"GammonBot_x"}, "11 %1", {"sound kibitz", "kibitz:  message saved:  GammonBot_x [KibitzWatcher]"}},
        {{"GammonBot_x", false, true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  GammonBot_x [KibitzWatcher]"}},
        {{"GammonBot_x", true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  GammonBot_x [KibitzWatcher]"}},
        {{"GammonBot_x", true, true}, "11 %1", {"sound kibitz", "kibitz:  message saved:  GammonBot_x [KibitzWatcher]"}},
        {{"bob"}, "12 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat bob: bob:  hi.wav [KibitzOpponent]", "whoSays bob"}},
        {{"bob", false, true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays bob"}},
        {{"bob", true}, "12 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat bob: bob:  hi.wav [KibitzOpponent]", "whoSays bob"}},
        {{"bob", true, true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays bob"}},
        {{"message"}, "12 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat message: message:  hi.wav [KibitzOpponent]", "whoSays message"}},
        {{"message", false, true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays message"}},
        {{"message", true}, "12 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat message: message:  hi.wav [KibitzOpponent]", "whoSays message"}},
        {{"message", true, true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays message"}},
        {{"GammonBot_x"}, "12 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"GammonBot_x", false, true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"GammonBot_x", true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"GammonBot_x", true, true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"bob"}, "13 %1 hi.wav", {"wav hi.wav", "shouts: bob shouts:  hi.wav [Shout1]"}},
        {{"bob", false, true}, "13 %1 hi.wav", {"wav hi.wav"}},
        {{"bob", true}, "13 %1 hi.wav", {"wav hi.wav", "shouts: bob shouts:  hi.wav [Shout1]"}},
        {{"bob", true, true}, "13 %1 hi.wav", {"wav hi.wav"}},
        {{"message"}, "13 %1 hi.wav", {"wav hi.wav", "shouts: message shouts:  hi.wav [Shout1]"}},
        {{"message", false, true}, "13 %1 hi.wav", {"wav hi.wav"}},
        {{"message", true}, "13 %1 hi.wav", {"wav hi.wav", "shouts: message shouts:  hi.wav [Shout1]"}},
        {{"message", true, true}, "13 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x"}, "13 %1 hi.wav", {"wav hi.wav", "shouts: GammonBot_x shouts:  hi.wav [Shout1]"}},
        {{"GammonBot_x", false, true}, "13 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x", true}, "13 %1 hi.wav", {"wav hi.wav", "shouts: GammonBot_x shouts:  hi.wav [Shout1]"}},
        {{"GammonBot_x", true, true}, "13 %1 hi.wav", {"wav hi.wav"}},
        {{"bob"}, "14 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: bob whispers:  hi.wav [KibitzOpponent]"}},
        {{"bob", false, true}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"bob", true}, "14 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: bob whispers:  hi.wav [KibitzOpponent]"}},
        {{"bob", true, true}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"message"}, "14 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: message whispers:  hi.wav [KibitzOpponent]"}},
        {{"message", false, true}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"message", true}, "14 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: message whispers:  hi.wav [KibitzOpponent]"}},
        {{"message", true, true}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x"}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x", false, true}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x", true}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x", true, true}, "14 %1 hi.wav", {"wav hi.wav"}},
        {{"bob"}, "15 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: bob kibitzes:  hi.wav [KibitzOpponent]"}},
        {{"bob", false, true}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"bob", true}, "15 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: bob kibitzes:  hi.wav [KibitzOpponent]"}},
        {{"bob", true, true}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"message"}, "15 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: message kibitzes:  hi.wav [KibitzOpponent]"}},
        {{"message", false, true}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"message", true}, "15 %1 hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: message kibitzes:  hi.wav [KibitzOpponent]"}},
        {{"message", true, true}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x"}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x", false, true}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x", true}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"GammonBot_x", true, true}, "15 %1 hi.wav", {"wav hi.wav"}},
        {{"bob"}, "16 %1 hi.wav", {"sound kibitz", "chat bob: You:  hi.wav [KibitzYou]", "whoSays bob"}},
        {{"bob", false, true}, "16 %1 hi.wav", {"whoSays bob"}},
        {{"bob", true}, "16 %1 hi.wav", {"sound kibitz", "chat bob: You:  hi.wav [KibitzYou]", "whoSays bob"}},
        {{"bob", true, true}, "16 %1 hi.wav", {"whoSays bob"}},
        {{"message"}, "16 %1 hi.wav", {"sound kibitz", "chat message: You:  hi.wav [KibitzYou]", "whoSays message"}},
        {{"message", false, true}, "16 %1 hi.wav", {"whoSays message"}},
        {{"message", true}, "16 %1 hi.wav", {"sound kibitz", "chat message: You:  hi.wav [KibitzYou]", "whoSays message"}},
        {{"message", true, true}, "16 %1 hi.wav", {"whoSays message"}},
        {{"GammonBot_x"}, "16 %1 hi.wav", {"whoSays GammonBot_x"}},
        {{"GammonBot_x", false, true}, "16 %1 hi.wav", {"whoSays GammonBot_x"}},
        {{"GammonBot_x", true}, "16 %1 hi.wav", {"whoSays GammonBot_x"}},
        {{"GammonBot_x", true, true}, "16 %1 hi.wav", {"whoSays GammonBot_x"}},
        {{"bob"}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"bob", false, true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"bob", true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"bob", true, true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"message"}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"message", false, true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"message", true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"message", true, true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"GammonBot_x"}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"GammonBot_x", false, true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"GammonBot_x", true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"GammonBot_x", true, true}, "17 well hi.wav", {"wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]"}},
        {{"bob"}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzYou]"}},
        {{"bob", false, true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzYou]"}},
        {{"bob", true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzWatcher]"}},
        {{"bob", true, true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzWatcher]"}},
        {{"message"}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzYou]"}},
        {{"message", false, true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzYou]"}},
        {{"message", true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzWatcher]"}},
        {{"message", true, true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzWatcher]"}},
        {{"GammonBot_x"}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzYou]"}},
        {{"GammonBot_x", false, true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzYou]"}},
        {{"GammonBot_x", true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzWatcher]"}},
        {{"GammonBot_x", true, true}, "18 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You whisper:  well hi.wav [KibitzWatcher]"}},
        {{"bob"}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzYou]"}},
        {{"bob", false, true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzYou]"}},
        {{"bob", true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzWatcher]"}},
        {{"bob", true, true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzWatcher]"}},
        {{"message"}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzYou]"}},
        {{"message", false, true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzYou]"}},
        {{"message", true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzWatcher]"}},
        {{"message", true, true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzWatcher]"}},
        {{"GammonBot_x"}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzYou]"}},
        {{"GammonBot_x", false, true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzYou]"}},
        {{"GammonBot_x", true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzWatcher]"}},
        {{"GammonBot_x", true, true}, "19 well hi.wav", {"sound kibitz", "wav hi.wav", "kibitz: You kibitz:  well hi.wav [KibitzWatcher]"}},
        {{"bob"}, "20 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat bob: bob:  hi.wav [KibitzOpponent]", "whoSays bob"}},
        {{"bob", false, true}, "20 %1 hi.wav", {"wav hi.wav", "whoSays bob"}},
        {{"bob", true}, "20 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat bob: bob:  hi.wav [KibitzOpponent]", "whoSays bob"}},
        {{"bob", true, true}, "20 %1 hi.wav", {"wav hi.wav", "whoSays bob"}},
        {{"message"}, "20 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat message: message:  hi.wav [KibitzOpponent]", "whoSays message"}},
        {{"message", false, true}, "20 %1 hi.wav", {"wav hi.wav", "whoSays message"}},
        {{"message", true}, "20 %1 hi.wav", {"sound kibitz", "wav hi.wav", "chat message: message:  hi.wav [KibitzOpponent]", "whoSays message"}},
        {{"message", true, true}, "20 %1 hi.wav", {"wav hi.wav", "whoSays message"}},
        {{"GammonBot_x"}, "20 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"GammonBot_x", false, true}, "20 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"GammonBot_x", true}, "20 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"GammonBot_x", true, true}, "20 %1 hi.wav", {"wav hi.wav", "whoSays GammonBot_x"}},
        {{"bob"}, "%1 starts watching you.", {"sound kibitz", "server bob starts watching you.", "kibitz: bob starts watching you. [KibitzOpponent]"}},
        {{"bob", false, true}, "%1 starts watching you.", {"server bob starts watching you."}},
        {{"bob", true}, "%1 starts watching you.", {"sound kibitz", "server bob starts watching you.", "kibitz: bob starts watching you. [KibitzOpponent]"}},
        {{"bob", true, true}, "%1 starts watching you.", {"server bob starts watching you."}},
        {{"message"}, "%1 starts watching you.", {"sound kibitz", "server message starts watching you.", "kibitz: message starts watching you. [KibitzOpponent]"}},
        {{"message", false, true}, "%1 starts watching you.", {"server message starts watching you."}},
        {{"message", true}, "%1 starts watching you.", {"sound kibitz", "server message starts watching you.", "kibitz: message starts watching you. [KibitzOpponent]"}},
        {{"message", true, true}, "%1 starts watching you.", {"server message starts watching you."}},
        {{"GammonBot_x"}, "%1 starts watching you.", {"server GammonBot_x starts watching you."}},
        {{"GammonBot_x", false, true}, "%1 starts watching you.", {"server GammonBot_x starts watching you."}},
        {{"GammonBot_x", true}, "%1 starts watching you.", {"server GammonBot_x starts watching you."}},
        {{"GammonBot_x", true, true}, "%1 starts watching you.", {"server GammonBot_x starts watching you."}},
    });
}

TEST(TalkRoad, WatcherNoticesMessageAgesMalformedLinesAndOpenWindows)
{
    // Cases outside the grid: other watcher notices, and stored messages of no age or forty days
    // old, which show without an age in the opponent's style. Also a time that is not a number,
    // lines with no words, an open Shouts.. window, the progress window, and several lines in one
    // receive. A shout plays the kibitz sound only when the Shouts.. window is open, and shout
    // styles persist across the lines of one road, bob keeping Shout1.
    runCases({
        {{"bob"}, "%1 is watching you.", {"sound kibitz", "server bob is watching you.", "kibitz: bob is watching you. [KibitzOpponent]"}},
        {{"bob"}, "%1 stops watching you.", {"sound kibitz", "server bob stops watching you.", "kibitz: bob stops watching you. [KibitzOpponent]"}},
        {{"bob", true}, "%1 starts watching carl.", {"sound kibitz", "server bob starts watching carl.", "kibitz: bob starts watching carl. [KibitzOpponent]"}},
        {{"bob"}, "9 %1 NOW back soon", {"sound kibitz", "kibitz:  bob wrote this message: back soon [KibitzOpponent]"}},
        {{"bob"}, "9 %1 OLD back soon", {"sound kibitz", "kibitz:  bob wrote this message: back soon [KibitzOpponent]"}},
        {{"bob"}, "9 %1 soon back soon", {"server Error in splitfibstring message time is not a number: soon"}},
        {{"bob"}, "13 %1", {"server Error in truncateString"}},
        {{"bob", false, true}, "13 %1", {}},
        {{"bob"}, "14 %1", {"sound kibitz", "server Error in truncateString", "kibitz: bob whispers:  [KibitzOpponent]"}},
        {{"bob", false, true}, "14 %1", {"server Error in truncateString"}},
        {{"bob"}, "12 %1", {}},
        {{"bob", false, false, true}, "17 well hi.wav", {"sound kibitz", "wav hi.wav", "shouts: You shout:  well hi.wav [Shout1]", "chat Shouts..: You shout:  well hi.wav [KibitzOpponent]"}},
        {{"bob", false, false, true}, "13 %1 hi.wav", {"sound kibitz", "wav hi.wav", "shouts: bob shouts:  hi.wav [Shout1]", "chat Shouts..: bob shouts:  hi.wav [KibitzOpponent]"}},
        {{"bob", false, false, false, true}, "12 %1 hi.wav", {"wav hi.wav", "whoSays bob"}},
        {{"bob"}, "12 %1 hi\r\n16 %1 yes\r\n12 %1 bye", {"sound kibitz", "sound kibitz", "sound kibitz", "chat bob: bob:  hi [KibitzOpponent]", "chat bob: You:  yes [KibitzYou]", "chat bob: bob:  bye [KibitzOpponent]", "whoSays bob"}},
        {{"bob"}, "13 %1 one\r\n13 ann two\r\n13 %1 three", {"shouts: bob shouts:  one [Shout1]", "shouts: ann shouts:  two [Shout2]", "shouts: bob shouts:  three [Shout1]"}},
    });
}
