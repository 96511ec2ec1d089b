#include "lobby/location_table.h"
#include "base/error_text.h"
#include "base/split_string.h"
#include <QFile>
#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>

namespace {

const QString kInitFailure = QStringLiteral("IPLocation class init");
constexpr std::uint64_t kLastAddress = 0xFFFFFFFFu;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A cursor over one line of the table file.
struct LineReader {
    const char* at;
    const char* end;

    void skipBlanks()
    {
        while (at < end && isBlank(*at))
            ++at;
    }
    std::optional<std::uint32_t> number()
    {
        skipBlanks();
        std::uint64_t value = 0;
        const auto [stop, error] = std::from_chars(at, end, value);
        if (error != std::errc() || value > kLastAddress)
            return std::nullopt;
        at = stop;
        skipBlanks();
        return static_cast<std::uint32_t>(value);
    }
    bool comma()
    {
        if (at == end || *at != ',')
            return false;
        ++at;
        return true;
    }
    // A quoted item without its quotes, or an unquoted one without its surrounding
    // blanks; a view into the file's text.
    std::optional<std::string_view> item()
    {
        skipBlanks();
        if (at < end && *at == '"') {
            const char* close = std::find(at + 1, end, '"');
            if (close == end)
                return std::nullopt;
            const std::string_view text(at + 1, close - at - 1);
            at = close + 1;
            skipBlanks();
            return at == end ? std::optional(text) : std::nullopt;
        }
        if (std::find(at, end, ',') != end)
            return std::nullopt;
        const char* last = end;
        while (last > at && isBlank(last[-1]))
            --last;
        const std::string_view text(at, last - at);
        at = end;
        return text;
    }
};

} // namespace

QString LocationTable::parse(const QByteArray& text)
{
    ranges_.clear();
    names_.clear();
    std::vector<Range> ranges;
    ranges.reserve(static_cast<std::size_t>(text.size() / 32));
    QStringList names;
    std::unordered_map<std::string_view, std::uint16_t> nameIndex;
    const char* at = text.constData();
    const char* const end = at + text.size();
    std::uint32_t lineNumber = 0;
    while (at < end) {
        const char* stop = std::find(at, end, '\n');
        const char* lineEnd = stop;
        if (lineEnd > at && lineEnd[-1] == '\r')
            --lineEnd;
        ++lineNumber;
        LineReader line{at, lineEnd};
        at = stop == end ? end : stop + 1;
        line.skipBlanks();
        if (line.at == line.end)
            continue;
        const auto first = line.number();
        const bool firstComma = first && line.comma();
        const auto last = firstComma ? line.number() : std::nullopt;
        const auto name = last && line.comma() ? line.item() : std::nullopt;
        if (!name || name->empty() || *last < *first)
            return QStringLiteral("line %1 is not a range \"start,end,\"location\"\"").arg(lineNumber);
        auto found = nameIndex.find(*name);
        if (found == nameIndex.end()) {
            if (names.size() > 0xFFFF)
                return QStringLiteral("line %1: too many location names").arg(lineNumber);
            found = nameIndex.emplace(*name, static_cast<std::uint16_t>(names.size())).first;
            names.append(QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size())));
        }
        ranges.push_back({*first, *last, lineNumber, found->second});
    }
    if (ranges.empty())
        return QStringLiteral("the table holds no range");
    // The file is sorted already; a stable sort keeps a hand-edited one usable.
    if (!std::is_sorted(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; }))
        std::stable_sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].start <= ranges[i - 1].end)
            return QStringLiteral("the range of line %1 overlaps the range of line %2")
                .arg(std::max(ranges[i].line, ranges[i - 1].line))
                .arg(std::min(ranges[i].line, ranges[i - 1].line));
    }
    ranges_ = std::move(ranges);
    names_ = std::move(names);
    return QString();
}

QString LocationTable::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    const QString failure = parse(text);
    return failure.isEmpty() ? failure : path + QStringLiteral(": ") + failure;
}

std::optional<QString> LocationTable::find(std::uint32_t address) const
{
    // The last range that starts at or before the number is the only one that can hold it.
    auto after = std::upper_bound(ranges_.begin(), ranges_.end(), address,
                                  [](std::uint32_t a, const Range& r) { return a < r.start; });
    if (after == ranges_.begin())
        return std::nullopt;
    const Range& r = *std::prev(after);
    if (address > r.end)
        return std::nullopt;
    return names_.at(r.name);
}

std::optional<std::uint32_t> addressNumber(const QStringList& pieces, qsizetype first)
{
    if (first < 0 || pieces.size() < first + 4)
        return std::nullopt;
    std::uint32_t number = 0;
    for (qsizetype i = first; i < first + 4; ++i) {
        const QString& piece = pieces.at(i);
        if (piece.isEmpty() || piece.size() > 3)
            return std::nullopt;
        std::uint32_t value = 0;
        for (QChar c : piece) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
        }
        if (value > 255)
            return std::nullopt;
        number = number * 256 + value;
    }
    return number;
}

QString hostLocation(const LocationTable& table, QStringView host)
{
    QStringView working = host;
    // "ip" followed by the address, as some providers name their hosts.
    const QStringList dotted = splitString(host, u".");
    QString shortened;
    if (dotted.size() >= 4 && dotted.first().startsWith(QLatin1String("ip"))) {
        shortened = dotted.first().mid(2);
        working = shortened;
    }
    const QStringList pieces = splitString(working, u"-. ");
    auto lookUp = [&](qsizetype first) -> std::optional<QString> {
        const auto number = addressNumber(pieces, first);
        return number ? table.find(*number) : std::nullopt;
    };
    // Four pieces: a dotted address (or one written with "-"). With pieces limited to
    // digits, the split at "." alone finds nothing that this one does not.
    if (pieces.size() == 4) {
        if (auto found = lookUp(0))
            return *found;
    }
    // The address first, then the provider's name.
    if (pieces.size() > 4) {
        if (auto found = lookUp(0))
            return *found;
    }
    // One name piece, then the address.
    if (pieces.size() > 5) {
        if (auto found = lookUp(1))
            return *found;
    }
    return kNoLocation;
}

IpLocation::IpLocation(QString tablePath, std::function<void(const QString&)> report)
    : path_(std::move(tablePath)), report_(std::move(report))
{
}

void IpLocation::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    const QString failure = table_.load(path_);
    if (!failure.isEmpty() && report_)
        report_(errorIn(kInitFailure, failure));
}

QString IpLocation::getIpLocation(QStringView host)
{
    ensureLoaded();
    return hostLocation(table_, host);
}
