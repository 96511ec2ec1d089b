#pragma once
// Every web address the program opens or fetches, in this one table, https only.
// The hosts are ours to choose; they change here and nowhere else.
#include <QString>

enum class WebPage {
    MakerHome,          // the about box's link
    QuickStart,         // Help, "Getting Started"
    SupportForum,       // Help, "Support Forum"
    Contact,            // Help, "Contact"
    Poker,              // More Games, "Poker" and "Gin Rummy"
    OnlineBackgammon,   // More Games, "Online Backgammon for money"
    Casino,             // More Games, "Sports Bet", "Video Poker" and "Blackjack "
    Updates,            // the folder of the update texts and the new program
};

inline QString webAddress(WebPage page)
{
    switch (page) {
    case WebPage::MakerHome: return QStringLiteral("https://www.brenvoke.example/");
    case WebPage::QuickStart: return QStringLiteral("https://www.brenvoke.example/quickstart.html");
    case WebPage::SupportForum: return QStringLiteral("https://www.gammonpartner.example/forums/index.php");
    case WebPage::Contact: return QStringLiteral("https://www.gammonpartner.example/saywhat2.html");
    case WebPage::Poker: return QStringLiteral("https://www.pokerpartner.example/");
    case WebPage::OnlineBackgammon: return QStringLiteral("https://www.pokerpartner.example/backgammon/online.html");
    case WebPage::Casino: return QStringLiteral("https://www.casinopartner.example/?affiliate=brenvoke");
    case WebPage::Updates: return QStringLiteral("https://www.brenvoke.example/updates/");
    }
    return {};
}

// The host shown for the maker's site (the about box's link caption).
inline QString makerHost()
{
    return QStringLiteral("www.brenvoke.example");
}
