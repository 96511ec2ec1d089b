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
    // The progress window is on screen: a private line opens no new chat window then.
    std::function<bool()> progressShown = {};
    // A "Server" line typed, for the game (see TypedParts::gameCommand).
    std::function<bool(const QString& line)> gameCommand = {};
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

    // A talk line or watcher's notice, through the lobby's door. Nothing shows of a
    // gagged speaker. A shout goes to the open "Shouts.." window and the shout pane; a
    // private line to its partner's chat window, a new one unless the partner is gagged,
    // a GammonBot_ or the progress window is on screen; while ChatWindows::kMaxOpen
    // windows are open, a private line of a partner without one goes to the kibitz
    // pane instead, the first of them after a line saying so; the rest to the kibitz
    // pane.
    // In the kibitz pane a line takes the first player's style (the user's, or the
    // first player's while watching) when its style word is the first player's name,
    // the second player's when it is his, else the watchers'; in a chat window the
    // user's own private line takes the user's style, any other the opponent's.
    void showTalk(const TalkLine& talk);

    // TalkCommands: the player commands.
    void openChat(const QString& partner) override;
    void putCommandInTypingBox(const QString& text) override;

    // The offline state empties the shout pane.
    void clearTalkPanes() { panes_->clearShouts(); }
    // A new match of the user empties the kibitz pane.
    void clearKibitzPane() { panes_->clearKibitz(); }
    // Going online reads the canned lines again.
    void loadKibitzMenu() { canned_->load(); }
    void closeWindows() { chats_.closeAll(); }
    // The panes and chat windows take the backgrounds the preferences saved.
    void applyBackgrounds()
    {
        panes_->applyBackgrounds();
        chats_.applyBackground();
    }

    TalkPanes& panes() { return *panes_; }
    ChatWindows& chats() { return chats_; }
    CannedTalk& canned() { return *canned_; }
    TypedTalk& typed() { return *typed_; }

private:
    void showInKibitzPane(const QString& text, const QString& styleWord);
    void showInChat(ChatWindow& window, const QString& text, const QString& styleWord);
    void showSay(const TalkLine& talk, const QString& text, const QString& styleWord, bool partnerGagged);

    TalkParts parts_;
    TalkStyle style_;
    std::unique_ptr<TalkPanes> panes_;
    ChatWindows chats_;
    TypedTalk* typed_;
    CannedTalk* canned_;
    // The kibitz pane said that the chat windows ran full, and none opened since.
    bool chatsFullTold_ = false;
};
