#pragma once
// What the lobby's tests share: a data folder of list files, and a player as a who
// line describes him.
#include "base/settings.h"
#include "game/match.h"
#include "lobby/known_players.h"
#include "lobby/player_panel.h"
#include "lobby/player_record.h"
#include "lobby_test_fakes.h"
#include "support/recording_reporter.h"
#include "support/arranged_state.h"
#include "support/quiet_match.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary data folder and its files.
struct DataFolder {
    QTemporaryDir dir;

    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// What a player panel acts on, over a temporary data folder; the location table is
// the folder's "sortedworld.txt".
struct PanelParts : DataFolder {
    KnownPlayers lists;
    Settings settings;
    QuietMatchParts quiet;
    Match model{quiet.services()};
    GameState& game = arrangedState(model);   // arranged and checked directly
    FakeServerLink server;
    RecordingReporter reporter;
    FakeTerminal terminal;

    PlayerPanelParts doors(std::function<void(const PlayerRow&)> openInvitation = nullptr,
                           std::function<QString(const QString&, const QString&)> askText = nullptr,
                           std::function<void()> showPlayerViews = nullptr)
    {
        return {lists, settings, model, server, reporter, terminal, dir.path(),
                path("sortedworld.txt"), std::move(openInvitation), std::move(askText), std::move(showPlayerViews)};
    }
};

inline PlayerRecord testPlayer(const char* name, int rating, PlayerStatus status = PlayerStatus::Idle,
                               const char* experience = "250", const char* host = "fibs.example.com",
                               const char* client = "BVClient")
{
    PlayerRecord r;
    r.name = QString::fromLatin1(name);
    r.rating = rating;
    r.status = status;
    r.opponent = status == PlayerStatus::Playing ? QStringLiteral("someone") : QStringLiteral("-");
    r.experience = QString::fromLatin1(experience);
    r.host = QString::fromLatin1(host);
    r.client = QString::fromLatin1(client);
    r.email = QStringLiteral("-");
    return r;
}
