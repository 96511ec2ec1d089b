#pragma once
// Talk as the rest of the program reaches it: the dispatcher's talk lines go to the
// kibitz and shout panes and the private chat windows; the player commands open chats
// and start lines in the typing box; the main window has the panes emptied, the canned
// lines read and the chat windows closed.
#include "lobby/canned_talk.h"
#include "lobby/chat_windows.h"
#include "lobby/styled_append.h"
#include "lobby/talk_commands.h"
#include "lobby/talk_panes.h"
#include "lobby/typed_talk.h"
#include "session/server_messages.h"
#include <QDateTime>
#include <functional>
#include <memory>

class QMainWindow;
class QPlainTextEdit;
class QTextEdit;
class QWidget;
class Reporter;
class ServerLink;
class ShellExecutor;
class SoundPlayer;
class ServerPaneUi;
struct GameState;
struct KnownPlayers;
struct Settings;
struct TextStyles;

struct TalkParts {
    ServerLink& server;
    Reporter& reporter;
    ServerPaneUi& terminal;               // the server pane
    SoundPlayer& sound;
    std::function<ShellExecutor&()> shell;
    Settings& settings;
    const TextStyles& styles;
    const GameState& game;                // the players' names, tokenPlayer
    KnownPlayers& lists;                    // the gag list, the shouters' styles
    QString dataFolder;
    QString programFolder;
    std::function<QDateTime()> clock;     // local time; ages use its UTC
    int twipsPerPixel = 15;
};

// Where talk shows in the main window.
struct TalkPaneParts {
    QPlainTextEdit& kibitzPane;
    QPlainTextEdit& shoutPane;
    QWidget& typingFrame;
    QWidget& kibitzRow;
    QWidget& menuParent;
    std::function<void()> scrollServerPaneToEnd;
};

class Talk : public TalkCommands {
public:
    Talk(TalkParts parts, TalkPaneParts places);
    ~Talk() override;

    // The dispatcher's lines, through the lobby's door.
    void showKibitz(const TalkLine& talk);
    void showShout(const TalkLine& talk);
    bool showInOpenChat(const QString& caption, const TalkLine& talk);
    void openChat(const TalkLine& talk);
    bool isGagged(const QString& name) const;
    QString formatMessageAge(qint64 secondsSince1970) const;

    // TalkCommands: the player commands.
    void openChat(const QString& partner) override;
    void putInTypingBox(const QString& text) override;

    // A watcher's notice, which the output filter hands on whole.
    void showWatcherNotice(const QString& line) { panes_->showKibitz(line); }
    // The offline state empties the shout pane.
    void clearTalkPanes() { panes_->clearShouts(); }
    // A new match of the user empties the kibitz pane.
    void clearKibitzPane() { panes_->clearKibitz(); }
    // Going online reads the canned lines again.
    void loadKibitzMenu() { canned_->load(); }
    void closeWindows() { chats_.closeAll(); }

    TalkPanes& panes() { return *panes_; }
    ChatWindows& chats() { return chats_; }
    CannedTalk& canned() { return *canned_; }
    TypedTalk& typed() { return *typed_; }

private:
    // A line of a gagged speaker is not shown, whatever its kind.
    bool fromGagged(const TalkLine& talk) const;

    TalkParts parts_;
    TalkStyle style_;
    std::unique_ptr<TalkPanes> panes_;
    ChatWindows chats_;
    TypedTalk* typed_;
    CannedTalk* canned_;
};
