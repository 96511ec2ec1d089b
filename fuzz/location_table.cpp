// The location table file ("sortedworld.txt") as a broken or hand-edited copy might
// read: loaded the way the program loads it, then asked for the addresses its numbers
// name, and just beside them, in each spelling of a host the lookup knows.
//
// Input: the file's bytes.
#include "fuzz_support.h"
#include "lobby/location_table.h"
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The addresses the input's numbers name, with their neighbours: the bounds of its
// ranges and the first addresses outside them.
std::vector<std::uint32_t> probes(const QString& text)
{
    std::vector<std::uint32_t> out = {0, 0xFFFFFFFFu};
    static const QRegularExpression digits(QStringLiteral("\\d{1,10}"));
    auto it = digits.globalMatch(text);
    while (it.hasNext() && out.size() < 64) {
        const quint64 n = it.next().captured().toULongLong();
        if (n > 0xFFFFFFFFu)
            continue;
        const auto a = static_cast<std::uint32_t>(n);
        out.push_back(a);
        out.push_back(a - 1);
        out.push_back(a + 1);
    }
    return out;
}

// The four numbers of an address, "a", "b", "c", "d".
QStringList pieces(std::uint32_t a)
{
    return {QString::number(a >> 24), QString::number((a >> 16) & 0xFF), QString::number((a >> 8) & 0xFF),
            QString::number(a & 0xFF)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString path = fuzz::folder() + QStringLiteral("/sortedworld.txt");
    fuzz::writeFile(path, bytes);

    QStringList reports;
    IpLocation lookup(path, [&](const QString& text) { reports << text; });
    lookup.ensureLoaded();
    const LocationTable& table = lookup.table();
    fuzz::require(reports.size() <= 1, "a table is reported once at most");
    fuzz::require(table.isEmpty() == !reports.isEmpty(), "a table that is not loaded is reported, a loaded one not");
    LocationTable fromBytes;
    fuzz::require(fromBytes.parse(bytes).isEmpty() == !table.isEmpty(), "the file reads as its bytes do");

    const QString text = QString::fromUtf8(bytes);
    for (const std::uint32_t address : probes(QString::fromLatin1(bytes))) {
        const std::optional<QString> found = table.find(address);
        fuzz::require(found == fromBytes.find(address), "the file and its bytes give one table");
        fuzz::require(!found || (!found->isEmpty() && text.contains(*found)), "a location is a name of the file");
        const QString expected = found.value_or(kNoLocation);
        const QStringList p = pieces(address);
        const QString hosts[] = {
            p.join(u'.'),                                                   // a dotted address
            QStringLiteral("ip") + p.join(u'-') + QStringLiteral(".pool.example.net"),
            p.join(u'-') + QStringLiteral(".dsl.example.net"),
            QStringLiteral("host-") + p.join(u'-') + QStringLiteral(".example.net"),
        };
        for (const QString& host : hosts)
            fuzz::require(lookup.getIpLocation(host) == expected, "every spelling of an address finds its range");
    }
    fuzz::require(reports.size() <= 1, "the table is loaded once");
    return 0;
}
