#include "lobby/shout_styles.h"
#include "lobby/known_players.h"

int ShoutStyles::styleOf(const QString& shouter)
{
    auto& table = lists_.shouterStyles;
    // The lists were reset behind the index's back: build it again.
    if (table.size() < indexed_) {
        index_.clear();
        indexed_ = 0;
    }
    // The first entry of a name is the one that counts.
    for (; indexed_ < table.size(); ++indexed_) {
        if (!index_.contains(table[indexed_].name))
            index_.insert(table[indexed_].name, int(indexed_));
    }
    if (const auto known = index_.constFind(shouter); known != index_.constEnd())
        return table[std::size_t(*known)].style;
    // The style given to the latest new shouter is the last one in the table.
    const int last = table.empty() ? 0 : table.back().style;
    const int style = last % kStyles + 1;
    table.push_back({shouter, style});
    return style;
}
