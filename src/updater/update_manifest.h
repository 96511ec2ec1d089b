#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <variant>

// The small text the maker's site serves beside each release, signed on its own:
//   version=2.2.0
//   file=brenvoke
//   size=1234567
//   sha256=<64 hexadecimal digits>
// one "key=value" per line (LF or CR LF), each of the four keys exactly once.
struct UpdateManifest {
    QString version;  // numbers joined by dots, as compareVersions reads them
    QString file;  // a plain file name of the site's "/updates/" folder, never a path
    qint64 size = 0;
    QByteArray sha256;  // 32 raw bytes
};

// Manifests and their signatures are small; anything longer is refused unread.
inline constexpr qint64 kManifestMaxBytes = 4096;
inline constexpr qint64 kSignatureMaxBytes = 1024;
// No client program is this large; a larger size is refused.
inline constexpr qint64 kProgramMaxBytes = 256 * 1024 * 1024;

// The manifest, or why the text is not one.
std::variant<UpdateManifest, QString> parseUpdateManifest(QByteArrayView text);
