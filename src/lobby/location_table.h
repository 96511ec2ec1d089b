#pragma once
// The host-to-location lookup: the table of address ranges of the program folder's
// "sortedworld.txt" and the rules that read an address out of a player's host text.
//
// The file holds one range a line, "start,end,"location"", the two numbers IPv4
// address numbers (a.b.c.d is a*16777216 + b*65536 + c*256 + d), both bounds inclusive.
// The table is held as one array sorted by start and searched by halving; ranges must
// not overlap, so the one range holding a number is the first one the file lists.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a player without a known location shows.
inline const QString kNoLocation = QStringLiteral(" - ");

class LocationTable {
public:
    // Reads the table from the file's bytes (UTF-8). On a line that is not a record, or
    // on two overlapping ranges, the table stays empty and the result names the line.
    // Returns the failure's description, empty on success.
    QString parse(const QByteArray& text);
    // The same for a file; a missing or empty file is a failure too.
    QString load(const QString& path);

    bool isEmpty() const { return ranges_.empty(); }
    std::size_t size() const { return ranges_.size(); }
    // The location of the range that holds the address number, if any.
    std::optional<QString> find(std::uint32_t address) const;

private:
    struct Range {
        std::uint32_t start;
        std::uint32_t end;
        std::uint32_t line;   // in the file, from 1, for the overlap report
        std::uint16_t name;   // index into names_
    };
    std::vector<Range> ranges_;
    QStringList names_;
};

// The address number of four address pieces, each decimal digits from 0 to 255; none
// when a piece is anything else.
std::optional<std::uint32_t> addressNumber(const QStringList& pieces, qsizetype first);

// The location of a host text as the who information gives it: a dotted address, an
// address written with "-" inside a host name ("ip1-2-3-4.example.net",
// "1-2-3-4.example.net", "host-1-2-3-4.example.net"), looked up in the table;
// kNoLocation when no rule finds a range.
QString hostLocation(const LocationTable& table, QStringView host);

// The one lookup object of the program: it loads the table at its first lookup (not
// while the window first shows) and reports a missing or bad table once.
class IpLocation {
public:
    // report: where the one failure report of the table goes (the server pane).
    IpLocation(QString tablePath, std::function<void(const QString&)> report);
    QString getIpLocation(QStringView host);
    // Loads the table now when it is not loaded yet.
    void ensureLoaded();
    const LocationTable& table() const { return table_; }

private:
    QString path_;
    std::function<void(const QString&)> report_;
    LocationTable table_;
    bool loaded_ = false;
};
