#pragma once
// The shout style each shouter was given: the first time a name shouts it takes the
// next of the six styles in turn (1, 2, ... 6, 1, ...) and keeps it for the run. The
// styles live in the lobby's lists, which the start-up reset empties; the index here
// only finds a name fast, however many shouters there are.
#include <QHash>
#include <QString>

struct KnownPlayers;

class ShoutStyles {
public:
    static constexpr int kStyles = 6;

    explicit ShoutStyles(KnownPlayers& lists) : lists_(lists) {}
    // The style (1 to 6) of the shouter, exactly as written; a new name takes the next.
    int styleOf(const QString& shouter);

private:
    KnownPlayers& lists_;
    QHash<QString, int> index_;   // name -> its place in lists_.shouterStyles
    std::size_t indexed_ = 0;     // entries of the table the index holds
};
