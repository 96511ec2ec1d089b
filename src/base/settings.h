#pragma once
// The user's settings as the program holds them between start and exit. Read once
// from the settings store when the main window is created, written back once at exit;
// in between only these variables change. Names are the stored keys (or the variable
// names the store maps them to), so a key and its variable read alike.
//
// Sizes and places are in twips (15 per pixel at 96 dpi) and held in 32 bits, so
// screens wider than 2184 pixels work.
#include <QString>
#include <QStringList>
#include <array>

struct Settings {
    // Booleans whose default is True
    bool prfTalkingWavs = false;
    bool prfAnimateCheckersB = false;
    bool prfAnimateCheckersW = false;
    bool prfDisconnect = false;
    bool prfFriendView = false;
    bool prfSDouble = false;
    bool prfSDropped = false;
    bool prfSFriends = false;
    bool prfSHit = false;
    bool prfSKibitz = false;
    bool prfSMove = false;
    bool prfSWelcome = false;
    bool prfToggleReady = false;
    bool prfSWon = false;
    bool prfSLost = false;
    bool prfSDance = false;
    bool prfSaveAll = false;
    // Booleans whose default is False
    bool isAnimInit = false;
    bool prfGagged = false;
    bool prfDisableSounds = false;
    bool prfSRoll = false;
    bool prfSShout = false;
    bool prfInitSettings = false;
    bool prfNack = false;
    bool prfDisableCube = false;
    bool prfChance = false;
    // Booleans with rules of their own
    bool prfFirstTimer = false;
    bool prfAskRepbot = false;
    bool prfRotateBAckground = false;
    bool prfFullScreen = false;
    bool prfConnectAuto = false;

    // Numbers
    int prfAnimDelay = 0;          // key "speed"; larger is slower
    double prfDelay = 0;           // key "delay", seconds
    int prfGnuPlyHint = 0;
    int prfGnuPlyEval = 0;
    int prfPort = 0;               // key "Port"
    int prfChatFont = 0;
    int prfLastMatchLength = 0;
    int prfScrollVal = 0;
    qint32 prfFontShoutsBackcolor = 0;
    qint32 prfFontColorNames = 0;
    qint32 prfFontColorScore = 0;
    qint32 prfFontColorPips = 0;
    qint32 prfFontColorMatch = 0;
    float prfFontSizeNames = 0;
    float prfFontSizeScore = 0;
    float prfFontSizePips = 0;
    float prfFontSizeMatch = 0;
    int prfhtmlCounter = 0;
    int prfFullScreenX = 0;
    int prfFullScreenY = 0;
    int prfFullScreenW = 0;
    int prfFullScreenH = 0;
    int prfRatingGnu = 0;
    int prfRatingYou = 0;

    // Texts
    QString prfHost;               // key "Host"
    QString prfBackground;
    QString prfFontNameNames;
    QString prfFontNameScore;
    QString prfFontNamePips;
    QString prfFontNameMatch;
    QString jellypath;             // read only; written from the last .pos folder
    QString prfBoardStyle;         // empty until the board style loader has run
    QString prfKibitzBackColor;

    // Font setting texts of the panes (nine fields joined by "~"); parsed into styles
    // by the shell. Index 0..5 are the six shout levels.
    std::array<QString, 6> prfFontShouts;
    QString prfKibitzYouFont;
    QString prfKibitzOpponentFont;
    QString prfKibitzWatcherFont;
    QString prfServerFont;

    // Window and chat geometry, twips
    int prfRegSizex = 0;           // key "width"
    int prfRegSizey = 0;           // key "height"
    int cWidth = 0;                // key "chatwidth"
    int cHeight = 0;               // key "chatheight"
    int chatXloc = 0;
    int chatYloc = 0;

    // Keys whose stored text was refused at start and replaced: written back at exit
    // whatever their usual condition, so the next start does not refuse them again.
    QStringList refusedKeys;
};

// The kibitz background as a colour: the setting keeps it as text, and anything but a
// number is the black it starts with.
inline qint32 kibitzBackColour(const Settings& s)
{
    return s.prfKibitzBackColor.trimmed().toInt();
}
