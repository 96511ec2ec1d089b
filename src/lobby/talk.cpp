#include "lobby/talk.h"
#include "lobby/known_players.h"
#include "lobby/message_age.h"
#include "game/game_state.h"
#include <QLineEdit>

Talk::Talk(TalkParts parts, TalkPaneParts places)
    : parts_(std::move(parts))
    , style_(parts_.styles, parts_.settings, parts_.sound)
    , panes_(std::make_unique<TalkPanes>(style_, parts_.game.facts, parts_.lists, places.kibitzPane, places.shoutPane))
    , chats_(ChatParts{parts_.server, parts_.reporter, style_, parts_.settings, parts_.twipsPerPixel})
    , typed_(new TypedTalk(TypedParts{parts_.server, places.scrollServerPaneToEnd}, places.typingFrame,
                           places.kibitzRow))
{
    canned_ = new CannedTalk(
        CannedParts{parts_.server, parts_.reporter, parts_.terminal, parts_.shell, parts_.settings, parts_.game,
                    parts_.dataFolder, parts_.programFolder, parts_.clock,
                    [this] { return typed_->txtkibitz()->isVisible(); },
                    [this](const QString& text) { typed_->putInTypingBox(text); }},
        &places.menuParent);
    typed_->setKibitzMenu(canned_->menu(CannedTalk::Menu::Kibitz));
}

Talk::~Talk() = default;

bool Talk::fromGagged(const TalkLine& talk) const
{
    return !talk.fromYou && !talk.speaker.isEmpty() && ::isGagged(parts_.lists, talk.speaker);
}

void Talk::showKibitz(const TalkLine& talk)
{
    if (!fromGagged(talk))
        panes_->showKibitz(talk.shown);
}

void Talk::showShout(const TalkLine& talk)
{
    if (!fromGagged(talk))
        panes_->showShout(talk);
}

bool Talk::showInOpenChat(const QString& caption, const TalkLine& talk)
{
    ChatWindow* window = chats_.find(caption);
    if (!window)
        return false;
    if (!fromGagged(talk))
        window->showChat(talk.shown);
    return true;
}

void Talk::openChat(const TalkLine& talk)
{
    if (ChatWindow* window = chats_.open(talk.partner); window && !fromGagged(talk))
        window->showChat(talk.shown);
}

bool Talk::isGagged(const QString& name) const
{
    return ::isGagged(parts_.lists, name);
}

QString Talk::formatMessageAge(qint64 secondsSince1970) const
{
    return ::formatMessageAge(secondsSince1970, parts_.clock().toSecsSinceEpoch());
}

void Talk::openChat(const QString& partner)
{
    chats_.show(partner);
}

void Talk::putInTypingBox(const QString& text)
{
    typed_->putInTypingBox(text);
}
