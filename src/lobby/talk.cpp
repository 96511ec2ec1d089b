/*
 * Builds the talk parts and routes each talk line to where it shows. The constructor hands one
 * TalkStyle to the panes and the chat windows, then creates the typed and canned talk, whose
 * callbacks reach back into typed_. showTalk asks the gag list once, reports a missing cut,
 * formats the line and routes it by kind: shouts go to the Shouts window and the shout pane,
 * private lines to chat windows or else the kibitz pane, and all others to the kibitz pane.
 */
#include "lobby/talk.h"
#include "lobby/known_players.h"
#include "lobby/message_age.h"
#include "lobby/talk_text.h"
#include "game/game_state.h"
#include "game/side_names.h"
#include <QMenu>
#include "base/server_pane_ui.h"
#include <QLineEdit>
#include <utility>

// The initializers run in the header's member order, so parts_ is filled before style_ reads it,
// and style_ exists before panes_ and chats_ keep references to it; reordering those members would
// hand them unbuilt objects.
Talk::Talk(TalkParts parts, TalkPaneParts places)
    : parts_(std::move(parts))
    , style_(parts_.styles, parts_.settings, parts_.sound)
    , panes_(std::make_unique<TalkPanes>(style_, parts_.lists, places.kibitzPane, places.shoutPane))
    , chats_(ChatParts{parts_.server, parts_.reporter, style_, parts_.settings, places.menuParent, parts_.twipsPerPixel})
    , typed_(new TypedTalk(TypedParts{parts_.server, parts_.terminal, places.scrollServerPaneToEnd, parts_.gameCommand},
                           places.typingFrame, places.kibitzRow))
{
    // Built in the body, after typed_, because its two callbacks call typed_ whenever canned talk
    // asks for them.
    canned_ = new CannedTalk(
        CannedParts{parts_.server, parts_.reporter, parts_.terminal, parts_.shell, parts_.settings, parts_.game,
                    parts_.dataFolder, parts_.programFolder, parts_.clock,
                    [this] { return typed_->txtkibitz()->isVisible(); },
                    [this](const QString& text, TypedLine kind) { typed_->putInTypingBox(text, kind); }},
        &places.menuParent);
    QMenu* kibitzLines = canned_->menu(CannedTalk::Menu::Kibitz);
    // With the menu as context object, the connection ends when that menu is destroyed.
    QObject::connect(typed_, &TypedTalk::kibitzMenuWanted, kibitzLines,
                     [kibitzLines](const QPoint& at) { kibitzLines->popup(at); });
}

Talk::~Talk() = default;

namespace {

const QString kTruncateError = QStringLiteral("Error in truncateString");
const QString kChatsFull = QStringLiteral(
    "%1 chat windows are open: private lines of players without a window are shown here until one is closed.");

// Lines whose words are not even read when their speaker is gagged: a missing cut
// goes unreported for them.
bool droppedUnread(TalkLine::Kind kind)
{
    return kind == TalkLine::Kind::Shout || kind == TalkLine::Kind::Kibitz || kind == TalkLine::Kind::Say;
}

} // namespace

void Talk::showTalk(const TalkLine& talk)
{
    // The gag list is asked once a line: of its speaker, or of the partner of the user's
    // own private line, whose open window still shows it but for whom no new one opens.
    const bool ownSay = talk.fromYou && talk.kind == TalkLine::Kind::Say;
    // For example, the user's own private line to "bob" asks about "bob", any other own line asks
    // about no one, and anyone else's line asks about its speaker.
    const QString& asked = ownSay ? talk.partner : talk.fromYou ? QString() : talk.speaker;
    const bool onGagList = !asked.isEmpty() && ::isGagged(parts_.lists, asked);
    const bool gagged = onGagList && !talk.fromYou;
    // An empty optional text means the cut failed; it goes unreported only when the line is gagged
    // and of a kind whose words are never read.
    if (!talk.text && !(gagged && droppedUnread(talk.kind)))
        parts_.terminal.showTerminal(kTruncateError);
    if (gagged)
        return;
    // Only stored messages carry an age, taken against the clock's seconds since the epoch.
    const QString age = talk.kind == TalkLine::Kind::StoredMessage
        ? formatMessageAge(talk.sentAt, parts_.clock().toSecsSinceEpoch())
        : QString();
    const QString text = talkText(talk, age);
    const QString styleWord = talkStyleWord(talk, age);
    switch (talk.kind) {
    case TalkLine::Kind::Shout:
        if (ChatWindow* shouts = chats_.find(QLatin1String(kShoutsWindowCaption)))
            showInChat(*shouts, text, styleWord);
        panes_->showShout(talk, text);
        break;
    case TalkLine::Kind::Say:
        showSay(talk, text, styleWord, onGagList);
        break;
    default:
        showInKibitzPane(text, styleWord);
        break;
    }
}

void Talk::showInKibitzPane(const QString& text, const QString& styleWord)
{
    if (styleWord.isEmpty() || namesGammonBot(styleWord))
        return;
    const MatchFacts& players = parts_.game.facts;
    // If players.player1 is "ann", a line whose style word is "ann" takes KibitzYou.
    const TextStyleId id = styleWord == players.player1 ? TextStyleId::KibitzYou
        : styleWord == players.player2                  ? TextStyleId::KibitzOpponent
                                                        : TextStyleId::KibitzWatcher;
    panes_->showKibitz(text, id);
}

void Talk::showInChat(ChatWindow& window, const QString& text, const QString& styleWord)
{
    if (styleWord.isEmpty() || namesGammonBot(styleWord))
        return;
    const bool own = styleWord == sidename::you + QLatin1Char(':');
    window.showChat(text, own ? TextStyleId::KibitzYou : TextStyleId::KibitzOpponent);
}

void Talk::showSay(const TalkLine& talk, const QString& text, const QString& styleWord, bool partnerGagged)
{
    const QString& partner = talk.partner;
    if (ChatWindow* window = chats_.find(partner)) {
        showInChat(*window, text, styleWord);
        return;
    }
    // A partner without a window gets none while gagged, while the progress window shows, or when
    // the partner is a GammonBot_; the line is then dropped.
    if (partnerGagged || (parts_.progressShown && parts_.progressShown()) || namesGammonBot(partner))
        return;
    if (!chats_.full()) {
        // Once a window can open, the notice may show again the next time the windows fill.
        chatsFullTold_ = false;
        if (ChatWindow* window = chats_.open(partner))
            showInChat(*window, text, styleWord);
        return;
    }
    // Tells from hundreds of names open no hundreds of windows: the message pane keeps
    // them, saying why once each time the windows run full.
    if (!std::exchange(chatsFullTold_, true))
        panes_->showKibitz(kChatsFull.arg(ChatWindows::kMaxOpen), TextStyleId::KibitzWatcher);
    // The user's own line names its partner, since the kibitz pane has no window caption to show
    // it.
    const QString shown = talk.fromYou
        ? talk.speaker + QStringLiteral(" to ") + partner + QLatin1String(": ") + talk.text.value_or(QString())
        : text;
    showInKibitzPane(shown, styleWord);
}

void Talk::openChat(const QString& partner)
{
    chats_.show(partner);
}

void Talk::putCommandInTypingBox(const QString& text)
{
    typed_->putInTypingBox(text, TypedLine::ServerCommand);
}
