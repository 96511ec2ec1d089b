// worldgen: the location table and the country flags of the program folder.
//
//   worldgen <program folder> <geoip file> <iso 3166-1 json> <flags folder>
//
// The geoip file (Debian's tor-geoipdb, converted from the IPFire location database)
// holds IPv4 ranges as "start,end,CC" with a two-letter country code. Each range whose
// country has a name in iso-codes becomes a line "start,end,"name"" of
// "sortedworld.txt", sorted by start, the name in lower case (the common name where
// iso-codes gives one: "south korea", not "korea, republic of"). Each such country's
// flag of iso-flags-png-320x240 is scaled to the invitation window's flag size and
// written as "pics/flags/<name>.jpg", so every location of the table has its flag.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The flag as the invitation window shows it, the 4:3 shape of the pictures kept.
constexpr int kFlagWidth = 32;
constexpr int kFlagHeight = 24;
constexpr int kJpegQuality = 90;

// Codes of the geoip table that ISO 3166-1 does not name: the United Kingdom's common
// alias, and the European Union, which has a flag. Ranges of the other such codes
// ("??", "AP", withdrawn codes) stay out of the table: they name no country.
struct ExtraCode {
    const char* code;
    const char* sameAs;   // an ISO code whose name and flag it takes, or nullptr
    const char* name;
    const char* flag;     // the flag picture's base name
};
constexpr ExtraCode kExtraCodes[] = {
    {"UK", "GB", nullptr, nullptr},
    {"EU", nullptr, "european union", "eu"},
};

struct Country {
    QString name;
    QString flag;
};

int fail(const QString& message)
{
    std::fprintf(stderr, "worldgen: %s\n", qPrintable(message));
    return 1;
}

QHash<QString, Country> countries(const QJsonArray& entries)
{
    QHash<QString, Country> out;
    for (const QJsonValue& value : entries) {
        const QJsonObject e = value.toObject();
        const QString code = e.value(QLatin1String("alpha_2")).toString();
        QString name = e.value(QLatin1String("common_name")).toString();
        if (name.isEmpty())
            name = e.value(QLatin1String("name")).toString();
        if (!code.isEmpty() && !name.isEmpty())
            out.insert(code, {name.toLower(), code.toLower()});
    }
    for (const ExtraCode& extra : kExtraCodes) {
        if (extra.sameAs) {
            if (out.contains(QLatin1String(extra.sameAs)))
                out.insert(QLatin1String(extra.code), out.value(QLatin1String(extra.sameAs)));
        } else {
            out.insert(QLatin1String(extra.code), {QLatin1String(extra.name), QLatin1String(extra.flag)});
        }
    }
    return out;
}

struct Range {
    quint64 start;
    quint64 end;
    QString name;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: worldgen <program folder> <geoip file> <iso 3166-1 json> <flags folder>"));
    const QDir root(args[1]);

    QFile iso(args[3]);
    if (!iso.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1 (install iso-codes: scripts/install-deps)").arg(args[3]));
    const QJsonArray entries = QJsonDocument::fromJson(iso.readAll()).object().value(QLatin1String("3166-1")).toArray();
    if (entries.isEmpty())
        return fail(QStringLiteral("%1 names no country").arg(args[3]));
    const QHash<QString, Country> names = countries(entries);

    QFile geoip(args[2]);
    if (!geoip.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1 (install tor-geoipdb: scripts/install-deps)").arg(args[2]));
    std::vector<Range> ranges;
    QSet<QString> used;
    while (!geoip.atEnd()) {
        const QByteArray line = geoip.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(',');
        bool okStart = false;
        bool okEnd = false;
        const quint64 start = fields.value(0).toULongLong(&okStart);
        const quint64 end = fields.value(1).toULongLong(&okEnd);
        if (fields.size() != 3 || !okStart || !okEnd || end < start || end > 0xFFFFFFFFull)
            return fail(QStringLiteral("%1: not a range: %2").arg(args[2], QString::fromLatin1(line)));
        const auto country = names.constFind(QString::fromLatin1(fields[2]));
        if (country == names.cend())
            continue;
        ranges.push_back({start, end, country->name});
        used.insert(QString::fromLatin1(fields[2]));
    }
    std::stable_sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].start <= ranges[i - 1].end)
            return fail(QStringLiteral("ranges overlap at %1").arg(ranges[i].start));
    }

    QByteArray table;
    table.reserve(static_cast<qsizetype>(ranges.size()) * 40);
    for (const Range& r : ranges)
        table += QByteArray::number(r.start) + ',' + QByteArray::number(r.end) + ",\"" + r.name.toUtf8() + "\"\r\n";
    QSaveFile out(root.filePath(QStringLiteral("sortedworld.txt")));
    if (!out.open(QIODevice::WriteOnly) || out.write(table) != table.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(out.fileName()));

    const QDir flagsOut(root.filePath(QStringLiteral("pics/flags")));
    if (!QDir().mkpath(flagsOut.path()))
        return fail(QStringLiteral("cannot create %1").arg(flagsOut.path()));
    const QDir flagsIn(args[4]);
    for (const QString& code : std::as_const(used)) {
        const Country& country = names[code];
        const QString source = flagsIn.filePath(country.flag + QStringLiteral(".png"));
        QImage picture(source);
        if (picture.isNull())
            return fail(QStringLiteral("cannot read the flag %1 (install iso-flags-png-320x240)").arg(source));
        // JPEG has no transparency: transparent edges become white.
        QImage flat(picture.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        {
            QPainter p(&flat);
            p.drawImage(0, 0, picture);
        }
        const QImage small = flat.scaled(kFlagWidth, kFlagHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString target = flagsOut.filePath(country.name + QStringLiteral(".jpg"));
        if (!small.save(target, "JPG", kJpegQuality))
            return fail(QStringLiteral("cannot write %1").arg(target));
    }
    std::printf("worldgen: %zu ranges, %lld flags\n", ranges.size(), static_cast<long long>(used.size()));
    return 0;
}
