#pragma once
// Views that record what the game announces, as the window, the drawn board and the
// server pane would have shown it: a label's caption is made from the state when the
// label changes, as the window makes it. Each view follows the events from its
// construction; its connections end with it.
#include "game/captions.h"
#include "game/match_events.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The labels, buttons, the auto-roll picture, the player list and the win chances.
struct RecordedLabels {
    RecordedLabels(const MatchEvents& events, const GameState& state)
    {
        const auto on = [&](auto signal, auto slot) { followAnnouncement(events, signal, &receiver_, slot); };
        on(&MatchEvents::labelChanged, [this, &state](GameLabel l) { texts[l] = captionOf(state, l); });
        on(&MatchEvents::controlEnabled, [this](GameControl c, bool e) { enabled[c] = e; });
        on(&MatchEvents::autoRollPictureShown, [this](bool asks) { autoRollAsks = asks; });
        on(&MatchEvents::boardWanted, [this] { ++listHidden; });
        on(&MatchEvents::winChancesShown,
           [this](const QString& local, const QString& engine) { chances.emplace_back(local, engine); });
    }
    // For the tests: the game never reads a label back.
    QString text(GameLabel l) const
    {
        const auto it = texts.find(l);
        return it == texts.end() ? QString() : it->second;
    }

    std::map<GameLabel, QString> texts;
    std::map<GameControl, bool> enabled;
    std::optional<bool> autoRollAsks;
    int listHidden = 0;
    std::vector<std::pair<QString, QString>> chances;

private:
    QObject receiver_;
};

// The drawn board: what the game asked it to show.
struct RecordedBoard {
    explicit RecordedBoard(const MatchEvents& events)
    {
        const auto on = [&](auto signal, auto slot) { followAnnouncement(events, signal, &receiver_, slot); };
        on(&MatchEvents::positionShown, [this] { ++repaints; });
        on(&MatchEvents::checkerMoved, [this](BoardSide side, int index) { refreshes.emplace_back(side, index); });
        on(&MatchEvents::diceCleared, [this](DiceArea which) { cleared.push_back(which); });
        on(&MatchEvents::diceShown, [this](BoardSide side) { dice.push_back(side); });
        on(&MatchEvents::cubeShown, [this](int sideval, int value) { cubes.emplace_back(sideval, value); });
    }

    int repaints = 0;
    std::vector<std::pair<BoardSide, int>> refreshes;
    std::vector<DiceArea> cleared;
    std::vector<BoardSide> dice;
    std::vector<std::pair<int, int>> cubes;

private:
    QObject receiver_;
};

// The server pane: the game's lines in order.
struct RecordedPane {
    explicit RecordedPane(const MatchEvents& events)
    {
        followAnnouncement(events, &MatchEvents::serverPaneLine, &receiver_, [this](const QString& line) {
            lines << line;
            if (onLine)
                onLine(line);
        });
    }

    QStringList lines;
    std::function<void(const QString&)> onLine;   // what else a test does with each line

private:
    QObject receiver_;
};
